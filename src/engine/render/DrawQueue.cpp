#include "engine/render/DrawQueue.h"

#include "engine/render/DrawList.h"
#include "engine/render/Environment.h"
#include "engine/render/StaticGeometry.h"

namespace Engine {
namespace {

/// How far the shadow of a moving thing is taken to fall, in metres.
constexpr float ShadowLength = 8;
/// Bands of distance double in width from here on, in metres.
constexpr float NearestBand = 4;

/// Roughly from near to far, and within each band of distance by texture and material, since changing those costs
/// about as much as a small mesh.
auto OpaqueOrder(const DrawQueue::Item& item) {
    const auto slot = [](const Tracked* asset) { return asset ? asset->Identity().slot : 0; };
    return std::tuple(std::ilogb(std::max(item.distance, NearestBand)), slot(item.texture), slot(item.material),
                      item.distance);
}

}  // namespace

void DrawQueue::Add(const Solid& solid) {
    if (solid.mesh->IsEmpty()) return;

    Item item{solid};
    item.texture = solid.material->texture;
    item.bounds = Transformed(solid.mesh->bounds, solid.transform);
    item.indexCount = static_cast<std::uint32_t>(solid.mesh->indices.size());
    if (solid.material->blend == Blend::Opaque) AddCaster(item);
    if (Sees(item.bounds)) AddVisible(item, item.bounds.Center());
}

void DrawQueue::AddQuads(const Material& material, std::span<const Vertex> corners, Vec3 anchor) {
    Bounds bounds;
    for (const Vertex& corner : corners) bounds.Include(corner.position);
    if (bounds.IsEmpty() || !Sees(bounds)) return;

    const std::size_t firstIndex = _loose.indices.size();
    auto corner = static_cast<std::uint32_t>(_loose.vertices.size());
    _loose.vertices.insert(_loose.vertices.end(), corners.begin(), corners.end());
    for (; corner + 3 < _loose.vertices.size(); corner += 4) {
        _loose.AddTriangle(corner, corner + 1, corner + 2);
        _loose.AddTriangle(corner, corner + 2, corner + 3);
    }
    AddLoose(material, material.texture, bounds, anchor, firstIndex);
}

void DrawQueue::AddDrawing(const Material& material, const DrawList& drawing, const Mat4& transform) {
    const auto firstVertex = static_cast<std::uint32_t>(_loose.vertices.size());
    const Vec3 normal = -Math::Normalized(Vec3(transform[2]));
    Bounds bounds;
    for (const auto& [position, uv, color] : drawing.Vertices()) {
        const Vec3 placed(transform * Vec4(position, 0, 1));
        _loose.vertices.push_back({placed, normal, uv, color});
        bounds.Include(placed);
    }
    if (bounds.IsEmpty() || !Sees(bounds)) return _loose.vertices.resize(firstVertex);

    for (const DrawList::Batch& batch : drawing.Batches()) {
        const std::size_t firstIndex = _loose.indices.size();
        for (const std::uint32_t index : drawing.Indices().subspan(batch.firstIndex, batch.indexCount)) {
            _loose.indices.push_back(firstVertex + index);
        }
        AddLoose(material, batch.texture, bounds, Vec3(transform[3]), firstIndex);
    }
}

void DrawQueue::Collect(const Stage& stage, const View& view, float shadowDistance) {
    _view = view;
    _frustum = Frustum(view.WorldToClip());
    _sunDirection = stage.lighting.SunDirection();
    _shadowDistance = shadowDistance;
    for (std::vector<Item>* items : {&_opaque, &_blended, &_stillCasters, &_movingCasters}) items->clear();
    _loose.vertices.clear();
    _loose.indices.clear();

    if (stage.merged) stage.merged->Submit(*this);
    for (const Visual* visual : stage.visuals) {
        if (view.layers.Contains(visual->Owner().Layer())) Guarded(visual, [&] { visual->Submit(*this); });
    }
    std::ranges::stable_sort(_opaque, {}, OpaqueOrder);
    std::ranges::stable_sort(_blended, std::greater(), &Item::distance);
}

void DrawQueue::AddCaster(const Item& item) {
    if (item.shadow == Shadow::Still) return _stillCasters.push_back(item);
    if (item.shadow == Shadow::None) return;

    const Vec3 nearest = glm::clamp(_view.position, item.bounds.min, item.bounds.max);
    Bounds shaded = item.bounds;
    shaded.Include({shaded.min + _sunDirection * ShadowLength, shaded.max + _sunDirection * ShadowLength});
    if (Math::Distance(nearest, _view.position) <= _shadowDistance && Sees(shaded)) _movingCasters.push_back(item);
}

void DrawQueue::AddVisible(Item item, Vec3 anchor) {
    const Vec3 offset = anchor - _view.position;
    if (!Math::IsFinite(offset)) return;

    // Opaque things go by their far side, which puts the ground after all that stands on it. Blended ones go by depth
    // along the view, so that the layers of a sign that faces the camera keep their order.
    const bool isOpaque = item.material->blend == Blend::Opaque;
    item.distance =
        isOpaque ? Math::Length(glm::abs(offset) + item.bounds.Size() * 0.5f) : Math::Dot(offset, _view.Forward());
    (isOpaque ? _opaque : _blended).push_back(item);
}

void DrawQueue::AddLoose(const Material& material, const Texture* texture, const Bounds& bounds, Vec3 anchor,
                         std::size_t firstIndex) {
    Item item{{.material = &material}, texture, bounds};
    item.firstIndex = static_cast<std::uint32_t>(firstIndex);
    item.indexCount = static_cast<std::uint32_t>(_loose.indices.size() - firstIndex);
    AddVisible(item, anchor);
}

}  // namespace Engine
