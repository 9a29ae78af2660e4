/*
 * Brings a card to one of its lower tabs and lets tests read its views by path. The readers here
 * go through Read, which copies the result out under the lock, so a test compares plain values and
 * not a live view.
 */
#pragma once

#include "card/OpenCard.h"
#include "platform/interface/controls/BControl.h"
#include "platform/interface/controls/BTabView.h"
#include "platform/interface/text/BTextView.h"

/// A card with its lower tabs showing.
class LowerTabs : public OpenCard {
public:
    // The values are handed to the tab view as indexes, so their order has to match that of the
    // tabs.
    enum Tab { kNotes, kWeb, kAttachments, kProperties };
    using Texts = std::vector<std::string>;

    explicit LowerTabs(Tab tab) {
        driver::Click(card, "low_tabs_toggle");
        auto* tabs = driver::Get<BTabView>(card, "bottom_tabs");
        driver::Change(card, [&] { tabs->Select(tab); });
    }

    /// Reads something from a view under the card's lock.
    template <typename View>
    auto Read(const char* path, auto read) {
        auto* view = driver::Get<View>(card, path);
        // Declared outside the lock and assigned within it, so the result type needs a default
        // constructor.
        decltype(read(*view)) result{};
        driver::Inspect(card, [&] { result = read(*view); });
        return result;
    }

    Texts Column(const char* table, const char* column) {
        return Read<TableListView>(table, [&](TableListView& view) {
            Texts texts;
            for (int32 index = 0; index < view.CountItems(); ++index)
                texts.push_back(view.ItemAt(index)->CellAt(column).Text());
            return texts;
        });
    }

    std::string TextOf(const char* path) {
        return Read<BTextView>(path, [](BTextView& view) { return std::string(view.Text()); });
    }

    bool IsEnabled(const char* path) {
        return Read<BControl>(path, [](BControl& control) { return control.IsEnabled(); });
    }

    void Post(const BMessage& message) {
        card->PostMessage(&message);
        // Posting returns before the card has handled the message, hence the wait.
        driver::WaitForQuiet();
    }
};
