#pragma once

#include "translators/windows/ImportExportWindow.h"

class BBox;
class BCheckBox;
class BRadioButton;
class LibEditDate;

constexpr uint32 MSG_EXPORT_ITEM = 'eisl';
constexpr uint32 MSG_EXPORT_FILTER = 'eefs';

/// Writes the contacts or the events, all or some, through the selected translator.
class ExportWindow : public ImportExportWindow {
public:
    explicit ExportWindow(const FormatContext& context);

    void MessageReceived(BMessage* message) override;

protected:
    void AddPanels() override;
    /// False, so that the window stays, after a refusal or a failure.
    bool Apply() override;
    void FileOpened() override { EnableApplyButton(true); }
    /// Never enables it before a file is chosen.
    void EnableApplyButton(bool enable) override;

private:
    enum Item : int32 { kNoItem = -1, kContacts, kEvents };

    BBox* AddFilterBox(const char* name);
    void AddContactFilter();
    void AddEventFilter();
    void ItemSelected();
    void EventFilter();
    void DateFormatChanged();
    bool HasRange() const;
    bool Validate();
    bool ExportContacts(pimTranslator* translator);
    bool ExportEvents(pimTranslator* translator);

    LibMenuButton* m_itemMenu;
    int32 m_lastItem = kNoItem;
    BBox* m_contactFilter;
    BCheckBox* m_markedOnly;
    BBox* m_eventFilter;
    BRadioButton* m_allEvents;
    LibEditDate* m_startDate;
    LibEditDate* m_endDate;
};
