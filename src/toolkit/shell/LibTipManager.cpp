#include "toolkit/shell/LibTipManager.h"

#include "platform/app/BApplication.h"
#include "toolkit/shell/LibTipWin.h"
#include "toolkit/shell/ToolTips.h"

#include <algorithm>
#include <utility>

namespace {

bigtime_t Delay(const BMessage& request, const char* name, int16 usualSeconds) {
    constexpr bigtime_t kSecond = 1'000'000;
    const int16 seconds = request.HasInt16(name) ? request.FindInt16(name) : usualSeconds;
    return std::max<bigtime_t>(seconds, 0) * kSecond;
}

} // namespace

void LibTipManager::MessageReceived(BMessage* message) {
    if (!m_showTips)
        return;
    if (message->FindBool("show"))
        Prepare(*message);
    else
        Withdraw();
}

void LibTipManager::PostPending() {
    if (!std::exchange(m_pending, false))
        return;
    m_window.Use([this](LibTipWin& window) {
        window.Pop();
        window.SetPulseRate(m_endDelay);
    });
}

void LibTipManager::Prepare(const BMessage& request) {
    m_window.UseOrMake([] { return new LibTipWin; },
                       [&](LibTipWin& window) {
                           window.SetText(request.FindString("tip"), request.FindInt32("width"));
                           window.PopTo(LibTipPlace(request.FindPoint("loc"), window.Bounds()));
                       });

    constexpr TipOptions kUsual;
    const bigtime_t startDelay = Delay(request, "sdelay", kUsual.startDelay);
    m_endDelay = Delay(request, "edelay", kUsual.endDelay);
    m_pending = true;
    be_app->SetPulseRate(startDelay);
    if (startDelay == 0)
        PostPending();
}

void LibTipManager::Withdraw() {
    m_window.Use([](LibTipWin& window) { window.Hide(); });
    m_pending = false;
    be_app->SetPulseRate(0);
}
