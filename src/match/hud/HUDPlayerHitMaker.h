#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

namespace Engine {
class Tweener;
class UIImage;
}  // namespace Engine

/// One mark of a hit, pointing from the middle of the screen at whoever fired it.
struct HUDPlayerHitMakerItem {
    Engine::Ref<Engine::Object> player, Bullet, HitMakerObject;
    double LastTouchTime = 0;  ///< Real seconds since the start.
    Engine::Ref<Engine::UIImage> Marker;
};

/// Shows the local player where a hit came from, and flashes the screen red. Each mark fades and goes by itself.
class HUDPlayerHitMaker : public Engine::Component {
public:
    static void Describe(Engine::Type<HUDPlayerHitMaker>& type);

    /// Does nothing when the scene has no such HUD.
    static void CreateHitMarkerObject(Engine::Object* player, Engine::Object* attacker, bool killed);
    static HUDPlayerHitMaker* Instance() { return _instance.Get(); }

    /// Nothing without both of them. A fatal hit has its own mark.
    void CreateHitMarker(Engine::Object* player, Engine::Object* attacker, bool killed);
    /// Turns the mark so that its top points at the attacker.
    static void Effect(const HUDPlayerHitMakerItem& item);
    /// The mark's turn about the screen's axis, in degrees: 0 for an attacker ahead, -90 for one on the right.
    static float MarkerAngle(float playerYaw, Engine::Vec3 offsetToAttacker);
    void TestFlash();

private:
    void OnCreate() override;
    void OnDestroy() override;
    /// A death ends the marks of the life it ended: the camera no longer looks the way that they point.
    void ClearMarks();

    static inline Engine::Ref<HUDPlayerHitMaker> _instance;

    Engine::Ref<Engine::Object> _prefab, _prefabKilled, _parent;
    float _duration = 0;
    Engine::Curve _alphaCurve;
    Engine::Ref<Engine::Tweener> _bloodFlash;
    float _targetAlpha = 0;
    float _currentTime = 0;
};
