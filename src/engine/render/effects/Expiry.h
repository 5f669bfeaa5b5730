#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Gives its object back to the pool some time after it was enabled. One that the pool did not spawn is deactivated.
class Expiry : public Component {
public:
    static void Describe(Type<Expiry>& type);

    float SecondsLeft() const { return static_cast<float>(_due - Time::Now()); }

private:
    void OnEnable() override;
    void OnDisable() override { StopAllSequences(); }
    Sequence Await();

    float _seconds = 2;
    bool _destroy = false;  ///< Whether the object is destroyed instead.
    double _due = std::numeric_limits<double>::infinity();
};

}  // namespace Engine
