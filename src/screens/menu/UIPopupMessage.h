#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

/// The toast: a short message that shows for a few seconds, or until it is tapped. The first one of a scene serves
/// all callers; without one, messages are dropped.
class UIPopupMessage : public Engine::Component {
public:
    static void Describe(Engine::Type<UIPopupMessage>& type);

    static void Show(std::string message);
    static void ShowKey(std::string_view key);

    void Hide();
    void OnClick() { Hide(); }

private:
    void OnCreate() override;
    void ShowIntenal(std::string message);

    static constexpr float ShowSeconds = 3;  ///< Of game time.

    static inline Engine::Ref<UIPopupMessage> _instance;

    Engine::Ref<Engine::Object> _content;
    Engine::Ref<Engine::Label> _txtMessage;
    Engine::SequenceHandle _hide;
};
