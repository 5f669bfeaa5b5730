/*
 * Builds camera-facing bands from a row of points, one quad for each pair of neighbours. Line
 * brings its fixed points into world space and Trail records its owner's positions over time; both
 * hand them to SubmitThrough, tail first.
 */
#include "engine/render/effects/Ribbon.h"

#include "engine/render/DrawQueue.h"

namespace Engine {

void Ribbon::Describe(Type<Ribbon>& type) {
    type.Base<Visual>()
        .Field("material", &Ribbon::_material)
        .Field("width", &Ribbon::_width)
        .Field("tailColor", &Ribbon::_tailColor)
        .Field("headColor", &Ribbon::_headColor);
}

void Ribbon::SubmitThrough(std::span<const Vec3> points, DrawQueue& queue) const {
    if (points.size() < 2 || !_material) return;

    const std::size_t last = points.size() - 1;
    const auto edge = [&](std::size_t index, float side) {
        const float along = static_cast<float>(index) / static_cast<float>(last);
        // The direction comes from both neighbours, so adjoining quads share their edge without a
        // gap. At either end the point itself stands in for the missing neighbour.
        const Vec3 ahead = points[std::min(index + 1, last)] - points[std::max<std::size_t>(index, 1) - 1];
        const Vec3 across = Math::Normalized(Math::Cross(points[index] - queue.Viewpoint().position, ahead));
        // Sides of 0.5 and -0.5 put the edges a full width apart and give the texture's 0 and 1
        // across.
        return Vertex{.position = points[index] + across * side * Math::Lerp(_width.x, _width.y, along),
                      .uv = {along, 0.5f - side},
                      .color = Pixel::From(Math::Lerp(_tailColor, _headColor, along) * Tint())};
    };

    std::vector<Vertex> corners;
    corners.reserve(last * 4);
    for (std::size_t index = 0; index < last; ++index) {
        corners.insert(corners.end(),
                       {edge(index, 0.5f), edge(index + 1, 0.5f), edge(index + 1, -0.5f), edge(index, -0.5f)});
    }
    queue.AddQuads(*_material, corners, points[last / 2]);
}

REGISTER_TYPE(Line);

void Line::Describe(Type<Line>& type) {
    type.Base<Ribbon>().Field("points", &Line::_points);
}

void Line::Submit(DrawQueue& queue) const {
    std::vector<Vec3> points = _points;
    for (Vec3& point : points) point = Owner().PointToWorld(point);
    SubmitThrough(points, queue);
}

REGISTER_TYPE(Trail);

void Trail::Describe(Type<Trail>& type) {
    type.Base<Ribbon>().Field("time", &Trail::_time);
}

void Trail::Clear() {
    _points.assign(1, Owner().Position());
    _passed.assign(1, Time::Now());
}

void Trail::PrepareToDraw() {
    // The last point is the head and moves with the object. It is left behind as a fixed point
    // once the clock has moved on; after Clear a second one is needed to make a band.
    if (_passed.back() < Time::Now() || _points.size() == 1) {
        _points.emplace_back();
        _passed.push_back(Time::Now());
    }
    _points.back() = Owner().Position();

    const double oldest = Time::Now() - _time;
    while (_points.size() > 2 && _passed[1] <= oldest) {
        _points.erase(_points.begin());
        _passed.erase(_passed.begin());
    }
    // Slides the tail along its segment, so that it shrinks smoothly. With 0.2 seconds shown at
    // time 10, points passed at 9.75 and 9.85 give 0.5, and the tail moves halfway.
    if (_passed[0] < oldest && oldest < _passed[1]) {
        const auto gone = static_cast<float>((oldest - _passed[0]) / (_passed[1] - _passed[0]));
        _points[0] = Math::Lerp(_points[0], _points[1], gone);
        _passed[0] = oldest;
    }
}

void Trail::OnEnable() {
    Ribbon::OnEnable();
    // PrepareToDraw reads the last recorded time, so there must be one before it runs.
    Clear();
}

}  // namespace Engine
