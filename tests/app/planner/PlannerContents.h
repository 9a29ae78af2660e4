/*
 * Helpers that fill a planner with test contacts, read last names back from the table or from the
 * stored record, and build commands or type into cells. Table access runs inside driver::Inspect
 * or driver::Change on the planner's window.
 */
#pragma once

#include "contacts/ContactTable.h"
#include "model/Commands.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "support/planner/RunningPlanner.h"

#include <gtest/gtest.h>

using Texts = std::vector<std::string>;

/// A contact for each last name, with the uids 1, 2, 3...
inline sample::Content People(const Texts& lastNames, int32 events = 0) {
    // `[=]` copies the names into the closure, because `finish` runs after People has returned.
    return {.events = events, .finish = [=](ContactDataLooper& store) {
                for (const std::string& name : lastNames)
                    store.contacts.Create()->Name().SetLast(name.c_str());
            }};
}

/// The last names in the contact table.
inline Texts Rows(const RunningPlanner& planner) {
    // Settling first lets changes still under way reach the table before it is read.
    planner.Settle();
    Texts names;
    driver::Inspect(planner.Window(), [&] {
        const ContactTable* table = planner.Window()->Table();
        for (int32 index = 0; index < table->CountItems(); ++index)
            names.push_back(table->ItemAt(index)->CellAt("last").FindString());
    });
    return names;
}

inline std::string StoredName(const RunningPlanner& planner, uint32 uid) {
    return pimContact(planner.Stored(KIND_CONTACT, uid)).Name().Last().String();
}

inline BMessage WithUid(uint32 command, uint32 uid) {
    BMessage message(command);
    message.AddInt32("uid", static_cast<int32>(uid));
    return message;
}

/// Leaves the cell's editor open.
inline void TypeIntoCell(const RunningPlanner& planner, int32 uid, const char* column,
                         const std::string& text) {
    planner.Window()->Pop();
    driver::Change(planner.Window(), [&] {
        ContactTable* table = planner.Window()->Table();
        table->SelectByUid(uid);
        EXPECT_TRUE(table->EditCell(column, table->ItemAtUid(uid))) << column;
    });
    // Typing comes after the Change block, once the editor that is to receive the keys is open.
    driver::Type(text);
}
