/*
 * Exercises the string class mostly through tables: a row gives a starting text, one edit and the
 * expected text, and ExpectEdits runs the edit on a fresh string and checks both characters and
 * length. Other tests call the class directly where a return value, an out parameter or a second
 * string matters. Many rows sit on edges: positions outside the text, arguments that point into
 * the string being edited, and lengths around what fits inside the object itself.
 */
#include "foundation/text/LibString.h"

#include "platform/interface/BFont.h"
#include "platform/support/BRect.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

struct Edit {
    const char* before;
    // A plain function pointer, so a row's lambda can capture nothing and reaches the string only
    // through its parameter.
    void (*apply)(LibString&);
    const char* after;
};

void ExpectEdits(std::initializer_list<Edit> edits) {
    for (int row = 1; const Edit& edit : edits) {
        LibString text(edit.before);
        edit.apply(text);
        EXPECT_STREQ(text, edit.after) << "row " << row;
        // Compared as well as the characters, so that an edit which moves the terminator but
        // leaves a stale count is caught.
        EXPECT_EQ(text.Length(), std::strlen(edit.after)) << "row " << row++;
    }
}

} // namespace

// Pastes the call after "s.", which is why assignments are spelled operator=(...) and why
// arguments can name s, the very string being edited.
#define DO(call) [](LibString& s) { s.call; }

// The index names the character after which the text goes: 0 gives "axbc" and -1 puts it in front.
// An index past the end appends, and so does -2.
TEST(LibString, InsertsAfterThePosition) {
    ExpectEdits({
        {"abc", DO(Insert(-1, "x")), "xabc"},
        {"abc", DO(Insert(0, "x")), "axbc"},
        {"abc", DO(Insert(5, "x")), "abcx"},
        {"abc", DO(Insert(-2, "x")), "abcx"},
        {"", DO(PrePend("x")), "x"},
    });
}

// ToIndex keeps the character at its index, so 1 leaves "ab"; -1 leaves nothing and -2 changes
// nothing. Occurrences count from 0, so ToChar('/', 1, 0) stops before the second slash. For an
// absent character, ToLast and FromLast give the result of a match at index 0 (0 - 1 leaves
// nothing, 0 + 1 leaves "bc"), while FromChar keeps the whole text. Remove clips a count that runs
// past the end and ignores a negative start.
TEST(LibString, Cuts) {
    ExpectEdits({
        {"abcd", DO(ToIndex(1)), "ab"},
        {"abcd", DO(ToIndex(-1)), ""},
        {"abcd", DO(ToIndex(-2)), "abcd"},
        {"abcd", DO(FromIndex(1)), "bcd"},
        {"abcd", DO(FromIndex(9)), ""},
        {"a/b/c", DO(ToChar('/', 1, 0)), "a/b"},
        {"a/b/c", DO(FromChar('/', 0, 1)), "b/c"},
        {"host", DO(FromChar('/', 0, 1)), "host"},
        {"a/b/c", DO(ToLast('/', -1)), "a/b"},
        {"a/b/c", DO(FromLast('/', 1)), "c"},
        {"abc", DO(ToLast('.', -1)), ""},
        {"abc", DO(FromLast('.', 1)), "bc"},
        {"abcde", DO(Remove(1, 2)), "ade"},
        {"abcde", DO(Remove(3, 99)), "abc"},
        {"abcde", DO(Remove(-1, 2)), "abcde"},
        {"abcde", DO(ShiftFrom(1, 3)), "ade"},
        {"abcde", DO(RemoveChar(5)), "abcde"},
        {"abcde", DO(operator=(s.Extract(1, 2))), "bc"},
        {"Ann <a1> <b>", DO(operator=(s.Extract('<', '>', true))), "a1"},
        {"Ann <a1> <b>", DO(operator=(s.Extract('<', '>', false))), "<a1>"},
        {"say 'open", DO(operator=(s.Extract('\'', '\'', true))), "open"},
    });
}

// Replaced text can take part in a later match: "abb" becomes "xxab" and then "xxxxa", and
// "\r\r\n" shrinks twice. Yet the "&" inside a fresh "&amp;" is not replaced again, which would
// never end, and "abbaa" stays although it begins with "ab". Word removal takes a neighbouring
// space along and leaves "barn" alone, since only whole words count.
TEST(LibString, ReplacesAndRemoves) {
    ExpectEdits({
        {"abcb", DO(Replace("b", "xy")), "axycb"},
        {"abcb", DO(ReplaceAll("b", "xy")), "axycxy"},
        {"\r\r\n", DO(ReplaceAll("\r\n", "\n")), "\n"},
        {"abb", DO(ReplaceAll("ab", "xxa")), "xxxxa"},
        {"a&b&", DO(ReplaceAll("&", "&amp;")), "a&amp;b&amp;"},
        {"aab", DO(ReplaceAll("ab", "bbaa")), "abbaa"},
        {"a,b", DO(SwapChar(',', '\0')), "a"},
        {"  a   b", DO(RemoveRepeatingChar(' ')), " a b"},
        {"foo bar baz bar", DO(RemoveWord("bar")), "foo baz bar"},
        {"bar baz", DO(RemoveWord("bar")), "baz"},
        {"bar bar barn bar bar", DO(RemoveAllWords("bar")), "barn"},
        {"a.b_c!", DO(StripPunct()), "ab_c"},
        {" a\tb\n", DO(StripAllSpaces()), "ab"},
        {" \ta ", DO(StripLeadingSpaces()), "a "},
        {"  ", DO(StripTrailingSpaces()), ""},
        {"00100", DO(StripLeadingChar('0')), "100"},
        {"00100", DO(StripTrailingChar('0')), "001"},
        {"", DO(RemoveAllChar('a')), ""},
    });
}

// Bytes outside ASCII pass through, so "é" keeps its case. A letter after an apostrophe is raised
// in "o'neil" and "'twas", but not a lone "s" as in "co's".
TEST(LibString, ChangesOnlyAsciiCase) {
    ExpectEdits({
        {"o'neil AND j.r. smith & co's", DO(ToProperCase()), "O'neil And J.R. Smith & Co's"},
        {"'twas mary 'twas 's at&t", DO(ToProperCase()), "'Twas Mary 'Twas 's At&T"},
        {"éa", DO(ToUpperCase()), "éA"},
    });
}

// The argument points into the buffer that the edit rewrites, so its bytes must be used or saved
// before they are moved or overwritten. Insert(0, s) has to give "a" + "abc" + "bc", and Word(2,
// s) writes its result over the text it searches.
TEST(LibString, TakesItsOwnTextAsArgument) {
    ExpectEdits({
        {"abc", DO(Concat(s)), "abcabc"},
        {"abcdef", DO(operator=(s.String() + 1)), "bcdef"},
        {"abc", DO(Insert(0, s)), "aabcbc"},
        {"abc", DO(Replace("ab", s.String() + 2)), "cc"},
        {"abc", DO(Formatted("%s-%s", s.String(), s.String())), "abc-abc"},
        {"one two", DO(Word(2, s)), "two"},
    });
}

// Fourteen bytes are kept in the string itself, and a fifteenth needs a buffer.
TEST(LibString, EditsTextsAcrossTheLengthThatFitsInTheString) {
    // Rows cross the limit in both directions: 13 + 2 bytes grow to 15, and ToIndex(2) shrinks 17
    // to 3. Inserting a string into itself is tried with 7 + 7 = 14 bytes, which still fit, and
    // with 8 + 8 = 16, which do not.
    ExpectEdits({
        {"abcdefghijklm", DO(Concat("no")), "abcdefghijklmno"},
        {"abcdefghijklmn", DO(Concat(s)), "abcdefghijklmnabcdefghijklmn"},
        {"abcdefghijklmnopq", DO(operator=(s.String() + 4)), "efghijklmnopq"},
        {"abcdefghijklmnopq", DO(ToIndex(2)), "abc"},
        {"abcdefghijklmnopq", DO(Replace("bcdefghijklmnop", "x")), "axq"},
        {"abcdefg", DO(Insert(2, s)), "abcabcdefgdefg"},
        {"abcdefgh", DO(Insert(2, s)), "abcabcdefghdefgh"},
        {"abc def ghi jkl", DO(RemoveAllChar(' ')), "abcdefghijkl"},
        {"ab",
         DO(Formatted("%s%s%s%s%s%s%s%s", s.String(), s.String(), s.String(), s.String(),
                      s.String(), s.String(), s.String(), s.String())),
         "abababababababab"},
    });
}

TEST(LibString, MovesAndCopiesShortAndLongTexts) {
    for (const char* text :
         {"", "short", "fourteen bytes", "fifteen bytes!!", "a much longer text"}) {
        LibString original(text);
        LibString copy(original);
        LibString moved(std::move(original));
        EXPECT_STREQ(moved, text);
        EXPECT_STREQ(copy, text);
        // Moving from a string leaves it empty but usable; it is assigned to again just below.
        EXPECT_STREQ(original, "");
        EXPECT_EQ(original.Length(), 0);
        original = std::move(copy);
        EXPECT_STREQ(original, text);
        moved = "x";
        EXPECT_STREQ(moved, "x");
        // The capacity counts the terminator too, hence the extra one.
        EXPECT_GE(original.Capacity(), original.Length() + 1) << text;
    }
}

// Many texts of every length near the string's own room and the larger buffers, alive at once,
// each filling all the room it was given; then half of them are replaced by texts of other lengths.
TEST(LibString, KeepsTextsOfEveryLengthApartWhileOthersComeAndGo) {
    const auto textOf = [](size_t index, size_t length) {
        return std::string(length, static_cast<char>('a' + index % 26));
    };
    std::vector<LibString> texts;
    std::vector<std::string> expected;
    for (size_t index = 0; index < 3000; ++index) {
        const size_t length = index % 90;
        // Growing the vector relocates the strings made so far, so this reference and the buffer
        // pointer are used only within the same round.
        LibString& text = texts.emplace_back(static_cast<int32>(length));
        char* buffer = static_cast<char*>(text);
        // Writes everything but the last byte, so two strings whose rooms overlapped would spoil
        // each other. The terminator set afterwards cuts the text back to its intended length.
        std::memset(buffer, 'a' + index % 26, static_cast<size_t>(text.Capacity()) - 1);
        buffer[length] = '\0';
        expected.push_back(textOf(index, length));
    }
    // Even entries get the letter of their neighbour and a length from 0 to 99; index 20, for
    // instance, goes from 20 bytes to 140 % 100 = 40.
    for (size_t index = 0; index < texts.size(); index += 2) {
        expected[index] = textOf(index + 1, (index * 7) % 100);
        texts[index] = expected[index];
    }
    for (size_t index = 1; index < texts.size(); index += 4)
        texts[index].Append("+").Append(expected[index]);
    // Runs after the strings were extended, because that loop appends the old expected text. The
    // right side is built in full before the append, so "bb" becomes "bb+bb".
    for (size_t index = 1; index < texts.size(); index += 4)
        expected[index] += "+" + expected[index];
    for (size_t index = 0; index < texts.size(); ++index)
        ASSERT_EQ(texts[index].View(), expected[index]) << "text " << index;
}

TEST(LibString, FollowsWritesThroughItsBuffer) {
    LibString text(8);
    char* buffer = static_cast<char*>(text);
    std::strcpy(buffer, "abcdef");
    EXPECT_EQ(text.Length(), 6);
    // The length has already been read once, so the append below lands correctly only if the
    // string looks for the terminator again: "ab" + "x".
    buffer[2] = '\0';
    text += "x";
    EXPECT_STREQ(text, "abx");

    // The cast picks the text overload; assigning a null text leaves the content as it was.
    text = static_cast<const char*>(nullptr);
    EXPECT_STREQ(text, "abx");
    text.Clear();
    EXPECT_STREQ(text, "");

    // The text has exactly 40 characters, so the size given to the constructor leaves out the
    // terminator, which strcpy writes as byte 41.
    LibString wide(40);
    std::strcpy(static_cast<char*>(wide), "a text too long to be kept in the string");
    EXPECT_EQ(wide.Length(), 40);
    wide += "!";
    EXPECT_STREQ(wide, "a text too long to be kept in the string!");
}

// Null ranks below a text, and a text ranks below its own extension. A leading non-ASCII byte
// ranks below ASCII letters, so "é" comes before "abc". An empty text counts as an ending but not
// as a beginning.
TEST(LibString, Compares) {
    const LibString text("abc");
    EXPECT_EQ(text.Compare("abd"), -1);
    EXPECT_EQ(text.Compare("ab"), 1);
    EXPECT_EQ(text.Compare("abcé"), -1);
    EXPECT_EQ(text.Compare("ABC", true), 0);
    EXPECT_EQ(text.Compare(nullptr), 1);
    EXPECT_LT(LibString("é"), text);
    // Compares two characters from index 1, "bc" with "BC", ignoring case. With a length of 3 the
    // text ends first and so ranks lower.
    EXPECT_EQ(text.CompareSub("BCD", true, 2, 1), 0);
    EXPECT_LT(text.CompareSub("BCD", true, 3, 1), 0);
    EXPECT_FALSE(text.BeginsWith(""));
    EXPECT_TRUE(text.EndsWith(""));
    EXPECT_TRUE(text.EndsWith("BC", true));
    EXPECT_TRUE(LibString("aAB").Contain("ab", true));
    EXPECT_FALSE(LibString("aAB").Contain("ab"));
}

// Occurrences count from 0 but words from 1, and runs of spaces separate words without making
// empty ones. Asking for a word that is not there also clears the out parameter.
TEST(LibString, FindsOccurrencesAndWords) {
    const LibString text("  one two  three");
    EXPECT_EQ(text.Index('t', 1), 11);
    EXPECT_EQ(text.Index('t', 2), -1);
    EXPECT_EQ(text.Index(""), 0);
    EXPECT_EQ(LibString().Index(""), -1);
    EXPECT_EQ(text.Words(), 3);
    LibString word("old");
    EXPECT_FALSE(text.Word(4, word));
    EXPECT_STREQ(word, "");
}

TEST(LibString, MatchesWildcards) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"abc", "a*c", true}, {"ac", "a*c", true}, {"ab", "a*c", false}, {"abz", "?b*", true},
        {"", "*", true},      {"a", "a?", false},  {"a*b", "a*b", true}, {"abab", "*ab", true},
    };
    for (const auto& [text, pattern, matches] : cases)
        EXPECT_EQ(LibString(text).IsWildCard(pattern), matches) << text << ' ' << pattern;
    // Trying every way to divide the letters among the stars would take far too long, so this
    // finishes in practice only if the matcher limits its backtracking.
    EXPECT_FALSE(LibString(std::string(500, 'a')).IsWildCard("*a*a*a*a*a*a*a*a*a*a*a*a*b"));
}

TEST(LibString, WritesNumbersOfAnyLength) {
    ExpectEdits({
        {"", DO(operator=(INT32_MIN)), "-2147483648"},
        {"", DO(operator=(-12345.5F)), "-12345.500000"},
        {"n", DO(operator+=(4000000000U)), "n4000000000"},
        {"n", DO(operator+=('c')), "nc"},
        {"", DO(SetFloat64(2.5, 2)), "2.50"},
        {"", DO(SetHex(10)), "0A"},
    });
    // The padded result is far longer than a small fixed buffer could hold.
    EXPECT_EQ(LibString().Formatted("%2000d", 1).Length(), 2000);
}

TEST(LibString, ReadsNumbers) {
    const std::tuple<const char*, bool, int32> cases[] = {
        {"-12", true, -12},  {"12.9", true, 12},
        {"", true, 0},       {"+", true, 0},
        {"1-2", false, 0},   {" 5", false, 0},
        {"1.2.3", false, 0}, {"99999999999", true, INT32_MAX},
    };
    for (const auto& [text, numeric, expected] : cases) {
        // A start value that no row expects shows that a refused text also writes 0. Empty text
        // and a lone sign count as numeric, fractions are cut off, and too large a value stops at
        // INT32_MAX.
        int32 value = 7;
        EXPECT_EQ(LibString(text).GetInt32(value), numeric) << text;
        EXPECT_EQ(value, expected) << text;
    }

    uint32 uid = 0;
    LibString("4000000000").GetUint32(uid);
    EXPECT_EQ(uid, 4000000000U);
    float fraction = 0;
    LibString("+.5").GetFloat32(fraction);
    EXPECT_EQ(fraction, 0.5F);
    // Reads a pair of digits in either case; a single digit gives 0.
    EXPECT_EQ(LibString("fF").GetHex(), 255);
    EXPECT_EQ(LibString("A").GetHex(), 0);
}

// The narrow getters keep the low bits instead of clamping: 300 becomes 300 - 256 = 44 in eight
// bits, and 70000 becomes 70000 - 65536 = 4464 in sixteen.
TEST(LibString, ReadsNarrowNumbersByCuttingTheWideValue) {
    const std::tuple<const char*, bool, int32> cases[] = {
        {"-12", true, -12},
        {"300", true, 300},
        {"70000", true, 70000},
        {"x", false, 0},
    };
    for (const auto& [text, numeric, wide] : cases) {
        const LibString number(text);
        int8 int8Value = 7;
        uint8 uint8Value = 7;
        int16 int16Value = 7;
        uint16 uint16Value = 7;
        EXPECT_EQ(number.GetInt8(int8Value), numeric) << text;
        EXPECT_EQ(number.GetUint8(uint8Value), numeric) << text;
        EXPECT_EQ(number.GetInt16(int16Value), numeric) << text;
        EXPECT_EQ(number.GetUint16(uint16Value), numeric) << text;
        EXPECT_EQ(int8Value, static_cast<int8>(wide)) << text;
        EXPECT_EQ(uint8Value, static_cast<uint8>(wide)) << text;
        EXPECT_EQ(int16Value, static_cast<int16>(wide)) << text;
        EXPECT_EQ(uint16Value, static_cast<uint16>(wide)) << text;
    }
}

TEST(LibString, CountsCharactersWithoutPassingTheEnd) {
    EXPECT_EQ(LibString("é€x").CharCount(), 3);
    // The last byte announces a three-byte character, but the terminator follows at once. It
    // counts as one character, and nothing behind the end may be read.
    EXPECT_EQ(LibString("caf\xE9").CharCount(), 4);
    ExpectEdits({
        {"é€x", DO(CharToIndex(1)), "é€"},
        {"é€x", DO(CharFromIndex(1)), "€x"},
        {"é€x", DO(CharFromIndex(3)), "é€x"},
        {"caf\xE9", DO(CharToIndex(3)), "caf\xE9"},
    });
}

TEST(LibString, TruncatesBetweenCharacters) {
    const BFont font;
    const LibString whole("éééééééééé");
    BRect kept(7, 7, 7, 7);

    LibString text = whole;
    EXPECT_EQ(text.Truncate(font, 1000, kept), whole.Length());
    EXPECT_EQ(kept, BRect(7, 7, 7, 7));

    // The cast drops the fraction of the width, so one is added to let the four characters and the
    // dots fit.
    EXPECT_EQ(text.Truncate(font, static_cast<int32>(font.StringWidth("éééé...")) + 1, kept), 12);
    EXPECT_STREQ(text, "éééé...");
    // The rectangle spans the kept characters without the dots; top and bottom keep their old
    // values.
    EXPECT_EQ(kept, BRect(0, 7, font.StringWidth("éééé"), 7));

    text = whole;
    // With no room, one character still stays before the dots, unless it was the only one.
    text.Truncate(font, 0, kept);
    EXPECT_STREQ(text, "é...");
    text = "é";
    text.Truncate(font, 0, kept);
    EXPECT_STREQ(text, "...");
}

TEST(LibString, AppendsAFile) {
    WriteFile(HomePath("lines"), "one\ntwo");
    LibString text(">");
    EXPECT_FALSE(text.Read(HomePath("missing").c_str()));
    // The 3 does not limit the result: all seven bytes of the file arrive, after the text already
    // there.
    EXPECT_TRUE(text.Read(HomePath("lines").c_str(), 3));
    EXPECT_STREQ(text, ">one\ntwo");
}
