#pragma once

#include "platform/app/BMessage.h"
#include "toolkit/shell/LibWindow.h"
#include "translators/Holiday.h"

struct FormatContext;
class BButton;
class BStringView;
class ImportTarget;
class LibMenuButton;
class TableListView;

constexpr uint32 MSG_HOLIDAY_REGION = 'hosl';
constexpr uint32 MSG_HOLIDAY_SELECTION = 'hisl';
constexpr uint32 MSG_HOLIDAY_IMPORT = 'hoim';
constexpr uint32 MSG_HOLIDAY_ALL = 'hall';
constexpr uint32 MSG_HOLIDAY_NONE = 'hnon';
constexpr uint32 MSG_HOLIDAY_CANCEL = 'hocn';

/// Offers the holidays of the installed holiday file, region by region, as repeating events.
class ImportHolidayWin : public LibWindow {
public:
    ImportHolidayWin(const FormatContext& context, ImportTarget* target);
    ~ImportHolidayWin() override;

    void MessageReceived(BMessage* message) override;
    /// Only hides the window.
    bool QuitRequested() override;

private:
    void AddTable(BView& parent);
    void AddButtons(BView& parent);
    void ReadHolidayFile();
    void AddHoliday(const char* region);
    void HolidaySelected();
    void ItemSelected();
    void SelectAll();
    void SelectNone();
    /// Leaves out those that the calendar already has.
    void ImportSelected();

    const FormatContext& m_context;
    ImportTarget* m_target;
    BMessage m_holidayFile;
    /// Of the current region. A row's uid is its index here.
    std::vector<Holiday> m_holidays;
    LibMenuButton* m_regionMenu;
    TableListView* m_table;
    BButton* m_importButton;
    BStringView* m_revision;
};
