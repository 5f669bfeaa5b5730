#pragma once

#include "engine/scene/Component.h"

/// Shows its content only while the local player lives in a round, as the controls that go with the body do.
class ShownWhileAlive : public Engine::Component {
public:
    static void Describe(Engine::Type<ShownWhileAlive>& type);

private:
    void OnCreate() override;

    void Show(bool shown) const;

    Engine::Ref<Engine::Object> _content;
};
