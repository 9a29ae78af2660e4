#include "sample/SampleFile.h"

#include "foundation/files/LibFile.h"
#include "model/context/FormatContext.h"
#include "model/store/ContactDataLooper.h"
#include "model/store/podInterface.h"
#include "platform/app/BMessage.h"
#include "platform/storage/FileTypes.h"
#include "platform/storage/InstalledPrograms.h"
#include "translators/pimTranslatorManager.h"

namespace {

status_t Fill(ContactDataLooper& store, const std::string& path, const sample::Content& content) {
    status_t status = store.database.Open(path.c_str(), kDataFileType, false);
    if (status == B_OK)
        status = store.ObtainPreferences();
    if (status != B_OK)
        return status;
    sample::AddRecords(store, content);
    store.StoreEverything();

    // Asked for with a reply, this waits for the disk and tells how it went.
    BMessage close(DB_CLOSE);
    BMessage reply;
    status = BMessenger(kQuarrySignature).SendMessage(&close, &reply);
    return status == B_OK ? reply.FindInt32("status") : status;
}

} // namespace

status_t sample::WriteFile(const std::string& path, const Content& content) {
    if (LibExists(path.c_str()))
        return B_FILE_EXISTS;
    // As the application does, so that the new file's formats take their factory settings.
    ContactDataLooper* store = ContactData::data = new ContactDataLooper;
    const FormatContext formats = FormatContext::Of(*store);
    store->Lock();
    pimTranslatorManager::Install(formats);
    const status_t status = Fill(*store, path, content);
    store->Quit();
    pimTranslatorManager::Install();
    return status;
}
