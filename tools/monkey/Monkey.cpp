/*
 * Performs one action for each call of Act: it looks at the windows, picks one and passes a Sight
 * of it to ActIn, which chooses what to do there. A menu or modal window that waits goes first.
 * AnswerWhatWaits serves the same windows between actions, without haste. The choices come from
 * m_dice in the order of the calls, so one throw more or less changes the rest of a run.
 */
#include "Monkey.h"

#include "platform/interface/dialogs/FilePanelWindow.h"
#include "platform/interface/dialogs/FolderList.h"
#include "platform/interface/text/BTextView.h"
#include "support/TestPaths.h"
#include "support/driver/Driver.h"

#include <algorithm>
#include <cstdio>
#include <optional>

using SimulatedDesktop::ShownWindow;

namespace {

constexpr size_t kLongestHaste = 8;
// The last two are the data files that the keeper lays out, so a typed name may also be one that
// exists.
constexpr const char* kNewNames[] = {"New 1", "New 2", "New 3", "First", "Second"};

/// The innermost open menu or else the newest modal window, if it is an alert.
std::optional<Sight> WhatWaits(const std::vector<ShownWindow>& windows) {
    for (const window_feel feel : {B_MENU_WINDOW_FEEL, B_MODAL_APP_WINDOW_FEEL}) {
        const auto found = std::find_if(windows.rbegin(), windows.rend(), [=](const auto& shown) {
            return shown.feel == feel && !shown.blocked;
        });
        if (found != windows.rend())
            return Sight(*found);
    }
    return std::nullopt;
}

} // namespace

Monkey::Monkey(uint32 seed, bool patient) : m_dice(seed), m_patient(patient) {}

std::string Monkey::Toy(const std::string& name) {
    return HomePath("Toys/" + name);
}

void Monkey::Act() {
    ++m_count;
    // A throw of 3 makes this action and the next two hasty. The one after them brings the count
    // to 0, is patient again and makes no throw for new haste.
    if (m_hasteLeft > 0)
        --m_hasteLeft;
    else if (!m_patient && m_dice.Chance(5))
        m_hasteLeft = m_dice.Below(kLongestHaste);
    m_hands.SetHasty(m_hasteLeft > 0);

    std::vector<ShownWindow> windows = SimulatedDesktop::Windows();
    std::erase_if(windows, [](const ShownWindow& shown) { return shown.blocked; });
    if (const std::optional<Sight> waiting = WhatWaits(windows)) {
        ActIn(*waiting);
    } else if (!windows.empty()) {
        const auto active = std::ranges::find_if(windows, &ShownWindow::active);
        // Mostly staying in the active window lets several actions build on each other there.
        // Without an active window, one is picked from those that are not blocked.
        const bool stays = active != windows.end() && m_dice.Chance(93);
        const ShownWindow& chosen = stays ? *active : m_dice.Among(windows);
        if (!stays) {
            SimulatedDesktop::Activate(chosen.window);
            m_hands.Pause();
        }
        ActIn(Sight(chosen));
    }
    // The tricks set modifiers and leave them down, so they are released here before the next
    // action.
    SimulatedDesktop::SetModifiers(0);
    m_hands.Pause();
}

bool Monkey::AnswerWhatWaits() {
    // The last action may have left haste on, and then the pauses below would not wait.
    m_hands.SetHasty(false);
    m_hands.Pause();
    const std::optional<Sight> waiting = WhatWaits(SimulatedDesktop::Windows());
    if (!waiting)
        return false;
    if (waiting->kind == Sight::Kind::Menu) {
        m_hands.Press(B_ESCAPE);
    } else {
        SimulatedDesktop::Activate(waiting->window);
        if (waiting->kind != Sight::Kind::Alert && m_dice.Chance(50))
            Close(*waiting);
        else
            Click(*waiting);
    }
    m_hands.Pause();
    return true;
}

void Monkey::Say(const Sight& sight, const std::string& what) {
    std::printf("%" PRId32 "%s %s: %s\n", m_count, m_hasteLeft > 0 ? "!" : "",
                sight.className.c_str(), what.c_str());
    // The program runs in this same process, so a crash would lose lines still in the buffer,
    // among them the action that led to it.
    std::fflush(stdout);
}

BPoint Monkey::Aim(const Sight& sight, const char* verb,
                   const std::vector<Sight::Target>& targets) {
    const Sight::Target& target = m_dice.Weighted(targets);
    // The area is a copy, so shrinking it leaves the frame whole for the offset that is reported.
    // In a list 400 high, the shortened area ends 60 below the top.
    BRect area = target.frame;
    // Lists are mostly short, and have their rows at the top.
    if (m_dice.Chance(40))
        area.bottom = std::min(area.bottom, area.top + 60);
    const BPoint where = m_dice.Within(area);
    const BPoint offset = where - target.frame.LeftTop();
    Say(sight, std::string(verb) + " " + target.name + " at " + std::to_string(int(offset.x)) +
                   "," + std::to_string(int(offset.y)));
    return where;
}

// Also fetches a panel back that has strayed from the toys.
bool Monkey::ChooseFile(const Sight& sight) {
    // The panel belongs to another thread and may be touched only under its lock. If that is not
    // free at once, ActIn goes on to another trick instead of waiting.
    if (sight.window.LockTargetWithTimeout(0) != B_OK)
        return false;
    auto* panel = static_cast<FilePanelWindow*>(sight.window.Target());
    // Toy() ends in a slash and the panel's path is compared with one added.
    if (std::string(panel->Folder().Path()) + "/" != Toy())
        panel->SetFolder(Toy().c_str());

    const bool chooses = m_dice.Chance(40);
    if (chooses) {
        const auto* list = static_cast<FolderList*>(panel->FindView("files"));
        auto* field = static_cast<BTextView*>(panel->FindView("name"));
        std::string name = m_dice.Among(kNewNames);
        if (!list->IsEmpty() && m_dice.Chance(70)) {
            const auto index = static_cast<int32>(m_dice.Below(list->CountItems()));
            name = static_cast<FolderListItem*>(list->ItemAt(index))->Ref().Name();
        }
        Say(sight, "choose " + name + " for " + panel->Title());
        field->SetText(name.c_str());
        field->MakeFocus();
    }
    // The lock has to go before Enter is pressed, because the panel's own thread needs it to
    // handle the key.
    panel->Unlock();
    if (chooses)
        m_hands.Press(B_ENTER);
    return chooses;
}
