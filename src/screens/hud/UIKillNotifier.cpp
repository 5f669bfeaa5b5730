/*
 * Shows one announcement of a kill streak and then destroys its own object. Show fills in icon,
 * name and sound and starts the Display sequence, which waits for the configured time, plays the
 * way-out clip if there is one and removes the object.
 */
#include "screens/hud/UIKillNotifier.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/UIImage.h"

using namespace Engine;

REGISTER_TYPE(UIKillNotifier);

void UIKillNotifier::Describe(Type<UIKillNotifier>& type) {
    type.Field("content", &UIKillNotifier::_content)
        .Field("icon", &UIKillNotifier::_icon)
        .Field("txtName", &UIKillNotifier::_txtName)
        .Field("anim", &UIKillNotifier::_anim)
        .Field("hideClip", &UIKillNotifier::_hideClip)
        .Field("audioSource", &UIKillNotifier::_audioSource)
        .Readout("isShowing", &UIKillNotifier::_isShowing);
}

void UIKillNotifier::Show(const KillStreakInfo* info) {
    const Ref<KillNotifierData> data = KillNotifierData::Instance();
    if (_isShowing && data && !data->OverrideOnNewStreak) return;

    _currentInfo = info ? std::optional(*info) : std::nullopt;
    if (!info) return;

    _isShowing = true;
    if (_audioSource) _audioSource->Stop();
    if (_icon) _icon->SetSprite(info->KillIcon);
    if (_txtName) _txtName->SetText(info->KillName);
    if (info->KillClip && _audioSource) {
        _audioSource->clip = info->KillClip;
        _audioSource->Play();
    }

    // The sequence of a replaced announcement would still end in Destroy and take the object away
    // under the new one, so it has to stop before the next starts.
    StopAllSequences();
    Start(Display());
}

Sequence UIKillNotifier::Display() {
    if (_content) _content->SetActive(true);
    // Without a configuration the wait is zero seconds.
    co_await Seconds(KillNotifierData::Instance() ? KillNotifierData::Instance()->TimeToShow : 0);
    if (_anim && _hideClip) {
        _anim->Play(_hideClip->AssetName());
        co_await Seconds(_hideClip->Length());
    }
    Destroy(Owner());
}
