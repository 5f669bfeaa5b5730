#pragma once

#include "engine/render/Texture.h"

namespace Engine {

enum class Blend { Opaque, Transparent, Additive };

/// How a surface looks. Its colour, its texture and the mesh's vertex colours are multiplied.
class Material : public Asset {
public:
    static void Describe(Type<Material>& type);

    Color color;
    Ref<Texture> texture;
    Vec2 tile{1};  ///< The metres of surface that one repeat of the texture covers.
    bool lit = true;
    float shine = 0;  ///< How much a lit surface glints in the sun and mirrors the sky, from 0 to 1.
    Blend blend = Blend::Opaque;
    bool doubleSided = false;
    bool fog = true;
    bool alwaysOnTop = false;  ///< Whether a surface that is not opaque shows through walls.
};

}  // namespace Engine
