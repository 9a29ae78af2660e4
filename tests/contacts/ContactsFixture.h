/*
 * Puts a Contacts tab on screen over a running store, and lets tests drive it and read back what
 * it shows and sends. Add fills the store, Open builds a TabWindow that lists the contacts, and
 * Column and Row look into lists through driver::Inspect. The windows and the application are
 * wrapped in Recording, so a test can look up the newest message of a command afterwards.
 */
#pragma once

#include <gtest/gtest.h>

#include "contacts/ContactTable.h"
#include "contacts/ContactsView.h"
#include "model/Commands.h"
#include "model/context/WindowContext.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/store/ContactData.h"
#include "platform/app/BApplication.h"
#include "platform/interface/BWindow.h"
#include "platform/support/BAutolock.h"
#include "support/driver/Driver.h"
#include "support/driver/DriverMenus.h"
#include "support/driver/RunningApplication.h"
#include "support/store/RunningStore.h"

using Texts = std::vector<std::string>;

/// A looper that keeps what it receives.
template <typename Looper>
class Recording : public Looper {
public:
    using Looper::Looper;

    // The base class's MessageReceived is not called, so recording replaces its handling.
    void MessageReceived(BMessage* message) override { m_received.push_back(*message); }

    /// The newest message with this command; an empty one when none came.
    BMessage Last(uint32 command) {
        const BAutolock lock(this);
        BMessage last;
        for (const BMessage& message : m_received) {
            if (message.what == command)
                last = message;
        }
        return last;
    }

private:
    std::vector<BMessage> m_received;
};

/// Holds the Contacts tab and answers it as the main window does.
class TabWindow : public Recording<BWindow> {
public:
    /// On the running store.
    TabWindow() : TabWindow(WindowContext::Of(*ContactData::data)) {}
    explicit TabWindow(const WindowContext& context)
        : Recording(BRect(100, 100, 900, 500), "Contacts", B_TITLED_WINDOW, 0),
          page(new ContactsView(context, Bounds(), 800, 400)), table(page->Table()) {
        AddChild(page);
        table->UpdateAllContactColumns();
        table->ListContacts();
    }

    void MessageReceived(BMessage* message) override {
        Recording::MessageReceived(message);
        if (message->what == MSG_FILTER_SELECTED)
            page->FilterChange();
        else if (message->what == MSG_LAYOUT_MENU)
            table->LayoutChange();
        else if (message->what == MSG_TABLE_CELL_EDITED)
            edited = table->IncellEdit(message);
    }

    // Declared before table, because members are initialised in this order and table is read from
    // page.
    ContactsView* const page;
    ContactTable* const table;
    uint32 edited = 0;
};

class ContactsFixture : public testing::Test {
protected:
    using Application = Recording<BApplication>;

    pimContact& Add(const char* first, const char* last) {
        const ContactData lock;
        pimContact& contact = *store->contacts.Create();
        contact.Name().SetFirst(first);
        contact.Name().SetLast(last);
        return contact;
    }

    void Open() {
        // The old window goes before the new one is built; pointers taken from it, such as an
        // earlier table, end here.
        window.reset();
        window = driver::Show(new TabWindow);
        table = window->table;
    }

    void Change(const std::function<void()>& change) { driver::Change(window.get(), change); }

    Texts Column(const char* key) {
        Texts texts;
        driver::Inspect(window.get(), [&] {
            for (int32 index = 0; index < table->CountItems(); ++index)
                texts.push_back(table->ItemAt(index)->CellAt(key).FindString());
        });
        return texts;
    }

    static driver::Spot Row(BListView* list, int32 index, float x = 10) {
        // The point is worked out once, in list coordinates: a frame top of 40 gives y 47, and it
        // does not follow the row if the list changes.
        BRect frame;
        driver::Inspect(list->Window(), [&] { frame = list->ItemFrame(index); });
        return {list, BPoint(x, frame.top + 7)};
    }

    static BMessage Requested(uint32 command) {
        // The cast relies on the factory of application below, which makes an object of this type.
        return static_cast<Application*>(be_app)->Last(command);
    }

    // Members are destroyed in reverse order: window first, then store, then application, so a
    // window does not outlive the data it shows.
    driver::RunningApplication application{
        [] { return std::make_unique<Application>("application/x-test-contacts"); }};
    RunningStore store;
    driver::OwnedWindow<TabWindow> window;
    ContactTable* table = nullptr;
};
