#pragma once

#include "foundation/time/LibDateTime.h"
#include "model/context/FormatContext.h"
#include "toolkit/shell/LibWindow.h"

#include <optional>

class FilePropertiesView;
class LibString;

/// The statistics of the data file, as they were when it was last filled. Closing hides it.
class FilePropertiesWin : public LibWindow {
public:
    /// Writes the moments in the formats of `context`.
    explicit FilePropertiesWin(const FormatContext& context);

    /// Takes the window's lock and then the store lock. A fraction that is no number shows as 0,
    /// and an unknown moment as nothing.
    void SetTo(int64 fileSize, int32 items, const std::optional<LibDateTime>& created,
               const std::optional<LibDateTime>& modified, double fractionUsed,
               const LibString& version);

    bool QuitRequested() override;

private:
    const FormatContext m_context;
    FilePropertiesView* m_view;
};
