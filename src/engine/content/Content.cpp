/*
 * Gives access to templates and assets by name, and checks content by loading it. Lookups go on to
 * Library. Verify takes the paths from List, has VerifyFile load each in the way its folder calls
 * for, and collects the messages of the ContentErrors thrown.
 */
#include "engine/content/Content.h"

#include <set>

#include "engine/content/Blueprint.h"
#include "engine/content/Files.h"
#include "engine/content/Library.h"
#include "engine/content/Nearest.h"

namespace Engine::Content {
namespace {

/// The type that the files of a folder have unless they name one.
const TypeInfo* TypeStoredIn(std::string_view folder) {
    if (folder == TypeOf<Asset>().folder) return &TypeOf<Asset>();

    for (const TypeInfo* type : TypeInfo::Registered()) {
        // Derived types can share a folder with their base; the one whose base does not store
        // there is the most general of them.
        if (type->folder == folder && (!type->base || type->base->folder != folder)) return type;
    }
    return nullptr;
}

void VerifyFile(const std::string& path) {
    const auto [folder, file] = SplitAt(path, '/');
    // Only the first folder is split off: "templates/props/Crate.json" gives "templates" and the
    // name "props/Crate".
    const std::string_view name = file.substr(0, file.rfind('.'));
    // A plain text outside the folders has a format that only its reader knows.
    if (path.ends_with(".txt") && path.find('/') == std::string::npos) return;
    // What is abstract is checked through the files that extend it.
    if (path.ends_with(".json") && ReadJson(path)["abstract"].AsBool()) return;

    if (folder == "scenes") {
        Library::Get().BuildScene(name);
    } else if (folder == "templates") {
        Template(name);
    } else if (folder == "texts") {
        // Merges the whole subfolder, which also brings out keys that two of its files share.
        Table(fmt::format("texts/{}", SplitAt(file, '/').first));
    } else if (folder == "palette") {
        // The result is dropped; reading it is what makes a faulty colour throw.
        Reader(Table(folder), path).As<std::map<std::string, Color>>();
    } else if (folder == "settings" || folder == "titledata") {
        Table(folder);
    } else if (const TypeInfo* type = TypeStoredIn(folder); !type || !FindAsset(name, *type)) {
        throw ContentError(path + ": nothing reads this kind of file");
    }
}

}  // namespace

Object& Template(std::string_view name) {
    Object* found = FindTemplate(name);
    if (!found) throw ContentError(fmt::format("templates/{}.json: no such file", name));
    return *found;
}

Object* FindTemplate(std::string_view name) {
    return Library::Get().FindTemplate(name);
}

Asset* FindAsset(std::string_view name, const TypeInfo& type) {
    return Library::Get().FindAsset(name, type);
}

// The merged tables stay; they are cleared when a root or a file is added.
void ForgetWorkings() {
    Blueprint::ForgetExpanded();
}

std::vector<std::string> Verify() {
    // A fault in a shared template can turn up through several files, and the set lists it once.
    std::set<std::string> faults;
    for (const std::string& path : List("")) {
        try {
            VerifyFile(path);
        } catch (const ContentError& fault) {
            faults.insert(fault.what());
        }
    }
    return {faults.begin(), faults.end()};
}

}  // namespace Engine::Content
