#pragma once

#include <string>
#include <vector>

/// Which other apps the device has, and the ways to them and to their store pages.
namespace PackageManager {

/// Read once: an app that is installed while the game runs is seen at the next start.
const std::vector<std::string>& InstalledBundles();
bool IsPackageInstalled(std::string_view id);

/// Whether it is runs of letters, digits and underscores with dots between them, and so harmless in a path or a link.
bool IsBundleId(std::string_view id);

/// Opens an app's store page, and tells the store that this game sent the player through `medium`.
void OpenUrl(const std::string& id, const std::string& medium);
/// Returns whether the store opened.
bool OpenDevPage(const std::string& devId);
/// Starts an app, or else opens its store page.
void OpenApp(const std::string& id);

}  // namespace PackageManager
