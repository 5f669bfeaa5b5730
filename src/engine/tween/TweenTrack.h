#pragma once

#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

namespace Engine {

/// One property that a `Tweener` takes from one value to another: `{"on": "Panel", "scale": [0.9, 1]}`.
class TweenTrack {
public:
    struct Property;

    /// Shows the value for a share of the time. The object and ease stand in for those that the track leaves out.
    void Show(Object& defaultObject, float time, Ease defaultEase);

private:
    friend struct Codec<TweenTrack>;

    const Property* _property = nullptr;
    std::optional<Ref<Object>> _object;
    std::optional<Ease> _ease;
    Vec4 _from, _to;
    Vec4 _shown;  ///< Offsets are applied as changes from this, so the object keeps its own place.
};

template <>
struct Codec<TweenTrack> {
    static void Read(const Reader& in, TweenTrack& track);
    static Json Write(const TweenTrack& track);
    static void Redirect(TweenTrack& track, const CopyMap& copies);
};

}  // namespace Engine
