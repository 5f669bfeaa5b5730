#pragma once

#include "engine/render/Material.h"
#include "engine/render/Visual.h"

namespace Engine {

/// A flat mark on a surface whose normal is its object's forward axis. It keeps its size under a scaled parent, and
/// fades out before an `Expiry` on its object takes it away.
class Decal : public Visual {
public:
    static void Describe(Type<Decal>& type);

    void Submit(DrawQueue& queue) const override;

private:
    Ref<Material> _material;
    float _size = 0.15f;  ///< Metres across.
    float _fadeTime = 1;  ///< Seconds.
};

}  // namespace Engine
