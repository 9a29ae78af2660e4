/*
 * Gathers an export in a memory stream, then hands the finished bytes to `ReplaceFile` in one
 * call.
 */
#include "translators/ExportFile.h"

#include "foundation/files/LibFile.h"
#include "platform/storage/FileContents.h"
#include "platform/support/StatusText.h"

#include <cstdlib>

const char* ExportStatusText(status_t status) {
    return status == kNoFieldToExport
               ? "No data field is chosen to be exported. Turn on at least one in its panel."
               : StatusText(status);
}

ExportFile::ExportFile() : m_stream(open_memstream(&m_text, &m_size)) {}

ExportFile::~ExportFile() {
    // Closing flushes into the buffer and may move it, so the buffer is freed second.
    std::fclose(m_stream);
    std::free(m_text);
}

status_t ExportFile::Commit(const char* path, const char* type) {
    // `m_text` and `m_size` match what was written only after a flush.
    if (std::fflush(m_stream) != 0 || std::ferror(m_stream))
        return B_NO_MEMORY;
    const status_t status = ReplaceFile(path, {m_text, m_size});
    if (status == B_OK)
        LibSetMimeType(path, type);
    return status;
}
