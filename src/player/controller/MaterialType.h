#pragma once

#include "engine/scene/Component.h"

namespace Trivex {

enum class MaterialTypeEnum { Plaster, Metall, Folliage, Rock, Wood, Brick, Concrete, Dirt, Glass, Water };

/// Marks what a surface is made of. A match takes its sounds and marks from the physic material instead.
class MaterialType : public Engine::Component {
public:
    static void Describe(Engine::Type<MaterialType>& type);

    MaterialTypeEnum TypeOfMaterial = MaterialTypeEnum::Plaster;
};

}  // namespace Trivex
