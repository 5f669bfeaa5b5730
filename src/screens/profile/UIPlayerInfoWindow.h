#pragma once

#include "engine/content/Localization.h"
#include "framework/ui/UIWindow.h"

namespace Engine {
class Label;
class TextField;
class UIImage;
}  // namespace Engine

class UISelectedAvatarPopup;
class UISocailLogoutPopup;

/// Who the player is and what they have done: the id to copy, the name to edit, the avatar to change, the ratios and
/// the lifetime totals of team matches, and the game services' sign-in.
class UIPlayerInfoWindow : public QMFramework::UIWindow {
public:
    static void Describe(Engine::Type<UIPlayerInfoWindow>& type);

    static constexpr int NameLimit = 20;

    void UpdateUI();
    /// An empty name shows the stored one again; any other is sent to the backend.
    void OnEndEditorName(const std::string& name);
    /// The counter follows the name as it is typed.
    void OnEditName(const std::string& name);
    void OnCopyClicked();
    void OnChangeAvatar();
    /// Signs in, or offers to sign out.
    void OnGameServicesConnect();

    bool Copied() const { return _copied; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowStatistics();

    Engine::Ref<Engine::Label> _txtId;
    Engine::Ref<Engine::TextField> _inputName;
    Engine::Ref<Engine::Label> _txtNameLenght;
    Engine::Ref<Engine::UIImage> _imgAvater;
    Engine::Ref<Engine::Object> _copiedObject;
    Engine::Ref<UISelectedAvatarPopup> _selectAvatarPopup;
    Engine::Ref<Engine::UIImage> _kdRatioSlider;
    Engine::Ref<Engine::Label> _kdRatioValue;
    Engine::Ref<Engine::UIImage> _wlRatioSlider;
    Engine::Ref<Engine::Label> _wlRatioValue;
    Engine::Ref<Engine::Label> _totalBattleValue, _maxKillsValue, _totalVictoriesValue, _killsValue, _deathsValue,
        _headshotsValue, _headshotsRatioValue, _doubleKillsValue, _tripleKillsValue, _quaKillsValue, _pentaKillsValue,
        _rampageValue;
    Engine::Ref<UISocailLogoutPopup> _logoutPopup;
    Engine::Ref<Engine::Label> _txtGameServices;  ///< The sign-in button's label: what a tap will do.
    Engine::TextKey _signInKey, _signOutKey;

    bool _copied = false;
};
