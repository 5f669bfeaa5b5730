/*
 * Works out the folder that holds the game's files and hands out subfolders of it. The home starts
 * as the default and stays in shared state until it is replaced. Paths given out before that still
 * point to the old home.
 */
#include "platform/Home.h"

#include <cstdlib>

#include "engine/core/Global.h"

namespace Platform::Home {
namespace {

namespace fs = std::filesystem;

struct State {
    fs::path folder = Default();
};

fs::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path Subfolder(const char* name) {
    const fs::path folder = Engine::Global<State>().folder / name;
    // Whoever then writes there reports the failure, with the file's name.
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    return folder;
}

}  // namespace

fs::path Default() {
    const fs::path dataHome = FromEnvironment("XDG_DATA_HOME");
    // An unset variable gives an empty path, which is not absolute, so it falls back just as a
    // relative one does.
    return (dataHome.is_absolute() ? dataHome : FromEnvironment("HOME") / ".local/share") / "kestrava";
}

void Set(fs::path folder) {
    Engine::Global<State>().folder = std::move(folder);
}

fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path DataFolder() {
    return Subfolder("data");
}

fs::path ServicesFolder() {
    return Subfolder("services");
}

}  // namespace Platform::Home
