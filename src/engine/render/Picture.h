#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/render/Environment.h"

namespace Engine {

class Model;
struct View;

/// A sprite that is a photograph of a model, a template or a scene, so that it never goes out of date. It is taken
/// once, when first shown, and nothing in the subject comes to life for it.
class Picture : public Sprite {
public:
    static void Describe(Type<Picture>& type);

private:
    void OnEnable() override;
    Image Paint(int width, int height) override;
    void OnForgotten() override { _photograph = {}; }

    Image Take() const;
    Image Photograph(const Object& tree) const;
    /// Shows a box along the camera's axes as large as fits, without perspective.
    View Framing(const Bounds& seen) const;
    View ViewFromEye() const;

    Ref<Model> _model;
    Ref<Object> _template;
    std::string _scene;

    Quat _rotation = Math::Euler(0, -90, 0);  ///< Of the camera. This shows what faces +z pointing right.
    std::optional<Vec3> _eye;  ///< Where the camera stands, under the sky, instead of framing the subject.
    float _fieldOfView = 50;   ///< From the eye, in degrees.
    float _margin = 0.04f;     ///< Around a framed subject, as a share of the picture.
    LayerMask _layers = LayerMask::All();
    std::optional<Lighting> _lighting;  ///< Instead of the subject's own, or of a studio's.
    std::optional<Color> _silhouette;   ///< Fills the subject's outline.

    Image _photograph;
};

}  // namespace Engine
