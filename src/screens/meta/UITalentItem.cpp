/*
 * Draws talents in several forms: a list item with a locked and an owned look, a gameplay badge, a
 * strip of such badges, and a pin that tells whether talents are open and can be upgraded. The
 * item and the badge get their talent through Set and share one level text. The strip builds its
 * badges on its first frame from App::Talents() and then fades in and out, so a talent gained
 * later adds no badge. The pin reads the same manager on enabling and at each change of soft
 * currency.
 */
#include "screens/meta/UITalentItem.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/UIGroup.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/controls/Button.h"
#include "engine/content/Localization.h"
#include "engine/core/Format.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "framework/app/App.h"
#include "progression/profile/ProfileData.h"
#include "progression/talents/TalenetManager.h"

using namespace Engine;
using namespace QMFramework;

REGISTER_TYPE(UITalentItem);
REGISTER_TYPE(UITalentItemGamePlay);
REGISTER_TYPE(UITalentZone);
REGISTER_TYPE(UITalentPin);

std::string TalentLevelText(const TalentData& talent) {
    // Level 3 reads "Lv.3"; at the top level the number gives way to "Lv.Max".
    return Format("Lv.{0}", talent.IsMax() ? std::string("Max") : std::to_string(talent.CurrentLevel()));
}

void UITalentItem::Describe(Type<UITalentItem>& type) {
    type.Field("lockedObj", &UITalentItem::_lockedObj)
        .Field("unlockedObj", &UITalentItem::_unlockedObj)
        .Field("txtTitle", &UITalentItem::_txtTitle)
        .Field("icon", &UITalentItem::_icon)
        .Field("txtLv", &UITalentItem::_txtLv)
        .Field("selectedObj", &UITalentItem::_selectedObj)
        .Method("OnClick", &UITalentItem::OnClick);
}

void UITalentItem::Set(TalentData* talent) {
    _talentData = talent;
    UpdateUI();
}

void UITalentItem::OnClick() {
    // Raised whatever the talent's level, and with null if none was set, so listeners must handle
    // both.
    OnClickedTalent.Raise(_talentData);
}

void UITalentItem::UpdateUI() const {
    if (!_talentData) return;

    const bool owned = _talentData->CurrentLevel() > 0;
    if (_lockedObj) _lockedObj->SetActive(!owned);
    if (_unlockedObj) _unlockedObj->SetActive(owned);
    // At level 0 the icon, title and level are left untouched, since only the locked look is on.
    if (!owned) return;

    if (_icon) _icon->SetSprite(_talentData->Icon());
    if (_txtTitle) _txtTitle->SetText(_talentData->Title());
    if (_txtLv) _txtLv->SetText(TalentLevelText(*_talentData));
}

void UITalentItemGamePlay::Describe(Type<UITalentItemGamePlay>& type) {
    type.Field("icon", &UITalentItemGamePlay::_icon)
        .Field("txtLevel", &UITalentItemGamePlay::_txtLevel)
        .Field("txtVal", &UITalentItemGamePlay::_txtVal);
}

void UITalentItemGamePlay::Set(TalentData* talent) {
    _data = talent;
    UpdateUI();
}

void UITalentItemGamePlay::UpdateUI() const {
    if (!_data) return;

    if (_icon) _icon->SetSprite(_data->Icon());
    if (_txtLevel) _txtLevel->SetText(TalentLevelText(*_data));
    if (_txtVal) _txtVal->SetText(_data->GetCurrentLevelVal());
}

void UITalentZone::Describe(Type<UITalentZone>& type) {
    type.Field("rectZone", &UITalentZone::_rectZone)
        .Field("template", &UITalentZone::_template)
        .Field("canvasGroup", &UITalentZone::_canvasGroup)
        .Readout("badges", &UITalentZone::BadgeCount);
}

void UITalentZone::OnFirstFrame() {
    if (_template && _rectZone) {
        for (TalentData* talent : App::Talents().AllTalents()) {
            // Only owned talents get a badge: levels 0, 2 and 5 make two.
            if (!talent || talent->CurrentLevel() <= 0) continue;

            Object& badge = Instantiate(*_template, _rectZone);
            // Switched on explicitly, so that the template itself can stay inactive in the scene.
            badge.SetActive(true);
            if (auto* view = badge.Find<UITalentItemGamePlay>()) {
                view->Set(talent);
                // Only badges with a view are counted, and this list decides whether the strip
                // shows at all.
                _items.emplace_back(view);
            }
        }
    }
    // Must follow the loop: with the list still empty, FadeEffect would hide the strip and play
    // nothing.
    FadeEffect(1);
}

void UITalentZone::FadeEffect(float delay) {
    if (!_canvasGroup) return;

    Object& strip = _canvasGroup->Owner();
    strip.SetActive(!_items.empty());
    if (_items.empty()) return;

    // Transparent from the start, so the strip isn't seen during the delay before the fade in.
    _canvasGroup->SetAlpha(0);
    // The steps run in order: delay, fade in, hold, fade out, switch off. A negative delay such as
    // -2 counts as 0.
    Tween::Chain(*this)
        .Then(Tweens::Fade(*_canvasGroup, 1, FadeSeconds).After(std::max(delay, 0.f)))
        .Wait(HoldSeconds)
        .Then(Tweens::Fade(*_canvasGroup, 0, FadeSeconds))
        .Call(this,
              [this] {
                  // The group is tested again because this runs long after the check at the top.
                  if (_canvasGroup) _canvasGroup->Owner().SetActive(false);
              })
        .Play();
}

void UITalentPin::Describe(Type<UITalentPin>& type) {
    type.Field("lockedObj", &UITalentPin::_lockedObj)
        .Field("txtLocked", &UITalentPin::_txtLocked)
        .Field("strLocked", &UITalentPin::_strLocked)
        .Field("upgradableObj", &UITalentPin::_upgradableObj)
        .Field("btton", &UITalentPin::_btton);
}

void UITalentPin::OnEnable() {
    Listen(App::User().OnSoftCurrencyChanged, [this] { UpdateUI(); });
    // The event reports only changes, so the first drawing has to be made here.
    UpdateUI();
}

void UITalentPin::UpdateUI() const {
    const TalenetManager& talents = App::Talents();
    const bool unlocked = talents.Unlocked();
    if (_lockedObj) _lockedObj->SetActive(!unlocked);
    if (_btton) _btton->SetInteractable(unlocked);
    // Both conditions are needed: an affordable upgrade isn't announced while talents are locked.
    if (_upgradableObj) _upgradableObj->SetActive(unlocked && talents.CanUpgrade());
    // The text takes 1 as {0} and the unlock level as {1}: at unlock level 5, "{0}-{1}" would read
    // "1-5".
    if (!unlocked && _txtLocked) _txtLocked->SetText(Format(Localization::Text(_strLocked), 1, talents.UnlockLevel()));
}
