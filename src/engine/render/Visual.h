#pragma once

#include <span>

#include "engine/scene/Component.h"

namespace Engine {

class DrawQueue;

/// A component that cameras can see while it is enabled. Its drawing methods run only when a picture is really made, so
/// they must leave the game alone.
class Visual : public Component {
public:
    static void Describe(Type<Visual>& type);

    /// The enabled visuals of the scene.
    static std::span<Visual* const> All();

    const Color& Tint() const { return _tint; }
    void SetTint(const Color& tint) { SetColor("_Color", tint); }

    // The material values that it has to itself: "_Color" is the tint, "_BlinkColor" is added to a model's surface, and
    // "_Fill" is how much of a sprite shows, from the left. Any other name throws.
    Color GetColor(std::string_view name) const { return this->*ColorNamed(name); }
    void SetColor(std::string_view name, const Color& color);
    float GetFloat(std::string_view name) const { return this->*FloatNamed(name); }
    void SetFloat(std::string_view name, float value) { this->*FloatNamed(name) = value; }

    /// Once for each picture of the screen, before any visual is submitted.
    virtual void PrepareToDraw() {}
    /// Once for each camera that sees its layer. It may be part of a template.
    virtual void Submit(DrawQueue& queue) const = 0;

protected:
    const Color& Blink() const { return _blink; }
    float Fill() const { return _fill; }

    // An override of these calls them.
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnColorChanged() {}

private:
    static Color Visual::*ColorNamed(std::string_view name);
    static float Visual::*FloatNamed(std::string_view name);

    Color _tint;
    Color _blink = Colors::Black;
    float _fill = 1;
    std::optional<std::size_t> _slot;  ///< Its place among the enabled visuals.
};

}  // namespace Engine
