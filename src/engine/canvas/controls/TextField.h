#pragma once

#include "engine/canvas/controls/Control.h"

namespace Engine {

class Label;

/// One line of text to type. Editing ends with return, a press elsewhere or its being hidden; escape ends it and puts
/// the old text back.
class TextField final : public Control, public IClickHandler {
public:
    static void Describe(Type<TextField>& type);

    TextField() : Control(true) {}

    // Raised after the calls that content has bound.
    Event<const std::string&> OnChanged;  ///< By typing.
    Event<const std::string&> OnSubmit;   ///< Editing has ended with a text other than it began with, or with return.

    const std::string& Text() const { return _text; }
    /// Tells nobody.
    void SetText(std::string text);

    bool IsEditing() const { return _textBefore.has_value(); }
    void BeginEditing();
    void EndEditing() { Finish(false); }

    std::string_view Kind() const override { return "field"; }
    bool Calls(std::string_view method) const override { return _onSubmit.Calls(method) || _onChanged.Calls(method); }
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnEnable() override { ShowState(); }
    void OnDisable() override;

    Sequence Edit();
    void TakeTyping();
    void TakeKeys();
    void Replace(std::u32string_view characters, std::size_t caret);
    void Finish(bool confirmed);
    void ShowState();

    std::string _text;
    int _limit = 0;  ///< Characters; 0 for no limit.
    Ref<Label> _label;
    Ref<Object> _placeholder;  ///< Active while there is no text.
    Ref<Object> _whenEditing;
    Action _onChanged, _onSubmit;

    std::optional<std::string> _textBefore;
    std::size_t _caret = 0;  ///< The characters before it.
    SequenceHandle _editing;
};

}  // namespace Engine
