#include "card/properties/CustomView.h"

#include "card/properties/PropertiesList.h"
#include "card/properties/PropertySelectionWindow.h"
#include "platform/interface/Theme.h"
#include "platform/interface/controls/BButton.h"
#include "toolkit/shell/LibLayout.h"
#include "toolkit/widgets/lists/LibScrollView.h"

namespace {

BRect ListFrame(BRect frame, bool inPanel) {
    if (inPanel)
        return {5, 5, frame.Width() - 20, frame.Height() - 34};
    return {5, 5, frame.right - 110, frame.bottom - 20};
}

} // namespace

CustomView::CustomView(const WindowContext& context, BRect frame, const char* name,
                       uint32 resizingMode, bool inPanel)
    : BView(frame, name, B_FOLLOW_ALL_SIDES, B_WILL_DRAW),
      m_list(new PropertiesList(context, ListFrame(frame, inPanel), "properties")) {
    SetViewColor(theme::kPanel);
    auto* scrollView = new LibScrollView("scroll_view", m_list, resizingMode,
                                         B_WILL_DRAW | B_FRAME_EVENTS, false, true);
    m_list->SetSelectionMessage(new BMessage(MSG_PROPERTY_SELECTED));
    m_list->SetScrollView(scrollView);
    AddChild(scrollView);

    const BRect list = scrollView->Frame();
    BRect place =
        inPanel ? LibRect(list.left, list.bottom + 4, 69, 20) : LibRect(list.right + 4, 2, 80, 20);
    const BPoint step = inPanel ? BPoint(73, 0) : BPoint(0, 24);
    const auto addButton = [&](const char* buttonName, const char* label, uint32 command) {
        auto* button = new BButton(place, buttonName, label, new BMessage(command));
        AddChild(button);
        place.OffsetBy(step);
        return button;
    };
    addButton("add", "Add Group", MSG_PROPERTY_ADD_GROUP);
    m_removeButton = addButton("remove", "Remove", MSG_PROPERTY_REMOVE);
    m_renameButton = addButton("rename", "Rename…", MSG_PROPERTY_RENAME);
    m_insertButton = addButton("insert", "Insert…", MSG_PROPERTY_INSERT);
    ItemSelected();
}

CustomView::~CustomView() {
    CloseChooser();
}

void CustomView::ItemSelected() {
    m_removeButton->SetEnabled(m_list->SelectionAllows(&PropertyListItem::RemoveAllowed));
    m_renameButton->SetEnabled(m_list->SelectionAllows(&PropertyListItem::RenameAllowed));
    m_insertButton->SetEnabled(!m_choosing &&
                               m_list->SelectionAllows(&PropertyListItem::InsertAllowed));
}

void CustomView::InsertPropertyRequest() {
    if (m_choosing || !Window())
        return;
    const BPoint corner = ConvertToScreen(m_insertButton->Frame().RightTop()) + BPoint(3, 2);
    m_chooser.Start(new PropertySelectionWindow(Window()));
    m_choosing = m_chooser.Use([&](PropertySelectionWindow& chooser) {
        chooser.MoveTo(corner);
        chooser.Pop();
    });
    ItemSelected();
}

void CustomView::CloseChooser() {
    m_chooser.Use([](PropertySelectionWindow& chooser) {
        chooser.Hide();
        chooser.Quit();
    });
    m_chooser.Forget();
    m_choosing = false;
}

void CustomView::TypeChosen(int32 type) {
    CloseChooser();
    m_list->InsertProperty(type);
    ItemSelected();
}

void CustomView::ChangeProperty(const BMessage* message) {
    m_list->ChangeProperty(message);
}

void CustomView::MessageReceived(BMessage* message) {
    switch (message->what) {
    case MSG_PROPERTY_ADD_GROUP:
        return m_list->AddGroup();
    case MSG_PROPERTY_REMOVE:
        return m_list->RemoveCurrent();
    case MSG_PROPERTY_RENAME:
        return m_list->RenameCurrent();
    case MSG_PROPERTY_INSERT:
        return InsertPropertyRequest();
    case MSG_PROPERTY_TYPE_CHOSEN:
        return TypeChosen(message->FindInt32("type"));
    case MSG_PROPERTY_SELECTED:
        return ItemSelected();
    default:
        BView::MessageReceived(message);
    }
}
