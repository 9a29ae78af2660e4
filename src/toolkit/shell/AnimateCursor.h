#pragma once

#include "foundation/text/LibString.h"
#include "platform/support/Threads.h"

#include <array>
#include <optional>
#include <vector>

/// A busy cursor: a thread of its own cycles through a few images while the caller works.
class AnimateCursor {
public:
    AnimateCursor(const char* name, int32 count);
    AnimateCursor(const AnimateCursor&) = delete;
    AnimateCursor& operator=(const AnimateCursor&) = delete;
    virtual ~AnimateCursor();

    /// Copies a cursor into one of the `count` slots. Call it before `Run`.
    void SetCursor(int32 index, const uchar* data);
    /// Seconds for each image; 0 keeps the interval, which starts as a tenth. Does nothing when
    /// the name is empty.
    void Run(float interval = 0);
    /// Always leaves the usual cursor.
    void Quit();

private:
    using Image = std::array<uchar, 68>;

    int32 Animate() const;
    void StopThread();

    float m_interval = 0.1F;
    std::vector<std::optional<Image>> m_images;
    std::optional<thread_id> m_thread;
    LibString m_name;
};
