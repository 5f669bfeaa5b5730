#pragma once

#include "engine/render/DrawQueue.h"
#include "engine/render/Visual.h"

namespace Engine {

class Model;

/// Shows a model at its object's pose. Content writes `"model": path` straight on the object.
///
/// A `static` one is merged with its neighbours and costs next to nothing. If it is moved, hidden or changed after all,
/// it leaves the merge, at the price of one slow frame.
class ModelRenderer : public Visual {
public:
    static void Describe(Type<ModelRenderer>& type);

    Model* GetModel() const { return _model; }
    void SetModel(Model* model);
    /// Stand in for the materials of the model's parts, in their order. Parts beyond the list, or with none in it, keep
    /// their own.
    void SetMaterials(std::vector<Ref<Material>> materials);
    const Material& MaterialOf(std::size_t part) const;
    bool CastsShadow() const { return _castsShadow; }
    void SetCastsShadow(bool casts);

    /// Empty without a model.
    Bounds WorldBounds() const;
    bool IsMerged() const { return _isMerged; }

    void PrepareToDraw() override;
    void Submit(DrawQueue& queue) const override;

private:
    void OnDisable() override;
    void OnMoved() override { LeaveMerge(); }
    void OnLayerChanged() override { LeaveMerge(); }
    void OnColorChanged() override { LeaveMerge(); }

    void LeaveMerge();

    Ref<Model> _model;
    std::vector<Ref<Material>> _materials;
    bool _castsShadow = true;
    bool _static = false;

    bool _isMerged = false;
    bool _hasLeftMerge = false;  ///< It does not join again, lest one that keeps changing slow every frame.
};

}  // namespace Engine
