/*
 * Sets the state or text of a window's optional parts; a null part is skipped.
 */
#include "framework/ui/UIParts.h"

#include "engine/canvas/Label.h"

namespace UIParts {

void SetShown(Engine::Object* part, bool shown) {
    if (part) part->SetActive(shown);
}

void SetText(Engine::Label* part, std::string text) {
    if (part) part->SetText(std::move(text));
}

}  // namespace UIParts
