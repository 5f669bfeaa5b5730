/*
 * Photographs a model, template or scene and serves the result as a sprite's pixels. Paint takes
 * the photograph on first use and later only resamples it. Take finds or builds the tree, and
 * Photograph gathers its visuals, picks lighting and camera, and renders. Without an eye, Framing
 * fits the camera to the subject's box, which is measured along the camera's own axes.
 */
#include "engine/render/Picture.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/Files.h"
#include "engine/content/Library.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/model/Model.h"

namespace Engine {
namespace {

/// Pixels for each canvas unit, enough for a large screen.
constexpr float Sharpness = 2;
constexpr float LongestSide = 2048;

/// What would show if a dormant tree came to life.
struct Subject {
    std::vector<Visual*> visuals;
    const Lighting* lighting = nullptr;

    // Checks the flags itself, because a dormant tree has enabled nothing. Children of an object
    // on an excluded layer are still visited. Of several environments the last one met wins. The
    // pointers kept here lead into the tree, which must outlive them.
    void Gather(const Object& object, LayerMask layers) {
        for (Visual* visual : object.FindAll<Visual>()) {
            if (visual->IsEnabled() && layers.Contains(object.Layer())) visuals.push_back(visual);
        }
        const Environment* environment = object.Find<Environment>();
        if (environment && environment->IsEnabled()) lighting = environment;
        for (const Object* child : object.Children()) {
            if (child->IsActive()) Gather(*child, layers);
        }
    }

    /// The box around its models' vertices, along the axes of a camera.
    Bounds SeenFrom(const Quat& camera) const {
        // Only models count towards the box; other visuals are drawn but do not widen the frame.
        Bounds seen;
        for (const Visual* visual : visuals) {
            const auto* renderer = dynamic_cast<const ModelRenderer*>(visual);
            if (!renderer || !renderer->GetModel()) continue;

            const Mat4 toCamera = glm::mat4_cast(Math::Inverse(camera)) * renderer->Owner().WorldMatrix();
            for (const Model::Part& part : renderer->GetModel()->Parts()) {
                for (const Vertex& vertex : part.mesh.vertices) seen.Include(Vec3(toCamera * Vec4(vertex.position, 1)));
            }
        }
        // With no vertices to measure, a box two units wide keeps the framing from collapsing.
        return seen.IsEmpty() ? Bounds{Vec3(-1), Vec3(1)} : seen;
    }
};

/// A bright, nearly white light from over the camera's left shoulder.
Lighting Studio(const Quat& camera, const Bounds& seen) {
    // Bearings are where the sun stands, so 180 past the camera's yaw is right behind it and 35
    // more is to its left. A yaw of -90 gives 125.
    return {.sunHeight = 42,
            .sunBearing = Math::EulerAngles(camera).y + 215,
            .sunColor = Color::Hex(0xFFF1DC),
            .sunStrength = 1.5f,
            .ambientSky = Color::Hex(0xC3D2EE),
            .ambientGround = Color::Hex(0x8E94A6),
            .shadowCenter = camera * seen.Center(),
            .shadowRadius = Math::Length(seen.Size()) * 2};
}

}  // namespace

REGISTER_TYPE(Picture);

void Picture::Describe(Type<Picture>& type) {
    type.Base<Sprite>()
        .Field("model", &Picture::_model)
        .Field("template", &Picture::_template)
        .Field("scene", &Picture::_scene)
        .Field("rotation", &Picture::_rotation)
        .Field("eye", &Picture::_eye)
        .Field("fieldOfView", &Picture::_fieldOfView)
        .Field("margin", &Picture::_margin)
        .Field("layers", &Picture::_layers)
        .Field("lighting", &Picture::_lighting)
        .Field("silhouette", &Picture::_silhouette);
}

void Picture::OnEnable() {
    // Each source that is set counts as one, so both none and two are refused.
    if ((_model != nullptr) + (_template != nullptr) + !_scene.empty() != 1) {
        throw ContentError("a picture needs one of \"model\", \"template\" and \"scene\"");
    }
    if (const std::string path = fmt::format("scenes/{}.json", _scene); !_scene.empty() && !Content::Exists(path)) {
        throw ContentError("there is no " + path);
    }
    // Framing and ViewFromEye divide by the size.
    if (Size().x < 1 || Size().y < 1) throw ContentError("a picture needs a size");
}

Image Picture::Paint(int width, int height) {
    if (_photograph.IsEmpty()) _photograph = Take();
    // Never enlarges: a request beyond the photograph's own size gets that size.
    return _photograph.Resized(std::min(width, _photograph.Width()), std::min(height, _photograph.Height()));
}

Image Picture::Take() const {
    if (_template) return Photograph(*_template);
    if (!_model) return Photograph(*Library::Get().BuildScene(_scene));

    Object stand;
    stand.Add<ModelRenderer>().SetModel(_model);
    return Photograph(stand);
}

Image Picture::Photograph(const Object& tree) const {
    Subject subject;
    subject.Gather(tree, _layers);
    const Bounds seen = _eye ? Bounds() : subject.SeenFrom(_rotation);
    const Lighting fallback = _eye ? Lighting() : Studio(_rotation, seen);
    // The picture's own lighting comes first, then the subject's environment. The fallback is the
    // default sky with an eye and the studio without.
    const Lighting& lighting = _lighting ? *_lighting : subject.lighting ? *subject.lighting : fallback;

    // A picture of 300 by 200 is taken at 600 by 400 pixels.
    const glm::ivec2 size(glm::min(Size() * Sharpness, LongestSide));
    const View view = _eye ? ViewFromEye() : Framing(seen);
    Image image = Renderer::Photograph({subject.visuals, lighting}, view, size.x, size.y);
    if (!_silhouette) return image;

    // White keeps the silhouette's colour as it is, and the alphas multiply: 0.5 over a pixel of
    // 0.5 gives 0.25.
    for (Pixel& pixel : image.Pixels()) pixel = Pixel::From(*_silhouette * Colors::White.WithAlpha(pixel.ToColor().a));
    return image;
}

View Picture::Framing(const Bounds& seen) const {
    const Vec2 unitsPerPixel = Vec2(seen.Size()) / Size();
    // The tighter side sets the scale for both. A box 4 by 2 in a square picture with a margin of
    // 0.04 gets a half width of 2 / 0.92, so it fills 92% of the width. The tiny minimum keeps the
    // frame from having no size.
    const Vec2 half = Size() * std::max({unitsPerPixel.x, unitsPerPixel.y, 1e-6f}) / 2.0f / (1 - 2 * _margin);
    // The box reaches at most a quarter of this distance to either side of its centre, well within
    // the depth range. A diagonal of 3 puts the camera 6 back, with the box between 4.5 and 7.5 of
    // 12.
    const float distance = Math::Length(seen.Size()) * 2;
    // The centre is in camera axes, so the rotation takes the position back to the world.
    return {.position = _rotation * (seen.Center() + Axis::Back * distance),
            .rotation = _rotation,
            .projection = glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, 0.0f, distance * 2),
            .clear = ClearMode::Color,
            .background = Colors::Clear,
            .fog = false};
}

View Picture::ViewFromEye() const {
    // At 0 or 180 degrees the projection would break down.
    const float radians = Math::Clamp(_fieldOfView, 1, 179) * Math::DegToRad;
    return {*_eye, _rotation, glm::perspectiveLH_NO(radians, Size().x / Size().y, 0.3f, 600.0f)};
}

}  // namespace Engine
