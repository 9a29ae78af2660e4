/*
 * Lists a folder's files and subfolders as rows with an icon, name, size and date. `Load` reads
 * the directory, drops what is hidden, unsuitable or filtered out, sorts the rest and hands the
 * items to the base list. The items stay owned by `m_entries`, while the base class only refers to
 * them, so rows are cleared before their items are destroyed. Each item keeps the file details it
 * was made with, and drawing doesn't touch the disk.
 */
#include "platform/interface/dialogs/FolderList.h"

#include "platform/interface/Theme.h"
#include "platform/storage/BDirectory.h"
#include "platform/storage/BRefFilter.h"
#include "platform/storage/FileTypes.h"

#include <algorithm>
#include <cstdio>
#include <strings.h>
#include <sys/stat.h>

namespace {

constexpr float kRowHeight = 20;
constexpr float kNameLeft = 28;
constexpr float kSizeWidth = 70;
constexpr float kDateWidth = 104;
constexpr float kColumnGap = 18;

std::string SizeText(off_t bytes) {
    if (bytes < 1024)
        return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
    auto size = static_cast<double>(bytes) / 1024;
    const char* prefix = "KMGT";
    for (; size >= 1024 && prefix[1]; ++prefix)
        size /= 1024;
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %cB", size, *prefix);
    return text;
}

// Gives an empty text if the time can't be converted, which leaves the column blank.
std::string DateText(time_t time) {
    tm local{};
    char text[32] = "";
    if (localtime_r(&time, &local))
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

// The filter gets the details of the entry itself, so a link is described as a link, unlike in
// `Load`, which follows it. An entry that has vanished meanwhile doesn't pass.
bool Passes(BRefFilter& filter, const entry_ref& ref) {
    struct stat info {};
    if (lstat(ref.Path(), &info) != 0)
        return false;
    BNode node(&ref);
    return filter.Filter(&ref, &node, &info, FileTypeOf(ref.Path()).c_str());
}

} // namespace

FolderListItem::FolderListItem(entry_ref ref, const struct stat& info)
    : m_ref(std::move(ref)), m_isFolder(S_ISDIR(info.st_mode)), m_size(info.st_size),
      m_modified(info.st_mtime) {}

void FolderListItem::Update(BView* owner, const BFont*) {
    SetWidth(owner->Bounds().Width());
    SetHeight(kRowHeight);
}

void FolderListItem::DrawItem(BView* owner, BRect frame, bool) {
    owner->SetHighColor(IsSelected() ? theme::kSelection : theme::kField);
    owner->FillRect(frame);
    DrawIcon(owner, frame.LeftTop() + BPoint(7, 3));

    BFont font;
    owner->GetFont(&font);
    const float baseline = theme::CenteredBaseline(owner, frame);
    const float dateLeft = frame.right - kDateWidth;
    const float sizeRight = dateLeft - kColumnGap;
    // The columns are measured from the right edge. In a row that ends at 400, dates start at 296,
    // sizes end at 278, and the name has 278 - 70 - 28 = 180 to fill before it is shortened in the
    // middle.
    const std::string name =
        font.Truncated(m_ref.Name(), sizeRight - kSizeWidth - kNameLeft, B_TRUNCATE_MIDDLE);
    owner->SetHighColor(theme::kText);
    owner->DrawString(name.c_str(), BPoint(frame.left + kNameLeft, baseline));

    owner->SetHighColor(theme::kTextSecondary);
    owner->DrawString(DateText(m_modified).c_str(), BPoint(dateLeft, baseline));
    if (!m_isFolder) {
        const std::string size = SizeText(m_size);
        owner->DrawString(size.c_str(),
                          BPoint(sizeRight - font.StringWidth(size.c_str()), baseline));
    }
}

void FolderListItem::DrawIcon(BView* owner, BPoint leftTop) const {
    const auto plate = [&](BRect rect, rgb_color fill, rgb_color border) {
        theme::DrawPlate(owner, rect.OffsetByCopy(leftTop), fill, border, 1.5F);
    };
    if (m_isFolder) {
        plate(BRect(0, 1, 6, 6), theme::kAccent, B_TRANSPARENT_COLOR);
        plate(BRect(0, 3, 14, 13), theme::Mix(theme::kAccent, theme::kField, 0.35F),
              B_TRANSPARENT_COLOR);
        return;
    }
    plate(BRect(2, 0, 12, 14), theme::kField, theme::kTextDisabled);
    for (const float y : {4.F, 7.F, 10.F})
        plate(BRect(5, y, 9, y), theme::kBorder, B_TRANSPARENT_COLOR);
}

FolderList::FolderList(BRect frame, list_view_type type)
    : BListView(frame, "files", type, B_FOLLOW_ALL,
                B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE | B_FULL_UPDATE_ON_RESIZE) {}

// Members are destroyed before the base class, so the base list must let go of its rows while
// `m_entries` still holds the items.
FolderList::~FolderList() {
    BListView::MakeEmpty();
}

void FolderList::Load(const entry_ref& folder, BRefFilter* filter, bool withHidden) {
    MakeEmpty();
    m_entries.clear();

    BDirectory directory(&folder);
    for (entry_ref ref; directory.GetNextRef(&ref) == B_OK;) {
        // Devices and pipes are left out: a filter that read one could wait for ever.
        struct stat info {};
        // `stat` follows links: a link to a folder is listed as a folder, and a broken link is
        // left out. The name is tested first, which spares hidden files the disk access.
        const bool listable = (withHidden || ref.Name()[0] != '.') &&
                              stat(ref.Path(), &info) == 0 &&
                              (S_ISREG(info.st_mode) || S_ISDIR(info.st_mode));
        if (listable && (!filter || Passes(*filter, ref)))
            m_entries.push_back(std::make_unique<FolderListItem>(ref, info));
    }
    // Folders come first, then names regardless of case: folder "b", file "A" and folder "a" end
    // up as "a", "b", "A". Names that differ only in case keep the order in which the directory
    // gave them.
    std::ranges::stable_sort(m_entries, [](const auto& a, const auto& b) {
        if (a->IsFolder() != b->IsFolder())
            return a->IsFolder();
        return strcasecmp(a->Ref().Name(), b->Ref().Name()) < 0;
    });
    for (const auto& entry : m_entries)
        AddItem(entry.get());
    ScrollTo(B_ORIGIN);
}

// Returns the selected items in the order of `m_entries`. The pointers are valid only until the
// next `Load`.
std::vector<const FolderListItem*> FolderList::Selection() const {
    std::vector<const FolderListItem*> selection;
    for (const auto& entry : m_entries) {
        if (entry->IsSelected())
            selection.push_back(entry.get());
    }
    return selection;
}
