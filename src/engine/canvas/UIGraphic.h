#pragma once

#include "engine/canvas/UIRect.h"

namespace Engine {

class DrawList;
struct Shown;

/// Something that is drawn in its object's rectangle. An object shows one at most.
class UIGraphic : public UIElement {
public:
    static void Describe(Type<UIGraphic>& type);

    virtual Color GetColor() const = 0;
    virtual void SetColor(const Color& color) = 0;
    float Alpha() const { return GetColor().a; }
    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }

    /// Whether its rectangle keeps pointers from what lies behind, however transparent it is.
    bool BlocksPointers() const { return _blocksPointers; }
    void SetBlocksPointers(bool blocks) { _blocksPointers = blocks; }

    virtual void Draw(DrawList& list, const Shown& shown) const = 0;

protected:
    explicit UIGraphic(bool blocksPointers) : _blocksPointers(blocksPointers) {}

private:
    bool _blocksPointers;
};

}  // namespace Engine
