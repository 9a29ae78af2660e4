#pragma once

#include "platform/interface/lists/BListView.h"

class LibEditEntry;
class TabListItem;

/// The user's filter tabs, which it owns and keeps in the settings file "ContactTabs". Tab 0 is the
/// owner's: it is never stored, edited or moved.
class TabListView : public BListView {
public:
    TabListView(BRect frame, const char* name);
    ~TabListView() override;

    void AddTab(const char* name);
    TabListItem* TabAt(int32 index) const;

    /// Appends the stored tabs. False when there is no file, or a damaged one.
    bool GetState();
    void SaveState();

    void Popup(const BPoint& where);
    /// Ends the renaming of a tab, if one is under way.
    void SaveEntry();

    void MouseDown(BPoint where) override;
    void MessageReceived(BMessage* message) override;

private:
    void EditTab();
    void SelectTab(int32 index);
    /// False when the press turns out to be a click.
    bool WaitForDrag(BPoint start);
    void DragTab(int32 index);
    void TurnWheel(float notches);

    LibEditEntry* m_entry = nullptr;
    /// The tab that the pop-up menu was last opened on.
    int32 m_popupIndex = -1;
};
