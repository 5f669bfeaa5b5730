#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/Asset.h"

/// The content files, by name. Each is loaded once, at first use. A faulty one throws `ContentError`.
namespace Engine::Content {

/// Adds a folder to look in; a later one hides files of the same name in earlier ones.
void AddRoot(const std::filesystem::path& folder);
/// Adds a file that exists only in memory, such as "templates/Crate.json".
void AddFile(std::string path, std::string text);

/// The template of this name below templates/: a dormant tree to give to `Instantiate`.
Object& Template(std::string_view name);
/// Null when there is no such file.
Object* FindTemplate(std::string_view name);

Asset* FindAsset(std::string_view name, const TypeInfo& type);

/// The asset of this name below its type's folder, or null when there is no such file or it is of another type.
template <class T>
T* Find(std::string_view name) {
    return dynamic_cast<T*>(FindAsset(name, TypeOf<T>()));
}

template <class T>
T& Load(std::string_view name) {
    T* asset = Find<T>(name);
    if (!asset) throw ContentError(fmt::format("{}/{}: no such {}", TypeOf<T>().folder, name, TypeOf<T>().name));
    return *asset;
}

/// The JSON objects of all files in a folder, merged into one. A key may stand in only one of them.
const Json& Table(std::string_view folder);

/// The paths of all files in and below a folder, sorted: "scenes/Menu.json".
std::vector<std::string> List(std::string_view folder);
/// A file's text, or nothing when there is no such file.
std::optional<std::string> ReadText(std::string_view path);

/// Lets go of what loading has worked out from the files and kept for the loads to come. It is worked out anew when
/// needed; what has been loaded stays.
void ForgetWorkings();

/// Loads every file and returns what is wrong with them.
std::vector<std::string> Verify();

}  // namespace Engine::Content
