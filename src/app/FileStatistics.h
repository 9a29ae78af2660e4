#pragma once

#include "foundation/text/LibString.h"
#include "foundation/time/LibDateTime.h"
#include "model/store/ContactDataLooper.h"
#include "model/store/podInterface.h"

#include <optional>

/// What the database server reports of the open data file when the object is made. The sizes stay
/// 0 and the moments unknown when it does not answer within the patience.
struct FileStatistics {
    explicit FileStatistics(bigtime_t patience = podInterface::kPatience) {
        // Unread, a moment would be the present one.
        LibDateTime reportedCreated;
        LibDateTime reportedModified;
        status = ContactData::data->database.GetStats(fileSize, dataSize, reportedCreated,
                                                      reportedModified, version, patience);
        if (status == B_OK) {
            created = reportedCreated;
            modified = reportedModified;
        }
    }

    double FractionUsed(double ofEmptyFile) const {
        return fileSize > 0 ? static_cast<double>(dataSize) / static_cast<double>(fileSize)
                            : ofEmptyFile;
    }

    status_t status = B_OK;
    int64 fileSize = 0;
    int64 dataSize = 0;
    std::optional<LibDateTime> created;
    std::optional<LibDateTime> modified;
    LibString version;
};
