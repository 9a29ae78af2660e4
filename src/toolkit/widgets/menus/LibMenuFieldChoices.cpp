/*
 * Fills a menu field with ready-made choices, the standard folders and the text encodings. Both
 * end in `Add`; a folder's message holds just the command, while an encoding's also holds its
 * number. The encoding is set and read back by that number, so it does not depend on names or
 * positions.
 */
#include "toolkit/widgets/menus/LibMenuField.h"

#include "foundation/files/LibStdDirNames.h"
#include "platform/interface/menus/BMenuItem.h"
#include "toolkit/widgets/menus/CommandMessage.h"
#include "toolkit/widgets/menus/qEncodingList.h"

namespace {

constexpr directory_which kDesktopFolders[] = {B_DESKTOP_DIRECTORY, B_TRASH_DIRECTORY,
                                               B_APPS_DIRECTORY, B_PREFERENCES_DIRECTORY,
                                               B_UTILITIES_DIRECTORY};

// Meant for messages made by `AddEncodingItem`: without the field the answer is 0, which is itself
// an encoding.
int32 EncodingOf(const BMessage& message) {
    int32 encoding = 0;
    message.FindInt32("encoding", &encoding);
    return encoding;
}

} // namespace

void LibMenuField::AddStdFolders(bool withSystem, uint32 command) {
    // Relies on the constants of a group being numbered in one run, both bounds included. A null
    // name ends the table.
    const auto addGroup = [&](int32 first, int32 last) {
        AddSeparatorItem();
        for (const LibStdDirName* folder = lib_be_dir_names; folder->name; ++folder) {
            if (folder->which >= first && folder->which <= last)
                Add(folder->name, NewCommandMessage(command));
        }
    };

    for (directory_which which : kDesktopFolders)
        AddStdFolder(which, command);
    // The system's folders are those numbered between the trash and the first common folder, hence
    // the + 1 and - 1.
    if (withSystem)
        addGroup(B_TRASH_DIRECTORY + 1, B_COMMON_DIRECTORY - 1);
    addGroup(B_COMMON_DIRECTORY, B_COMMON_SOUNDS_DIRECTORY);
    addGroup(B_USER_DIRECTORY, B_USER_SOUNDS_DIRECTORY);
}

void LibMenuField::AddStdFolder(directory_which which, uint32 command) {
    LibString name;
    if (LibGetStdDirName(which, name))
        Add(name, NewCommandMessage(command));
}

void LibMenuField::AddEncodingChoices(uint32 command) {
    qEncodingList encodings;
    encodings.Build("en");
    for (const qEncodingItem* encoding : encodings)
        AddEncodingItem(encoding->Name(), encoding->Number(), command);
}

void LibMenuField::AddEncodingItem(const char* name, int32 encoding, uint32 command) {
    auto* message = new BMessage(command);
    message->AddInt32("encoding", encoding);
    Add(name, message);
}

void LibMenuField::SetEncodingSelection(int32 encoding) {
    for (int32 index = 0; BMenuItem* item = ItemAt(index); ++index) {
        // Separators have no message, so that is tested first.
        if (item->Message() && EncodingOf(*item->Message()) == encoding) {
            item->SetMarked(true);
            return;
        }
    }
}

int32 LibMenuField::CurrentEncodingSelected() const {
    // With nothing marked the item is null and the answer -1, which no offered encoding uses.
    const BMenuItem* item = ItemAt(CurrentSelection());
    return item && item->Message() ? EncodingOf(*item->Message()) : -1;
}
