/*
 * Fills two talent popups from a TalentData: one compares the current level with the next, the
 * other compares the level before an upgrade with the level after it. Each keeps a reference to
 * its talent and rebuilds its labels in UpdateUI, so callers hand over the talent first and the
 * texts follow from its current level. Neither popup changes the talent.
 */
#include "screens/meta/UITalentPopups.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/UIImage.h"
#include "engine/content/Localization.h"
#include "engine/core/Format.h"
#include "framework/ui/UIParts.h"
#include "progression/talents/TalentData.h"

using namespace Engine;
using namespace QMFramework;
using UIParts::SetText;

REGISTER_TYPE(UITalentInfoPopup);
REGISTER_TYPE(UITalentUpgradedPopup);

void UITalentInfoPopup::Describe(Type<UITalentInfoPopup>& type) {
    type.Base<UIInfoPopup>()
        .Field("lockedObj", &UITalentInfoPopup::_lockedObj)
        .Field("unlockedObj", &UITalentInfoPopup::_unlockedObj)
        .Field("txtTitle", &UITalentInfoPopup::_txtTitle)
        .Field("txtDescription", &UITalentInfoPopup::_txtDescription)
        .Field("txtCurrentLevel", &UITalentInfoPopup::_txtCurrentLevel)
        .Field("strCurrntLevel", &UITalentInfoPopup::_strCurrntLevel)
        .Field("txtNextLevel", &UITalentInfoPopup::_txtNextLevel)
        .Field("strMax", &UITalentInfoPopup::_strMax)
        .Field("strMaxed", &UITalentInfoPopup::_strMaxed)
        .Field("currentLevelPropertyTitle", &UITalentInfoPopup::_currentLevelPropertyTitle)
        .Field("currentLevelPropertyValue", &UITalentInfoPopup::_currentLevelPropertyValue)
        .Field("currentLevelCombatValue", &UITalentInfoPopup::_currentLevelCombatValue)
        .Field("strCombatValue", &UITalentInfoPopup::_strCombatValue)
        .Field("nextLevelPropertyValue", &UITalentInfoPopup::_nextLevelPropertyValue)
        .Field("nextLevelCombatValue", &UITalentInfoPopup::_nextLevelCombatValue);
}

// Fills the labels but does not open the popup; the caller does that afterwards. With a null
// talent UpdateUI returns at once, so the earlier texts stay.
void UITalentInfoPopup::Set(TalentData* talent) {
    _talentData = talent;
    UpdateUI();
}

std::string UITalentInfoPopup::LevelText(int level) const {
    return Format(Localization::Text(_strCurrntLevel), level);
}

// Levels of zero or below count as locked. In that case the two groups are switched and the method
// stops, leaving the labels untouched and asking for no level values.
void UITalentInfoPopup::UpdateUI() const {
    if (!_talentData) return;

    const int level = _talentData->CurrentLevel();
    if (_lockedObj) _lockedObj->SetActive(level <= 0);
    if (_unlockedObj) _unlockedObj->SetActive(level > 0);
    if (level <= 0) return;

    const bool atTop = _talentData->IsMax();
    const std::string max = Localization::Text(_strMax), maxed = Localization::Text(_strMaxed);
    const auto combat = [this](int score) { return Format(Localization::Text(_strCombatValue), score); };
    SetText(_txtTitle, _talentData->Title());
    SetText(_txtDescription, _talentData->Description());
    // The top is tested first, so IsNextMax matters only below it. At level 3 with more than one
    // level to go, the labels take 3 and 4. One level short of the top, the second takes the
    // _strMax text instead of a number. At the top, the first takes _strMax and the second
    // _strMaxed.
    SetText(_txtCurrentLevel, atTop ? Format(Localization::Text(_strCurrntLevel), max) : LevelText(level));
    SetText(_txtNextLevel, atTop                      ? maxed
                           : _talentData->IsNextMax() ? Format(Localization::Text(_strCurrntLevel), max)
                                                      : LevelText(level + 1));
    SetText(_currentLevelPropertyTitle, _talentData->PropertyName() + ":");
    SetText(_currentLevelPropertyValue, _talentData->GetCurrentLevelVal());
    SetText(_currentLevelCombatValue, combat(_talentData->GetLevelScore(level)));
    // The value and score of level + 1 are requested only below the top, so a level past the last
    // is never looked up.
    SetText(_nextLevelPropertyValue, atTop ? maxed : _talentData->GetLevelVal(level + 1));
    SetText(_nextLevelCombatValue, atTop ? maxed : combat(_talentData->GetLevelScore(level + 1)));
}

void UITalentUpgradedPopup::Describe(Type<UITalentUpgradedPopup>& type) {
    type.Base<UIPopupWindow>()
        .Field("txtTitle", &UITalentUpgradedPopup::_txtTitle)
        .Field("txtDesc", &UITalentUpgradedPopup::_txtDesc)
        .Field("txtPropName", &UITalentUpgradedPopup::_txtPropName)
        .Field("icon", &UITalentUpgradedPopup::_icon)
        .Field("txtLevelFrom", &UITalentUpgradedPopup::_txtLevelFrom)
        .Field("txtLevelTo", &UITalentUpgradedPopup::_txtLevelTo)
        .Field("txtValFrom", &UITalentUpgradedPopup::_txtValFrom)
        .Field("txtValTo", &UITalentUpgradedPopup::_txtValTo)
        .Field("txtCombatLevelFrom", &UITalentUpgradedPopup::_txtCombatLevelFrom)
        .Field("txtCombatLevelTo", &UITalentUpgradedPopup::_txtCombatLevelTo)
        .Field("strMax", &UITalentUpgradedPopup::_strMax);
}

// Call this after the talent has been raised, since the "before" figures are derived from its new
// level. The labels are filled before the base class opens the window.
void UITalentUpgradedPopup::Show(TalentData* talent, CloseCallback callback) {
    _talentData = talent;
    UpdateUI();
    UIPopupWindow::Show(std::move(callback));
}

void UITalentUpgradedPopup::UpdateUI() const {
    if (!_talentData) return;

    // Assumes the upgrade was a single level: a talent now at 3 is shown as going from 2 to 3.
    const int to = _talentData->CurrentLevel(), from = to - 1;
    SetText(_txtTitle, _talentData->Title());
    SetText(_txtDesc, _talentData->Description());
    SetText(_txtPropName, _talentData->PropertyName());
    if (_icon) _icon->SetSprite(_talentData->Icon());
    SetText(_txtLevelFrom, std::to_string(from));
    // Only this side can need the top level's name, because the other is one level lower.
    SetText(_txtLevelTo, _talentData->IsMax() ? Localization::Text(_strMax) : std::to_string(to));
    SetText(_txtValFrom, _talentData->GetLevelVal(from));
    SetText(_txtValTo, _talentData->GetLevelVal(to));
    // A first upgrade goes from 0 to 1, and its old score is written as "0" without asking for a
    // score of level 0.
    SetText(_txtCombatLevelFrom, from <= 0 ? "0" : std::to_string(_talentData->GetLevelScore(from)));
    SetText(_txtCombatLevelTo, std::to_string(_talentData->GetLevelScore(to)));
}
