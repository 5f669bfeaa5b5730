#pragma once

#include <string>

/// Facts about the device and the installed application.
namespace Platform::Device {

/// Drawn once for a home, and kept through a reinstall. It reads "n/a" when it cannot be kept.
std::string UniqueId();
/// "Linux 6.1.0 x86_64".
std::string SystemDescription();

// From the user's locale and time zone; each is empty when unknown.
/// "de".
std::string LanguageCode();
/// "German": the language's name in English, as the folders of texts are called.
std::string Language();
/// "AT".
std::string RegionCode();
/// "Europe/Vienna".
std::string TimeZone();

std::string ApplicationId();
std::string ProductName();
std::string Version();

}  // namespace Platform::Device
