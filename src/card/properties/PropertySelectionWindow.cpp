#include "card/properties/PropertySelectionWindow.h"

#include "card/properties/PropertyCommands.h"
#include "card/properties/PropertyTypes.h"
#include "platform/interface/lists/BListView.h"

PropertySelectionWindow::PropertySelectionWindow(BLooper* receiver)
    : LibWindow(BRect(0, 0, 70, 120), "PropertySelectionWindow", B_FLOATING_WINDOW_LOOK,
                B_NORMAL_WINDOW_FEEL, B_NOT_RESIZABLE | B_NOT_ZOOMABLE),
      m_list(new BListView(Bounds(), "list")), m_receiver(receiver) {
    SetTitle("Select");
    for (const char* name : kPropertyTypeNames)
        m_list->AddItem(&m_rows.emplace_back(name));
    m_list->SetInvocationMessage(new BMessage(MSG_PROPERTY_TYPE_PICKED));
    AddChild(m_list);
    m_list->Select(0);
    m_list->MakeFocus(true);
}

void PropertySelectionWindow::MessageReceived(BMessage* message) {
    if (message->what == MSG_PROPERTY_TYPE_PICKED)
        ReportChoice();
    else
        LibWindow::MessageReceived(message);
}

void PropertySelectionWindow::ReportChoice() {
    const int32 index = m_list->CurrentSelection();
    BMessage answer(MSG_PROPERTY_TYPE_CHOSEN);
    answer.AddInt32("type", index < 0 ? -1 : index + 1);
    m_receiver.SendMessage(&answer);
}

bool PropertySelectionWindow::QuitRequested() {
    m_receiver.SendMessage(MSG_PROPERTY_TYPE_CHOSEN);
    return false;
}
