#pragma once

#include "platform/interface/BView.h"
#include "platform/storage/InstalledPrograms.h"

#include <array>
#include <string_view>

constexpr uint32 MSG_RESTART_PROGRAMS = 'rest';

/// A lamp for each program, green while it runs, and the "Restart" button.
class PostInstallView : public BView {
public:
    struct Program {
        const char* signature;
        const char* label;
    };

    static constexpr Program kPrograms[] = {
        {kPlannerSignature, "Tidewater Planner"},
        {kCompanionSignature, "Tidewater Planner Server (Deskbar)"},
        {kQuarrySignature, "Quarry (Database Server)"},
    };

    explicit PostInstallView(BRect frame);
    ~PostInstallView() override;

    /// Programs without a lamp are ignored.
    void SetRunning(std::string_view signature, bool running);

    void Draw(BRect updateRect) override;

private:
    std::unique_ptr<BBitmap> m_background;
    std::array<bool, std::size(kPrograms)> m_running{};
};
