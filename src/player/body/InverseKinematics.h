#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Layers.h"

namespace Trivex {

/// Plants an animated body's feet on the ground below them, lowering the hips where the ground falls away, and turns
/// its upper body and head to a point.
class InverseKinematics : public Engine::Component {
public:
    static void Describe(Engine::Type<InverseKinematics>& type);

    // Where the foot rays start.
    Engine::Object* GetLeftFootPivot() const { return leftFootPivot; }
    void SetLeftFootPivot(Engine::Object* value) { leftFootPivot = value; }
    Engine::Object* GetRightFootPivot() const { return rightFootPivot; }
    void SetRightFootPivot(Engine::Object* value) { rightFootPivot = value; }
    float GetFootOffsetY() const { return footOffsetY; }
    void SetFootOffsetY(float value) { footOffsetY = value; }
    float GetUpperBodyIKWeight() const { return upperBodyIKWeight; }
    void SetUpperBodyIKWeight(float value) { upperBodyIKWeight = value; }
    float GetBodyIKWeight() const { return bodyIKWeight; }
    void SetBodyIKWeight(float value) { bodyIKWeight = value; }
    float GetHeadIKWeight() const { return headIKWeight; }
    void SetHeadIKWeight(float value) { headIKWeight = value; }
    float GetEyesIKWeight() const { return eyesIKWeight; }
    void SetEyesIKWeight(float value) { eyesIKWeight = value; }
    float GetClampWeight() const { return clampWeight; }
    void SetClampWeight(float value) { clampWeight = value; }
    bool GetActive() const { return active; }
    void SetActive(bool value) { active = value; }
    bool GetFootIKActive() const { return footIKActive; }
    void SetFootIKActive(bool value) { footIKActive = value; }
    bool GetHeadIKActive() const { return headIKActive; }
    void SetHeadIKActive(bool value) { headIKActive = value; }
    /// A point of the world.
    Engine::Vec3 GetLookAtDirection() const { return lookAtDirection; }
    void SetLookAtDirection(Engine::Vec3 value) { lookAtDirection = value; }
    float GetLeftFootWeight() const { return leftFootWeight; }
    void SetLeftFootWeight(float value) { leftFootWeight = value; }
    float GetRightFootWeight() const { return rightFootWeight; }
    void SetRightFootWeight(float value) { rightFootWeight = value; }
    Engine::Object* GetLeftFoot() const { return leftFoot; }
    void SetLeftFoot(Engine::Object* value) { leftFoot = value; }
    Engine::Object* GetRightFoot() const { return rightFoot; }
    void SetRightFoot(Engine::Object* value) { rightFoot = value; }
    Engine::LayerMask GetIgnoreLayer() const { return ignoreLayer; }
    void SetIgnoreLayer(Engine::LayerMask value) { ignoreLayer = value; }
    Engine::Animator* GetAnimator() const { return animator; }
    void SetAnimator(Engine::Animator* value) { animator = value; }

protected:
    void OnCreate() override;
    void OnAnimatorIK() override;

    virtual void FootIK();
    virtual void UpperBodyIK();

private:
    /// Sets the foot's goal on the ground below its pivot, and returns where that is.
    std::optional<Engine::Vec3> PlantFoot(Engine::Object* pivot, Engine::Object* foot, Engine::HumanBone bone,
                                          float weight);

    Engine::Ref<Engine::Object> leftFootPivot, rightFootPivot;
    float footOffsetY = 0;  ///< Metres between the ground and the foot's goal.
    float upperBodyIKWeight = 0, bodyIKWeight = 0, headIKWeight = 0, eyesIKWeight = 0, clampWeight = 0.5f;
    bool active = true, footIKActive = true, headIKActive = true;
    Engine::Vec3 lookAtDirection{0};
    float leftFootWeight = 0, rightFootWeight = 0;
    Engine::Ref<Engine::Object> leftFoot, rightFoot;
    Engine::LayerMask ignoreLayer;
    Engine::Ref<Engine::Animator> animator;

    /// When set, the point to look at is kept 10 m along its view, such as the first-person camera's.
    Engine::Ref<Engine::Object> lookAlong;
    float footReach = 1.5f;  ///< Metres below a pivot that a foot ray reaches.
};

}  // namespace Trivex
