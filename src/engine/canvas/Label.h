#pragma once

#include "engine/canvas/UIGraphic.h"
#include "engine/canvas/text/TextLayout.h"
#include "engine/content/Localization.h"

namespace Engine {

/// A text in a rectangle: an authored one by its key, or any other. It has the fields of a `TextStyle`.
class Label final : public UIGraphic, public IMeasurable, private TextStyle {
public:
    static void Describe(Type<Label>& type);

    Label() : UIGraphic(false) {}

    const std::string& Text() const;
    /// Takes the place of its key.
    void SetText(std::string text);
    /// Shows an authored text, in whichever language is current.
    void SetKey(std::string key);
    /// What a reader sees of the text: no tags.
    std::string PlainText() const;

    Color GetColor() const override { return color; }
    void SetColor(const Color& newColor) override { color = newColor; }
    float FontSize() const { return size; }
    void SetFontSize(float fontSize);
    /// Whether tags are obeyed rather than shown.
    void SetRich(bool obeysTags);

    /// Shows a blinking caret before this byte of the text, or none.
    void SetCaret(std::optional<std::size_t> offset);
    /// The byte of the text whose caret is nearest to a point of the screen.
    std::size_t OffsetNear(Vec2 screenPoint) const;

    float NaturalWidth() const override;
    float NaturalHeight(float width) const override;
    void Draw(DrawList& list, const Shown& shown) const override;

private:
    friend class Type<Label>;

    /// What has been worked out for the current text and style.
    struct Cache {
        std::optional<std::string> authored;
        std::optional<Vec2> unwrapped;
        std::optional<Vec2> wrapped;  ///< A width, and the height that the text has at it.
        std::optional<Vec2> box;      ///< That of `layout`.
        TextLayout layout;
    };

    void OnCreate() override;
    void OnEnable() override { Rectangle().InvalidateNaturalSize(); }
    void OnDisable() override { Rectangle().InvalidateNaturalSize(); }

    void FollowLanguage();
    void Reset();
    Vec2 UnwrappedSize() const;
    const TextLayout& LayoutIn(Vec2 box) const;

    TextKey _key;
    std::string _text;

    mutable Cache _cache;
    std::optional<std::size_t> _caret;
    double _caretMovedAt = 0;
    bool _followsLanguage = false;
};

}  // namespace Engine
