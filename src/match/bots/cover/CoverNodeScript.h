#pragma once

#include "engine/scene/Component.h"

namespace Ostrel {

/// A place where one bot can hide, and from just beside or above which it can fire. Its object is tagged "Cover".
class CoverNodeScript : public Engine::Component {
public:
    static void Describe(Engine::Type<CoverNodeScript>& type);

    /// Whether a bot here is hidden from a target and can still fire at it.
    bool ValidCoverCheck(Engine::Vec3 targetPosition) const;
    /// Whether a bot here has not been flanked.
    bool CheckForSafety(Engine::Vec3 targetPosition) const;

    Engine::Vec3 GetPosition() const { return _myPosition; }
    Engine::Vec3 GetSightNodePosition() const { return _sightNodePosition; }
    /// Takes both from where its object is now.
    void SetPositions();
    /// Towards the wall that it hides behind.
    Engine::Vec3 FaceDir() const { return -_advancedCoverDirection; }

    bool isOccupied() const { return _occupied; }
    void setOccupied(bool occupied) { _occupied = occupied; }
    Engine::Sequence ActivateNode(float delay);
    void DeActivateNode() { _isActive = false; }

    Engine::Vec3 SightNodeOffSet{0, 1, 0};  ///< Metres forward, up and right to the firing position.
    int coverNodeGroup = 0;

private:
    void OnFirstFrame() override;
    void AutoSetCoverDirection();
    std::optional<Engine::Vec3> FindFaceDir() const;

    Engine::LayerMask _layerMask;
    bool _isActive = true;
    bool _isAdvancedCover = true;
    Engine::Vec3 _advancedCoverDirection = Engine::Axis::Forward;  ///< Its open side, in the world.
    float _angleForAdvancedCover = 100;  ///< Degrees around the open side that count as flanking.
    bool _shouldAutoChooseDirection = true;

    Engine::Vec3 _myPosition, _sightNodePosition;
    bool _occupied = false;
};

}  // namespace Ostrel
