#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class UIRect;
}
class MiniMap;

/// The points of the compass over the minimap: a strip that slides two pixels a degree, or on a round map a ring that
/// turns with the camera.
class MiniMapCompass : public Engine::Component {
public:
    static void Describe(Engine::Type<MiniMapCompass>& type);

    Engine::Ref<Engine::Object> Target;
    int Grade = 0;     ///< The heading from -179 to 180.
    int Rotation = 0;  ///< The heading from 0 to 359.

private:
    void OnFrame() override;

    Engine::Ref<Engine::UIRect> _compassRoot, _north, _south, _east, _west;
    Engine::Ref<MiniMap> _miniMap;
};
