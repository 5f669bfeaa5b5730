#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace QMFramework {

class PowerupData;

/// A match's button for one power-up: it shows the charges left, or a plus sign when there are none, and sets the
/// power-up off when it is pressed or its key is.
class UIPowerupButton : public Engine::Component {
public:
    static void Describe(Engine::Type<UIPowerupButton>& type);

    PowerupData* Data() const { return _powerupData; }
    int Amount() const;
    bool Disabled() const { return _disabled; }
    void SetDisabled(bool disabled) { _disabled = disabled; }

    void OnPressed();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void Refresh();

    Engine::Ref<Engine::Label> _powerupCount;
    Engine::Ref<Engine::Object> _plusObject;
    Engine::Ref<PowerupData> _powerupData;
    std::string _input;  ///< A named button that presses it too, or none.
    bool _disabled = false;
};

}  // namespace QMFramework
