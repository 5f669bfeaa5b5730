/*
 * Finds sheets by name, and the sprites in them by name or index. `Entries` builds a sheet's list
 * at its first use: the authored sprites, then the PNG files of the installed folder, if one is
 * given, known at first only by their paths. `Find` and `At` pass an entry to `SpriteOf`, which
 * decodes such a file when it is first asked for. Later changes to the folder do not alter the
 * list.
 */
#include "engine/canvas/SpriteSheet.h"

#include <fstream>
#include <set>

#include "engine/canvas/text/Utf8.h"
#include "engine/content/Content.h"
#include "engine/core/Global.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* Folder = "sheets";

/// Text from outside can name a sheet, so names are matched against a list and never become paths.
struct Catalogue {
    Catalogue() {
        for (const std::string& file : Content::List(Folder)) {
            // The name keeps its spelling for `Content::Find`, while the key is folded: "ui/Cards"
            // is stored under "ui/cards".
            const std::string name = fs::path(file).lexically_relative(Folder).replace_extension().generic_string();
            byFoldedName[Utf8::FoldCase(name)] = name;
        }
    }

    std::map<std::string, std::string> byFoldedName;
};

}  // namespace

REGISTER_TYPE(SpriteSheet);

void SpriteSheet::Describe(Type<SpriteSheet>& type) {
    type.StoredIn(Folder).Field("sprites", &SpriteSheet::_sprites).Field("installed", &SpriteSheet::_installed);
}

SpriteSheet* SpriteSheet::Named(std::string_view name) {
    const auto& names = Global<Catalogue>().byFoldedName;
    const auto found = names.find(Utf8::FoldCase(name));
    return found == names.end() ? nullptr : Content::Find<SpriteSheet>(found->second);
}

Sprite* SpriteSheet::Find(std::string_view name) {
    std::vector<Entry>& entries = Entries();
    // Searches from the back, so an installed picture is found before an authored sprite of the
    // same name.
    const auto found = std::ranges::find(entries.rbegin(), entries.rend(), Utf8::FoldCase(name), &Entry::name);
    return found == entries.rend() ? nullptr : SpriteOf(*found);
}

Sprite* SpriteSheet::At(int index) {
    return index >= 0 && index < std::ssize(Entries()) ? SpriteOf(Entries()[index]) : nullptr;
}

std::vector<std::string> SpriteSheet::Names() {
    std::vector<std::string> names;
    for (const Entry& entry : Entries()) names.push_back(entry.name);
    return names;
}

std::vector<SpriteSheet::Entry>& SpriteSheet::Entries() {
    if (!_entries) {
        _entries.emplace();
        // A null sprite still takes a place, under an empty name, so that the indices of those
        // after it hold.
        for (Sprite* sprite : _sprites)
            _entries->push_back({sprite ? Utf8::FoldCase(sprite->AssetName()) : "", sprite});
        if (!_installed.empty()) ListInstalled();
    }
    return *_entries;
}

void SpriteSheet::ListInstalled() {
    std::error_code failure;
    // A directory is read in no set order; the sorted set makes the indices follow the file names.
    std::set<fs::path> files;
    // A folder that cannot be opened yields no entries and sets `failure`, so the sheet goes on
    // with its authored sprites.
    for (const fs::directory_entry& entry : fs::directory_iterator(_installed, failure)) {
        if (entry.path().extension() == ".png") files.insert(entry.path());
    }
    if (failure) Log::Warning("{}: {} cannot be read: {}", LogName(), _installed, failure.message());

    for (const fs::path& file : files) _entries->push_back({Utf8::FoldCase(file.stem().string()), nullptr, file});
}

Sprite* SpriteSheet::SpriteOf(Entry& entry) {
    if (entry.file.empty()) return entry.sprite;

    // The path is cleared before decoding, so a file that fails is not tried again and its entry
    // stays null.
    std::ifstream file(std::exchange(entry.file, {}), std::ios::binary);
    if (std::optional<Image> image = Image::Decode(std::string(std::istreambuf_iterator<char>(file), {}))) {
        // `_decoded` owns the sprite, and the entry only refers to it.
        entry.sprite = _decoded.emplace_back(std::make_unique<Sprite>(std::move(*image))).get();
    }
    return entry.sprite;
}

}  // namespace Engine
