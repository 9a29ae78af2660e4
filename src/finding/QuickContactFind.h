#pragma once

#include "model/Commands.h"
#include "model/context/WindowContext.h"
#include "model/query/pimQuery.h"
#include "platform/app/BMessenger.h"
#include "toolkit/shell/LibWindow.h"

class BButton;
class ContactList;
class LibEditEntry;
class pimInfoView;

constexpr uint32 MSG_QUICK_FIND_UPDATE = 'quup';
constexpr uint32 MSG_QUICK_FIND_SELECTED = 'qusl';
constexpr uint32 MSG_QUICK_FIND_CLEAR = 'qucl';
constexpr uint32 MSG_QUICK_FIND_ALL = 'qual';
constexpr uint32 MSG_QUICK_FIND_NONE = 'quno';
constexpr uint32 MSG_QUICK_FIND_CLOSE = 'qucn';
constexpr uint32 MSG_QUICK_FIND_MORE_LESS = 'qulm';

/// Lets the user pick contacts by the beginnings of their names, on behalf of another window. That
/// window gets the reply command with an int32 "uid" for each, in the order of the list.
///
/// Callers hold the window's lock.
class QuickContactFind : public LibWindow {
public:
    /// Finds in and shows the records and settings of `context`.
    explicit QuickContactFind(const WindowContext& context);

    void SetReplyCommand(uint32 code) { m_replyCommand = code; }
    /// Null for none.
    void SetReturnHandler(BLooper* looper);
    bool Serves(const BLooper* looper) const { return looper == m_returnHandler; }
    void SetApplyButtonLabel(const char* label);
    void SetSelectionPolicy(bool single);
    /// Hides the window and clears it.
    void Cancel();

    void MessageReceived(BMessage* message) override;
    void Show() override;

private:
    const WindowContext m_context;
    void AddButtons(BView* panel, float left);
    void AddToggle(BView* panel, float left);

    void Search();
    void Selection();
    void Apply();
    void ContactChanged(const BMessage* notification);
    void AllList();
    void NoneList();
    void ClearList();
    void MoreLess();

    LibEditEntry* m_firstName;
    LibEditEntry* m_lastName;
    ContactList* m_list;
    BButton* m_allButton = nullptr;
    BButton* m_noneButton = nullptr;
    BButton* m_actionButton = nullptr;
    pimInfoView* m_summary;

    uint32 m_replyCommand = MSG_QUICK_FIND_APPLY;
    pimQuery m_query;
    /// Both belong to the query.
    pimQueryItem* m_firstCondition;
    pimQueryItem* m_lastCondition;
    /// Only compared, since that looper may have ended. Answers go through the messenger.
    const BLooper* m_returnHandler = nullptr;
    BMessenger m_returnMessenger;
};
