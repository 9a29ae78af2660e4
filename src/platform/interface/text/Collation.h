#pragma once

#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>
#include <thread>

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
    /// Has the system read the language data that the first collation of a process opens into
    /// its memory, on a thread of its own, without holding any of it in the process. That data
    /// lies in a large library file, of which only what has been used lately is at hand: a first
    /// opening that finds its part gone waits for the disk, many times as long as a sort of a
    /// large list takes. For the end of a start, so that the first sort finds the data at hand.
    [[nodiscard]] static std::jthread ReadDataAhead();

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
