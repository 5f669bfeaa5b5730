#pragma once

#include "engine/render/Material.h"
#include "engine/render/Visual.h"

namespace Engine {

/// A band through points that turns its face to the camera. Its texture runs along it, from the tail on the left.
class Ribbon : public Visual {
public:
    static void Describe(Type<Ribbon>& type);

protected:
    /// The points run from the tail to the head.
    void SubmitThrough(std::span<const Vec3> points, DrawQueue& queue) const;

private:
    Ref<Material> _material;
    Vec2 _width{0.05f};  ///< Metres at the tail and at the head.
    Color _tailColor, _headColor;
};

/// A ribbon through points in its object's space.
class Line : public Ribbon {
public:
    static void Describe(Type<Line>& type);

    void SetPoints(std::vector<Vec3> points) { _points = std::move(points); }

    void Submit(DrawQueue& queue) const override;

private:
    std::vector<Vec3> _points;
};

/// A ribbon along the way that its object has lately come. Disabling it hides and clears it.
class Trail : public Ribbon {
public:
    static void Describe(Type<Trail>& type);

    /// Starts anew from where the object is now.
    void Clear();

    void PrepareToDraw() override;
    void Submit(DrawQueue& queue) const override { SubmitThrough(_points, queue); }

private:
    void OnEnable() override;

    float _time = 0.2f;  ///< Seconds of the way that show.
    std::vector<Vec3> _points;
    std::vector<double> _passed;  ///< When it was at each point.
};

}  // namespace Engine
