#pragma once

#include <filesystem>

/// Where the game keeps its files.
namespace Platform::Home {

/// `$XDG_DATA_HOME/kestrava`, or the same below `~/.local/share`.
std::filesystem::path Default();
/// Moves the home. Call it before anything is read from there.
void Set(std::filesystem::path folder);

/// Where the running program lies, with its content beside it.
std::filesystem::path ProgramFolder();

// Both are made on demand.
/// The application's data folder; deleting it is a reinstall.
std::filesystem::path DataFolder();
/// What outlives a reinstall: the device id, and what the providers keep.
std::filesystem::path ServicesFolder();

}  // namespace Platform::Home
