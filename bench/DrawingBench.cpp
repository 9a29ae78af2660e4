/*
 * Compares a cheap way with a dear one for text and for pictures: measuring a string against
 * drawing it, and fetching a picture from the resources against decoding its SVG.
 */
#include "Limit.h"
#include "foundation/files/qResources.h"
#include "platform/interface/BBitmap.h"
#include "platform/interface/BFont.h"
#include "platform/interface/BView.h"
#include "support/TestPaths.h"
#include "support/driver/Driver.h"

// A table cell measures its text several times for each time that it draws it.
LIMIT(measuring_against_drawing_text, 0.25) {
    constexpr char kCell[] = "12 Harbour Quay, Portsmouth";
    constexpr int kCells = 2000;
    auto* view = new BView({0, 0, 399, 399}, "cells", B_FOLLOW_ALL, 0);
    const auto window = driver::ShowInWindow(view);
    double ratio = 0;
    // Drawing needs a view attached to a window, so both loops run inside a change to that window.
    driver::Change(window.get(), [&] {
        const double measuring = ThreadSeconds([&] {
            for (int cell = 0; cell < kCells; ++cell)
                view->StringWidth(kCell);
        });
        ratio = measuring / ThreadSeconds([&] {
                    // Baselines run from 12 to 12 + 29 * 13 = 389, so every string starts inside
                    // the view, which is 400 pixels high.
                    for (int cell = 0; cell < kCells; ++cell)
                        view->DrawString(kCell, BPoint(4, 12 + cell % 30 * 13));
                });
    });
    return ratio;
}

// Each button, tab and menu item loads its own picture.
LIMIT(cached_against_decoded_picture, 0.5) {
    constexpr int kButtons = 200;
    // Read before the timing starts, so that the decoding loop does not pay for the disk.
    const std::string source = ReadFile(SourcePath("resources/pictures/people-group.svg"));
    const qResources resources;
    const double cached = ThreadSeconds([&] {
        for (int button = 0; button < kButtons; ++button)
            const std::unique_ptr<BBitmap> bitmap(resources.GetBitmap("QF:PEOPLE_GROUP_IMAGE"));
    });
    return cached / ThreadSeconds([&] {
               for (int button = 0; button < kButtons; ++button)
                   BBitmap::FromSvg(source)->Bits();
           });
}
