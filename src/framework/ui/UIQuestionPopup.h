#pragma once

#include "framework/ui/UIPopupWindow.h"

namespace QMFramework {

/// A question with two answers before a step that cannot be undone, such as leaving a mission. Closing it answers no.
class UIQuestionPopup : public UIPopupWindow {
public:
    using Answer = std::function<void()>;

    static void Describe(Engine::Type<UIQuestionPopup>& type);

    /// Either answer may be none. The first tap answers; the popup closes and the answer runs at once.
    void Ask(Answer yes, Answer no);
    void OnYes();
    void OnNo();

private:
    void Choose(bool yes);

    Answer _yes, _no;
};

}  // namespace QMFramework
