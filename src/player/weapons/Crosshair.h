/*
 * Declares the state and the controls of a weapon's crosshair. The aim assist reports its target
 * through SetTracked and SetGoalInRange, and GoalInRange answers from the time stored there. Plain
 * setters write a member that the next overlay pass, sequence step or enable reads, while the
 * Start and Stop pairs also run the sequences. The described fields keep the setup, whereas the
 * handles, the tracked flag and the target time are runtime state.
 */
#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Texture;
}

namespace Trivex {

// This declaration is enough to store and compare states. Code that names a value, such as Idle,
// needs the full definition.
enum class WeaponActionState;

/// The crosshair of one weapon. While the weapon is in hand it tells the scene's `CanvasCrosshair` what to show.
class Crosshair : public Engine::Component {
public:
    // Static leaves the spread where it was set. Dynamic lets the weapon's state drive it.
    enum class Mode { Static, Dynamic };
    // Handed to the view unchanged; nothing in this class depends on which value it is.
    enum class Preset { Default, Shotgun, Triangle, Dot, None };
    // Right adds to the angle and Left subtracts from it.
    enum class RotationSide { Left, Right };

    /// The spread that a dynamic crosshair takes while its weapon is in some state.
    struct AnimationState {
        static void Describe(Engine::Type<AnimationState>& type);

        WeaponActionState state{};
        // The target for the crosshair's own spread, in the same units.
        float spread = 0;
        float smooth = 0;  ///< How much of the way each frame covers, from 0 to 1.
    };

    static void Describe(Engine::Type<Crosshair>& type);

    /// Whether the aim assist has had a target for long enough to open fire.
    bool GoalInRange() const;
    // May be called at every check: only a change from false to true starts the time, and false
    // clears it.
    void SetGoalInRange(bool inRange);
    /// A tracked crosshair takes its other colour.
    bool IsTracked() const { return _tracked; }
    void SetTracked(bool tracked) { _tracked = tracked; }
    // Only sets the alpha, which OnOverlay then fades. A hit during the fade starts it again from
    // 1.
    void PlayHitEffect() { _hitEffectColor.a = 1; }

    Preset GetPreset() const { return _preset; }
    // Unlike the plain setters below, this tells the view at once when the value changes.
    void SetPreset(Preset preset);

    void StartDynamicMode();
    // Gives no new value to the spread, unlike StopRotationAnimation, which resets the angle.
    void StopDynamicMode();
    void StartRotationAnimation();
    // The angle is in degrees and is taken over only if a rotation was running.
    void StopRotationAnimation(float resetAngle);

    // These setters only store; they start and stop nothing.
    const std::vector<AnimationState>& GetAnimationStates() const { return _animationStates; }
    // A running FollowWeaponState searches the new rows from its next frame on, but a new spread
    // for the state already applied waits until another listed state has come between.
    void SetAnimationStates(std::vector<AnimationState> value) { _animationStates = std::move(value); }
    Mode GetMode() const { return _mode; }
    // Storing Static makes a running FollowWeaponState end at its next frame. Storing Dynamic has
    // no effect until the next enable, or until StartDynamicMode is called.
    void SetMode(Mode value) { _mode = value; }
    float GetSpread() const { return _spread; }
    // A spread change under way takes its next step from this value and still heads for its own
    // target.
    void SetSpread(float value) { _spread = value; }
    float GetAngle() const { return _angle; }
    // A running rotation carries on from this angle.
    void SetAngle(float value) { _angle = value; }
    RotationSide GetRotationSide() const { return _rotationSide; }
    void SetRotationSide(RotationSide value) { _rotationSide = value; }
    float GetRotationSpeed() const { return _rotationSpeed; }
    void SetRotationSpeed(float value) { _rotationSpeed = value; }
    bool GetRotationAnimation() const { return _rotationAnimation; }
    // OnEnable reads this, so a stored true starts the rotation when the component is next
    // enabled.
    void SetRotationAnimation(bool value) { _rotationAnimation = value; }
    Engine::Color GetCrosshairColor() const { return _crosshairColor; }
    void SetCrosshairColor(Engine::Color value) { _crosshairColor = value; }
    Engine::Color GetCrosshairTrackedColor() const { return _crosshairTrackedColor; }
    void SetCrosshairTrackedColor(Engine::Color value) { _crosshairTrackedColor = value; }
    Engine::Color GetHitEffectColor() const { return _hitEffectColor; }
    // The alpha replaces the current state of the fade, and it is the only part of this colour
    // that OnOverlay passes on.
    void SetHitEffectColor(Engine::Color value) { _hitEffectColor = value; }
    float GetHitEffectHideSpeed() const { return _hitEffectHideSpeed; }
    // Multiplied by the frame time to give the fade's factor, so a higher value fades faster.
    void SetHitEffectHideSpeed(float value) { _hitEffectHideSpeed = value; }

    // Style data that the view does not read, since it has graphics of its own.
    bool CanShow() const { return _canShow; }
    void SetCanShow(bool value) { _canShow = value; }
    Engine::Ref<Engine::Texture> GetVerticalTexture() const { return _verticalTexture; }
    void SetVerticalTexture(Engine::Ref<Engine::Texture> value) { _verticalTexture = value; }
    Engine::Ref<Engine::Texture> GetHorizontalTexture() const { return _horizontalTexture; }
    void SetHorizontalTexture(Engine::Ref<Engine::Texture> value) { _horizontalTexture = value; }
    Engine::Ref<Engine::Texture> GetDotTexture() const { return _dotTexture; }
    void SetDotTexture(Engine::Ref<Engine::Texture> value) { _dotTexture = value; }
    Engine::Ref<Engine::Texture> GetHitEffectTexture() const { return _hitEffectTexture; }
    void SetHitEffectTexture(Engine::Ref<Engine::Texture> value) { _hitEffectTexture = value; }
    float GetHeight() const { return _height; }
    void SetHeight(float value) { _height = value; }
    float GetWidth() const { return _width; }
    void SetWidth(float value) { _width = value; }
    float GetHitEffectHeight() const { return _hitEffectHeight; }
    void SetHitEffectHeight(float value) { _hitEffectHeight = value; }
    float GetHitEffectWidth() const { return _hitEffectWidth; }
    void SetHitEffectWidth(float value) { _hitEffectWidth = value; }
    float GetHitEffectSpread() const { return _hitEffectSpread; }
    void SetHitEffectSpread(float value) { _hitEffectSpread = value; }
    float GetHitEffectSpace() const { return _hitEffectSpace; }
    void SetHitEffectSpace(float value) { _hitEffectSpace = value; }
    float GetHitEffecntAngle() const { return _hitEffecntAngle; }
    void SetHitEffecntAngle(float value) { _hitEffecntAngle = value; }
    bool ShowCrosshair() const { return _showCrosshair; }
    void ShowCrosshair(bool value) { _showCrosshair = value; }
    bool HideWhileSight() const { return _hideWhileSight; }
    void HideWhileSight(bool value) { _hideWhileSight = value; }
    bool HitEffectIsActive() const { return _hitEffectIsActive; }
    void HitEffectIsActive(bool value) { _hitEffectIsActive = value; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnOverlay() override;

    // Does nothing when the scene has no view; OnEnable sends the preset again.
    void ShowPreset() const;
    Engine::Sequence FollowWeaponState();
    // Runs until the spread is within a small tolerance of the target, or until FollowWeaponState
    // replaces it.
    Engine::Sequence ChangeSpread(float target, float smooth);
    // Has no end of its own, so it must be stopped through its handle or by disabling the
    // component.
    Engine::Sequence Rotate();

    Mode _mode = Mode::Static;
    // Searched from the front, so of two rows for one state the second is never used.
    std::vector<AnimationState> _animationStates;
    Preset _preset = Preset::Default;
    // OnOverlay chooses between the two on each pass, by the tracked flag.
    Engine::Color _crosshairColor = Engine::Colors::White, _crosshairTrackedColor = Engine::Colors::Red;
    float _spread = 60;  ///< Its size, in canvas units.
    float _angle = 0;    ///< Degrees.
    RotationSide _rotationSide = RotationSide::Right;
    float _rotationSpeed = 25;  ///< Degrees a second.
    bool _rotationAnimation = false;
    Engine::Color _hitEffectColor = Engine::Colors::White;  ///< Its alpha is the hit marker's.
    float _hitEffectHideSpeed = 7.5f;

    Engine::Ref<Engine::Texture> _verticalTexture, _horizontalTexture, _dotTexture, _hitEffectTexture;
    float _height = 10, _width = 3;
    float _hitEffectHeight = 10, _hitEffectWidth = 3, _hitEffectSpread = 15, _hitEffectSpace = 50;
    float _hitEffecntAngle = 45, _hitEffectRecoveSpeed = 5;
    bool _showCrosshair = true, _hideWhileSight = true, _hitEffectIsActive = true, _canShow = true;

    // These belong to FollowWeaponState, ChangeSpread and Rotate, in that order. The first and
    // last also guard against starting a sequence twice.
    Engine::SequenceHandle _dynamicSpread, _spreadChange, _rotation;
    bool _tracked = false;
    // Empty while no target is in range, so having a value is itself the in-range flag.
    std::optional<double> _timeWhenGoalInRange;  ///< Real time.
};

}  // namespace Trivex
