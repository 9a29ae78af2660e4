#include "app/ContactWin.h"

#include "app/ContactApp.h"
#include "model/records/pimObjects.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/store/ContactDataLooper.h"
#include "platform/interface/dialogs/BAlert.h"
#include "platform/storage/entry_ref.h"
#include "toolkit/shell/MessageBoxes.h"
#include "toolkit/shell/ProgressWin.h"
#include "translators/ImportRun.h"
#include "translators/RecordProgress.h"
#include "translators/pimTranslatorManager.h"

namespace {

constexpr int32 kMostFilesWithoutProgress = 5;

ContactApp& Importer() {
    return *static_cast<ContactApp*>(be_app);
}

bool Confirm(const char* question, const char* button) {
    return (new BAlert("", question, "Cancel", button))->Go() == 1;
}

/// Null, after telling the user, for a file that nothing can read.
pimTranslator* TranslatorFor(const entry_ref& file) {
    pimTranslator* translator = nullptr;
    {
        const ContactData lock;
        translator = pimTranslatorManager::Of(Importer().Formats())
                         .Find(file, pimTranslatorManager::kDropThreshold);
    }
    if (!translator)
        LibError("No appropriate import translator could be found for this item.");
    return translator;
}

/// Null for a file of events, and, after telling the user, for one that nothing can read.
pimTranslator* ContactTranslatorFor(const entry_ref& file) {
    pimTranslator* translator = TranslatorFor(file);
    if (translator && translator->Kind() != KIND_CONTACT) {
        LibWarning("'%s' holds events, not contacts.", file.Name());
        return nullptr;
    }
    return translator;
}

void ImportFiles(const BMessage& drop) {
    const int32 count = drop.CountItems("refs");
    const ScopedProgress progress(count > kMostFilesWithoutProgress, "Importing: ", count);
    entry_ref file;
    for (int32 index = 0; drop.FindRef("refs", index, &file) == B_OK; ++index) {
        if (progress.Window())
            progress.Window()->Update(file.Name(), 1);
        pimTranslator* translator = TranslatorFor(file);
        // Events go to the calendar, as they would through the import window.
        if (translator && translator->Kind() == KIND_EVENT)
            Importer().ImportEvent(translator, file, false);
        else if (translator && !Importer().ImportContact(translator, file, false))
            break;
    }
}

} // namespace

bool ContactWin::IsAllowed(const BMessage* message) {
    entry_ref first;
    if (message->FindRef("refs", &first) != B_OK)
        return false;
    if (!message->WasDropped()) {
        const ContactData lock;
        return pimTranslatorManager::Of(Importer().Formats()).IsSupported(first);
    }
    if (modifiers() & B_COMMAND_KEY)
        return FindDropped(first, message->CountItems("refs"));
    ImportFiles(*message);
    return true;
}

bool ContactWin::FindDropped(const entry_ref& first, int32 count) {
    if (count > 1 &&
        !Confirm("You have asked to find the dragged items. Only one item can be found at a time "
                 "with this method. \nDo you wish to find the first dragged item?",
                 "Find First"))
        return false;
    pimTranslator* translator = ContactTranslatorFor(first);
    pimObjects read;
    if (translator && !FindContact(translator, first, read))
        Importer().ImportContacts(read, true);
    return true;
}

bool ContactWin::FindContact(pimTranslator* translator, const entry_ref& file, pimObjects& read) {
    uint32 uid = 0;
    {
        // The groups that the file names are kept only when its contacts come in. Until the user
        // has said so nobody may see them, so the question waits under the store lock, as the
        // replace alert of an import does.
        HeldLists held(Importer().Formats());
        const int32 count = translator->Import(file, read);
        ContactApp::LogProblems(*translator);
        if (count <= 0)
            return true;
        const auto& sought = static_cast<const pimContact&>(*read.First());
        const auto& criteria = pimTranslatorManager::Of(Importer().Formats()).DuplicateCriteria();
        // Without a test every contact would pass, and the first would be taken for this one.
        const pimContact* found =
            criteria.Any() ? ContactData::data->contacts.Find(sought, criteria.firstName,
                                                              criteria.lastName, criteria.email)
                           : nullptr;
        if (found) {
            uid = found->Uid();
        } else {
            LibString question;
            question.Formatted("The contact '%s' could not be found.\nDo you wish to import it?",
                               sought.Name().GetFullName().String());
            if (Confirm(question, "Import")) {
                held.Keep();
                return false;
            }
        }
    }
    read.Clear();
    if (uid != 0)
        EditContact(uid);
    return true;
}
