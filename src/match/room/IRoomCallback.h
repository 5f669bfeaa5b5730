#pragma once

#include "match/room/PropertyTable.h"

class Player;

/// Follows the properties of the room and its players, once added with `QMNetwork::AddCallbackTarget`.
class IRoomCallback {
public:
    virtual ~IRoomCallback() = default;

    virtual void OnCustomPropertiesUpdate(const PropertyTable& propertiesThatChanged) = 0;
    virtual void OnPlayerPropertiesUpdate(Player& targetPlayer, const PropertyTable& changedProps) = 0;
};
