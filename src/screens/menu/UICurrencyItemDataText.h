/*
 * Ties one item's amount-changed event to an animated number text.
 */
#pragma once

#include "engine/scene/Component.h"

class ItemData;

namespace QMFramework {
class UIAnimatedNumericalText;
}

/// A counter that follows the amount of one currency.
class UICurrencyItemDataText : public Engine::Component {
public:
    static void Describe(Engine::Type<UICurrencyItemDataText>& type);

private:
    void OnFirstFrame() override;
    // Handles the item's event; oldAmount is not used.
    void OnAmountChanged(int oldAmount, int newAmount);

    // Seconds given to the text for each count.
    static constexpr float CountSeconds = 0.3f;

    Engine::Ref<ItemData> _currency;
    Engine::Ref<QMFramework::UIAnimatedNumericalText> _text;
};
