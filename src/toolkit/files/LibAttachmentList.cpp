/*
 * Lets the user collect files in a list, by a file panel or by dropping them, and remove or open
 * them. MessageReceived turns commands, drops and panel replies into calls of the other methods,
 * and the ways to add files meet in AddItem, which rejects folders and duplicates. m_panel is
 * non-null just while a panel exists. Choosing files runs AddAttachments, which hides the panel;
 * the B_CANCEL sent by that hiding then runs ClosePanel, which stores the panel's place and
 * deletes it.
 */
#include "toolkit/files/LibAttachmentList.h"

#include "foundation/files/LibFile.h"
#include "platform/app/MessageCodes.h"
#include "platform/interface/controls/BScrollView.h"
#include "platform/interface/controls/BStringView.h"
#include "platform/storage/BEntry.h"
#include "platform/storage/FileTypes.h"
#include "toolkit/files/AttachmentListView.h"
#include "toolkit/files/FileListItem.h"
#include "toolkit/shell/MessageBoxes.h"
#include "toolkit/shell/ShellCommands.h"
#include "toolkit/widgets/buttons/LibPictureButton.h"

namespace {

constexpr uint32 kFilesChosen = 'atcc';
constexpr int32 kButtonSize = 24;
constexpr float kButtonGap = 3;
constexpr float kHintSize = 10;
constexpr BRect kFirstPanelFrame(100, 50, 250, 300);

} // namespace

LibAttachmentList::LibAttachmentList(BRect frame, const char* name, uint32 selectionCommand,
                                     uint32 addCommand, uint32 removeCommand, uint32 openCommand,
                                     uint32, int marginWidth, int marginHeight)
    : LibTabChildView(frame, name, 0, 0, static_cast<float>(marginWidth),
                      static_cast<float>(marginHeight)),
      m_selectionCommand(selectionCommand), m_addCommand(addCommand),
      m_removeCommand(removeCommand), m_openCommand(openCommand) {
    SetViewColor(theme::kPanel);
    const float height = frame.Height();

    // Leaves 44 at the right for the scroll bar and the buttons, and 15 at the bottom for the
    // hint. A frame 300 wide and 200 high gives a list from (2, 2) to (256, 185).
    m_list = new AttachmentListView(BRect(2, 2, frame.Width() - 44, height - 15), "list");
    m_list->SetSelectionMessage(new BMessage(selectionCommand));
    m_list->SetInvocationMessage(new BMessage(openCommand));
    auto* scroller = new BScrollView("scroll_view", m_list, B_FOLLOW_ALL_SIDES, 0, false, true);
    AddChild(scroller);

    auto* hint = new BStringView(BRect(5, height - 10, 200, height + 2), "show_text",
                                 "Double select attachment to view", B_FOLLOW_BOTTOM);
    hint->SetFontSize(kHintSize);
    AddChild(hint);

    // Placed from the scroller's real frame, and the second button from the first, so a change of
    // the list's size moves both.
    m_addButton = AddButton(scroller->Frame().RightTop() + BPoint(kButtonGap, 0), "add_button",
                            "QF:ADD_IMAGE", addCommand, "Add a file to list");
    m_removeButton =
        AddButton(m_addButton->Frame().LeftBottom() + BPoint(0, kButtonGap), "remove_btn",
                  "QF:REMOVE_IMAGE", removeCommand, "Remove selected file from list");
    // Nothing is selected yet. ItemSelected enables the button later.
    m_removeButton->SetEnabled(false);

    // Only the first panel starts in the user's directory, as ClosePanel overwrites this state
    // with the last folder and frame.
    BPath home;
    find_directory(B_USER_DIRECTORY, &home);
    m_panelState = {entry_ref(home.Path()), kFirstPanelFrame};
}

LibPictureButton* LibAttachmentList::AddButton(BPoint leftTop, const char* name, const char* image,
                                               uint32 command, const char* tip) {
    // The buttons keep to the right edge while the scroller, which follows all sides, takes up the
    // change in size.
    auto* button = new LibPictureButton(leftTop, kButtonSize, kButtonSize, name, image, command,
                                        B_ONE_STATE_BUTTON, B_FOLLOW_RIGHT | B_FOLLOW_TOP);
    button->AddTip(MSG_SHOW_TIP, tip);
    AddChild(button);
    return button;
}

// Drops are tested first, because a dropped message may carry any command code. The command codes
// are members set at construction, so they cannot be the cases of a switch.
void LibAttachmentList::MessageReceived(BMessage* message) {
    if (message->WasDropped())
        AddDropped(*message);
    else if (message->what == m_addCommand)
        OpenPanel();
    else if (message->what == m_removeCommand)
        RemoveCurrent();
    else if (message->what == B_CANCEL)
        ClosePanel();
    else if (message->what == kFilesChosen)
        AddAttachments();
    else if (message->what == m_openCommand)
        OpenSelectedItem();
    else if (message->what == m_selectionCommand)
        ItemSelected();
}

void LibAttachmentList::SetAttachments(const LibStringList& paths) {
    m_list->DeleteRows();
    // Deleting the rows takes the selection with them, so the Remove button is brought up to date
    // here.
    ItemSelected();
    for (const LibString* path : paths) {
        if (LibExists(*path))
            AddItem(BEntry(path->String()));
    }
}

// Gives full paths in row order. The result is true even for an empty list.
bool LibAttachmentList::GetAttachments(LibStringList& paths) const {
    for (int32 index = 0; index < CountAttachments(); ++index)
        paths.Add(m_list->FileAt(index)->Path().Path());
    return true;
}

int32 LibAttachmentList::CountAttachments() const {
    return m_list->CountItems();
}

void LibAttachmentList::AddItem(const BEntry& entry) {
    if (entry.IsDirectory())
        return LibWarning("Folders cannot be an attachment.");
    BPath path;
    if (entry.GetPath(&path) != B_OK)
        return;
    // Compares with each row, so adding the same path a second time leaves one row, whether it
    // comes from the panel, a drop or SetAttachments.
    for (int32 index = 0; index < CountAttachments(); ++index) {
        if (m_list->FileAt(index)->Path() == path)
            return;
    }
    // Not indented, and with the full path, so files of the same name in different folders can be
    // told apart.
    m_list->AddItem(new FileListItem(path.Path(), false, true));
}

void LibAttachmentList::AddDropped(const BMessage& drop) {
    // The drop point is in screen coordinates and must be converted before the test. A drop that
    // lies outside this view is ignored.
    if (!Bounds().Contains(ConvertFromScreen(drop.DropPoint())))
        return;
    entry_ref ref;
    for (int32 index = 0; drop.FindRef("refs", index, &ref) == B_OK; ++index)
        AddItem(BEntry(&ref));
    m_list->EndDropHighlight();
}

void LibAttachmentList::OpenPanel() {
    // A second click may have been queued before the first one disabled the button.
    if (m_panel)
        return;
    const BMessenger target(this);
    m_panel =
        std::make_unique<LibFilePanel>(B_OPEN_PANEL, &target, kFilesChosen, B_FILE_NODE, true);
    // Stays disabled until ClosePanel, so the user has one panel at a time.
    m_addButton->SetEnabled(false);
    m_panel->SetState(m_panelState);
    // Admitting all files does not cover containers. Volumes and folders are added by type so that
    // the user can browse through them.
    m_panel->refFilter.AllowAllFiles(true);
    m_panel->refFilter.AddType(kVolumeType);
    m_panel->refFilter.AddType(kFolderType);
    m_panel->Show();
}

void LibAttachmentList::AddAttachments() {
    if (!m_panel)
        return;
    // GetNextSelectedRef moves a cursor through the selection, so it is set back to the start
    // before reading.
    m_panel->Rewind();
    for (entry_ref ref; m_panel->GetNextSelectedRef(&ref) == B_OK;)
        AddItem(BEntry(&ref));
    // Does not delete the panel here: the B_CANCEL that follows leads to ClosePanel, which needs
    // it to save its state.
    m_panel->Hide();
}

// The state must be read before the reset. Hiding sends B_CANCEL again, and one that arrives when
// there is no panel ends at the first test.
void LibAttachmentList::ClosePanel() {
    if (!m_panel)
        return;
    m_panel->Hide();
    m_panel->GetState(m_panelState);
    m_panel.reset();
    m_addButton->SetEnabled(true);
}

void LibAttachmentList::ItemSelected() {
    // Row 0 is a valid selection, and no selection is negative, hence >= 0.
    m_removeButton->SetEnabled(m_list->CurrentSelection() >= 0);
}

void LibAttachmentList::RemoveCurrent() {
    // RemoveItem detaches the row and hands it back, so the caller has to delete it. With nothing
    // selected it yields null, which delete accepts.
    delete m_list->RemoveItem(m_list->CurrentSelection());
}

void LibAttachmentList::OpenSelectedItem() {
    if (const FileListItem* file = m_list->FileAt(m_list->CurrentSelection()))
        file->Execute();
}
