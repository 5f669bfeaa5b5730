/*
 * Reads and writes the user id under one key, flushing after each write so that the id does not
 * wait for a later flush.
 */
#pragma once

#include "platform/KeyValueStore.h"

/// Where the user id is kept.
namespace QMFramework::KeychainAccess {

constexpr std::string_view Key = "UserId";

inline std::string GetKeychainString() {
    return Platform::KeyValueStore::GetString(Key);
}

inline void SetKeychainString(std::string_view value) {
    Platform::KeyValueStore::SetString(Key, value);
    Platform::KeyValueStore::Flush();
}

}  // namespace QMFramework::KeychainAccess
