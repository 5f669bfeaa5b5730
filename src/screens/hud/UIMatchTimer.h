#pragma once

#include "framework/audio/AudioClipInfo.h"
#include "match/room/IRoomCallback.h"
#include "match/room/QMRoomBehaviour.h"

namespace Engine {
class ClipPlayer;
class Label;
}  // namespace Engine

/// The big number of the round's last seconds, which pops at each change.
class UICounterdown : public Engine::Component {
public:
    static void Describe(Engine::Type<UICounterdown>& type);

    void SetCountdown(int count);

private:
    Engine::Ref<Engine::Label> _text;
    Engine::Ref<Engine::ClipPlayer> _anim;
    QMFramework::AudioClipInfo _tick;
};

/// The round's clock, as minutes and seconds left, with the countdown over the last ten.
class UIMatchTimer : public QMRoomBehaviour, public IRoomCallback {
public:
    static constexpr int CountdownFrom = 10;  ///< Seconds.

    static void Describe(Engine::Type<UIMatchTimer>& type);

    /// "05:00" for 300 seconds; "100:00" for 6000.
    static std::string TimeText(int seconds);

    void OnCustomPropertiesUpdate(const PropertyTable& propertiesThatChanged) override;
    void OnPlayerPropertiesUpdate(Player&, const PropertyTable&) override {}

private:
    Engine::Ref<Engine::Label> _txtTime;
    Engine::Ref<UICounterdown> _counterdown;
    int _currentTime = 0;
};
