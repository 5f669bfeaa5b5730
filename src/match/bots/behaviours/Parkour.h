#pragma once

#include "match/bots/brain/CustomAIBehaviour.h"

namespace Ostrel {

/// Says with which clip bots cross the navigation link on its object.
class TacticalNavLink : public Engine::Component {
public:
    enum class AnimType { Leap = 1, Vault, Jump };

    static void Describe(Engine::Type<TacticalNavLink>& type);

    AnimType GetAnimationType() const { return _animtype; }
    std::string animString() const { return Engine::EnumName(_animtype); }

    Engine::Vec3 position;  ///< Of the link's start.
    Engine::Ref<Engine::Object> destTransform;

private:
    void OnCreate() override;

    AnimType _animtype = AnimType::Leap;
};

/// Crosses the link that the bot has come to; the clip carries the body over.
class Parkour : public CustomAIBehaviour {
public:
    void Initiate() override;
    void EachFrame() override;
    void OnEndBehaviour() override;

private:
    bool _origRotateToAimGun = false;
    bool _started = false;
};

}  // namespace Ostrel
