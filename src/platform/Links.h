#pragma once

#include <string>
#include <vector>

/// Opens web pages outside the game.
namespace Platform::Links {

/// Takes only "http" and "https" addresses, since some come from downloads. Returns whether it was handed on.
bool Open(const std::string& address);
/// Every address handed on so far.
const std::vector<std::string>& Opened();

/// Until the game's `main` calls this, addresses are only noted, so tests and tools never start a browser.
void UseSystemBrowser();

}  // namespace Platform::Links
