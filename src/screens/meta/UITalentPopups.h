#pragma once

#include "framework/ui/UIInfoPopup.h"
#include "framework/ui/UIPopupWindow.h"

namespace Engine {
class Label;
class UIImage;
}  // namespace Engine
namespace QMFramework {
class TalentData;
}

/// A talent's details beside its cell: this level's strength and combat value, and the next level's.
class UITalentInfoPopup : public QMFramework::UIInfoPopup {
public:
    static void Describe(Engine::Type<UITalentInfoPopup>& type);

    void Set(QMFramework::TalentData* talent);
    void UpdateUI() const;

private:
    std::string LevelText(int level) const;

    Engine::Ref<Engine::Object> _lockedObj, _unlockedObj;
    Engine::Ref<Engine::Label> _txtTitle, _txtDescription, _txtCurrentLevel;
    std::string _strCurrntLevel;  ///< A text key with {0} for the level.
    Engine::Ref<Engine::Label> _txtNextLevel;
    std::string _strMax, _strMaxed;  ///< Text keys: the top level's name; what shows when nothing comes next.
    Engine::Ref<Engine::Label> _currentLevelPropertyTitle, _currentLevelPropertyValue, _currentLevelCombatValue;
    std::string _strCombatValue;  ///< A text key with {0} for the score.
    Engine::Ref<Engine::Label> _nextLevelPropertyValue, _nextLevelCombatValue;
    Engine::Ref<QMFramework::TalentData> _talentData;
};

/// What an upgrade did to a talent: its level, strength and combat value before and after.
class UITalentUpgradedPopup : public QMFramework::UIPopupWindow {
public:
    static void Describe(Engine::Type<UITalentUpgradedPopup>& type);

    using UIPopupWindow::Show;
    void Show(QMFramework::TalentData* talent, CloseCallback callback);
    void UpdateUI() const;

private:
    Engine::Ref<Engine::Label> _txtTitle, _txtDesc, _txtPropName;
    Engine::Ref<Engine::UIImage> _icon;
    Engine::Ref<Engine::Label> _txtLevelFrom, _txtLevelTo, _txtValFrom, _txtValTo, _txtCombatLevelFrom,
        _txtCombatLevelTo;
    std::string _strMax;
    Engine::Ref<QMFramework::TalentData> _talentData;
};
