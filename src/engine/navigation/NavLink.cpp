/*
 * Registers the link component with its far end and direction fields.
 */
#include "engine/navigation/NavLink.h"

namespace Engine {

REGISTER_TYPE(NavLink);

void NavLink::Describe(Type<NavLink>& type) {
    type.Field("end", &NavLink::_end).Field("isTwoWay", &NavLink::_isTwoWay);
}

}  // namespace Engine
