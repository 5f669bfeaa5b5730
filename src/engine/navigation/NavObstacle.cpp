/*
 * Enters the obstacle in the crowd while it is enabled; each Add in OnEnable is matched by
 * OnDisable's Remove.
 */
#include "engine/navigation/NavObstacle.h"

#include "engine/navigation/detail/Crowd.h"

namespace Engine {

REGISTER_TYPE(NavObstacle);

void NavObstacle::Describe(Type<NavObstacle>& type) {
    type.Field("radius", &NavObstacle::radius);
}

void NavObstacle::OnEnable() {
    Navigation::Crowd::Get().Add(*this);
}

void NavObstacle::OnDisable() {
    Navigation::Crowd::Get().Remove(*this);
}

}  // namespace Engine
