#pragma once

#include "engine/core/Global.h"
#include "engine/core/Mailbox.h"

namespace Platform {

/// How well the local provider of a service behaves. Tests make it fail or stay slow.
template <class Interface>
struct Conditions {
    static Conditions& Get() { return Engine::Global<Conditions>(); }

    /// Runs an answer in a later frame, after the delay.
    void Answer(std::function<void()> answer) const { Engine::Mailbox::Post(std::move(answer), delay); }

    bool failing = false;
    double delay = 0;  ///< Real seconds.
};

}  // namespace Platform
