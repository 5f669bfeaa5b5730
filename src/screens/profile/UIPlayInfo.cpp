/*
 * Copies the player's name, avatar and country flag into whichever widgets are set, once on
 * enabling and again after each of three profile events.
 */
#include "screens/profile/UIPlayInfo.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/UIImage.h"
#include "framework/app/App.h"
#include "match/modes/Flags.h"
#include "progression/profile/ProfileData.h"

using namespace Engine;
using QMFramework::App;

REGISTER_TYPE(UIPlayInfo);

void UIPlayInfo::Describe(Type<UIPlayInfo>& type) {
    type.Field("txtName", &UIPlayInfo::_txtName)
        .Field("imgAvater", &UIPlayInfo::_imgAvater)
        .Field("flag", &UIPlayInfo::_flag)
        .Method("UpdateUI", &UIPlayInfo::UpdateUI);
}

void UIPlayInfo::OnEnable() {
    PlayerProfile& profile = App::User().Profile();
    // All three events lead to the same full refresh, so their order does not matter.
    for (Event<>* event : {&profile.OnAvatarChanged, &profile.OnDisplayNameChanged, &profile.OnUserInfoUpdated}) {
        Listen(*event, &UIPlayInfo::UpdateUI);
    }
    UpdateUI();
}

void UIPlayInfo::UpdateUI() {
    const PlayerProfile& profile = App::User().Profile();
    if (_txtName) _txtName->SetText(profile.DisplayName());
    if (_imgAvater) _imgAvater->SetSprite(profile.Avatar());
    if (!_flag) return;

    // Without a country code the flag is hidden, and Flags is not asked for an empty code.
    const bool hasCountry = !profile.CountryCode().empty();
    _flag->Owner().SetActive(hasCountry);
    if (hasCountry) _flag->SetSprite(Flags::Get(profile.CountryCode()));
}
