#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/canvas/text/TextStyle.h"
#include "engine/scene/Component.h"
#include "match/hud/HudInfo.h"

namespace Engine {
class Camera;
}
class GameManagerMultiPlayer;

/// Draws the world markers over the screen, once the match has started: an icon, an arrow and a label with the
/// distance over each object that carries a `HudItem`.
class HUDSystem : public Engine::Component {
public:
    using Record = std::shared_ptr<HudInfo>;

    static void Describe(Engine::Type<HUDSystem>& type);

    /// The scene's drawer, looked for when none has registered. Null when there is none.
    static HUDSystem* instance();

    Engine::Object* LocalPlayer();
    static Engine::Camera* CurrentCamera();
    GameManagerMultiPlayer* GameManager() const;

    /// The same record can be listed twice.
    void CreateHud(const Record& info);
    void RemoveHud(int index);
    /// Takes every listing of the record off; one that is not listed is a warning.
    void RemoveHud(const Record& info);
    void HideStateHud(int index, bool hide);
    void HideStateHud(const Record& info, bool hide);
    /// Metres from the local player to the marked point; 0 without a target that is there.
    float GetHudDistance(int index);
    float GetHudDistance(const Record& info);

    /// The scale of the icon for a distance, before the cap on its size.
    float IconScale(const HudInfo& info, float distance) const;
    /// Draws the marker at the edge of the screen, in the target's direction, when it is out of sight.
    void OffScreen(int index);

    const std::vector<Record>& Huds() const { return _huds; }
    bool ShowHUD() const { return _showHUD; }

    float matchWidthOrHeight = 0;  ///< 0 scales by width, 1 by height.
    Engine::Vec2 referenceResolution{1280, 720};

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnOverlay() override;

    void OnMatchStart() { _showHUD = true; }
    /// Of a marker whose target is there.
    void DrawMarker(const Record& info, float distance, Engine::Camera& camera, Engine::Object& player);
    void DrawLabel(const HudInfo& info, Engine::Vec2 point, float distance, float drawnIconHeight) const;
    void DrawName(const HudInfo& info, Engine::Vec2 point) const;
    void Forget(const Record& info);

    static inline Engine::Ref<HUDSystem> _instance;

    std::vector<Record> _huds;
    std::vector<Record> _drawing;  ///< Those of this pass, kept for its room.
    float _clampBorder = 12;       ///< Pixels.
    bool _useGizmos = true;
    float _iconSize = 50;  ///< The scale of a `HudType::None` icon.
    float _offScreenIconSize = 25;
    float _arrowDefaultRot = 90;
    bool _autoScale = true;
    Engine::TextStyle _textStyle{.size = 16, .color = Engine::Colors::White, .align = Engine::TextAlign::Center};
    /// The size of each distance label drawn so far, in `_textStyle`: names and distances repeat all match long.
    mutable std::unordered_map<std::string, Engine::Vec2> _measured;
    Engine::Ref<Engine::Object> _localPlayer;
    bool _showHUD = false;  ///< A match sets it as it starts; a scene without one may set it itself.
};
