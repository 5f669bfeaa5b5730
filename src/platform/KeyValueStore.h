#pragma once

#include <string>
#include <string_view>

/// Small values that last from run to run, in one file of the data folder. A key holds one value; reading it as another
/// kind gives the fallback.
namespace Platform::KeyValueStore {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Remove(std::string_view key);

/// Writes the file if anything changed. A failure is logged, and the next flush tries again.
void Flush();

}  // namespace Platform::KeyValueStore
