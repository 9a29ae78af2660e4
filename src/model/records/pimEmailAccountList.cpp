/*
 * Finds an e-mail kind by name through the shared `FirstNamed` search.
 */
#include "model/records/pimEmailAccountList.h"

#include "model/records/ListSearch.h"

pimEmailAccount* pimEmailAccountList::Find(const char* name) const {
    return FirstNamed(*this, name);
}
