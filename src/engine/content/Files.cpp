/*
 * Finds and reads content files, on disk below the added roots or in memory, and merges folders
 * into JSON tables. ReadText looks in memory first and then asks Locate, and the JSON functions
 * build on it. The roots, in-memory files, cached tables and the stack of files being expanded are
 * one shared State, so adding a root or file affects all later reads.
 */
#include "engine/content/Files.h"

#include <charconv>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/content/Content.h"
#include "engine/core/Global.h"

namespace Engine::Content {
namespace {

namespace fs = std::filesystem;

struct State {
    std::vector<fs::path> roots;
    std::map<std::string, std::string, std::less<>> inMemory;
    std::map<std::string, Json, std::less<>> tables;
    std::vector<std::string> expanding;
};

std::optional<fs::path> Locate(std::string_view path) {
    // Keeps lookups below the roots: absolute paths and those containing ".." count as not found.
    if (path.starts_with('/') || path.find("..") != std::string_view::npos) return std::nullopt;

    std::error_code ignored;
    for (const fs::path& root : Global<State>().roots) {
        if (fs::is_regular_file(root / path, ignored)) return root / path;
    }
    return std::nullopt;
}

}  // namespace

void AddRoot(const fs::path& folder) {
    State& files = Global<State>();
    // Goes to the front because Locate takes the first match, and this makes a later root win.
    files.roots.insert(files.roots.begin(), folder);
    // The new root may hide files that were merged already. References returned by Table end here.
    files.tables.clear();
}

void AddFile(std::string path, std::string text) {
    State& files = Global<State>();
    files.inMemory[std::move(path)] = std::move(text);
    files.tables.clear();
}

bool Exists(std::string_view path) {
    return Global<State>().inMemory.contains(path) || Locate(path);
}

std::optional<std::string> ReadText(std::string_view path) {
    const auto& inMemory = Global<State>().inMemory;
    if (const auto found = inMemory.find(path); found != inMemory.end()) return found->second;

    // A path that was not found becomes an empty one, which fails to open and so gives nothing.
    std::ifstream file(Locate(path).value_or(fs::path()), std::ios::binary);
    if (!file) return std::nullopt;

    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

Json ReadJson(const std::string& path) {
    const std::optional<std::string> text = ReadText(path);
    if (!text) throw ContentError(path + ": no such file");
    try {
        return Json::Parse(*text);
    } catch (const JsonError& failure) {
        // Turns a parse error into a ContentError with the path, the one kind that Verify catches.
        throw ContentError(fmt::format("{}: {}", path, failure.what()));
    }
}

std::vector<std::string> List(std::string_view folder) {
    const State& files = Global<State>();
    std::set<std::string> paths;
    std::error_code ignored;
    for (const fs::path& root : files.roots) {
        // With the error code, a root that lacks this folder gives an empty walk instead of an
        // exception.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, ignored)) {
            if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(root).generic_string());
        }
    }
    for (const auto& [path, text] : files.inMemory) {
        // The slash keeps the folder "text" from taking in "texts/Menu.json".
        if (folder.empty() || path.starts_with(std::string(folder) + '/')) paths.insert(path);
    }
    return {paths.begin(), paths.end()};
}

const Json& Table(std::string_view folder) {
    auto& tables = Global<State>().tables;
    if (const auto found = tables.find(folder); found != tables.end()) return found->second;

    Json::Members merged;
    std::set<std::string> keys;
    for (const std::string& path : List(folder)) {
        const Json document = ReadJson(path);
        const Reader in(document, path);
        for (const Json::Member& entry : in.Entries()) {
            if (!keys.insert(entry.first).second) in[entry.first].Fail("another file has this key already");
            merged.push_back(entry);
        }
    }
    // Stored only after all files have merged, so a failure leaves no partial table to be found
    // later.
    return tables[std::string(folder)] = std::move(merged);
}

// Follows a dotted path one step at a time and puts the value at its end, leaving its neighbours
// alone.
void SetNested(Json& target, std::string_view path, const Reader& value) {
    const std::size_t dot = path.find('.');
    const std::string_view step = path.substr(0, dot);
    const auto assign = [&](Json& slot) {
        if (dot != std::string_view::npos) return SetNested(slot, path.substr(dot + 1), value);
        slot = value.Value();
    };
    // Null takes this way too, so a path can lead through levels that are not there yet.
    if (target.IsObject() || target.IsNull()) return assign(target.Slot(step));

    Json::Array items = target.Items();
    // Starts out of range on purpose: from_chars leaves it unchanged if it reads no number, so an
    // empty step or a number too large fails the check below.
    std::size_t index = items.size();
    if (std::from_chars(step.begin(), step.end(), index).ptr != step.end() || index >= items.size()) {
        value.Fail(fmt::format("there is no \"{}\" to set", step));
    }
    assign(items[index]);
    // The items were copied out, so the changed list has to be put back.
    target = std::move(items);
}

// The path is pushed last, since a constructor that throws runs no destructor to pop it again.
Expansion::Expansion(const std::string& path, const Reader& referrer) {
    std::vector<std::string>& expanding = Global<State>().expanding;
    if (!Exists(path)) referrer.Fail("there is no " + path);
    if (std::ranges::count(expanding, path) > 0) referrer.Fail(path + " builds on itself");
    expanding.push_back(path);
}

Expansion::~Expansion() {
    // Removes the right path only if guards end in reverse order, as local variables do.
    Global<State>().expanding.pop_back();
}

}  // namespace Engine::Content
