#pragma once

#include "engine/scene/Component.h"

namespace Platform {

/// A provider's dialog. It covers and pauses the game until it is confirmed or cancelled; the back key cancels.
class ServiceSheet : public Engine::Component {
public:
    static void Describe(Engine::Type<ServiceSheet>& type);

    /// Shows a template that has this component on its root. `answer` is called once, in a later frame.
    static ServiceSheet& Open(std::string_view templateName, std::function<void(bool confirmed)> answer = {});

    void Confirm();
    void Cancel() { Engine::Destroy(Owner()); }

private:
    void OnFrame() override;
    void OnDestroy() override;

    std::function<void(bool)> _answer;
    bool _confirmed = false;
};

}  // namespace Platform
