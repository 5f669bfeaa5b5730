#pragma once

#include "engine/canvas/UIRect.h"
#include "engine/canvas/pointer/PointerHandlers.h"
#include "engine/input/Input.h"

enum class AxisOptions { Both, Horizontal, Vertical };
enum class JoystickType { Fixed, Floating, Dynamic };

/// An on-screen stick, which feeds the axes "Horizontal" and "Vertical" while it is enabled. They get the finger's
/// offset in radii of the ring, before the dead zone and the clamp that the handle and the read-outs keep to.
class Joystick : public Engine::UIElement, public Engine::IPressHandler, public Engine::IDragHandler {
public:
    static void Describe(Engine::Type<Joystick>& type);

    float Horizontal() const { return _snapX ? SnapFloat(_input.x, ::AxisOptions::Horizontal) : _input.x; }
    float Vertical() const { return _snapY ? SnapFloat(_input.y, ::AxisOptions::Vertical) : _input.y; }
    Engine::Vec2 Direction() const { return {Horizontal(), Vertical()}; }

    float HandleRange() const { return _handleRange; }
    void SetHandleRange(float range) { _handleRange = std::abs(range); }
    float DeadZone() const { return _deadZone; }
    void SetDeadZone(float size) { _deadZone = std::abs(size); }
    ::AxisOptions AxisOptions() const { return _axisOptions; }
    void SetAxisOptions(::AxisOptions value) { _axisOptions = value; }
    bool SnapX() const { return _snapX; }
    void SetSnapX(bool value) { _snapX = value; }
    bool SnapY() const { return _snapY; }
    void SetSnapY(bool value) { _snapY = value; }

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }

protected:
    void OnFirstFrame() override;

    /// All kinds but `Fixed` show their ring only under a finger, and that of `Dynamic` follows it.
    virtual JoystickType Kind() const { return JoystickType::Fixed; }
    virtual void HandleInput(float magnitude, Engine::Vec2 normalised, Engine::Vec2 radius);
    Engine::UIRect& Background() const { return *_background; }

private:
    void OnEnable() override { CreateVirtualAxes(); }
    void OnDisable() override;
    void CreateVirtualAxes();
    void DestoryVirtualAxes();

    void Release();
    void FormatInput();
    float SnapFloat(float value, ::AxisOptions snapAxis) const;

    float _handleRange = 1;  ///< Radii.
    float _deadZone = 0;     ///< Radii.
    ::AxisOptions _axisOptions = ::AxisOptions::Both;
    bool _snapX = false, _snapY = false;
    Engine::Ref<Engine::UIRect> _background, _handle;

    std::optional<Engine::Input::VirtualAxis> _horizontalVirtualAxis, _verticalVirtualAxis;
    std::optional<int> _finger;  ///< The first to come down steers; others are ignored.
    Engine::Vec2 _input{0};
};

class FixedJoystick : public Joystick {};

class FloatingJoystick : public Joystick {
private:
    JoystickType Kind() const override { return JoystickType::Floating; }
};

class DynamicJoystick : public Joystick {
public:
    static void Describe(Engine::Type<DynamicJoystick>& type);

    float MoveThreshold() const { return std::abs(_moveThreshold); }
    void SetMoveThreshold(float threshold) { _moveThreshold = threshold; }

private:
    JoystickType Kind() const override { return JoystickType::Dynamic; }
    void HandleInput(float magnitude, Engine::Vec2 normalised, Engine::Vec2 radius) override;

    float _moveThreshold = 1;  ///< The radii beyond which the ring follows.
};

/// Can be switched between the three kinds.
class VariableJoystick : public DynamicJoystick {
public:
    static void Describe(Engine::Type<VariableJoystick>& type);

    void SetMode(JoystickType type);

private:
    void OnCreate() override;
    JoystickType Kind() const override { return _joystickType; }

    JoystickType _joystickType = JoystickType::Fixed;
    Engine::Vec2 _fixedPosition{0};
};
