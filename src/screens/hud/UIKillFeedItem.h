#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
class UIGroup;
}  // namespace Engine
struct KillFeed;

/// One line of the kill feed: a sentence with flags and the weapon's icon, which stays a while, fades and goes.
class UIKillFeedItem : public Engine::Component {
public:
    static void Describe(Engine::Type<UIKillFeedItem>& type);

    /// A kind of message that it cannot write keeps the template's text; the line goes all the same.
    void Setup(const KillFeed& feed);
    static bool IsLocalPlayerName(std::string_view name);

    /// The sentences, apart from the line, so that they can be checked without a scene.
    static std::string OnKillMessage(const KillFeed& feed);
    static std::string OnTeamHighlightMessage(const KillFeed& feed);

private:
    Engine::Sequence Hide(float delay);

    Engine::Ref<Engine::Label> _txtMessage;
    Engine::Ref<Engine::UIGroup> _canvasGroup;
    float _showTime = 5;  ///< Seconds of game time before it fades, which takes a second.
};
