#include "Gallery.h"

#include "support/PrivateHome.h"

#include <cstdio>
#include <map>

namespace {

std::string g_pathStem;

std::map<std::string, void (*)()>& Scenes() {
    static std::map<std::string, void (*)()> scenes;
    return scenes;
}

} // namespace

bool gallery::Register(const char* name, void (*scene)()) {
    return Scenes().emplace(name, scene).second;
}

std::string gallery::PicturePath(const std::string& state) {
    return g_pathStem + (state.empty() ? "" : "-" + state) + ".png";
}

void gallery::Save(BWindow* window, const std::string& state) {
    driver::SavePng(window, PicturePath(state));
    std::puts(PicturePath(state).c_str());
}

int main(int argc, char** argv) {
    if (argc != 3 || !Scenes().contains(argv[2])) {
        std::fprintf(stderr, "Usage: %s DIR SCENE\nScenes:\n", argv[0]);
        for (const auto& [name, scene] : Scenes())
            std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }
    g_pathStem = std::string(argv[1]) + "/" + argv[2];
    {
        const PrivateHome home;
        Scenes()[argv[2]]();
    }
    EndProcess(0);
}
