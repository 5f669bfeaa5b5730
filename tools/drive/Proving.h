#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Sequence.h"

/// For proving grounds: a marksman whose every shot lands on one body part of a bot as a hit record, the road on which
/// the part flinches or the body falls, and a damage number rises. It fires its damages one by one, `interval` apart.
class HitRecordMarksman : public Engine::Component {
public:
    static void Describe(Engine::Type<HitRecordMarksman>& type);

private:
    void OnFirstFrame() override;
    /// Counts what the target's body went through, after its own late step.
    void OnLateFrame() override;
    Engine::Sequence Fire();
    /// How the target's body is held: "animated", "flinching", "down", "blending", "getting up", or "none".
    std::string BodyState() const;

    Engine::Ref<Engine::Object> _target;  ///< A body part with a hit box.
    std::vector<int> _damages;
    float _delay = 6, _interval = 4;  ///< Seconds.
    float _multiply = 1, _force = 0;
    int _shots = 0, _flinches = 0, _falls = 0, _getUps = 0;
    std::string _lastState = "animated";
    std::vector<std::string> _getUpStates;  ///< The animator's state as each get-up began.
};

/// For proving grounds: on every overlay pass, shows each world marker whose target is out of sight at the edge of
/// the screen, in its direction.
class OffScreenPointer : public Engine::Component {
public:
    static void Describe(Engine::Type<OffScreenPointer>&) {}

private:
    void OnOverlay() override;
};
