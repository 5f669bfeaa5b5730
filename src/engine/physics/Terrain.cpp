/*
 * Checks a terrain asset's height and weight grids when it is enabled, and later builds a
 * collision shape from the heights or looks up the weights under a world point. The check in
 * `OnEnable` is what lets the size methods read only the first layer, and lets `WeightsAt` index
 * each layer with the same row and column.
 */
#include "engine/physics/Terrain.h"

#include "engine/physics/detail/TerrainShape.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

bool HasSize(const TerrainGrid& grid, std::size_t rows, std::size_t columns) {
    return grid.size() == rows && std::ranges::all_of(grid, [&](const auto& row) { return row.size() == columns; });
}

}  // namespace

REGISTER_TYPE(TerrainData);

void TerrainData::Describe(Type<TerrainData>& type) {
    type.Field("size", &TerrainData::size)
        .Field("heights", &TerrainData::heights)
        .Field("layers", &TerrainData::layers);
}

void TerrainData::Layer::Describe(Type<Layer>& type) {
    type.Field("texture", &Layer::texture).Field("weights", &Layer::weights);
}

int TerrainData::WeightColumns() const {
    return WeightRows() > 0 ? static_cast<int>(layers[0].weights[0].size()) : 0;
}

int TerrainData::WeightRows() const {
    return layers.empty() ? 0 : static_cast<int>(layers[0].weights.size());
}

void TerrainData::OnEnable() {
    // The two size tests come first, so that `heights[0]` and its length can be relied on in the
    // last one.
    if (heights.size() < 2 || heights[0].size() < 2 || !HasSize(heights, heights.size(), heights[0].size())) {
        throw std::invalid_argument("the heights must be rows of one length, at least two by two");
    }
    for (const Layer& layer : layers) {
        // Zero columns also covers a first layer without rows. An asset with no layers passes.
        if (WeightColumns() == 0 || !HasSize(layer.weights, WeightRows(), WeightColumns())) {
            throw std::invalid_argument("all layers must have weights for the same cells");
        }
    }
}

REGISTER_TYPE(Terrain);

void Terrain::Describe(Type<Terrain>& type) {
    type.Base<Collider>().Field("data", &Terrain::_data);
}

std::vector<float> Terrain::WeightsAt(Vec3 point) const {
    const Vec3 share = Owner().PointToLocal(point) / _data->size;
    // With 4 columns over a width of 100, x = 60 gives 0.6 * 4 = 2.4 and so cell 2; x = 100 gives
    // 4, clamped to 3.
    const auto cell = [](double along, int count) { return Math::Clamp(Math::ToInt(along * count), 0, count - 1); };

    std::vector<float> weights;
    for (const TerrainData::Layer& layer : _data->layers) {
        weights.push_back(layer.weights[cell(share.z, _data->WeightRows())][cell(share.x, _data->WeightColumns())]);
    }
    return weights;
}

std::unique_ptr<Physics::Shape> Terrain::MakeShape(Vec3 scale) const {
    if (!_data) throw std::invalid_argument("it has no data");
    return std::make_unique<Physics::TerrainShape>(_data->heights, _data->size * scale);
}

}  // namespace Engine
