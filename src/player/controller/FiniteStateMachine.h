#pragma once

#include "engine/core/Ref.h"

namespace Trivex {

/// A machine whose states are methods of an `Owner`, and which runs the active one when asked.
template <class Owner>
class FiniteStateMachine {
public:
    struct ActiveState {
        Engine::Ref<Owner> target;
        void (Owner::*method)() = nullptr;

        bool operator==(const ActiveState&) const = default;
    };

    void SetState(ActiveState state) { _activeState = state; }
    const ActiveState& GetActiveState() const { return _activeState; }
    bool StateEquals(const ActiveState& state) const { return _activeState == state; }

    void UpdateState() const {
        if (_activeState.target && _activeState.method) (*_activeState.target.*_activeState.method)();
    }

private:
    ActiveState _activeState;
};

}  // namespace Trivex
