#include "platform/KeyValueStore.h"

#include "engine/core/Global.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "platform/Disk.h"
#include "platform/Home.h"

using namespace Engine;

namespace Platform::KeyValueStore {
namespace {

namespace fs = std::filesystem;

fs::path File() {
    return Home::DataFolder() / "values.json";
}

Json ReadValues() {
    const fs::path file = File();
    if (!Disk::Exists(file)) return Json::Members();

    try {
        // The store holds a few short settings; a file far beyond that is damage.
        constexpr std::uintmax_t LargestStore = 1 << 20;
        Json values = Json::Parse(Disk::Read(file, LargestStore));
        if (!values.IsObject()) throw JsonError("expected an object");
        return values;
    } catch (const std::runtime_error& failure) {
        const fs::path aside = fs::path(file) += ".damaged";
        std::error_code ignored;
        fs::rename(file, aside, ignored);
        Log::Warning("{} is damaged ({}) and was set aside as {}", file.string(), failure.what(), aside.string());
        return Json::Members();
    }
}

struct Store {
    Json values = ReadValues();
    bool changed = false;
};

const Json& Get(std::string_view key) {
    return Global<Store>().values[key];
}

void Set(std::string_view key, Json value) {
    if (Get(key) == value && Get(key).IsInteger() == value.IsInteger()) return;

    Global<Store>().values.Set(key, std::move(value));
    Global<Store>().changed = true;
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
    Global<Store>().changed |= Has(key);
    Global<Store>().values.Remove(key);
}

void Flush() {
    Store& store = Global<Store>();
    if (!store.changed) return;

    try {
        Disk::Write(File(), store.values.Dump(2) + '\n');
        store.changed = false;
    } catch (const std::system_error& failure) {
        Log::Error("Cannot write the key-value store: {}", failure.what());
    }
}

}  // namespace Platform::KeyValueStore
