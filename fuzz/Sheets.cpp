/*
 * Makes a complete page template in memory and prints with one. SoundTemplate fills in the units,
 * margins, texts, fonts, flags, guides and cells, and a caller may damage the message before it
 * goes to PrintSheet. That function sets up a print job with prepared answers, then draws through
 * a PagePrintWindow into a file in the home folder.
 */
#include "fuzz/Sheets.h"

#include "model/store/ContactDataLooper.h"
#include "platform/interface/BPrintJob.h"
#include "printing/PageTemplate.h"
#include "printing/content/PageGuides.h"
#include "printing/content/PageItemKinds.h"
#include "printing/pages/PagePrintWindow.h"
#include "support/TestPaths.h"
#include "support/driver/PrintDriver.h"

using namespace page_template;

BMessage SoundTemplate(std::initializer_list<int32> kinds) {
    BMessage layout;
    layout.AddInt32(kUnits, kInches);
    for (const char* key : {kTopMargin, kLeftMargin, kRightMargin, kBottomMargin,
                            kHorizontalSeparation, kVerticalSeparation})
        layout.AddFloat(key, 0.5f);
    // In inches: with margins of 0.5 on each side, 7 by 5 leaves 6 by 4 for the content.
    layout.AddFloat(kPageWidth, 7);
    layout.AddFloat(kPageHeight, 5);
    for (const TextKeys& keys : {kHeaderTexts, kFooterTexts}) {
        layout.AddString(keys.left, kOwnerTag);
        layout.AddString(keys.middle, kDateTag);
        layout.AddString(keys.right, kPageTag);
    }
    for (const FontKeys& keys : {kHeaderFont, kFooterFont, kTitleFont, kFieldsFont}) {
        layout.AddString(keys.family, "Liberation Sans");
        layout.AddString(keys.style, "Regular");
        layout.AddFloat(keys.size, 10);
    }
    for (const char* key : {kFlip, kShaded, kBorder})
        layout.AddBool(key, true);
    PageGuides().Archive(layout);
    PageContentItemList items;
    // The result of the lookup is used unchecked, so every kind must be a known one. The list
    // takes over the released item.
    for (const int32 kind : kinds)
        items.Insert(FindPageItemKind(kind)->create().release());
    items.Archive(layout);
    return layout;
}

void PrintSheet(const BMessage& layout, const LibDate& firstDay) {
    BPrintJob job("fuzz");
    // Both answers must be in place before ConfigPage and ConfigJob ask for them.
    driver::AnswerPageSetup();
    driver::AnswerPrintToFile(HomePath("printed.pdf"));
    job.ConfigPage();
    job.ConfigJob();
    // Declared before the window, which gets a bare pointer to it, and so destroyed after it.
    const std::unique_ptr<BMessage> settings(job.Settings());

    PagePrintWindow window(WindowContext::Of(*ContactData::data), settings.get(), &layout, nullptr,
                           nullptr);
    // A sheet of stamps takes long for good reason, and shows no more than a few of them.
    constexpr int32 kMostPages = 8;
    // A damaged layout can yield no page at all or very many; 8 are still printed, 9 are not.
    if (window.PagesPerSheet() == 0 || window.PagesPerSheet() > kMostPages)
        return;
    window.Start(firstDay, "Work", "Ann");
    job.BeginJob();
    int32 pages = 0;
    window.Print(job, /*spool=*/true, pages);
    job.SpoolPage();
}
