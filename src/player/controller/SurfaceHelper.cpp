/*
 * Finds what a collider is made of at a point. On a terrain, the world position becomes a cell of
 * the weight grid, and the layer that weighs most there gives the texture; other colliders answer
 * with their physic material.
 */
#include "player/controller/SurfaceHelper.h"

#include "engine/render/Texture.h"

using namespace Engine;

namespace Trivex {
namespace {

Ref<Terrain> ActiveTerrain() {
    return Terrain::Active();
}

}  // namespace

TerrainTextureDetector::TerrainTextureDetector() : TerrainTextureDetector(ActiveTerrain()->Data()) {}

Texture* TerrainTextureDetector::GetActiveTexture(Vec3 worldPosition) const {
    const auto& layers = _terrainData->layers;
    // Needs its own check for no layers, because the index is 0 in that case too.
    return layers.empty() ? nullptr : layers[GetActiveTextureId(worldPosition)].texture.Get();
}

int TerrainTextureDetector::GetActiveTextureId(Vec3 worldPosition) const {
    const auto& layers = _terrainData->layers;
    if (layers.empty()) return 0;

    const Vec3 cell = ConvertToSplatMapCoordinate(worldPosition);
    // A point on the far edge converts to the column count itself, one past the last, so the clamp
    // also matters for points on the terrain.
    const int column = Math::Clamp(Math::ToInt(cell.x), 0, _terrainData->WeightColumns() - 1);
    const int row = Math::Clamp(Math::ToInt(cell.z), 0, _terrainData->WeightRows() - 1);
    const auto weight = [&](const TerrainData::Layer& layer) { return layer.weights.at(row).at(column); };
    // max_element keeps the first of equals, so weights of 0.5 and 0.5 give layer 0.
    return static_cast<int>(std::ranges::max_element(layers, {}, weight) - layers.begin());
}

Vec3 TerrainTextureDetector::ConvertToSplatMapCoordinate(Vec3 worldPosition) {
    const Terrain& terrain = *ActiveTerrain();
    const TerrainData& data = terrain.Data();
    const Vec3 offset = worldPosition - terrain.Owner().Position();
    // For example, 30 m into a terrain 100 m wide with 50 columns gives 15.
    return {offset.x / data.size.x * static_cast<float>(data.WeightColumns()), 0,
            offset.z / data.size.z * static_cast<float>(data.WeightRows())};
}

const Asset* SurfaceHelper::GetSurfaceAuto(const Collider* collider, Vec3 contactPos) {
    // The terrain is asked for first, so its texture wins over any physic material on the same
    // collider.
    if (collider && collider->Find<Terrain>()) return GetSurfaceTexture(collider, contactPos);
    return GetSurfaceMaterial(collider, contactPos);
}

PhysicMaterial* SurfaceHelper::GetSurfaceMaterial(const Collider* collider, Vec3 /*contactPos*/) {
    return collider ? collider->Material() : nullptr;
}

Texture* SurfaceHelper::GetSurfaceTexture(const Collider* collider, Vec3 contactPos) {
    const Terrain* terrain = collider ? collider->Find<Terrain>() : nullptr;
    return terrain ? TerrainTextureDetector(terrain->Data()).GetActiveTexture(contactPos) : nullptr;
}

}  // namespace Trivex
