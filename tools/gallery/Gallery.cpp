/*
 * Runs one scene, chosen by name on the command line, and writes a picture and a text description
 * of each state the scene saves. Scenes enter a map while the program's static objects are built;
 * main then sets the path stem and the home, which the saving functions rely on, and calls the
 * scene. Each save adds to the lists of descriptions and cut texts, and main judges these after
 * the scene has ended. The exit status is 0 when all is as wanted, 1 when something differs and 2
 * for wrong arguments.
 */
#include "Gallery.h"

#include "support/PrivateHome.h"
#include "support/driver/CutTexts.h"
#include "support/driver/Describe.h"
#include "support/driver/DriverMenus.h"
#include "toolkit/widgets/buttons/LibPictureButton.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The output folder and the scene's name, set by main before the scene runs. With "out/find" the
// state "expanded" is saved as out/find-expanded.png.
std::string g_pathStem;
std::vector<std::string> g_descriptions;
bool g_checkingTexts = false;
std::vector<std::string> g_cutTexts;

// The home's name ends in digits, which the program's fonts draw at one width, so that a path in
// it takes the same room in every run and can be written the same in every description.
constexpr char kHomeStem[] = "/tmp/tw-gallery-";
constexpr int kHomeDigits = 7;
std::string g_home;

std::map<std::string, void (*)()>& Scenes() {
    // Local to the function because scenes register from the static objects of other files, whose
    // order of construction is not fixed; the map is made at the first call.
    static std::map<std::string, void (*)()> scenes;
    return scenes;
}

/// The home is named after this process; one of that name was left by a killed run that had the
/// same number, and is no one's now if it is this user's.
std::string HomeOfThisProcess() {
    char digits[kHomeDigits + 1];
    // Pads with zeros to a steady width: process 4321 gets the home /tmp/tw-gallery-0004321.
    std::snprintf(digits, sizeof digits, "%0*d", kHomeDigits, static_cast<int>(getpid()));
    const std::string home = kHomeStem + std::string(digits);
    struct stat left {};
    // lstat does not follow a link, so a link of this name is not taken for a directory. Whatever
    // is not this user's own directory is left alone, and a removal that fails is ignored.
    if (lstat(home.c_str(), &left) == 0 && S_ISDIR(left.st_mode) && left.st_uid == getuid()) {
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }
    return home;
}

// A path may be cut at the front, so the home is known by the end of its name.
std::string WithSteadyHome(std::string text) {
    // For the home above this is "-0004321", which becomes "-0000000". g_home must be set by now,
    // since substr throws when rfind finds no hyphen in an empty string.
    const std::string name = g_home.substr(g_home.rfind('-'));
    const std::string steady =
        name.substr(0, name.size() - kHomeDigits) + std::string(kHomeDigits, '0');
    // The search goes on from the place just replaced. It ends because no process running this has
    // the number 0, so the steady name never matches again.
    for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at))
        text.replace(at, name.size(), steady);
    return text;
}

std::string StatePath(const std::string& state, const char* extension) {
    return g_pathStem + (state.empty() ? "" : "-" + state) + extension;
}

bool PopsUp(const BWindow* window) {
    return window->Look() == B_BORDERED_WINDOW_LOOK || window->Feel() == B_MENU_WINDOW_FEEL;
}

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// Compares each description of the scene with the one expected of it, and tells of every
/// expected description that the scene no longer makes.
bool MatchesExpected(const std::string& scene, const std::filesystem::path& expected) {
    // A difference only clears this flag and the loops go on, so one run reports them all.
    bool same = true;
    std::vector<std::string> made;
    for (const std::string& path : g_descriptions) {
        const std::string name = std::filesystem::path(path).stem().string();
        made.push_back(name);
        const std::filesystem::path wanted = expected / (name + ".expected");
        if (!std::filesystem::exists(wanted)) {
            std::printf("%s: no expected description %s\n", name.c_str(), wanted.c_str());
            same = false;
        } else if (ReadWhole(wanted) != ReadWhole(path)) {
            std::printf("%s: the window is not described as expected\n", name.c_str());
            // diff writes to the same output from a process of its own; without the flush its
            // lines could come before this heading.
            std::fflush(stdout);
            const std::string diff = "diff -u '" + wanted.string() + "' '" + path + "'";
            [[maybe_unused]] const int status = std::system(diff.c_str());
            same = false;
        }
    }
    for (const auto& entry : std::filesystem::directory_iterator(expected)) {
        const std::string name = entry.path().stem().string();
        // The hyphen keeps a scene from claiming the files of another whose name merely starts the
        // same way. Scene names are C++ identifiers and so hold no hyphen themselves.
        const bool ofScene = entry.path().extension() == ".expected" &&
                             (name == scene || name.starts_with(scene + "-"));
        if (ofScene && std::ranges::find(made, name) == made.end()) {
            std::printf("%s: expected, but the scene no longer describes it\n", name.c_str());
            same = false;
        }
    }
    return same;
}

} // namespace

bool gallery::Register(const char* name, void (*scene)()) {
    // A name already taken keeps its first scene and gives false. The result also gives the SCENE
    // macro a value to initialise its static with, which is what makes the call happen.
    return Scenes().emplace(name, scene).second;
}

std::string gallery::PicturePath(const std::string& state) {
    return StatePath(state, ".png");
}

void gallery::Save(BWindow* window, const std::string& state) {
    driver::SavePng(window, PicturePath(state));
    std::string description = driver::Describe(window);
    // Open menus and tips are windows of their own, so their descriptions are added after the main
    // window's, and their texts are checked too.
    std::vector<BWindow*> shown = {window};
    for (BWindow* other : driver::ShownWindows()) {
        if (other != window && PopsUp(other)) {
            description += driver::Describe(other);
            shown.push_back(other);
        }
    }
    const std::string name = std::filesystem::path(StatePath(state, "")).filename();
    for (BWindow* each : g_checkingTexts ? shown : std::vector<BWindow*>()) {
        for (const std::string& cut : driver::FindCutTexts(each))
            g_cutTexts.push_back(name + ": " + cut);
    }
    SaveDescription(description, state);
    std::puts(PicturePath(state).c_str());
}

void gallery::SaveDescription(const std::string& description, const std::string& state) {
    const std::string path = StatePath(state, ".txt");
    // The temporary stream is closed at the end of this statement, so the file is complete when it
    // is compared later.
    std::ofstream(path, std::ios::binary) << WithSteadyHome(description);
    g_descriptions.push_back(path);
}

void gallery::SaveBox(const std::function<void()>& raise, const std::string& state,
                      const std::string& answer) {
    // This must return while the box is still open, because the wait for the box starts only
    // afterwards.
    raise();
    if (!driver::WaitUntil([] { return driver::FindAlert() != nullptr; }))
        driver::Fail("no box for " + state);
    driver::WaitForQuiet();
    Save(driver::FindAlert(), state);
    driver::AnswerAlert(answer);
    driver::WaitForQuiet();
}

/// Tells of each text that the scene's windows draw cut or over another view.
bool TextsWhole() {
    for (const std::string& cut : g_cutTexts)
        std::printf("%s\n", cut.c_str());
    return g_cutTexts.empty();
}

int main(int argc, char** argv) {
    // With fewer than three arguments the range is empty instead of starting past the end of argv.
    std::vector<std::string> options(argv + std::min(argc, 3), argv + argc);
    const char* expected = nullptr;
    if (options.size() >= 2 && options[0] == "--expect") {
        // The first option is argv[3], so the folder is argv[4]. The pointer goes into argv and
        // stays valid when the options are erased.
        expected = argv[4];
        options.erase(options.begin(), options.begin() + 2);
    }
    g_checkingTexts = options.size() == 1 && options[0] == "--whole-texts";
    // The count is tested first, since argv[2] may not exist. Whatever --expect has not used up
    // may only be a single --whole-texts, so --expect has to come first.
    if (argc < 3 || !Scenes().contains(argv[2]) || options.size() > (g_checkingTexts ? 1 : 0)) {
        std::fprintf(stderr, "Usage: %s DIR SCENE [--expect FOLDER] [--whole-texts]\nScenes:\n",
                     argv[0]);
        for (const auto& [name, scene] : Scenes())
            std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }
    std::filesystem::create_directories(argv[1]);
    // Added before the scene runs, so that its descriptions can tell the tips of picture buttons;
    // other views give an empty note.
    driver::AddViewNote("tip", [](BView& view) {
        auto* button = dynamic_cast<LibPictureButton*>(&view);
        return std::string(button ? button->Tip() : "");
    });
    g_pathStem = std::string(argv[1]) + "/" + argv[2];
    {
        // Set before the scene, whose descriptions need it. The block ends the private home before
        // anything is compared.
        g_home = HomeOfThisProcess();
        const PrivateHome home(g_home);
        Scenes()[argv[2]]();
    }
    const bool same = !expected || MatchesExpected(argv[2], expected);
    // Worked out before the two results are joined, so that cut texts are listed even when a
    // description differs.
    const bool whole = TextsWhole();
    std::fflush(stdout);
    EndProcess(same && whole ? 0 : 1);
}
