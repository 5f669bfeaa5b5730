/*
 * Draws a model in one of two ways. Submit queues its parts one by one, unless PrepareToDraw has
 * enrolled a static renderer in the shared StaticGeometry. The setters and change hooks call
 * LeaveMerge, which hands drawing back to Submit.
 */
#include "engine/render/ModelRenderer.h"

#include "engine/core/Global.h"
#include "engine/render/StaticGeometry.h"
#include "engine/render/model/Model.h"

namespace Engine {
namespace {

struct Defaults {
    Material material;
};

}  // namespace

REGISTER_TYPE(ModelRenderer);

void ModelRenderer::Describe(Type<ModelRenderer>& type) {
    type.Base<Visual>()
        .Field("model", &ModelRenderer::_model)
        .Field("materials", &ModelRenderer::_materials)
        .Field("castsShadow", &ModelRenderer::_castsShadow)
        .Field("static", &ModelRenderer::_static)
        .Shorthands({"model", "castsShadow", "static"});
}

void ModelRenderer::SetModel(Model* model) {
    _model = model;
    LeaveMerge();
}

void ModelRenderer::SetMaterials(std::vector<Ref<Material>> materials) {
    _materials = std::move(materials);
    LeaveMerge();
}

void ModelRenderer::SetCastsShadow(bool casts) {
    _castsShadow = casts;
    LeaveMerge();
}

Bounds ModelRenderer::WorldBounds() const {
    return _model ? Transformed(_model->LocalBounds(), Owner().WorldMatrix()) : Bounds();
}

// Runs its course once: later calls stop at the flags. A blinking renderer waits until its blink
// is black again.
void ModelRenderer::PrepareToDraw() {
    if (!_static || _isMerged || _hasLeftMerge || !_model || Blink() != Colors::Black) return;

    StaticGeometry::Get().Enrol(*this);
    _isMerged = true;
    WatchMoves();
}

void ModelRenderer::Submit(DrawQueue& queue) const {
    if (!_model || _isMerged) return;

    const Mat4 transform = Owner().WorldMatrix();
    const Shadow shadow = _castsShadow ? Shadow::Moving : Shadow::None;
    const std::vector<Model::Part>& parts = _model->Parts();
    // The queue gets pointers to meshes inside the model, so the owner of the parts goes along to
    // tell whose lifetime they share.
    const Tracked* owner = &_model->PartsOwner();
    for (std::size_t part = 0; part < parts.size(); ++part) {
        queue.Add({owner, &parts[part].mesh, &MaterialOf(part), transform, Tint(), Blink(), shadow});
    }
}

void ModelRenderer::OnDisable() {
    LeaveMerge();
    // Cleared after LeaveMerge, which may just have set it; a renderer enabled again may thus
    // merge once more.
    _hasLeftMerge = false;
    Visual::OnDisable();
}

const Material& ModelRenderer::MaterialOf(std::size_t part) const {
    if (part < _materials.size() && _materials[part]) return *_materials[part];

    const Material* own = _model->Parts().at(part).material;
    return own ? *own : Global<Defaults>().material;
}

void ModelRenderer::LeaveMerge() {
    // Only the first call after a merge gets past here, so several changes in a row report one
    // leaver.
    if (!std::exchange(_isMerged, false)) return;

    _hasLeftMerge = true;
    StaticGeometry::Get().NoteLeaver();
}

}  // namespace Engine
