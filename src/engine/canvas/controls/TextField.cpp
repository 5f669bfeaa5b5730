/*
 * Holds the text as UTF-8 but the caret as a count of characters, so edits decode the text, change
 * it and encode it again. BeginEditing keeps a copy of the text and starts the Edit sequence,
 * which takes keys and then typed text at the end of each frame. Finish undoes what BeginEditing
 * set up before it reports the result, and ShowState brings the label and the other objects into
 * line.
 */
#include "engine/canvas/controls/TextField.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/pointer/Pointers.h"
#include "engine/canvas/text/Utf8.h"
#include "engine/input/Input.h"

namespace Engine {
namespace {

bool IsPrintable(char32_t character) {
    // Leaves out the control codes below the space and those from 0x7F to 0x9F.
    return character >= U' ' && (character < 0x7F || character > 0x9F);
}

}  // namespace

REGISTER_TYPE(TextField);

void TextField::Describe(Type<TextField>& type) {
    type.Base<Control>()
        .Field("text", &TextField::_text)
        .Field("limit", &TextField::_limit)
        .Field("label", &TextField::_label)
        .Field("placeholder", &TextField::_placeholder)
        .Field("whenEditing", &TextField::_whenEditing)
        .Field("onChanged", &TextField::_onChanged)
        .Field("onSubmit", &TextField::_onSubmit)
        .Readout("editing", &TextField::IsEditing)
        .Method("BeginEditing", &TextField::BeginEditing);
}

void TextField::SetText(std::string text) {
    if (text == _text) return;

    _text = std::move(text);
    // The old caret might lie beyond the end of the new text.
    _caret = Utf8::Decode(_text).size();
    ShowState();
}

void TextField::BeginEditing() {
    if (IsEditing() || !IsActiveAndEnabled() || !IsInteractable()) return;

    _textBefore = _text;
    _caret = Utf8::Decode(_text).size();
    Input::SetTyping(*this, true);
    // A press that hits nothing counts as outside and ends the editing too.
    Pointers::OnAnyPress().Subscribe(this, [this](Object* hit) {
        if (!hit || !hit->IsWithin(Owner())) EndEditing();
    });
    ShowState();
    _editing = Start(Edit());
}

void TextField::OnPointerClick(const PointerEvent& event) {
    if (!IsEditing()) {
        if (IsInteractable()) PlaySound();
        return BeginEditing();
    }
    // The label answers in bytes, so the characters before that byte are counted: in "éa", byte 2
    // is caret 1.
    _caret = Utf8::Decode(std::string_view(_text).substr(0, _label->OffsetNear(event.position))).size();
    ShowState();
}

void TextField::OnDisable() {
    Control::OnDisable();
    EndEditing();
}

Sequence TextField::Edit() {
    while (IsInteractable()) {
        co_await EndOfFrame();
        // Keys come first, so text typed in the same frame goes in where the arrows have left the
        // caret.
        TakeKeys();
        TakeTyping();
    }
    EndEditing();
}

void TextField::TakeTyping() {
    for (const char32_t typed : Utf8::Decode(Input::TypedText())) {
        // A line break, or a listener, may have ended the editing midway; the rest of the input is
        // then dropped.
        if (!IsEditing()) return;

        std::u32string characters = Utf8::Decode(_text);
        // The limit counts characters, not bytes, and 0 or less means none.
        const bool hasRoom = _limit <= 0 || std::ssize(characters) < _limit;
        if (typed == U'\n') {
            Finish(true);
        } else if (typed == U'\b' && _caret > 0) {
            Replace(characters.erase(_caret - 1, 1), _caret - 1);
        } else if (IsPrintable(typed) && hasRoom) {
            Replace(characters.insert(_caret, 1, typed), _caret + 1);
        }
    }
}

void TextField::TakeKeys() {
    if (Input::WasPressed(Key::Escape)) return EndEditing();

    std::u32string characters = Utf8::Decode(_text);
    const std::size_t before = _caret;
    if (Input::WasPressed(Key::Left) && _caret > 0) --_caret;
    if (Input::WasPressed(Key::Right) && _caret < characters.size()) ++_caret;
    if (Input::WasPressed(Key::Home)) _caret = 0;
    if (Input::WasPressed(Key::End)) _caret = characters.size();
    if (_caret != before) ShowState();
    if (Input::WasPressed(Key::Delete) && _caret < characters.size()) Replace(characters.erase(_caret, 1), _caret);
}

void TextField::Replace(std::u32string_view characters, std::size_t caret) {
    // The copy gives both kinds of listener the same text, even if the first of them calls
    // SetText.
    const std::string text = _text = Utf8::Encode(characters);
    _caret = caret;
    ShowState();
    _onChanged.Invoke(text);
    OnChanged.Raise(text);
}

void TextField::Finish(bool confirmed) {
    if (!IsEditing()) return;

    // Checked here, because the same key may have closed the window first.
    if (Input::WasPressed(Key::Escape)) _text = *_textBefore;
    const std::string text = _text;
    // Clears the kept copy and compares it in one step. After Escape the two are equal, so nothing
    // counts as changed.
    const bool hasChanged = std::exchange(_textBefore, std::nullopt) != text;
    _editing.Stop();
    Input::SetTyping(*this, false);
    Pointers::OnAnyPress().Unsubscribe(this);
    ShowState();
    // A line break submits even unchanged text, while leaving the field submits only a change.
    if (!confirmed && !hasChanged) return;

    _onSubmit.Invoke(text);
    OnSubmit.Raise(text);
}

void TextField::ShowState() {
    if (_placeholder) _placeholder->SetActive(_text.empty());
    if (_whenEditing) _whenEditing->SetActive(IsEditing());
    if (!_label) return;

    // The label wants the caret in bytes, so the text before it is encoded again and measured.
    const std::size_t caretByte = Utf8::Encode(Utf8::Decode(_text).substr(0, _caret)).size();
    _label->SetRich(false);
    _label->SetText(_text);
    _label->SetCaret(IsEditing() ? std::optional(caretByte) : std::nullopt);
}

}  // namespace Engine
