#include "BusyPlanner.h"

#include "model/Commands.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/store/podInterface.h"
#include "platform/storage/entry_ref.h"
#include "support/TestPaths.h"
#include "support/planner/RunningPlanner.h"
#include "translators/pimTranslatorManager.h"

#include <map>
#include <unistd.h>

namespace {

constexpr int kImportSize = 20;
/// Its last name is the step that edited it last. Those of the others begin with their step.
constexpr uint32 kEditedUid = 1;

/// Opens the last file, whatever this program's command line says.
class Planner : public ContactApp {
public:
    void RefsReceived(BMessage*) override {}
};

bool IsImport(int step) {
    return step % 2 == 0;
}

void Check(const Ledger& ledger) {
    if (driver::FindAlert())
        driver::Fail("the file did not open: " + driver::AnswerAlert("OK"));

    std::map<int, int> contactsOfStep;
    int lastEdit = 0;
    const ContactData lock;
    for (const pimContact* contact : ContactData::data->contacts) {
        const int step = std::atoi(contact->Name().Last());
        if (contact->Uid() == kEditedUid)
            lastEdit = step;
        else
            ++contactsOfStep[step];
    }
    for (int step = 1; step <= ledger.lastStep; ++step) {
        const bool whole = IsImport(step) ? contactsOfStep[step] == kImportSize
                                          : contactsOfStep[step] == 1 && lastEdit >= step;
        if (ledger.confirmed[step] && !whole)
            driver::Fail("the file lacks part of step " + std::to_string(step));
    }
}

/// The uid 0 makes a new contact.
void Save(uint32 uid, int step) {
    pimContact contact;
    contact.SetUid(uid);
    contact.Name().SetLast(std::to_string(step).c_str());
    BMessage command;
    contact.Archive(command);
    command.what = MSG_ADD_CONTACT;
    be_app->PostMessage(&command);
}

void Import(int step) {
    std::string cards;
    for (int index = 0; index < kImportSize; ++index) {
        const std::string name = std::to_string(step) + "-" + std::to_string(index);
        cards += "BEGIN:VCARD\nVERSION:2.1\nN:" + name + ";" + name + "\nEND:VCARD\n";
    }
    WriteFile(HomePath("cards.vcf"), cards);
    const entry_ref file(HomePath("cards.vcf"));
    pimTranslator* translator = nullptr;
    {
        const ContactData lock;
        translator = pimTranslatorManager::Of(static_cast<ContactApp*>(be_app)->Formats())
                         .Find(file, pimTranslatorManager::kDropThreshold);
    }
    static_cast<ContactApp*>(be_app)->ImportContact(translator, file, false);
}

bool ServerConfirms() {
    driver::WaitForQuiet();
    LibString path;
    ContactData::data->database.GetPath(path);
    return !path.IsEmpty();
}

/// A new server that was killed while it took over is worth a box; the next change tries again. So
/// is one that kept a request waiting until it gave up, as a machine under load may make it.
void AnswerWarnings(Ledger& ledger) {
    while (driver::FindAlert()) {
        const std::string warning = driver::AnswerAlert("OK");
        if (!warning.starts_with("Your changes are not being saved") &&
            !warning.starts_with("The database server does not answer."))
            driver::Fail("the user was told: " + warning);
        ++ledger.warnings;
    }
}

} // namespace

void RunBusyPlanner(const std::string& path, Ledger& ledger) {
    if (ledger.lastStep == 0 && sample::WriteFile(path, {.contacts = 1}) != B_OK)
        driver::Fail("cannot write the data file");
    const driver::RunningApplication planner([] { return std::make_unique<Planner>(); });
    driver::WaitForQuiet();
    Check(ledger);

    while (ledger.lastStep + 1 < Ledger::kMostSteps) {
        const int step = ++ledger.lastStep;
        ledger.busy = true;
        if (IsImport(step)) {
            Import(step);
        } else {
            Save(0, step);
            Save(kEditedUid, step);
        }
        ledger.confirmed[step] = ServerConfirms();
        ledger.reconnections = ContactData::data->database.Reconnections();
        AnswerWarnings(ledger);
    }
    driver::Fail("the ledger is full");
}
