#pragma once

#include "engine/render/ModelRenderer.h"

namespace Engine {

/// The scene's static models, merged into a few large meshes whose shadows are drawn only once. Nothing is merged
/// before the first picture.
class StaticGeometry {
public:
    static StaticGeometry& Get();

    /// Draws a renderer in its stead for as long as it says that it is merged.
    void Enrol(ModelRenderer& renderer);
    void NoteLeaver() { _hasLeavers = true; }

    /// Merges anew what has gained or lost members.
    void Update();
    void Submit(DrawQueue& queue) const;

private:
    /// What the parts that are merged into one mesh have in common.
    struct Kind {
        glm::ivec3 cell;  ///< Two coordinates, and the size of the grid.
        int layer;
        bool castsShadow;
        Ref<const Material> material;

        bool operator==(const Kind&) const = default;
    };

    struct Member {
        Ref<ModelRenderer> renderer;
        std::size_t part;
    };

    struct Chunk : Tracked {
        Mesh mesh;
    };

    struct Group {
        Kind kind;
        std::vector<Member> members;
        std::unique_ptr<Chunk> chunk;  ///< None while it needs building.
    };

    void DropLeavers();
    static void Build(Group& group);

    std::vector<Group> _groups;
    bool _hasLeavers = false;
};

}  // namespace Engine
