/*
 * Keeps the player settings in one shared instance, as a separate save object for each kind of
 * value. `Save` bundles the three under their tags, and `Load` feeds such a bundle back through
 * the setters before `Migrate` fills in one setting that may be missing.
 */
#include "framework/core/save/CustomPrefs.h"

#include "engine/core/Global.h"
#include "platform/KeyValueStore.h"

namespace QMFramework {

CustomPrefs& CustomPrefs::Instance() {
    return Engine::Global<CustomPrefs>();
}

// Looks in all three groups, so a key can be present here while the getter of another kind still
// returns its fallback.
bool CustomPrefs::HasKey(const SaveKey& key) {
    return Instance()._ints.Has(key) || Instance()._floats.Has(key) || Instance()._strings.Has(key);
}

int CustomPrefs::GetInt(const SaveKey& key, int fallback) {
    return Instance()._ints.Get(key, fallback).AsInt();
}

float CustomPrefs::GetFloat(const SaveKey& key, float fallback) {
    return Instance()._floats.Get(key, fallback).AsFloat();
}

std::string CustomPrefs::GetString(const SaveKey& key, std::string_view fallback) {
    return Instance()._strings.Get(key, fallback).AsString();
}

SaveValue CustomPrefs::Save() {
    const CustomPrefs& prefs = Instance();
    return SaveObject{{SaveTag::Int, prefs._ints}, {SaveTag::Float, prefs._floats}, {SaveTag::String, prefs._strings}};
}

void CustomPrefs::Load(const SaveValue& saved) {
    if (!saved.IsObject()) return saved.Reject("expected an object");

    for (const auto& [key, value] : saved[SaveTag::Int].AsObject()) SetInt(key, value.AsInt());
    for (const auto& [key, value] : saved[SaveTag::Float].AsObject()) SetFloat(key, value.AsFloat());
    for (const auto& [key, value] : saved[SaveTag::String].AsObject()) SetString(key, value.AsString());
    Migrate();
}

void CustomPrefs::Migrate() {
    constexpr std::string_view Key = "ShowedControlsPopup";
    // Whatever the store returns is set, so the key exists from then on and the store is not asked
    // again. A value that came with the save is left alone.
    if (!HasKey(Key)) SetInt(Key, Platform::KeyValueStore::GetInt(Key));
}

}  // namespace QMFramework
