/*
 * Names three fixed subfolders of the platform's data folder; the three only join paths, so a
 * result does not tell whether the folder exists.
 */
#pragma once

#include "platform/Home.h"

/// The data folder and its subfolders.
namespace QMFramework::FileSystemFinder {

inline std::filesystem::path GetFilePath() {
    return Platform::Home::DataFolder();
}
inline std::filesystem::path InternalDataPath() {
    return GetFilePath() / "internalData";
}
inline std::filesystem::path ExternalDataPath() {
    return GetFilePath() / "externalData";
}
inline std::filesystem::path TraditionalDataPath() {
    return GetFilePath() / "traditionalData";
}

}  // namespace QMFramework::FileSystemFinder
