#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class Texture;

/// Rows of numbers over a terrain: the rows follow each other along Z, and each runs along X.
using TerrainGrid = std::vector<std::vector<float>>;

/// The heights of a piece of ground, and how much of each texture lies where.
class TerrainData : public Asset {
public:
    static void Describe(Type<TerrainData>& type);

    struct Layer {
        static void Describe(Type<Layer>& type);

        Ref<Texture> texture;
        TerrainGrid weights;  ///< One for each cell; all layers have the same cells.
    };

    int WeightColumns() const;
    int WeightRows() const;

    Vec3 size{100, 10, 100};
    TerrainGrid heights{{0, 0}, {0, 0}};  ///< At the corners of an even grid; 1 is the full height.
    std::vector<Layer> layers;

private:
    void OnEnable() override;
};

/// Ground from a height map, with its object at the corner of least X and Z. It cannot belong to a moving body.
class Terrain : public Collider {
public:
    static void Describe(Type<Terrain>& type);

    /// The scene's first terrain, or null.
    static Terrain* Active() { return Scene::Find<Terrain>(); }

    TerrainData& Data() const { return *_data; }
    /// One for each layer. A point beyond the edge has the weights of the nearest cell.
    std::vector<float> WeightsAt(Vec3 point) const;

private:
    std::unique_ptr<Physics::Shape> MakeShape(Vec3 scale) const override;

    Ref<TerrainData> _data;
};

}  // namespace Engine
