#pragma once

#include "model/records/pimObjects.h"
#include "translators/RecordProgress.h"

#include <cstdio>

/// What an export returns when it would write no field of the records; the window says so, and no
/// file is written.
inline constexpr status_t kNoFieldToExport = -1001;

/// For an error box: `StatusText`, or what `kNoFieldToExport` means.
const char* ExportStatusText(status_t status);

/// The text of an export. It is gathered in memory and then replaces the file in one step, so a
/// failed export leaves an earlier one whole.
class ExportFile {
public:
    ExportFile();
    ~ExportFile();
    ExportFile(const ExportFile&) = delete;
    ExportFile& operator=(const ExportFile&) = delete;

    FILE* Stream() const { return m_stream; }

    /// Calls `write(Record*)` for each record, after naming it in the progress window, if any.
    template <typename Record>
    void WriteEach(const pimObjects& records, ProgressWin* progress, auto write) {
        for (pimObject* record : records) {
            AdvanceProgress(progress, *record);
            write(static_cast<Record*>(record));
        }
    }

    /// Writes the file and gives it its type.
    [[nodiscard]] status_t Commit(const char* path, const char* type);

private:
    char* m_text = nullptr;
    size_t m_size = 0;
    FILE* m_stream;
};
