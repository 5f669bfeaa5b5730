#pragma once

#include "engine/content/Asset.h"

enum class ItemTier;

/// The colours in which items show their tier.
class ColorData : public Engine::Asset {
public:
    struct Pair {
        Engine::Color text, background;
    };

    static void Describe(Engine::Type<ColorData>& type);
    static const ColorData& Instance();

    /// White for a value that is no tier.
    Pair Of(ItemTier tier) const;

    Engine::Color CommonItemColor, CommonItemBGColor;
    Engine::Color RareItemColor, RareItemBGColor;
    Engine::Color LegendaryItemColor, LegendaryItemBGColor;
    Engine::Color SupremeItemColor, SupremeItemBGColor;
};
