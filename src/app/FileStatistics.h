#pragma once

#include "foundation/text/LibString.h"
#include "foundation/time/LibDateTime.h"
#include "model/store/ContactDataLooper.h"
#include "model/store/podInterface.h"

/// What the database server reports of the open data file when the object is made. The sizes stay
/// 0 when it does not answer.
struct FileStatistics {
    FileStatistics() {
        ContactData::data->database.GetStats(fileSize, dataSize, created, modified, version);
    }

    double FractionUsed(double ofEmptyFile) const {
        return fileSize > 0 ? static_cast<double>(dataSize) / static_cast<double>(fileSize)
                            : ofEmptyFile;
    }

    int64 fileSize = 0;
    int64 dataSize = 0;
    LibDateTime created;
    LibDateTime modified;
    LibString version;
};
