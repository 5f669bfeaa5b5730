#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Sprite;
class UIImage;
}  // namespace Engine

/// The minimap's mask and backdrop, which change with the full-screen map, and what only the small map shows.
class MaskHelper : public Engine::Component {
public:
    static void Describe(Engine::Type<MaskHelper>& type);

    void OnChange(bool full);

private:
    Engine::Ref<Engine::Sprite> _miniMapMask, _worldMapMask, _miniMapBackGround, _worldMapBackGround;
    Engine::Ref<Engine::UIImage> _background, _maskIconRoot;
    std::vector<Engine::Ref<Engine::Object>> _onFullScreenDisable;
};
