#pragma once

#include "engine/scene/Component.h"

/// Brings out a random few of the pickups that a mission level has laid out, which wait inactive.
class PickupLevelManager : public Engine::Component {
public:
    static void Describe(Engine::Type<PickupLevelManager>& type);

    /// Activates `count` of the list, each at most once, and takes them out of it.
    static void ActivateSome(std::vector<Engine::Ref<Engine::Object>>& pickups, int count);

private:
    void OnFirstFrame() override;

    std::vector<Engine::Ref<Engine::Object>> _coins, _ammos, _healths;
    int _coinCount = 1, _ammoCount = 1, _healthCount = 1;
};
