/*
 * Compares UTF-8 texts and builds their sort keys with an ICU collator. Each Collation owns a
 * collator and a UTF-16 buffer in its Private; AppendKey decodes into that buffer, while Compare
 * hands the UTF-8 straight to ICU. Because const methods write to the shared buffer, one object
 * must not be used by two threads at once. ReadDataAhead needs no Collation and just asks the
 * system to load ICU's data file.
 */
#include "platform/interface/text/Collation.h"

#include <QLocale>
#include <unicode/ucol.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <fcntl.h>
#include <link.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr UChar32 kReplacement = 0xFFFD;
/// Where the library keeps its language data, collations among them.
constexpr std::string_view kDataLibrary = "libicudata.so";

// The order of texts is a category of its own in the environment.
std::string UserLocale() {
    return QLocale::system().collation().name().toStdString();
}

std::string WithLanguage(std::string locale) {
    return locale.empty() || locale == "C" || locale == "POSIX" ? "en_US" : locale;
}

} // namespace

struct Collation::Private {
    explicit Private(const std::string& name) : locale(WithLanguage(name)) {
        UErrorCode status = U_ZERO_ERROR;
        collator = ucol_open(locale.c_str(), &status);
        if (U_FAILURE(status)) {
            // ICU functions do nothing when handed a failed status, so it has to be cleared before
            // the second try. `locale` keeps the name asked for even if this fallback is what
            // opens.
            status = U_ZERO_ERROR;
            collator = ucol_open("", &status);
        }
    }

    ~Private() { ucol_close(collator); }

    /// The text in UTF-16, in the one buffer, which keeps its room from text to text. Bytes that
    /// are not UTF-8 count as the replacement character.
    const std::vector<UChar>& Decoded(std::string_view text) {
        // UTF-16 never takes more units than UTF-8 takes bytes, so with one more for the NUL the
        // first pass normally fits. The result is valid until the next call.
        wide.resize(text.size() + 1);
        for (;;) {
            int32_t length = 0;
            UErrorCode status = U_ZERO_ERROR;
            u_strFromUTF8WithSub(wide.data(), static_cast<int32_t>(wide.size()), &length,
                                 text.data(), static_cast<int32_t>(text.size()), kReplacement,
                                 nullptr, &status);
            if (status != U_BUFFER_OVERFLOW_ERROR) {
                wide.resize(U_SUCCESS(status) ? length : 0);
                return wide;
            }
            wide.resize(length + 1);
        }
    }

    std::string locale;
    UCollator* collator = nullptr;
    std::vector<UChar> wide;
};

Collation::Collation(const char* locale) : m_private(std::make_unique<Private>(locale)) {}

Collation::~Collation() = default;

const Collation& Collation::User() {
    // Opened at a thread's first call and closed when the thread ends. The environment is read
    // just that once per thread.
    thread_local const Collation user(UserLocale().c_str());
    return user;
}

// The destructor of a jthread joins, so whoever holds the result waits for the work when letting
// go of it.
std::jthread Collation::ReadDataAhead() {
    return std::jthread([] {
        std::string path;
        dl_iterate_phdr(
            [](dl_phdr_info* library, size_t, void* found) {
                const std::string_view name = library->dlpi_name ? library->dlpi_name : "";
                // Matches part of the name, since the loaded file has a directory before it and
                // may have a version behind it.
                if (name.find(kDataLibrary) == std::string_view::npos)
                    return 0;
                *static_cast<std::string*>(found) = name;
                return 1;
            },
            &path);
        if (path.empty())
            return;
        const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (file < 0)
            return;
        // A length of 0 means up to the end of the file. The pages go to the system's cache, so
        // the file can be closed at once.
        posix_fadvise(file, 0, 0, POSIX_FADV_WILLNEED);
        close(file);
    });
}

std::string Collation::LocaleName() const {
    return m_private->locale;
}

template <typename Keys>
void Collation::AppendKey(std::string_view text, Keys& keys) const {
    // Earlier keys in `keys` stay untouched; this one is written behind them.
    const size_t start = keys.size();
    if (!text.empty()) {
        const std::vector<UChar>& wide = m_private->Decoded(text);
        const auto length = static_cast<int32_t>(wide.size());
        // A key rarely needs more than two bytes a character.
        size_t room = 2 * wide.size() + 16;
        for (;;) {
            keys.resize(start + room);
            // Returns the size the key needs, its NUL included, even if that is more than the
            // room. Four characters get 24 bytes at first; a key that needs 30 is made again with
            // 30. The pointer is taken anew each time, as resize may move the buffer.
            const int32_t needed = ucol_getSortKey(m_private->collator, wide.data(), length,
                                                   reinterpret_cast<uint8_t*>(keys.data() + start),
                                                   static_cast<int32_t>(room));
            if (needed <= static_cast<int32_t>(room)) {
                // The key's own NUL ends it.
                keys.resize(start + std::max(needed, 1));
                return;
            }
            room = needed;
        }
    }
    keys.push_back('\0');
}

// These two overloads instantiate AppendKey, which lets its body stay out of the header.
void Collation::AppendSortKey(std::string_view text, std::string& keys) const {
    AppendKey(text, keys);
}

void Collation::AppendSortKey(std::string_view text, std::pmr::string& keys) const {
    AppendKey(text, keys);
}

int Collation::Compare(std::string_view a, std::string_view b) const {
    // As the keys do: nothing comes before every text.
    if (a.empty() || b.empty())
        return !a.empty() - !b.empty();
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult order =
        ucol_strcollUTF8(m_private->collator, a.data(), static_cast<int32_t>(a.size()), b.data(),
                         static_cast<int32_t>(b.size()), &status);
    if (U_FAILURE(status))
        return std::clamp(a.compare(b), -1, 1);
    return order;
}
