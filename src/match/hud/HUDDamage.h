#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class Label;
class UIGroup;
class UIRect;
}  // namespace Engine

/// The way that a damage number drifts.
enum class HUDDamageGuidance { Up, Down, Left, Right, LeftUp, RightUp, LeftDown, RightDown };

/// The size and colour of damage numbers for a span of damage multipliers, `to` excluded.
struct HUDDamageTextDef {
    static void Describe(Engine::Type<HUDDamageTextDef>& type);

    int from = 0, to = 0;
    Engine::Color color = Engine::Colors::White;
    int Size = 22;
};

/// One floating damage number, pinned to a point of the world.
class HUDDamageText : public Engine::Component {
public:
    static void Describe(Engine::Type<HUDDamageText>& type);

    /// Moves the drift on by one frame of `seconds`, for a target `height` pixels tall on the screen.
    void Drift(float seconds, float floatingSpeed, int height);

    Engine::Ref<Engine::UIGroup> LayoutRoot;
    Engine::Ref<Engine::Label> m_Text;
    Engine::Ref<Engine::UIRect> Rect;
    Engine::Color m_Color;  ///< Its alpha is what is left of the number.
    HUDDamageGuidance movement = HUDDamageGuidance::Up;
    float Xcountervail = 0, Ycountervail = 0;  ///< Pixels of drift so far.
    int m_Size = 22;
    float m_Speed = 0;
    std::string m_text;
    Engine::Ref<Engine::Object> m_Transform;  ///< The target that it belongs to.
    float Yquickness = 0, YquicknessScaleFactor = 0;
    Engine::Vec3 Position;
};

/// Floating damage numbers over what was hit, which drift, fade, and grow with the target on the screen.
class HUDDamage : public Engine::Component {
public:
    static void Describe(Engine::Type<HUDDamage>& type);

    static HUDDamage* Instance() { return _instance.Get(); }
    /// The numbers alive, shared by every instance.
    static std::vector<Engine::Ref<HUDDamageText>>& Texts() { return _texts; }

    /// Nothing without an instance. A heavy hit is larger and red.
    static void Show(int damage, Engine::Object& target, bool heavy);
    static void Show(int damage, Engine::Object& target, Engine::Vec3 point, bool heavy);
    /// The size and colour come from the row of `defs` for the multiplier.
    static void Show(int damage, Engine::Object& target, Engine::Vec3 point, float multiplier);

    /// The first row that holds the multiplier, or else the first; null when there are none.
    const HUDDamageTextDef* GetDef(float multiplier) const;
    void NewText(const std::string& text, Engine::Object* target, int size, HUDDamageGuidance movement,
                 Engine::Vec3 point, const Engine::Color& color, float speed, float yquickness, float growth);
    Engine::Camera* Cam();

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnOverlay() override;

    /// False when the number is gone.
    bool Update(HUDDamageText& text, Engine::Camera& camera) const;
    void Place(HUDDamageText& text, Engine::Camera& camera) const;
    static void ShowAs(int damage, Engine::Object& target, Engine::Vec3 point, int size, const Engine::Color& color);

    static inline Engine::Ref<HUDDamage> _instance;
    static inline std::vector<Engine::Ref<HUDDamageText>> _texts;

    Engine::Ref<Engine::Object> _canvas, _textPrefab;
    float _fadeSpeed = 100;    ///< Hundredths of the alpha a second.
    float _floatingSpeed = 1;  ///< Quarters of the target's height a second.
    float _hideDistance = 50;  ///< Metres beyond which numbers stand still.
    float _maxViewAngle = 60;  ///< Degrees off the view within which numbers move.
    std::vector<HUDDamageTextDef> _defs;
    bool _destroyTextOnDeath = true;
    Engine::Ref<Engine::Camera> _fpCam;
};
