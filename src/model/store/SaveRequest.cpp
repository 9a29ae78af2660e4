/*
 * Packs the kind and one "uid" entry per record, in the order given, into a message posted to
 * `ContactData::data`.
 */
#include "model/store/SaveRequest.h"

#include "model/store/ContactDataLooper.h"
#include "platform/app/BMessage.h"

void RequestSave(uint32 kind, const std::vector<uint32>& uids) {
    BMessage request(MSG_SAVE_RECORDS);
    request.AddInt32("type", static_cast<int32>(kind));
    for (const uint32 uid : uids)
        request.AddInt32("uid", static_cast<int32>(uid));
    ContactData::data->PostMessage(&request);
}
