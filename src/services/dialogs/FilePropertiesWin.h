#pragma once

#include "toolkit/shell/LibWindow.h"

class FilePropertiesView;
class LibDateTime;
class LibString;

/// The statistics of the data file, as they were when it was last filled. Closing hides it.
class FilePropertiesWin : public LibWindow {
public:
    FilePropertiesWin();

    /// Takes the window's lock and then the store lock. A fraction that is no number shows as 0.
    void SetTo(int64 fileSize, int32 items, const LibDateTime& created, const LibDateTime& modified,
               double fractionUsed, const LibString& version);

    bool QuitRequested() override;

private:
    FilePropertiesView* m_view;
};
