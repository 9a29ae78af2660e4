/*
 * Holds the table of encodings, copies it into list items and finds these by number or by name.
 */
#include "toolkit/widgets/menus/qEncodingList.h"

namespace {

struct Encoding {
    int32 number;
    const char* name;
};

// The order of the rows is that of the menu and does not follow the numbers: 13 stands before 11,
// and 15, 18 and 19 are absent. The numbers travel in menu messages, so a row can move but must
// keep its number.
constexpr Encoding kEncodings[] = {
    {0, "American / Western European (Latin 1)"},
    {1, "Central & Eastern European (Latin 2)"},
    {2, "Southern European (Latin 3)"},
    {3, "Northern European (Latin 4)"},
    {4, "Cyrillic"},
    {5, "Arabic"},
    {6, "Greek"},
    {7, "Hebrew"},
    {8, "Turkish (Latin 5)"},
    {9, "Nordic (Latin 6)"},
    {10, "Macintosh Roman"},
    {13, "Japanese Industrial Standard"},
    {11, "Shift Japanese Industrial Standard"},
    {12, "Japanese Extended UNIX Code"},
    {14, "MS Windows Codepage 1252"},
    {17, "MS Windows Codepage 1251"},
    {16, "Russian"},
    {20, "Japanese Korean"},
    {21, "Baltic Rim (Latin 7)"},
    {22, "Gaelic, Welsh (Latin 8)"},
    {23, "(Latin 9)"},
};

} // namespace

void qEncodingList::Build(const char*) {
    // The list is not cleared first, so a second call would double the entries.
    for (const Encoding& encoding : kEncodings)
        Insert(new qEncodingItem(encoding.number, encoding.name));
}

qEncodingItem* qEncodingList::Find(int32 number) {
    return FindIf([number](const qEncodingItem& item) { return item.Number() == number; });
}

qEncodingItem* qEncodingList::Find(const char* name) {
    const LibString wanted(name);
    return FindIf([&wanted](const qEncodingItem& item) { return wanted == item.Name(); });
}
