#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Trivex {

/// One ray of the view cone.
struct ViewCast {
    static const ViewCast Empty;

    bool GetHit() const { return hit; }
    void SetHit(bool value) { hit = value; }
    Engine::Vec3 GetPoint() const { return point; }
    void SetPoint(Engine::Vec3 value) { point = value; }
    float GetDst() const { return dst; }
    void SetDst(float value) { dst = value; }
    float GetAngle() const { return angle; }
    void SetAngle(float value) { angle = value; }

    bool operator==(const ViewCast&) const = default;

    bool hit = false;
    Engine::Vec3 point{0};
    float dst = 0;
    float angle = 0;  ///< Degrees of yaw in the world.
};

/// Looks five times a second for living targets in a cone ahead that nothing on the obstacle layers hides.
class AIFieldOfView : public Engine::Component {
public:
    static void Describe(Engine::Type<AIFieldOfView>& type);

    int GetVisibleTargetsCount() const { return static_cast<int>(visibleTargets.size()); }
    /// Null beyond the list.
    Engine::Object* GetVisibleTarget(int index) const;
    const std::vector<Engine::Ref<Engine::Object>>& GetVisibleTargets() const { return visibleTargets; }
    void SetVisibleTargetsRange(std::vector<Engine::Ref<Engine::Object>> targets) {
        visibleTargets = std::move(targets);
    }
    void SetVisibleTarget(int index, Engine::Object* target);

    float GetViewRadius() const { return viewRadius; }
    void SetViewRadius(float value) { viewRadius = value; }
    float GetViewAngle() const { return viewAngle; }
    void SetViewAngle(float value) { viewAngle = value; }
    Engine::LayerMask GetTargetMask() const { return targetMask; }
    void SetTargetMask(Engine::LayerMask value) { targetMask = value; }
    Engine::LayerMask GetObstacleMask() const { return obstacleMask; }
    void SetObstacleMask(Engine::LayerMask value) { obstacleMask = value; }

    /// The direction of a yaw in degrees, counted from the bot's own unless it is global.
    Engine::Vec3 DirectionFromAngle(float angle, bool isGlobal) const;
    ViewCast CastView(float globalAngle) const;
    void FindVisibleTargets();

private:
    void OnFirstFrame() override { Start(FindTargetsWithDelay()); }
    Engine::Sequence FindTargetsWithDelay();

    float viewRadius = 15;  ///< Metres.
    float viewAngle = 120;  ///< Degrees across the whole cone.
    Engine::LayerMask targetMask, obstacleMask;
    std::vector<Engine::Ref<Engine::Object>> visibleTargets;
};

}  // namespace Trivex
