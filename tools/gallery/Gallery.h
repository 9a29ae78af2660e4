#pragma once

#include "support/driver/Driver.h"

/// Declares a scene, which opens windows and saves pictures of them. Each scene runs in a process
/// and a home of its own, so it need not tidy up:
///
///     SCENE(find) {
///         const auto window = driver::Show(new FindWindow);
///         gallery::Save(window.get());              // find.png
///         driver::Click(window.get(), "more");
///         gallery::Save(window.get(), "expanded");  // find-expanded.png
///     }
#define SCENE(name)                                                                                \
    static void Scene_##name();                                                                    \
    static const bool kRegistered_##name = gallery::Register(#name, Scene_##name);                 \
    static void Scene_##name()

namespace gallery {

bool Register(const char* name, void (*scene)());

/// Where the running scene's picture of that state belongs.
std::string PicturePath(const std::string& state = {});
void Save(BWindow* window, const std::string& state = {});

} // namespace gallery
