/*
 * Turns raw file statistics into text and passes them to the view in one call. The size and
 * percentage are formatted before any lock is taken; the dates are formatted under the window's
 * lock, because they need the store lock as well.
 */
#include "services/dialogs/FilePropertiesWin.h"

#include "foundation/system/SystemHelpers.h"
#include "foundation/time/LibDateTime.h"
#include "model/settings/formats/SharedDateData.h"
#include "model/settings/formats/SharedTimeData.h"
#include "model/store/ContactData.h"
#include "platform/support/BAutolock.h"
#include "services/dialogs/FilePropertiesView.h"

#include <cmath>

namespace {

LibString MomentText(const FormatContext& context, const std::optional<LibDateTime>& moment) {
    if (!moment)
        return "";
    // Holds the store lock until the return, since the shared date and time formats are read
    // below. An unknown moment has returned before this and takes no lock.
    const ContactData lock;
    LibString text = context.date.Format().Format(moment->Date());
    text += ", ";
    text += context.time.Format().Format(moment->Time());
    return text;
}

} // namespace

FilePropertiesWin::FilePropertiesWin(const FormatContext& context)
    : LibWindow(BRect(0, 0, 290, 113), "FilePropertiesWin", B_TITLED_WINDOW_LOOK,
                B_NORMAL_WINDOW_FEEL, B_NOT_RESIZABLE | B_NOT_ZOOMABLE),
      m_context(context), m_view(new FilePropertiesView(Bounds())) {
    SetTitle("Properties");
    SetEscapeMessage(new BMessage(B_QUIT_REQUESTED));
    AddChild(m_view);
}

void FilePropertiesWin::SetTo(int64 fileSize, int32 items,
                              const std::optional<LibDateTime>& created,
                              const std::optional<LibDateTime>& modified, double fractionUsed,
                              const LibString& version) {
    LibString size;
    LibBytesToString(static_cast<uint64>(fileSize), size, 1);
    LibString percent;
    // A fraction of 0.25 gives 25, and a negative one loses its sign. Infinity is caught along
    // with NaN.
    percent.SetFloat64(std::isfinite(fractionUsed) ? std::abs(fractionUsed) * 100 : 0, 1);
    percent += " %";

    // The window comes first and the store second; the opposite order elsewhere could deadlock.
    const BAutolock lock(this);
    m_view->SetValues({size, std::to_string(items), MomentText(m_context, created),
                       MomentText(m_context, modified), percent, version});
}

bool FilePropertiesWin::QuitRequested() {
    // The window is only hidden, so SetTo can fill it again later.
    Hide();
    return false;
}
