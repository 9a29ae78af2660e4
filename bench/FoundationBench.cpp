#include "Limit.h"
#include "foundation/text/LibDataParser.h"
#include "foundation/text/LibStringList.h"
#include "foundation/xml/xmlDocument.h"

#include <cstdlib>
#include <malloc.h>
#include <vector>

namespace {

constexpr int32 kMegabyte = 1 << 20;
constexpr int32 kRecords = 50000;

/// Lets every round start from the same heap: freed pages are kept, so that the large work alone
/// does not pay for fresh ones, and freed blocks are merged, so that no round scatters the next.
void SteadyTheHeap() {
    mallopt(M_MXFAST, 0);
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 1024 * kMegabyte);
}

/// How much longer work of the full size takes than work of a tenth of it. The small work is
/// repeated, so that both measurements last as long and are disturbed alike.
double Scaling(int32 size, void (*work)(int32)) {
    SteadyTheHeap();
    const double tenSmall = ThreadSeconds([=] {
        for (int round = 0; round < 10; ++round)
            work(size / 10);
    });
    return 10 * ThreadSeconds([=] { work(size); }) / tenSmall;
}

void Require(bool condition) {
    if (!condition)
        std::abort();
}

LibString Repeated(const char* piece, int32 bytes) {
    LibString text;
    while (text.Length() < bytes)
        text += piece;
    return text;
}

void AppendString(int32 bytes) {
    Repeated("word ", bytes);
}

void ReplaceInString(int32 bytes) {
    LibString text = Repeated("one line\r\n", bytes);
    text.ReplaceAll("\r\n", "\n");
    Require(!text.Contain('\r'));
}

/// All documents are parsed before the first is written. A lone small tree would stay in the
/// processor's cache, which a large one cannot, and the figure would measure the cache.
double ParseAndWriteXml(int32 documents, int32 bytes) {
    LibString text = Repeated("<CONTACT uid=\"7\"><NAME>Ann O&apos;Neil</NAME><NOTE>Met at the "
                              "spring fair; prefers to be called after six.</NOTE></CONTACT>",
                              bytes);
    text.PrePend("<BOOK>");
    text += "</BOOK>";
    LibDataParser parser;
    parser.Initialize(text);

    return ThreadSeconds([&] {
        std::vector<xmlDocument> books(documents);
        for (xmlDocument& book : books)
            Require(book.Parse(parser));
        for (xmlDocument& book : books) {
            LibString written;
            book.SetWriteOptions(xmlDocument::kOmitDeclaration);
            book.WriteTo(written);
            Require(written == text);
        }
    });
}

void FillAndWalkList(int32 count) {
    LibStringList list;
    for (int32 index = 0; index < count; ++index)
        list.Add("name");

    int32 bytes = 0;
    for (const LibString* item = list.First(); item; item = list.Next())
        bytes += item->Length();
    for (int32 index = 0; index < count; ++index)
        bytes -= list.Get(index)->Length();
    Require(bytes == 0);
}

} // namespace

LIMIT(string_append_scaling, 12) {
    return Scaling(10 * kMegabyte, AppendString);
}

LIMIT(string_replace_scaling, 12) {
    return Scaling(10 * kMegabyte, ReplaceInString);
}

LIMIT(xml_parse_and_write_scaling, 12) {
    SteadyTheHeap();
    return 10 * ParseAndWriteXml(1, 10 * kMegabyte) / ParseAndWriteXml(10, kMegabyte);
}

LIMIT(list_fill_and_walk_scaling, 12) {
    return Scaling(kRecords, FillAndWalkList);
}
