#include "toolkit/shell/AnimateCursor.h"

#include "platform/app/BApplication.h"

#include <algorithm>

namespace {

constexpr size_t kLongestName = 31;
constexpr double kMicrosecondsPerSecond = 1'000'000;

} // namespace

AnimateCursor::AnimateCursor(const char* name, int32 count)
    : m_images(std::max(count, 0)), m_name(LibString(name).View().substr(0, kLongestName)) {}

AnimateCursor::~AnimateCursor() {
    Quit();
}

void AnimateCursor::SetCursor(int32 index, const uchar* data) {
    if (index < 0 || index >= std::ssize(m_images) || !data)
        return;
    Image& image = m_images[index].emplace();
    std::copy_n(data, image.size(), image.begin());
}

void AnimateCursor::Run(float interval) {
    if (m_name.IsEmpty() || !be_app)
        return;
    StopThread();
    if (interval > 0)
        m_interval = interval;
    m_thread = spawn_thread([](void* self) { return static_cast<AnimateCursor*>(self)->Animate(); },
                            m_name, B_LOW_PRIORITY, this);
    resume_thread(*m_thread);
}

void AnimateCursor::Quit() {
    StopThread();
    if (be_app)
        be_app->SetCursor(B_HAND_CURSOR);
}

int32 AnimateCursor::Animate() const {
    for (size_t step = 0; !m_images.empty() && !thread_should_stop(); ++step) {
        if (const auto& image = m_images[step % m_images.size()])
            be_app->SetCursor(image->data());
        snooze(static_cast<bigtime_t>(m_interval * kMicrosecondsPerSecond));
    }
    return 0;
}

void AnimateCursor::StopThread() {
    if (m_thread)
        kill_thread(*m_thread);
    m_thread.reset();
}
