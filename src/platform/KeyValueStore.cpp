#include "platform/KeyValueStore.h"

#include <algorithm>

#include "engine/core/Global.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/Disk.h"
#include "platform/Home.h"

using namespace Engine;

namespace Platform::KeyValueStore {
namespace {

namespace fs = std::filesystem;

// The store holds a few short settings; a file far beyond that is damage.
constexpr std::uintmax_t LargestStore = 1 << 20;
constexpr double FirstPause = 1;     ///< Seconds of unscaled time before a file that could not be read is read again.
constexpr double LongestPause = 64;  ///< Seconds; each failure doubles the pause up to this.

fs::path File() {
    return Home::DataFolder() / "values.json";
}

/// The values in the file; none where there is no file. Throws `std::system_error` where the file is there and cannot
/// be opened or read, and sets aside what reads as damage.
Json ReadValues() {
    const fs::path file = File();
    std::error_code ignored;
    const fs::file_status status = fs::symlink_status(file, ignored);
    if (!fs::exists(status)) return Json::Members();

    try {
        if (fs::is_directory(status)) throw JsonError("a folder stands in its place");
        Json values = Json::Parse(Disk::Read(file, LargestStore));
        if (!values.IsObject()) throw JsonError("expected an object");
        return values;
    } catch (const Disk::TooLarge& failure) {
        Log::Warning("{}; it is set aside as {}", failure.what(), Disk::SetAside(file).string());
    } catch (const JsonError& failure) {
        Log::Warning("{} is damaged ({}) and was set aside as {}", file.string(), failure.what(),
                     Disk::SetAside(file).string());
    }
    return Json::Members();
}

/// A file that is there and cannot be read is no damage: it may read again once its folder or its rights do, so
/// nothing is written over it until then.
struct Store {
    Store() { Read(); }

    void Read() {
        try {
            Json found = ReadValues();
            // What the file holds stands; what only this session set is kept beside it.
            if (unreadable) {
                for (const auto& [key, value] : values.Entries()) {
                    if (found.Find(key)) continue;
                    found.Set(key, value);
                    changed = true;
                }
                Log::Info("{} reads again", File().string());
            }
            values = std::move(found);
            unreadable = false;
            pause = 0;
        } catch (const std::system_error& failure) {
            if (!unreadable) Log::Warning("{}; nothing is stored there until it reads", failure.what());
            unreadable = true;
            pause = std::clamp(pause * 2, FirstPause, LongestPause);
            nextTry = Time::Unscaled() + pause;
        }
    }

    Json values = Json::Members();
    bool changed = false;
    bool unreadable = false;
    double pause = 0, nextTry = 0;
};

Store& Current() {
    Store& store = Global<Store>();
    if (store.unreadable && Time::Unscaled() >= store.nextTry) store.Read();
    return store;
}

const Json& Get(std::string_view key) {
    return Current().values[key];
}

void Set(std::string_view key, Json value) {
    if (Get(key) == value && Get(key).IsInteger() == value.IsInteger()) return;

    Current().values.Set(key, std::move(value));
    Current().changed = true;
}

}  // namespace

bool Has(std::string_view key) {
    return !Get(key).IsNull();
}

int GetInt(std::string_view key, int fallback) {
    return Get(key).IsInteger() ? Get(key).AsInt() : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    return Get(key).IsInteger() ? fallback : Get(key).AsFloat(fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key).IsString() ? Get(key).AsString() : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Remove(std::string_view key) {
    Current().changed |= Has(key);
    Current().values.Remove(key);
}

void Flush() {
    Store& store = Current();
    if (!store.changed || store.unreadable) return;

    try {
        Disk::Write(File(), store.values.Dump(2) + '\n');
        store.changed = false;
    } catch (const std::system_error& failure) {
        Log::Error("Cannot write the key-value store: {}", failure.what());
    }
}

}  // namespace Platform::KeyValueStore
