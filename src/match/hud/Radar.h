#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class UIRect;
}
namespace Trivex {
class PickableItem;
}

namespace QMFramework {

class RadarableObject;

/// A round picture on which icons show where things lie around the player: ahead at the top, to the right at the
/// right, and what is out of range on the rim.
class Radar : public Engine::Component {
public:
    static void Describe(Engine::Type<Radar>& type);

    static Radar* Instance() { return _instance; }
    static void AddRadarableObject(RadarableObject* object);
    static void RemoveRadarableObject(RadarableObject* object);

    /// Where an icon goes for something `offset` away from a player who faces `yaw` degrees. `span` is how far the
    /// icon may go from the centre.
    static Engine::Vec2 IconPosition(Engine::Vec3 offset, float yaw, float span, float range);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

    float _radarRadius = 50;  ///< Metres at which an icon reaches the rim.
    Engine::Ref<Engine::Object> _player;
    std::vector<Engine::Ref<RadarableObject>> _radarableObjects;
    float _radarImageHalfHeight = 0;

    static inline Engine::Ref<Radar> _instance;
};

/// Puts an icon on the radar for its object, for as long as the object is there to be found.
class RadarableObject : public Engine::Component {
public:
    static void Describe(Engine::Type<RadarableObject>& type);

    void InitializeRadarableObject();
    void DestroyRadarableObject();
    void OnPicked() { DestroyRadarableObject(); }
    void OnAIDeath() { DestroyRadarableObject(); }

    void SetRectLocalPosition(Engine::Vec2 position);
    void SetRectLocalRotation(float degrees);
    float ImageHalfHeight = 0;

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    Engine::Ref<Engine::Object> _radarableImagePrefab;
    Engine::Ref<Engine::Object> _radarableImgObject;
    Engine::Ref<Engine::UIRect> _createdRectTransform;
    Engine::Ref<Trivex::PickableItem> _pickable;
};

}  // namespace QMFramework
