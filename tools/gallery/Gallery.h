#pragma once

#include "support/driver/Driver.h"

/// Declares a scene, which opens windows and saves pictures of them. Each scene runs in a process
/// and a home of its own, so it need not tidy up:
///
///     SCENE(find) {
///         const RunningStore store;
///         const auto window = driver::Show(new FindWindow(store.Context()));
///         gallery::Save(window.get());              // find.png and find.txt
///         driver::Click(window.get(), "more");
///         gallery::Save(window.get(), "expanded");  // find-expanded.png and find-expanded.txt
///     }
///
/// Beside each picture lies a description of the window (see `driver::Describe`). Given a folder
/// of expected descriptions, the program compares each with the `.expected` file of its name there,
/// shows the difference and fails when one is not the same.
#define SCENE(name)                                                                                \
    static void Scene_##name();                                                                    \
    static const bool kRegistered_##name = gallery::Register(#name, Scene_##name);                 \
    static void Scene_##name()

namespace gallery {

bool Register(const char* name, void (*scene)());

/// Where the running scene's picture of that state belongs.
std::string PicturePath(const std::string& state = {});
/// The picture of the window and of any menu or tip open over it, and their description.
void Save(BWindow* window, const std::string& state = {});
/// Keeps a description of something that is not a window, such as a printed page.
void SaveDescription(const std::string& description, const std::string& state = {});
/// Does what raises a box, saves the box as that state, and closes it with the button named.
void SaveBox(const std::function<void()>& raise, const std::string& state,
             const std::string& answer = "OK");

} // namespace gallery
