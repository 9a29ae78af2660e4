#include "support/store/RunningStore.h"

#include "model/settings/recordlists/SharedContactList.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "model/store/podInterface.h"
#include "platform/storage/FileTypes.h"
#include "support/TestPaths.h"

#include <cstdio>
#include <cstdlib>

namespace {

void Require(status_t status, const char* what) {
    if (status == B_OK)
        return;
    std::fprintf(stderr, "cannot %s: %s\n", what, DatabaseStatusText(status).String());
    std::abort();
}

template <typename List>
void Load(List& list, uint32 kind) {
    uint32 uid = 0;
    BMessage record;
    status_t status;
    while ((status = ContactData::data->database.ObtainNext(kind, list.Size(), uid, record)) ==
           B_OK)
        list.Add(uid)->Restore(record);
    Require(status == DB_NOT_HELD ? B_OK : status, "read the records");
}

std::string FreshPath() {
    static int count = 0;
    return HomePath(++count == 1 ? "Planner" : "Planner " + std::to_string(count));
}

} // namespace

RunningStore::RunningStore() : m_path(FreshPath()) {
    Start();
}

RunningStore::~RunningStore() {
    Stop();
}

void RunningStore::Save(uint32 kind, const std::vector<uint32>& uids) const {
    BMessage request(MSG_SAVE_RECORDS);
    request.AddInt32("type", static_cast<int32>(kind));
    for (const uint32 uid : uids)
        request.AddInt32("uid", static_cast<int32>(uid));
    ContactData::data->PostMessage(&request);
    Flush();
}

// Both work in order, so once a question is answered or dropped, all before it is done.
void RunningStore::Flush() const {
    const BMessage question(B_PULSE);
    BMessage reply;
    BMessenger(ContactData::data).SendMessage(&question, &reply);
    LibString path;
    ContactData::data->database.GetPath(path);
}

BMessage RunningStore::Stored(uint32 kind, uint32 uid) const {
    Flush();
    BMessage record;
    const status_t status = ContactData::data->database.Obtain(kind, uid, record);
    Require(status == DB_NOT_HELD ? B_OK : status, "read a record");
    return record;
}

void RunningStore::Restart() {
    Flush();
    Stop();
    Start();
}

void RunningStore::Start() {
    m_server = std::make_unique<QuarryProcess>();
    ContactDataLooper* store = ContactData::data = new ContactDataLooper;
    const ContactData lock;
    if (whenMade)
        whenMade(*store);
    Require(store->database.Open(m_path.c_str(), kDataFileType, false), "open the data file");
    Require(store->ObtainPreferences(), "read the settings");
    Load(store->contacts, KIND_CONTACT);
    Load(store->events, KIND_EVENT);
}

void RunningStore::Stop() {
    if (ContactData::data && ContactData::data->Lock())
        ContactData::data->Quit();
    m_server.reset();
}
