#pragma once

#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>

/// Orders texts as a reader of a language expects: a letter with an accent goes with its base
/// letter, and case only decides between texts that are otherwise the same. Texts are UTF-8.
///
/// A collation serves one thread at a time; `User` gives each thread its own.
class Collation {
public:
    /// For a locale named as "da_DK". One that names no language, such as "C", gets the order of
    /// English, which is the common order of the Latin letters.
    explicit Collation(const char* locale);
    Collation(const Collation&) = delete;
    Collation& operator=(const Collation&) = delete;
    ~Collation();

    /// That of the user's locale, as the environment sets it, for the calling thread.
    static const Collation& User();

    /// As "en_US".
    std::string LocaleName() const;
    /// Appends the text's sort key and a NUL. Two keys compare, byte by byte as unsigned, as their
    /// texts do; no key holds a NUL of its own, and that of an empty text is empty, so it comes
    /// first.
    void AppendSortKey(std::string_view text, std::string& keys) const;
    void AppendSortKey(std::string_view text, std::pmr::string& keys) const;
    /// -1, 0 or 1; cheaper than two keys for one comparison.
    int Compare(std::string_view a, std::string_view b) const;

private:
    struct Private;

    template <typename Keys>
    void AppendKey(std::string_view text, Keys& keys) const;
    std::unique_ptr<Private> m_private;
};
