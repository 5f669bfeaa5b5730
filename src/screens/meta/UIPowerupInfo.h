#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
class UIImage;
}  // namespace Engine
namespace QMFramework {
class PowerupData;
}
class UIBuyThanks;
class UIStoreItemPack;

/// One power-up: the charges held, what it does, its store tile, and a free charge for a rewarded video. A power-up
/// set in the scene shows when the panel is enabled.
class UIPowerupInfo : public Engine::Component {
public:
    static void Describe(Engine::Type<UIPowerupInfo>& type);

    void Set(QMFramework::PowerupData* powerup);
    void OnFreeClicked();

private:
    void OnEnable() override;
    void UpdateUI() const;

    Engine::Ref<Engine::Label> _txtCount;
    std::string _countString = "{0}";  ///< {0} is the charges held.
    Engine::Ref<Engine::Label> _txtDescription;
    Engine::Ref<Engine::UIImage> _icon;
    Engine::Ref<Engine::Object> _freeObj;
    Engine::Ref<UIStoreItemPack> _storeItemPack;
    Engine::Ref<UIBuyThanks> _buyThanks;
    Engine::Ref<QMFramework::PowerupData> _powerupData;
};

/// Marks an item of the video-bonus popup; it has no behaviour of its own.
class UIVideoBonusPopupItem : public Engine::Component {
public:
    static void Describe(Engine::Type<UIVideoBonusPopupItem>&) {}
};
