#include "platform/support/CharacterSets.h"

#include "platform/support/Encoding.h"

#include <cerrno>
#include <iconv.h>
#include <utility>

namespace {

/// Programs that name a set mostly write the larger one that extends it; the sets of East Asia
/// as the converter knows them under these names would also read a backslash as a yen sign.
constexpr std::pair<std::string_view, const char*> kWrittenAs[] = {
    {"iso-8859-1", "windows-1252"},
    {"latin1", "windows-1252"},
    {"iso8859-1", "windows-1252"},
    {"shift_jis", "cp932"},
    {"shift-jis", "cp932"},
    {"sjis", "cp932"},
    {"x-sjis", "cp932"},
    {"gb2312", "gb18030"},
    {"gbk", "gb18030"},
    {"euc-kr", "cp949"},
    {"ks_c_5601-1987", "cp949"},
    {"big5", "big5-hkscs"},
};

std::string ConverterName(std::string_view charset) {
    const std::string name = AsciiLower(charset);
    for (const auto& [written, converter] : kWrittenAs) {
        if (name == written)
            return converter;
    }
    return name;
}

} // namespace

std::optional<std::string> ConvertToUtf8(std::string_view bytes, std::string_view charset) {
    const iconv_t converter = iconv_open("UTF-8", ConverterName(charset).c_str());
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::string text;
    char buffer[1024];
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    bool isText = true;
    while (isText && inLeft > 0) {
        char* out = buffer;
        size_t outLeft = sizeof buffer;
        const size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
        text.append(buffer, out);
        isText = result != static_cast<size_t>(-1) || errno == E2BIG;
    }
    // A set that shifts between states may still owe the last characters.
    char* out = buffer;
    size_t outLeft = sizeof buffer;
    if (isText && iconv(converter, nullptr, nullptr, &out, &outLeft) != static_cast<size_t>(-1))
        text.append(buffer, out);
    iconv_close(converter);
    return isText ? std::optional(std::move(text)) : std::nullopt;
}
