/*
 * Checks that messages keep their fields through writing, reading, nesting and editing, and that
 * damaged bytes are refused. Flat() turns a message into its stored bytes, and two messages count
 * as equal when those bytes are. EveryType() gives a sample with many types and edge cases, while
 * WithHeader() and WithFields() build stored bytes by hand, so that a test can form what the class
 * itself would not write. The tests pass such bytes both straight to Unflatten() and through
 * AddData() and FindMessage(), as a whole and a nested message take different ways.
 */
#include "platform/app/BMessage.h"

#include "platform/storage/entry_ref.h"
#include "platform/support/BMallocIO.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace std::string_literals;

namespace {

// The buffer has exactly the size that FlattenedSize() tells, so Flatten() fails here if the two
// disagree.
std::string Flat(const BMessage& message) {
    std::string flat(message.FlattenedSize(), '\0');
    EXPECT_EQ(message.Flatten(flat.data(), flat.size()), B_OK);
    return flat;
}

// Besides a value of many types, this holds the edge cases: a field with an empty name, a null
// text that is read back as an empty one, raw bytes with a zero among them and an item of no
// bytes. The text of 200 characters takes 201 bytes with its zero, too many for a length of one
// byte.
BMessage EveryType() {
    BMessage inner('innr');
    inner.AddString("", "nameless");
    const entry_ref ref("/home/ann/Contacts");

    BMessage message('full');
    message.AddBool("bool", true);
    message.AddInt8("int8", -8);
    message.AddInt16("int16", -16);
    message.AddInt32("int32", -32);
    message.AddInt64("int64", int64{1} << 40);
    message.AddFloat("float", 1.5f);
    message.AddDouble("double", 2.25);
    message.AddPoint("point", BPoint(1, 2));
    message.AddRect("rect", BRect(1, 2, 3, 4));
    message.AddString("text", std::string(200, 'x'));
    message.AddString("text", nullptr);
    message.AddRef("ref", &ref);
    message.AddMessage("message", &inner);
    message.AddData("raw", B_RAW_TYPE, "a\0b", 3);
    message.AddData("raw", B_RAW_TYPE, nullptr, 0);
    return message;
}

/// A message of the given fields, with a sound header.
std::string WithHeader(const std::string& body) {
    // The size counts the header too: four bytes of mark, four of size and four for the code
    // 'what', which lies in memory backwards on a little-endian machine. An empty body thus gives
    // 12.
    const auto size = static_cast<uint32>(12 + body.size());
    return "TWM\1"s + std::string(reinterpret_cast<const char*>(&size), 4) + "tahw" + body;
}

/// A message within which messages nest `depth` deep, itself counted.
BMessage NestedMessage(int depth) {
    BMessage message('nest');
    // A depth of 1 gives the bare message and does not enter the loop; a depth of 5 wraps it four
    // times.
    while (--depth > 0) {
        BMessage outer('nest');
        outer.AddMessage("m", &message);
        message = std::move(outer);
    }
    return message;
}

// Two messages share one stream, so reading the first must stop exactly where the second begins.
// The third read finds the stream at its end and fails.
TEST(BMessage, EveryTypeSurvivesAStream) {
    BMallocIO stream;
    ASSERT_EQ(EveryType().Flatten(&stream), B_OK);
    ASSERT_EQ(BMessage('next').Flatten(&stream), B_OK);
    stream.Seek(0, SEEK_SET);

    BMessage read;
    ASSERT_EQ(read.Unflatten(&stream), B_OK);
    EXPECT_EQ(Flat(read), Flat(EveryType()));
    EXPECT_TRUE(read.FindBool("bool"));
    EXPECT_EQ(read.FindInt16("int16"), -16);
    EXPECT_EQ(read.FindInt64("int64"), int64{1} << 40);
    EXPECT_EQ(read.FindDouble("double"), 2.25);
    EXPECT_EQ(read.FindRect("rect"), BRect(1, 2, 3, 4));
    EXPECT_STREQ(read.FindString("text", 1), "");
    entry_ref ref;
    EXPECT_EQ(read.FindRef("ref", &ref), B_OK);
    EXPECT_STREQ(ref.Name(), "Contacts");
    // The message read into is the one that holds the part, so the part must survive the
    // replacement of its own source.
    ASSERT_EQ(read.FindMessage("message", &read), B_OK);
    EXPECT_STREQ(read.FindString(""), "nameless");

    EXPECT_EQ(read.Unflatten(&stream), B_OK);
    EXPECT_EQ(read.what, uint32{'next'});
    EXPECT_EQ(read.Unflatten(&stream), B_BAD_DATA);
}

// Fixes the layout byte by byte, since a changed one could no longer read what is already stored.
// After the count of 3 fields, a field is its name's length, the name with a zero, a tag, the
// number of items and the items. The second uid joins the first field, and 258 is stored as 2, 1,
// 0, 0. A text has its length before it, 4 for "Ann" with its zero. Raw data has the tag 0
// followed by its type code.
TEST(BMessage, StoredFormDoesNotChange) {
    BMessage message('what');
    message.AddInt32("uid", 7);
    message.AddString("n", "Ann");
    message.AddInt32("uid", 258);
    message.AddData("r", B_RAW_TYPE, "z", 1);
    EXPECT_EQ(Flat(message), WithHeader("\3"
                                        "\3uid\0\1\2\7\0\0\0\2\1\0\0"
                                        "\1n\0\2\1\4Ann\0"
                                        "\1r\0\0TWAR\1\1z"s));
}

// The value stays 5 through the failed reads, and the last comparison shows that the failed writes
// left no trace in the stored bytes.
TEST(BMessage, FailedCallsChangeNothing) {
    BMessage message = EveryType();
    int32 value = 5;
    EXPECT_EQ(message.FindInt32("int64", &value), B_BAD_TYPE);
    EXPECT_EQ(message.FindInt32("missing", &value), B_NAME_NOT_FOUND);
    EXPECT_EQ(message.FindInt32("int32", 1, &value), B_BAD_INDEX);
    EXPECT_EQ(message.FindInt32("int32", -1, &value), B_BAD_INDEX);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(message.AddInt32("text", 1), B_BAD_TYPE);
    EXPECT_EQ(message.ReplaceInt32("missing", 1), B_NAME_NOT_FOUND);
    // Bytes added by hand have to suit their type: an int32 has four of them, a text ends with a
    // zero, and a nested message must be well formed.
    EXPECT_EQ(message.AddData("int32", B_INT32_TYPE, "12", 2), B_BAD_VALUE);
    EXPECT_EQ(message.AddData("text", B_STRING_TYPE, "open", 4), B_BAD_VALUE);
    EXPECT_EQ(message.AddData("message", B_MESSAGE_TYPE, "junk", 4), B_BAD_VALUE);
    EXPECT_NE(message.SendReply('oops'), B_OK);
    EXPECT_EQ(Flat(message), Flat(EveryType()));
}

// Makes the same message in two ways, one by adding, replacing and removing and one by adding
// alone, and expects the same bytes. The 3000 items make the storage grow many times.
TEST(BMessage, EditingEqualsBuildingAfresh) {
    constexpr int32 kCount = 3000;
    const auto text = [](int32 index) { return "item " + std::to_string(index); };
    BMessage edited;
    BMessage fresh;
    for (int32 index = 0; index < kCount; ++index) {
        edited.AddString("text", "?");
        edited.AddInt32(text(index % 50).c_str(), index);
        // The text added lies inside the message that it is added to, so it must be copied
        // correctly even if the storage moves to make room.
        edited.AddString("gone", edited.FindString("text", index));
        fresh.AddString("text", text(index));
        fresh.AddInt32(text(index % 50).c_str(), index);
    }
    // Goes on with a message that was read from bytes instead of built, so the edits below start
    // from that form. The temporary string lives until the whole statement is done, so its data
    // stays valid during the call.
    ASSERT_EQ(edited.Unflatten(Flat(edited).data(), edited.FlattenedSize()), B_OK);
    for (int32 index = 0; index < kCount; ++index) {
        // Replaces an item by a longer one and then by the final one, so what follows it has to
        // move both ways.
        edited.ReplaceString("text", index, std::string(100, '-').c_str());
        edited.ReplaceString("text", index, text(index).c_str());
    }
    edited.AddString("text", "removed");
    edited.AddString("text", "last");
    fresh.AddString("text", "last");
    // Items 0 to 2999 are the numbered texts, so index 3000 is "removed"; "last" then moves down
    // into its place.
    EXPECT_EQ(edited.RemoveData("text", kCount), B_OK);
    EXPECT_EQ(edited.RemoveName("gone"), B_OK);
    EXPECT_EQ(Flat(edited), Flat(fresh));

    const char* name = nullptr;
    type_code type = 0;
    int32 count = 0;
    // Counts only the int32 fields, of which there are 50, so index 49 is the last. With 3000
    // values spread over them, it has 60 items.
    ASSERT_EQ(edited.GetInfo(B_INT32_TYPE, 49, &name, &type, &count), B_OK);
    EXPECT_STREQ(name, "item 49");
    EXPECT_EQ(count, kCount / 50);
    // With "gone" removed, "text" and the 50 int32 fields make 51 in all, at indexes 0 to 50.
    EXPECT_EQ(edited.GetInfo(B_ANY_TYPE, 51, &name, &type), B_BAD_INDEX);
}

TEST(BMessage, DamageIsRefusedAndLeavesItEmpty) {
    const std::string sound = Flat(EveryType());
    // Starts with a byte too many and with a changed mark. The others have a sound header, so that
    // only their fields can be what is refused.
    std::vector<std::string> cases = {
        sound + "x",
        "TWM\2" + sound.substr(4),
        WithHeader("\xff\xff\xff\xff\x7f"s),        // field count
        WithHeader("\1\1a\0\1\xff\xff\xff\1abcd"s), // item count
        WithHeader("\1\1a\0\2\1\2no"s),             // unterminated text
        WithHeader("\1\1a\0\0GNOL\1\1x"s),          // an int32 of one byte
        WithHeader("\1\1a\0\0TYNA\1\1x"s),          // the type that stands for every type
        WithHeader("\1\1a\0\x70\1\1x"s),            // unknown tag
        WithHeader("\2\1a\0\3\1\1\1a\0\3\1\1"s),    // one name twice
        WithHeader("\1\1a\0\4\1\4junk"s),           // nested
        WithHeader("\x81\0\1a\0\3\1\1"s),           // a count in more bytes than it needs
        WithHeader("\1\x81\0a\0\3\1\1"s),
    };
    // Adds the sound message cut short at each length, from no bytes at all to one byte missing.
    for (size_t size = 0; size < sound.size(); ++size)
        cases.push_back(sound.substr(0, size));
    for (const std::string& flat : cases) {
        // Starts out full, so that being empty afterwards shows that a refused read cleared it.
        BMessage message = EveryType();
        EXPECT_EQ(message.Unflatten(flat.data(), flat.size()), B_BAD_DATA)
            << testing::PrintToString(flat);
        EXPECT_TRUE(message.IsEmpty() && message.what == 0);
        // Nested, it is refused as it comes or, with a name twice, as it is read.
        BMessage holder;
        EXPECT_FALSE(holder.AddData("m", B_MESSAGE_TYPE, flat.data(), std::ssize(flat)) == B_OK &&
                     holder.FindMessage("m", &message) == B_OK)
            << testing::PrintToString(flat);
    }
}

// A message is judged alike whether it comes whole or nested in another, where it is walked for
// every check when it comes and read later: each damage of one byte, and each length cut short.
TEST(BMessage, NestedDamageIsJudgedAsWhole) {
    // Reads the same bytes as a whole message and as a nested one, and expects both to be accepted
    // or both refused; when accepted, both must also write the same bytes. As an ASSERT cannot
    // stand in a function that returns a value, the result is returned for the caller to stop at
    // the first difference.
    const auto judgeAlike = [](const std::string& flat) {
        BMessage whole;
        const bool readWhole = whole.Unflatten(flat.data(), std::ssize(flat)) == B_OK;
        BMessage holder;
        BMessage read;
        const bool readNested =
            holder.AddData("m", B_MESSAGE_TYPE, flat.data(), std::ssize(flat)) == B_OK &&
            holder.FindMessage("m", &read) == B_OK;
        EXPECT_EQ(readNested, readWhole) << testing::PrintToString(flat);
        if (readWhole) {
            EXPECT_EQ(Flat(read), Flat(whole));
        }
        return readNested == readWhole;
    };
    BMessage inner('innr');
    inner.AddString("name", "Ann");
    inner.AddInt32("uid", 7);
    BMessage outer = EveryType();
    outer.AddMessage("inner", &inner);
    // Adds a type that EveryType() leaves out.
    outer.AddPointer("pointer", &outer);
    const std::string sound = Flat(outer);
    for (size_t at = 0; at < sound.size(); ++at) {
        // These values lie at the edges of how counts and lengths are written: 0x7f is the largest
        // in one byte, and a byte from 0x80 on says that another follows.
        for (const char byte : {'\0', '\1', '\x7f', '\x80', '\xff'}) {
            std::string flat = sound;
            flat[at] = byte;
            ASSERT_TRUE(judgeAlike(flat)) << at;
        }
        ASSERT_TRUE(judgeAlike(sound.substr(0, at))) << at;
    }

    // Nested, most fields of a record are judged in fewer steps than the rest: those with names of
    // up to 15 bytes, a tag of their own and few items, which are not the last few bytes. Every
    // value of every byte of a small record, and each length of it, goes one way or the other.
    BMessage record('rcrd');
    // Puts fields of both sorts side by side: names of 15 and of 16 bytes, raw data, whose tag is
    // followed by a type code, an item of no bytes, and an empty name in last place.
    record.AddMessage("inner", &inner);
    record.AddData("raw", B_RAW_TYPE, "a\0b", 3);
    record.AddData("raw", B_RAW_TYPE, nullptr, 0);
    record.AddString("fifteen bytes..", "15");
    record.AddString("sixteen bytes...", "16");
    record.AddRect("rect", BRect(1, 2, 3, 4));
    record.AddBool("", true);
    const std::string small = Flat(record);
    // One buffer serves for the whole run. It is changed in one byte at a time and mended before
    // the next, so that damages do not add up.
    std::string flat = small;
    for (size_t at = 0; at < small.size(); ++at) {
        for (int byte = 0; byte < 256; ++byte) {
            flat[at] = static_cast<char>(byte);
            ASSERT_TRUE(judgeAlike(flat)) << at;
        }
        flat[at] = small[at];
        ASSERT_TRUE(judgeAlike(small.substr(0, at))) << at;
    }
}

// Damage can also give bytes that are still a valid message, for instance in a value or a letter
// of a name. Such a message must write bytes that it can read again, so that nothing is accepted
// that could later not be loaded.
TEST(BMessage, WhateverIsAcceptedCanBeWrittenAndReadAgain) {
    const std::string sound = Flat(EveryType());
    for (size_t at = 0; at < sound.size(); ++at) {
        for (const int byte : {0, 1, 2, 4, 0x7f, 0x80, 0xff}) {
            std::string flat = sound;
            flat[at] = static_cast<char>(byte);
            BMallocIO stream(flat.data(), flat.size());
            if (BMessage message; message.Unflatten(&stream) == B_OK) {
                // The result does not matter, as the damage may have renamed the field or changed
                // its type; the lookup just has to cope with it.
                message.FindBool("bool");
                flat = Flat(message);
                EXPECT_EQ(message.Unflatten(flat.data(), flat.size()), B_OK) << at;
            }
        }
    }
}

// Wraps a message in another until AddMessage() refuses. The first counts as 1 and the limit is
// 64, so 63 wraps succeed and the next fails; the bound of 1000 only ends the loop if there were
// no limit.
TEST(BMessage, NestsNoDeeperThanCanBeReadBack) {
    BMessage message;
    int depth = 1;
    for (BMessage outer; depth < 1000 && outer.AddMessage("m", &message) == B_OK; ++depth)
        message = std::exchange(outer, BMessage());
    EXPECT_EQ(depth, 64);

    // The deepest message that can be built must also be readable.
    const std::string flat = Flat(message);
    EXPECT_EQ(message.Unflatten(flat.data(), flat.size()), B_OK);
    // Writes the size seven bits at a time, the lowest first, with the high bit set where another
    // byte follows. A size of 300 gives 0xAC and 0x02. Two bytes are enough for sizes from 128 to
    // 16383.
    const std::string size{static_cast<char>(flat.size() | 0x80),
                           static_cast<char>(flat.size() >> 7)};
    // Built by hand, as AddMessage() would not make a message 65 deep.
    const std::string deeper = WithHeader("\1\1m\0\4\1"s + size + flat);
    EXPECT_EQ(message.Unflatten(deeper.data(), deeper.size()), B_BAD_DATA);
}

// The depth of a message must be known whether it was built, read from bytes, made from nested
// bytes or taken out of another. If one of these ways counted too few levels, more could be added
// than can be read back; if it counted too many, sound messages would be refused.
TEST(BMessage, NestingIsJudgedAlikeHoweverAMessageCameAbout) {
    const auto unflattened = [](const BMessage& message) {
        const std::string flat = Flat(message);
        BMessage read;
        EXPECT_EQ(read.Unflatten(flat.data(), flat.size()), B_OK);
        return read;
    };
    const auto holding = [](const BMessage& inner) {
        const std::string flat = Flat(inner);
        BMessage message;
        EXPECT_EQ(message.AddData("m", B_MESSAGE_TYPE, flat.data(), flat.size()), B_OK);
        return message;
    };
    const auto takenOut = [](const BMessage& outer) {
        BMessage message;
        EXPECT_EQ(outer.FindMessage("m", &message), B_OK);
        return message;
    };
    // The number is the depth that the message should have: holding one of 40 gives 41, taking one
    // out of 64 leaves 63, and taking out twice from 50 leaves 48.
    const std::pair<BMessage, int> cases[] = {
        {NestedMessage(5), 5},
        {unflattened(NestedMessage(60)), 60},
        {holding(NestedMessage(40)), 41},
        {takenOut(NestedMessage(64)), 63},
        {takenOut(takenOut(unflattened(NestedMessage(50)))), 48},
    };
    for (const auto& [inner, depth] : cases) {
        BMessage message = inner;
        int reached = depth;
        // Wraps it until that is refused and counts on from the given depth. The last case starts
        // at 48, so 16 wraps succeed and the next one fails.
        for (BMessage outer; outer.AddMessage("m", &message) == B_OK; ++reached)
            message = std::exchange(outer, BMessage());
        EXPECT_EQ(reached, 64) << depth;
        const std::string flat = Flat(message);
        EXPECT_EQ(message.Unflatten(flat.data(), flat.size()), B_OK) << depth;
    }
}

TEST(BMessage, FindsFieldsInAnyOrder) {
    // Names that begin alike, the empty one among them.
    const char* const names[] = {"a", "ab", "", "abc", "b"};
    BMessage message;
    for (int32 index = 0; index < std::ssize(names); ++index)
        message.AddInt32(names[index], index);
    int32 value = 0;
    // Asks in the order of adding, backwards, and in leaps, where the last name is asked for twice
    // in a row.
    for (const auto& order : {std::vector{0, 1, 2, 3, 4}, {4, 3, 2, 1, 0}, {0, 3, 1, 4, 2, 2}}) {
        for (const int index : order)
            EXPECT_EQ(message.FindInt32(names[index]), index) << names[index];
        EXPECT_EQ(message.FindInt32("abcd", &value), B_NAME_NOT_FOUND);
    }

    // The fields behind the removed one move up a place, so a place remembered from before must
    // not be used to find them.
    ASSERT_EQ(message.RemoveName("ab"), B_OK);
    EXPECT_EQ(message.FindInt32("a"), 0);
    EXPECT_EQ(message.FindInt32("ab", &value), B_NAME_NOT_FOUND);
    EXPECT_EQ(message.FindInt32("abc"), 3);

    // Read into a message that held others, it finds only its own fields.
    BMessage other;
    other.AddString("ab", "text");
    const std::string flat = Flat(other);
    ASSERT_EQ(message.Unflatten(flat.data(), flat.size()), B_OK);
    EXPECT_STREQ(message.FindString("ab"), "text");
    EXPECT_EQ(message.FindInt32("a", &value), B_NAME_NOT_FOUND);
    EXPECT_EQ(Flat(message), flat);
}

TEST(BMessage, NamesWrittenOutAreFoundAsAnyOther) {
    // Each read is first tried on the field after the one found last, whose name here begins or
    // ends like the name asked for, or is empty. Written out, a name is compared by its length.
    BMessage message;
    message.AddInt32("dat", 1);
    message.AddInt32("date", 2);
    message.AddInt32("", 3);
    message.AddInt32("dates", 4);
    message.AddString("d", "text");
    BMessage inner('innr');
    inner.AddBool("d", true);
    message.AddMessage("dates!", &inner);
    const std::string flat = Flat(message);
    BMessage read;
    ASSERT_EQ(read.Unflatten(flat.data(), flat.size()), B_OK);

    // Asks the built and the read message alike, as their fields are looked up in the same ways
    // but came about differently.
    for (const BMessage* fields : {&message, &read}) {
        // After "date" comes the empty name, so the next lookup finds it at once. The following
        // one for "date" is first tried on "dates", and that for "dat" on the empty name, so a
        // wrong first try has to go on to the full search.
        EXPECT_EQ(fields->FindInt32("date"), 2);
        EXPECT_EQ(fields->FindInt32(""), 3);
        EXPECT_EQ(fields->FindInt32("date"), 2);
        EXPECT_EQ(fields->FindInt32("dat"), 1);
        EXPECT_EQ(fields->FindInt32("dates"), 4);
        EXPECT_STREQ(fields->FindString("d"), "text");
        BMessage found;
        EXPECT_EQ(fields->FindMessage("dates!", &found), B_OK);
        EXPECT_TRUE(found.FindBool("d"));
        // A name that is there but holds another type gives null for a text.
        EXPECT_EQ(fields->FindString("dates"), nullptr);
        int32 value = 0;
        EXPECT_EQ(fields->FindInt32("da", &value), B_NAME_NOT_FOUND);
        EXPECT_EQ(fields->FindInt32("dates!!", &value), B_NAME_NOT_FOUND);
        EXPECT_EQ(fields->FindInt32("d", &value), B_BAD_TYPE);
        EXPECT_EQ(fields->FindInt32("dat", 1, &value), B_BAD_INDEX);
        // None of the failed lookups may have written to it.
        EXPECT_EQ(value, 0);
    }
}

TEST(BMessage, NamesOfEveryLengthAreCheckedAndFound) {
    // Names are read a word at a time, so each length and each place of a zero byte counts, and
    // bytes with the high bit set must not pass for zeros.
    std::vector<std::string> names;
    // Lengths from 0 to 17 go past two words of eight bytes. The names differ in length, so none
    // is given twice, and the four characters take turns: a plain letter, the lowest value above
    // zero and two with the high bit set.
    for (size_t length = 0; length <= 17; ++length)
        names.emplace_back(length, "a\x01\x80\xff"[length % 4]);
    BMessage message;
    for (int32 index = 0; index < std::ssize(names); ++index)
        ASSERT_EQ(message.AddInt32(names[index].c_str(), index), B_OK);
    const std::string flat = Flat(message);

    BMessage read;
    ASSERT_EQ(read.Unflatten(flat.data(), flat.size()), B_OK);
    // Goes backwards, so the field after the one found last is not the one asked for.
    for (int32 index = std::ssize(names) - 1; index >= 0; --index)
        EXPECT_EQ(read.FindInt32(names[index].c_str()), index) << index;

    // After the header and the count of fields, each field is its name's length, the name and its
    // zero, the tag, the count of items and one int32.
    size_t nameAt = 12 + 1 + 1;
    for (const std::string& name : names) {
        for (size_t at = nameAt; at < nameAt + name.size(); ++at) {
            std::string damaged = flat;
            // A zero inside a name contradicts the length in front of it, so the message must be
            // refused wherever the zero falls.
            damaged[at] = '\0';
            EXPECT_EQ(read.Unflatten(damaged.data(), damaged.size()), B_BAD_DATA) << at;
        }
        // Steps over the name, its zero, the tag, the count, the four bytes of the value and the
        // length of the next name. The first name is empty and begins at 14, so the second begins
        // at 22.
        nameAt += name.size() + 1 + 1 + 1 + 4 + 1;
    }
}

TEST(BMessage, NamesOfKnownLengthAreFoundAsWrittenOut) {
    // A name of known length is compared a few words at a time, so for each length a name is
    // asked for while the field after the last found has a name that differs from it in only its
    // first, middle or last byte.
    for (size_t length = 0; length <= 20; ++length) {
        std::vector<std::string> names{std::string(length, 'n')};
        // For a length of 0 the last place wraps around to a huge number, and the test below
        // leaves it out. Short names meet the same place more than once.
        for (const size_t at : {size_t{0}, length / 2, length - 1}) {
            if (length > 0 && at < length) {
                names.push_back(names[0]);
                // The letter follows from the count after the push, so it is 'c', 'd' and then
                // 'e'. Names changed in the same place thus still differ, and none of them gets
                // the 'n' or the 'z' used elsewhere.
                names.back()[at] = static_cast<char>('a' + names.size());
            }
        }
        BMessage built('lens');
        for (const std::string& name : names)
            built.AddString(name.c_str(), "is " + name);
        BMessage outer;
        outer.AddMessage("m", &built);
        BMessage unflattened;
        const std::string flat = Flat(built);
        ASSERT_EQ(unflattened.Unflatten(flat.data(), flat.size()), B_OK);
        BMessage nested;
        ASSERT_EQ(outer.FindMessage(std::string_view("m"), 0, &nested), B_OK);

        // Ends up as the first name with its last byte made a 'z', so it has the right length but
        // belongs to no field.
        std::string absent = names[0] + "x";
        absent.pop_back();
        if (!absent.empty())
            absent.back() = 'z';
        for (const BMessage* message : {&built, &unflattened, &nested}) {
            for (const std::string& name : names) {
                // The second round begins where the first found the name, so it is first tried on
                // the next field, which differs in a single byte.
                for (int round = 0; round < 2; ++round) {
                    const char* text = message->FindString(std::string_view(name), 0);
                    ASSERT_NE(text, nullptr) << length << " " << name;
                    EXPECT_EQ(text, "is " + name) << length;
                }
                std::string_view item;
                EXPECT_EQ(message->FindItem(name, B_STRING_TYPE, 0, &item), B_OK);
                // The item is the stored bytes, and those of a text include its closing zero.
                EXPECT_EQ(item, "is " + name + std::string(1, '\0'));
                EXPECT_EQ(message->FindItems(std::string_view(name), B_STRING_TYPE).Count(), 1);
                EXPECT_EQ(message->FindItem(name, B_INT32_TYPE, 0, &item), B_BAD_TYPE);
                EXPECT_EQ(message->FindItem(name, B_STRING_TYPE, 1, &item), B_BAD_INDEX);
            }
            // For a length of 0 the absent name would be the empty one, which is there.
            if (length > 0) {
                EXPECT_EQ(message->FindString(std::string_view(absent), 0), nullptr) << length;
            }
            EXPECT_EQ(message->FindString(std::string_view(names[0] + "n"), 0), nullptr);
        }
    }
}

TEST(BMessage, ReadingIntoAMessageReplacesAllThatItHeld) {
    BMessage small('smal');
    small.AddInt32("uid", 7);
    small.AddString("name", "Ann");
    const BMessage large = EveryType();
    const BMessage empty('none');
    BMessage outer;
    outer.AddMessage("small", &small);
    outer.AddMessage("large", &large);
    outer.AddMessage("empty", &empty);

    // Goes from large to small, to empty and back, so that a larger message is followed by a
    // smaller one and the other way round.
    const std::pair<const char*, const BMessage*> reads[] = {
        {"small", &small}, {"large", &large}, {"empty", &empty}, {"small", &small},
        {"empty", &empty}, {"large", &large}, {"small", &small},
    };
    BMessage read = large;
    for (const auto& [name, original] : reads) {
        ASSERT_EQ(outer.FindMessage(name, &read), B_OK) << name;
        EXPECT_EQ(read.what, original->what) << name;
        EXPECT_EQ(Flat(read), Flat(*original)) << name;
    }
    // Read after larger ones, it finds its own fields in any order, and no other.
    EXPECT_STREQ(read.FindString("name"), "Ann");
    EXPECT_EQ(read.FindInt32("uid"), 7);
    EXPECT_FALSE(read.HasBool("bool"));
    // An empty message read over a filled one must leave nothing behind that a field added later
    // could be confused with.
    ASSERT_EQ(outer.FindMessage("empty", &read), B_OK);
    ASSERT_EQ(read.AddInt32("uid", 8), B_OK);
    EXPECT_EQ(read.FindInt32("uid"), 8);
}

/// A flattened message whose fields are int32 fields of these names, holding their place.
std::string WithFields(const std::vector<std::string>& names) {
    // The number of fields and the length of a name are written as single bytes, so both have to
    // stay below 128. Nothing here checks for a name given twice, which is what some tests need.
    std::string body(1, static_cast<char>(names.size()));
    for (size_t index = 0; index < names.size(); ++index) {
        const auto value = static_cast<int32>(index);
        // After the name come its zero, the tag of an int32 and a count of one item, then the
        // value as it lies in memory.
        body += static_cast<char>(names[index].size()) + names[index] + "\0\1\1"s +
                std::string(reinterpret_cast<const char*>(&value), sizeof value);
    }
    return WithHeader(body);
}

std::vector<std::string> ManyNames(int count) {
    std::vector<std::string> names;
    for (int index = 0; index < count; ++index)
        names.push_back("name " + std::to_string(index));
    return names;
}

// A nested message is walked once with every check where it comes in, and read later trusting
// those; a name given twice is only found out when it is read.
TEST(BMessage, ANestedMessageWithANameTwiceIsRefusedWhenRead) {
    std::vector<std::vector<std::string>> cases = {
        {"a", "a"},
        {"", "uid", ""},
        {"first", "label", "value", "street", "city", "first"},
    };
    // Past the fields that are searched one by one, and beyond, the twice given name far apart.
    for (const int count : {31, 32, 33, 120}) {
        cases.push_back(ManyNames(count));
        // Gives the last field the name of the first, with all the others between them.
        cases.back().back() = cases.back().front();
    }
    for (const std::vector<std::string>& names : cases) {
        const std::string twice = WithFields(names);
        BMessage outer;
        // Must succeed, as must the trip through bytes below: a name given twice does not keep the
        // outer message from being accepted.
        ASSERT_EQ(outer.AddData("m", B_MESSAGE_TYPE, twice.data(), std::ssize(twice)), B_OK);
        BMessage arrived;
        const std::string flat = Flat(outer);
        ASSERT_EQ(arrived.Unflatten(flat.data(), std::ssize(flat)), B_OK);
        // Filled beforehand, and again before the second lookup, so that both ways of finding the
        // part are seen to clear what they read into.
        BMessage read = EveryType();
        EXPECT_EQ(arrived.FindMessage("m", &read), B_BAD_DATA) << names.size();
        EXPECT_TRUE(read.IsEmpty() && read.what == 0);
        read = EveryType();
        EXPECT_EQ(arrived.FindMessage(arrived.FindItems("m", B_MESSAGE_TYPE), 0, &read),
                  B_BAD_DATA);
        EXPECT_TRUE(read.IsEmpty() && read.what == 0);
    }
}

// Names alike in their length and their first, middle and last bytes, which are all different.
TEST(BMessage, ANestedMessageOfNamesAlikeIsRead) {
    std::vector<std::string> names;
    for (const char* name :
         {"", "a", "aa", "aaa", "abca", "abda", "abcda", "abdda", "x1234y", "x1243y"})
        names.push_back(name);
    // Nothing here is given twice, so a check that mistook two similar names for one would refuse
    // a sound message. The larger sets cover messages of 32 and 40 fields.
    for (const std::vector<std::string>& fields : {names, ManyNames(32), ManyNames(40)}) {
        const std::string flat = WithFields(fields);
        BMessage outer;
        ASSERT_EQ(outer.AddData("m", B_MESSAGE_TYPE, flat.data(), std::ssize(flat)), B_OK);
        BMessage read;
        ASSERT_EQ(outer.FindMessage("m", &read), B_OK);
        for (int32 index = std::ssize(fields) - 1; index >= 0; --index)
            EXPECT_EQ(read.FindInt32(fields[index].c_str()), index) << fields[index];
        // Reading the part and writing it again gives the bytes it was made from, with its fields
        // in the same order.
        EXPECT_EQ(Flat(read), flat);
    }
}

// A part read out of a message is looked up by the names it holds, in any order, and stays sound
// when it is written to: each edit gives what the same edit of a message built afresh gives.
TEST(BMessage, APartReadOutIsFoundAndEditedAsAnyOther) {
    // Gives fields f0, f1 and so on with their number as value, then a text of two items, so edits
    // can touch the first field, one in the middle or the last.
    const auto build = [](BMessage& message, int32 fields) {
        for (int32 index = 0; index < fields; ++index)
            message.AddInt32(("f" + std::to_string(index)).c_str(), index);
        message.AddString("text", "one");
        message.AddString("text", "two");
    };
    // The first edit does nothing and shows the part as it was read. Another one adds to f1, which
    // gives that field a second item instead of making a new field.
    const std::vector<std::function<void(BMessage&)>> edits = {
        [](BMessage&) {},
        [](BMessage& message) { message.AddInt32("new", 7); },
        [](BMessage& message) { message.AddString("text", "three"); },
        [](BMessage& message) { message.AddInt32("f1", 9); },
        [](BMessage& message) { message.ReplaceInt32("f0", -1); },
        [](BMessage& message) { message.ReplaceString("text", 1, "a longer second text"); },
        [](BMessage& message) { message.RemoveData("text", 0); },
        [](BMessage& message) { message.RemoveName("f1"); },
        [](BMessage& message) {
            // The name has to be forgotten with its items, so that adding it again begins a field
            // with one item.
            message.RemoveName("text");
            message.AddString("text", "again");
        },
        [](BMessage& message) { message.AddMessage("self", &message); },
    };
    // With the text field these make 4, 31 and 41 fields, so small and large parts are both
    // edited.
    for (const int32 fields : {3, 30, 40}) {
        BMessage part('part');
        build(part, fields);
        BMessage outer;
        outer.AddMessage("part", &part);
        for (size_t edit = 0; edit < edits.size(); ++edit) {
            BMessage read;
            ASSERT_EQ(outer.FindMessage("part", &read), B_OK);
            // Copied before the edit, so the part and its copy are changed one after the other,
            // and neither may affect the other or the message they came from.
            BMessage copy = read;
            BMessage fresh('part');
            build(fresh, fields);
            for (BMessage* message : {&read, &copy, &fresh})
                edits[edit](*message);
            EXPECT_EQ(Flat(read), Flat(fresh)) << fields << " " << edit;
            EXPECT_EQ(Flat(copy), Flat(fresh)) << fields << " " << edit;
            for (const BMessage* message : {&read, &copy}) {
                for (int32 index = fields - 1; index >= 0; --index) {
                    const std::string name = "f" + std::to_string(index);
                    // Holds for a removed field too: both messages must then give the same answer
                    // for a name that is not there.
                    EXPECT_EQ(message->FindInt32(name.c_str()), fresh.FindInt32(name.c_str()));
                    EXPECT_EQ(message->CountItems(name.c_str()), fresh.CountItems(name.c_str()));
                }
                EXPECT_EQ(message->CountItems("text"), fresh.CountItems("text"));
                EXPECT_STREQ(message->FindString("text"), fresh.FindString("text"));
                // "f" only begins the names of other fields, and must not be taken for one of
                // them.
                EXPECT_EQ(message->HasInt32("f"), false);
                EXPECT_EQ(message->HasInt32("new"), fresh.HasInt32("new"));
            }
        }
    }
}

TEST(BMessage, ItemsFoundOnceReadAsByName) {
    BMessage reply;
    std::vector<BMessage> records;
    for (int32 uid = 1; uid <= 3; ++uid) {
        BMessage record('reco');
        record.AddInt32("uid", uid);
        // Texts of 10, 20 and 30 letters make records of different sizes, so the place of one
        // cannot be told from the size of another.
        record.AddString("name", std::string(uid * 10, 'n'));
        reply.AddInt32("u", uid);
        reply.AddMessage("d", &record);
        records.push_back(record);
    }
    // Found once by name and type and then read by index, which saves looking the name up again
    // for each record. The reply is not changed while they are in use.
    const BMessage::Items uids = reply.FindItems("u", B_INT32_TYPE);
    const BMessage::Items found = reply.FindItems("d", B_MESSAGE_TYPE);
    ASSERT_EQ(uids.Count(), 3);
    ASSERT_EQ(found.Count(), 3);
    BMessage read;
    for (int32 index = 0; index < 3; ++index) {
        int32 uid = 0;
        // Copied out byte by byte, as an item need not lie at an address that suits an int32.
        std::memcpy(&uid, uids.At(index).data(), sizeof uid);
        EXPECT_EQ(uid, index + 1);
        ASSERT_EQ(reply.FindMessage(found, index, &read), B_OK);
        EXPECT_EQ(Flat(read), Flat(records[index]));
        EXPECT_EQ(read.what, uint32{'reco'});
    }
    // Absent, of another type, or beyond the last: nothing is found and the output stays.
    EXPECT_EQ(reply.FindItems("x", B_ANY_TYPE).Count(), 0);
    EXPECT_EQ(reply.FindItems("u", B_MESSAGE_TYPE).Count(), 0);
    EXPECT_EQ(reply.FindItems("u", B_ANY_TYPE).Count(), 3);
    for (const int32 index : {-1, 3}) {
        EXPECT_EQ(reply.FindMessage(found, index, &read), B_BAD_INDEX);
        EXPECT_EQ(Flat(read), Flat(records[2]));
    }
    // Items of a type that does not match are simply none, so even index 0 is beyond the last.
    EXPECT_EQ(reply.FindMessage(reply.FindItems("u", B_MESSAGE_TYPE), 0, &read), B_BAD_INDEX);
}

// The sample already has a field "message" with one item, so the copy becomes item 1. It has to be
// the message as it was before the call, though the source grows while it is being added.
TEST(BMessage, HoldsACopyOfItself) {
    BMessage message = EveryType();
    const std::string before = Flat(message);
    ASSERT_EQ(message.AddMessage("message", &message), B_OK);
    BMessage copy;
    ASSERT_EQ(message.FindMessage("message", 1, &copy), B_OK);
    EXPECT_EQ(Flat(copy), before);
}

} // namespace
