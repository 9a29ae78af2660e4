#pragma once

#include "card/properties/PropertyCommands.h"
#include "platform/interface/BView.h"
#include "toolkit/shell/WindowHandle.h"

class BButton;
class PropertiesList;
class PropertySelectionWindow;
struct WindowContext;

/// The custom property editor: a `PropertiesList` beside its four buttons.
class CustomView : public BView {
public:
    /// `resizingMode` is that of the list's scroll view. A preference panel is too narrow for
    /// buttons beside the values, so `inPanel` puts them under the list.
    CustomView(const WindowContext& context, BRect frame, const char* name, uint32 resizingMode,
               bool inPanel = false);
    ~CustomView() override;

    PropertiesList* List() const { return m_list; }

    /// Enables the buttons for the selected row.
    void ItemSelected();
    /// Opens the type chooser.
    void InsertPropertyRequest();
    void CloseChooser();
    /// For `MSG_PROPERTY_CHANGED`.
    void ChangeProperty(const BMessage* message);

    void MessageReceived(BMessage* message) override;

private:
    void TypeChosen(int32 type);

    PropertiesList* m_list;
    BButton* m_removeButton = nullptr;
    BButton* m_renameButton = nullptr;
    BButton* m_insertButton = nullptr;
    WindowHandle<PropertySelectionWindow> m_chooser;
    bool m_choosing = false;
};
