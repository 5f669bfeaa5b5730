#pragma once

#include <string>

namespace Engine {
class Label;
class Object;
}  // namespace Engine

/// A window's template may leave out any of its parts: these set a part only where the template has it.
namespace UIParts {

void SetShown(Engine::Object* part, bool shown);
void SetText(Engine::Label* part, std::string text);

}  // namespace UIParts
