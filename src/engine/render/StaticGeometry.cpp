/*
 * Sorts the parts of static models into groups that share a grid cell, layer, shadow setting and
 * material, and merges each group into one mesh. Enrolling and leaving only discard a group's
 * chunk; Update builds the missing ones, so it has to run before Submit for changes to show.
 */
#include "engine/render/StaticGeometry.h"

#include "engine/core/Global.h"
#include "engine/render/model/Model.h"

namespace Engine {
namespace {

/// In metres. Smaller cells are culled more closely, but take more calls to draw.
constexpr float SmallestCell = 8;

/// Large things go into a coarser grid, so that they do not keep their small neighbours in sight.
glm::ivec3 CellOf(const Bounds& bounds) {
    const float extent = std::max({bounds.Size().x, bounds.Size().z, SmallestCell});
    // An extent of 20 m is 2.5 times the smallest cell, so coarseness is 2 and cells are 32 m
    // wide. A centre at x 40, z -5 then falls into cell (1, -1, 2). Height plays no part.
    const int coarseness = Math::CeilToInt(std::log2(extent / SmallestCell));
    const Vec3 cell = bounds.Center() / std::ldexp(SmallestCell, coarseness);
    return {Math::FloorToInt(cell.x), Math::FloorToInt(cell.z), coarseness};
}

}  // namespace

StaticGeometry& StaticGeometry::Get() {
    return Global<StaticGeometry>();
}

void StaticGeometry::Enrol(ModelRenderer& renderer) {
    // One that left since the last picture may be coming back.
    DropLeavers();

    const Mat4 transform = renderer.Owner().WorldMatrix();
    const std::vector<Model::Part>& parts = renderer.GetModel()->Parts();
    for (std::size_t part = 0; part < parts.size(); ++part) {
        const Kind kind{CellOf(Transformed(parts[part].mesh.bounds, transform)), renderer.Owner().Layer(),
                        renderer.CastsShadow(), &renderer.MaterialOf(part)};
        auto group = std::ranges::find(_groups, kind, &Group::kind);
        if (group == _groups.end()) group = _groups.insert(group, {kind});
        group->members.push_back({&renderer, part});
        group->chunk.reset();
    }
}

void StaticGeometry::Update() {
    DropLeavers();
    for (Group& group : _groups) {
        if (!group.chunk) Build(group);
    }
}

void StaticGeometry::Submit(DrawQueue& queue) const {
    for (const auto& [kind, members, chunk] : _groups) {
        // Skips groups that still wait for Update, and those whose material is gone.
        if (!chunk || !kind.material || !queue.Viewpoint().layers.Contains(kind.layer)) continue;

        queue.Add({.owner = chunk.get(),
                   .mesh = &chunk->mesh,
                   .material = kind.material,
                   .shadow = kind.castsShadow ? Shadow::Still : Shadow::None});
    }
}

void StaticGeometry::DropLeavers() {
    // The flag spares a search through all members when nobody has left.
    if (!std::exchange(_hasLeavers, false)) return;

    // A renderer that was destroyed counts as having left, so Build can follow the remaining
    // references.
    const auto hasLeft = [](const Member& member) { return !member.renderer || !member.renderer->IsMerged(); };
    for (Group& group : _groups) {
        if (std::erase_if(group.members, hasLeft) > 0) group.chunk.reset();
    }
    std::erase_if(_groups, [](const Group& group) { return group.members.empty(); });
}

void StaticGeometry::Build(Group& group) {
    group.chunk = std::make_unique<Chunk>();
    for (const auto& [renderer, part] : group.members) {
        const Mesh& mesh = renderer->GetModel()->Parts()[part].mesh;
        // Position and tint are handed over at this moment. A later change to either does not
        // reach the mesh until the chunk is discarded and built again.
        group.chunk->mesh.Append(mesh, renderer->Owner().WorldMatrix(), renderer->Tint());
    }
}

}  // namespace Engine
