#pragma once

#include <bitset>

#include "engine/render/Environment.h"
#include "engine/render/gl/CardCopies.h"

namespace Engine::Gl {

/// The depth of the world as the sun sees it. Still things are drawn once into a second map; each picture only mends
/// from that the tiles which moving things touched, and draws them anew.
class ShadowMap {
public:
    ShadowMap(CardCopies& copies, int size);

    void Update(const DrawQueue& queue, const Lighting& lighting);

    int Resolution() const { return _size; }
    GLuint Depths() const { return _current.texture; }
    /// To coordinates in the map, with the depth as z, all from 0 to 1.
    Mat4 WorldToMap() const;
    /// In metres.
    float TexelSize() const { return _texelSize; }

private:
    static constexpr int TilesAcross = 32;

    struct Layer {
        explicit Layer(int size);

        TextureName texture;
        FramebufferName framebuffer;
    };

    bool IsStillLayerStale(std::span<const DrawQueue::Item> casters, const Mat4& worldToClip) const;
    void DrawStillLayer(std::span<const DrawQueue::Item> casters);
    void DrawCasters(std::span<const DrawQueue::Item> casters, const Layer& layer);
    void MarkTouched(const Bounds& box);
    void MendTouchedTiles();

    CardCopies& _copies;
    int _size;
    Program _program;
    Layer _still, _current;
    Mat4 _worldToClip{0};
    float _texelSize = 0;
    std::vector<Handle> _stillOwners;
    std::array<std::bitset<TilesAcross>, TilesAcross> _touched;
};

}  // namespace Engine::Gl
