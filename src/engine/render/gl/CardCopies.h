#pragma once

#include <map>

#include "engine/render/DrawQueue.h"
#include "engine/render/gl/Objects.h"

namespace Engine::Gl {

/// The graphics card's copies of textures and meshes: made at first use, and freed after their originals.
class CardCopies {
public:
    /// Binds a texture, brought up to date. One with no pixels is clear.
    void Bind(const Texture& texture);
    /// Where cameras draw for a target texture.
    Surface& SurfaceOf(const Texture& target, bool antiAliased);

    /// Takes the loose triangles of the queue whose items are drawn next.
    void SetLoose(const Mesh& loose);
    void Draw(const DrawQueue::Item& item);

    void FreeOrphans();

private:
    struct StoredTexture {
        TextureName name;
        int revision = -1;
        std::optional<Surface> surface;
    };

    struct StoredMesh : Geometry {
        StoredMesh();
        void Fill(const Mesh& mesh, GLenum usage);
    };

    /// An original's address alone may be used again after its death.
    struct Key {
        Handle owner;
        const void* address;

        bool operator<(const Key& other) const;
    };

    std::map<Key, StoredTexture> _textures;
    std::map<Key, StoredMesh> _meshes;
    StoredMesh _loose;
};

/// Has an item's back faces dropped, unless its material shows both sides.
void SetFacing(const DrawQueue::Item& item, bool topRowFirst);

}  // namespace Engine::Gl
