#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// A way from its object to another place that cannot be walked, such as over a low wall or off a ledge. Both ends lie
/// on the floor, and it must be in the scene when the navigation mesh is baked.
class NavLink : public Component {
public:
    static void Describe(Type<NavLink>& type);

    Object* End() const { return _end; }
    bool IsTwoWay() const { return _isTwoWay; }

private:
    Ref<Object> _end;
    bool _isTwoWay = true;
};

}  // namespace Engine
