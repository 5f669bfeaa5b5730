#pragma once

#include "engine/canvas/Sprite.h"

namespace Engine {

/// Sprites that are chosen by name or number, from a file below sheets/. Names are compared without regard to case.
class SpriteSheet : public Asset {
public:
    static void Describe(Type<SpriteSheet>& type);

    /// The sheet at this path below sheets/, or null.
    static SpriteSheet* Named(std::string_view name);

    // Null when there is none. Of two with one name, the later is found.
    Sprite* Find(std::string_view name);
    Sprite* At(int index);

    /// In lower case, by index.
    std::vector<std::string> Names();

private:
    struct Entry {
        std::string name;
        Ref<Sprite> sprite;
        std::string file;  ///< Of an installed picture that has not been asked for yet.
    };

    std::vector<Entry>& Entries();
    void ListInstalled();
    Sprite* SpriteOf(Entry& entry);

    std::vector<Ref<Sprite>> _sprites;  ///< Each goes by the last step of its path.
    std::string _installed;             ///< A system folder whose PNG files follow them, in the order of their names.

    std::optional<std::vector<Entry>> _entries;
    std::vector<std::unique_ptr<Sprite>> _decoded;
};

}  // namespace Engine
