/*
 * Shows one file as a list row, opens or launches it, and writes it to a message and reads it
 * back. m_text is derived from m_path and the full-path flag: SetPath, SetShowFullPath and Read
 * end in SetDisplayText, which rebuilds it, and Update may then shorten it in place before
 * DrawItem paints it. Each constructor fills m_icon and later calls replace it without clearing
 * it, so drawing, copying and archiving use it without a null test.
 */
#include "toolkit/files/FileListItem.h"

#include "foundation/files/LibFile.h"
#include "platform/app/BMessage.h"
#include "platform/app/BRoster.h"
#include "platform/interface/BView.h"
#include "platform/storage/BEntry.h"
#include "platform/storage/FileTypes.h"
#include "toolkit/Colors.h"
#include "toolkit/widgets/pictures/LibBitmap.h"

namespace {

constexpr float kRowHeight = 18;
constexpr float kIconRoom = 21;
constexpr float kBaselineInset = 4;

constexpr char kNameField[] = "file_name";
constexpr char kTypeField[] = "file_type";
constexpr char kIconField[] = "file_icon";

struct TimeField {
    const char* name;
    status_t (BStatable::*get)(time_t*) const;
};

// Pairs each archive field with the getter that fills it, so Write handles another time once it
// has a row here.
constexpr TimeField kTimeFields[] = {
    {"file_creation", &BStatable::GetCreationTime},
    {"file_modified", &BStatable::GetModificationTime},
    {"file_accessed", &BStatable::GetAccessTime},
};

// Both edges of a BRect count, so 0 to 15 gives the 16 by 16 pixels of a mini icon.
std::unique_ptr<LibBitmap> BlankIcon() {
    return std::make_unique<LibBitmap>(BRect(0, 0, 15, 15), B_CMAP8);
}

} // namespace

FileListItem::FileListItem(bool indented, bool showFullPath)
    : m_showFullPath(showFullPath), m_indented(indented), m_icon(BlankIcon()) {}

FileListItem::FileListItem(const char* path, bool indented, bool showFullPath)
    : FileListItem(indented, showFullPath) {
    SetPath(path);
}

// The copy gets a bitmap of its own, since each row deletes its icon. The text is rebuilt, not
// copied, so shortening done in the other row is not carried over.
FileListItem::FileListItem(const FileListItem& other, bool indented)
    : m_showFullPath(other.m_showFullPath), m_indented(indented),
      m_icon(std::make_unique<LibBitmap>(*other.m_icon)), m_path(other.m_path),
      m_type(other.m_type) {
    SetDisplayText();
}

// Defined here because the header only forward-declares LibBitmap, and unique_ptr needs the
// complete type to delete it.
FileListItem::~FileListItem() = default;

void FileListItem::SetPath(const char* path) {
    // Starting from a blank bitmap keeps the former file's picture from staying if no icon can be
    // loaded.
    m_icon = BlankIcon();
    m_icon->SetTo(BEntry(path, true), B_MINI_ICON);
    m_path.SetTo(path);
    SetDisplayText();
}

void FileListItem::SetShowFullPath(bool show) {
    m_showFullPath = show;
    SetDisplayText();
}

void FileListItem::SetTruncateMode(uint32 mode) {
    m_truncateMode = mode;
    SetDisplayText();
}

void FileListItem::SetDisplayText() {
    m_text = m_showFullPath ? m_path.Path() : m_path.Leaf();
}

void FileListItem::Execute() const {
    entry_ref file;
    // Links are followed first, so the type test and the launch both see the target and not the
    // link.
    if (BEntry(m_path.Path(), true).GetRef(&file) != B_OK)
        return;
    if (FileTypeOf(file.Path()) == kProgramType)
        be_roster->Launch(&file);
    else
        LibOpenEntry(file.Path());
}

void FileListItem::Write(BMessage& archive) const {
    archive.AddString(kNameField, m_path.Path());
    archive.AddInt8(kTypeField, static_cast<int8>(m_type));
    archive.AddInt32("file_size", static_cast<int32>(LibEntrySize(m_path.Path(), true)));
    const BEntry entry(m_path.Path(), true);
    for (const TimeField& field : kTimeFields) {
        // Preset so that a getter that writes nothing still leaves a defined value to archive.
        time_t time = 0;
        (entry.*field.get)(&time);
        archive.AddInt64(field.name, time);
    }
    BMessage icon;
    m_icon->Archive(&icon);
    archive.AddMessage(kIconField, &icon);
}

// Each field is read on its own. The indent and full-path flags are not archived, so the row keeps
// those it was built with, and the text must be rebuilt last from the path just read.
void FileListItem::Read(const BMessage& archive) {
    if (const char* path = nullptr; archive.FindString(kNameField, &path) == B_OK)
        m_path.SetTo(path);
    if (int8 type = 0; archive.FindInt8(kTypeField, &type) == B_OK)
        m_type = static_cast<FileType>(type);
    if (BMessage icon; archive.FindMessage(kIconField, &icon) == B_OK)
        m_icon = std::make_unique<LibBitmap>(&icon);
    SetDisplayText();
}

float FileListItem::Indent() const {
    return m_indented ? 16 : 3;
}

void FileListItem::Update(BView* owner, const BFont* font) {
    SetHeight(kRowHeight);
    if (m_truncateMode == 0)
        return;
    // For an owner 200 wide and an indented row, 200 - 16 - 21 leaves 163 for the text.
    const float room = owner->Frame().Width() - Indent() - kIconRoom;
    m_text = LibString(font->Truncated(m_text.View(), room, m_truncateMode));
}

void FileListItem::DrawItem(BView* owner, BRect frame, bool) {
    const SavedGraphicsState saved(owner);
    owner->EraseRect(frame, IsSelected() ? grey_color : owner->ViewColor());
    // Leaves the background just erased visible through the transparent pixels of the icon, so the
    // erasing has to come first.
    owner->SetDrawingMode(B_OP_OVER);
    owner->DrawBitmap(m_icon.get(), BPoint(Indent() - 1, frame.top + 1));

    // Index of the first character after the last slash: 11 for /boot/home/a.txt. Without a slash,
    // for instance after shortening, npos + 1 wraps to 0 and the whole text counts as the name.
    const size_t leaf = m_showFullPath ? m_text.View().rfind('/') + 1 : 0;
    owner->MovePenTo(Indent() + kIconRoom, frame.bottom - kBaselineInset);
    owner->SetHighColor(dark_grey_color);
    owner->DrawString(m_text, static_cast<int32>(leaf));
    owner->SetHighColor(black_color);
    // Continues where the pen stopped after the grey folder part, so the two calls must stay in
    // this order.
    owner->DrawString(m_text.String() + leaf);
}
