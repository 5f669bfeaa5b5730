/*
 * Reads a track from its description and shows it on an object at a given share of the time. The
 * `Properties` table ties each property's name to the way its two ends are read and the way a
 * value is applied. `Read` picks the entry, and `Show` blends the ends and hands over both the
 * value and its change since the last call.
 */
#include "engine/tween/TweenTrack.h"

#include "engine/canvas/UIGroup.h"
#include "engine/canvas/UIImage.h"

namespace Engine {

struct TweenTrack::Property {
    std::string_view name;
    Vec4 (*read)(const Reader&);
    void (*apply)(Object&, Vec4 value, Vec4 change);
};

namespace {

Vec4 ReadVector(const Reader& in) {
    return {in.As<Vec3>(), 0};
}

Vec4 ReadNumber(const Reader& in) {
    return Vec4(in.As<float>());
}

Vec4 ReadColor(const Reader& in) {
    const auto color = in.As<Color>();
    return {color.r, color.g, color.b, color.a};
}

void ApplyAlpha(Object& object, Vec4 value, Vec4) {
    if (auto* group = object.Find<UIGroup>()) return group->SetAlpha(value.x);
    object.Require<UIGraphic>().SetAlpha(value.x);
}

void ApplyColor(Object& object, Vec4 value, Vec4) {
    object.Require<UIGraphic>().SetColor({value.r, value.g, value.b, value.a});
}

// Only "move" adds the change; the others set the value outright, so of two such tracks on one
// object the last shown wins.
constexpr TweenTrack::Property Properties[] = {
    {"move", ReadVector,
     [](Object& object, Vec4, Vec4 change) { object.SetLocalPosition(object.LocalPosition() + Vec3(change)); }},
    {"scale", ReadVector, [](Object& object, Vec4 value, Vec4) { object.SetLocalScale(value); }},
    {"rotate", ReadVector, [](Object& object, Vec4 value, Vec4) { object.SetLocalEulerAngles(value); }},
    {"alpha", ReadNumber, ApplyAlpha},
    {"color", ReadColor, ApplyColor},
    {"fill", ReadNumber, [](Object& object, Vec4 value, Vec4) { object.Require<UIImage>().SetFillAmount(value.x); }},
};

}  // namespace

void TweenTrack::Show(Object& defaultObject, float time, Ease defaultEase) {
    Object* object = _object.value_or(&defaultObject);
    // An object that was named but is gone is not replaced by the default one.
    if (!object || !_property) return;

    const Vec4 value = glm::mix(_from, _to, Eased(_ease.value_or(defaultEase), time));
    // With "move" from 0 to 10, the values 5 and then 10 each add 5, wherever the object stands.
    _property->apply(*object, value, value - std::exchange(_shown, value));
}

void Codec<TweenTrack>::Read(const Reader& in, TweenTrack& track) {
    // Also sets `_shown` back to zero, the offset from which the first change is counted.
    track = {};
    for (const auto& entry : in.Entries()) {
        const Reader value = in[entry.first];
        const auto property = std::ranges::find(Properties, entry.first, &TweenTrack::Property::name);
        if (entry.first == "on") {
            track._object = value.As<Ref<Object>>();
        } else if (entry.first == "ease") {
            track._ease = value.As<Ease>();
        } else {
            // `Fail` must not return, since the end of the table is no entry to read with.
            if (property == std::end(Properties)) value.Fail("unknown property");
            if (track._property) value.Fail("a track has only one property");
            if (value.ItemCount() != 2) value.Fail("expected [from, to]");
            track._property = property;
            track._from = property->read(value[0]);
            track._to = property->read(value[1]);
        }
    }
    if (!track._property) in.Fail("a track needs a property");
}

// Gives the property's name alone, without values, object or ease.
Json Codec<TweenTrack>::Write(const TweenTrack& track) {
    return track._property ? std::string(track._property->name) : Json();
}

// A track without an object of its own holds no reference, as `Show` is given the default each
// time.
void Codec<TweenTrack>::Redirect(TweenTrack& track, const CopyMap& copies) {
    if (track._object) copies.Redirect(*track._object);
}

}  // namespace Engine
