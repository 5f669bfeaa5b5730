#pragma once

#include <string>
#include <string_view>

/// Small values that last from run to run, in one file of the data folder. A key holds one value; reading it as another
/// kind gives the fallback.
///
/// A file that does not parse, or is far too large, is set aside as damaged and a new store begins. One that is there
/// and cannot be opened or read is no damage: the store holds its writes and reads it again after a pause that grows,
/// and then what the file holds stands beside the keys that only this run set.
namespace Platform::KeyValueStore {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Remove(std::string_view key);

/// Writes the file if anything changed, unless it cannot be read. A failure is logged, and the next flush tries again.
void Flush();

}  // namespace Platform::KeyValueStore
