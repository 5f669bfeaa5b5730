/*
 * Shows the remaining time that the room publishes as a property. UIMatchTimer runs no clock of
 * its own: it redraws when an update brings new seconds, and hands the last ones to UICounterdown.
 */
#include "screens/hud/UIMatchTimer.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/Label.h"
#include "engine/core/Format.h"
#include "framework/audio/SoundManager.h"

using namespace Engine;

REGISTER_TYPE(UICounterdown);
REGISTER_TYPE(UIMatchTimer);

void UICounterdown::Describe(Type<UICounterdown>& type) {
    type.Field("text", &UICounterdown::_text).Field("anim", &UICounterdown::_anim).Field("tick", &UICounterdown::_tick);
}

void UICounterdown::SetCountdown(int count) {
    _text->SetText(FormatNumber(count));
    if (_anim) _anim->PlayDefault();
    QMFramework::SoundManager::PlayClip(_tick);
}

void UIMatchTimer::Describe(Type<UIMatchTimer>& type) {
    type.Field("txtTime", &UIMatchTimer::_txtTime)
        .Field("counterdown", &UIMatchTimer::_counterdown)
        .Readout("currentTime", &UIMatchTimer::_currentTime);
}

std::string UIMatchTimer::TimeText(int seconds) {
    // 125 seconds split into 2 and 5 and read "02:05".
    return Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60);
}

void UIMatchTimer::OnCustomPropertiesUpdate(const PropertyTable& propertiesThatChanged) {
    const auto left = Extensions::GetKeyValue<int>(propertiesThatChanged, PropertiesKeys::RoomTimeRemainKey);
    // An update that lacks the remaining time concerns other properties and leaves the clock as it
    // was.
    if (!left) return;

    _currentTime = *left;
    _txtTime->SetText(TimeText(_currentTime));
    // The bound is inclusive: 11 changes only the clock, 10 starts the countdown.
    if (_currentTime <= CountdownFrom && _counterdown) _counterdown->SetCountdown(_currentTime);
}
