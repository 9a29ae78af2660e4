/*
 * Passes locking on to the store looper, and does nothing while the data pointer is null.
 */
#include "model/store/ContactData.h"

#include "model/store/ContactDataLooper.h"

ContactData::ContactData(bool lock) {
    if (lock)
        Lock();
}

ContactData::~ContactData() {
    Unlock();
}

void ContactData::Lock() {
    if (data)
        data->Lock();
}

void ContactData::Unlock() {
    if (data)
        data->Unlock();
}
