#pragma once

#include "engine/scene/Component.h"
#include "match/kills/KillNotifierData.h"

namespace Engine {
class AudioSource;
class Clip;
class ClipPlayer;
class Label;
class UIImage;
}  // namespace Engine

/// One announcement of a streak: its icon, name and sound, for a while, and then its way out.
class UIKillNotifier : public Engine::Component {
public:
    static void Describe(Engine::Type<UIKillNotifier>& type);

    /// While one is showing, another replaces it only if the configuration lets it. Null shows nothing.
    void Show(const KillStreakInfo* info);

private:
    Engine::Sequence Display();

    Engine::Ref<Engine::Object> _content;
    Engine::Ref<Engine::UIImage> _icon;
    Engine::Ref<Engine::Label> _txtName;
    Engine::Ref<Engine::ClipPlayer> _anim;
    Engine::Ref<Engine::Clip> _hideClip;
    Engine::Ref<Engine::AudioSource> _audioSource;

    bool _isShowing = false;
    std::optional<KillStreakInfo> _currentInfo;
};
