#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
class Slider;
class UIGroup;
class UIImage;
}  // namespace Engine
class ItemData;
class PackItem;

/// A card of one item that the player has just received. A card of weapon chips also fills a bar from the chips held
/// before to those held now.
class UICaseOpenPickItem : public Engine::Component {
public:
    static void Describe(Engine::Type<UICaseOpenPickItem>& type);

    void Set(const PackItem& entry);
    /// Another find of the same item, counted on this card.
    void Join(const PackItem& entry);
    ItemData* Item() const { return _item; }
    /// Fades the chips' bar in, and then fills it.
    void StartEffect();

private:
    Engine::Sequence Fill();

    Engine::Ref<Engine::Label> _txtTitle, _txtAmount;
    Engine::Ref<Engine::UIImage> _icon, _slider;
    Engine::Ref<Engine::Object> _sliderObject;
    Engine::Ref<Engine::Slider> _slider2;
    Engine::Ref<Engine::UIGroup> _sliderGroup;
    float _lerpStartDelay = 2;  ///< Seconds of the fade before the fill.
    float _lerpDuration = 0;    ///< Seconds of the fill.
    int _sliderFrom = 0, _sliderTo = 0;
    ItemData* _item = nullptr;  ///< A catalogue item, which lives as long as the game.
    int _amount = 0;            ///< Of all the finds on this card.
};
