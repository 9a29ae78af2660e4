#include "platform/support/Encoding.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

TEST(Encoding, ReadsUtf16OfEitherOrderAndLeavesOtherTextAlone) {
    const std::pair<std::string, std::string> cases[] = {
        {"\xFF\xFE"
         "A\0\xEB\0\x71\x67\x3D\xD8\xA3\xDE"s,
         "Aë東🚣"},
        {"\xFE\xFF\0A\0\xEB\x67\x71\xD8\x3D\xDE\xA3"s, "Aë東🚣"},
        {"\xFF\xFE\x3D\xD8"
         "A\0B"s,
         "\xEF\xBF\xBD"
         "A"},
        {"A\0B"s, "A\0B"s},
        // Some programs write no mark; the zero bytes tell the order, also beside a character
        // whose low byte is zero.
        {"B\0E\0G\0\0\x4E:\0\r\0\n\0"s, "BEG一:\r\n"},
        {"\0B\0E\0G\0I\0N\x4E\0\0:"s, "BEGIN一:"},
        // Bytes with zeros that are not text: a wave file's header, a number.
        {"RIFF\x24\x08\0\0WAVEfmt \x10\0\0\0"s, "RIFF\x24\x08\0\0WAVEfmt \x10\0\0\0"s},
        {"\x10\0\0\0"s, "\x10\0\0\0"s},
        {"\xEF\xBB\xBF"
         "A",
         "\xEF\xBB\xBF"
         "A"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(FromUtf16(bytes), text);
}

TEST(Encoding, QuotedPrintableJoinsSoftBreaksOnlyWhenAsked) {
    EXPECT_EQ(DecodeQuotedPrintable("Zo=C3=AB=\r\nBerg=\n=ZZ"), "Zoë=\r\nBerg=\n=ZZ");
    EXPECT_EQ(DecodeQuotedPrintable("Zo=C3=AB=\r\nBerg=\n=ZZ", true), "ZoëBerg=ZZ");
}

} // namespace
