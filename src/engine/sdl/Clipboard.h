#pragma once

#include <string>

/// The system's clipboard while a window is open, and a clipboard of the process's own without one.
namespace Engine::Clipboard {

void SetText(const std::string& text);
std::string Text();

}  // namespace Engine::Clipboard
