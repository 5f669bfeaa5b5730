#pragma once

#include "engine/physics/Terrain.h"

namespace Trivex {

/// Tells which of a terrain's textures dominates at a point.
class TerrainTextureDetector {
public:
    /// Reads the scene's active terrain, and throws if there is none.
    TerrainTextureDetector();
    explicit TerrainTextureDetector(const Engine::TerrainData& terrainData) : _terrainData(&terrainData) {}

    /// Null for a terrain without layers.
    Engine::Texture* GetActiveTexture(Engine::Vec3 worldPosition) const;
    /// The first of the heaviest layers. A point beyond the edge counts as the nearest cell.
    int GetActiveTextureId(Engine::Vec3 worldPosition) const;
    /// The column in x and the row in z of the active terrain's weights.
    static Engine::Vec3 ConvertToSplatMapCoordinate(Engine::Vec3 worldPosition);

private:
    Engine::Ref<const Engine::TerrainData> _terrainData;
};

/// What a collider is made of at a point. Each gives null for no collider, and where there is no such thing.
namespace SurfaceHelper {

/// A terrain's texture, or else the collider's physic material.
const Engine::Asset* GetSurfaceAuto(const Engine::Collider* collider, Engine::Vec3 contactPos);
Engine::PhysicMaterial* GetSurfaceMaterial(const Engine::Collider* collider, Engine::Vec3 contactPos);
Engine::Texture* GetSurfaceTexture(const Engine::Collider* collider, Engine::Vec3 contactPos);

}  // namespace SurfaceHelper
}  // namespace Trivex
