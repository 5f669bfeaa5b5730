#pragma once

#include "framework/core/save/SaveValue.h"

namespace QMFramework {

/// Player settings that travel inside the save, and so with its cloud copy. Integers, floats and texts are separate
/// groups. Whoever sets one also marks the save dirty.
class CustomPrefs {
public:
    enum class SaveTag { Int, String, Float };

    static CustomPrefs& Instance();

    static bool HasKey(const SaveKey& key);
    static int GetInt(const SaveKey& key, int fallback = 0);
    static float GetFloat(const SaveKey& key, float fallback = 0);
    static std::string GetString(const SaveKey& key, std::string_view fallback = {});
    static void SetInt(const SaveKey& key, int value) { Instance()._ints.Set(key, value); }
    static void SetFloat(const SaveKey& key, float value) { Instance()._floats.Set(key, value); }
    static void SetString(const SaveKey& key, std::string_view value) { Instance()._strings.Set(key, value); }

    static SaveValue Save();
    /// Merges the saved entries into those it has.
    static void Load(const SaveValue& saved);

    const SaveObject& Ints() const { return _ints; }
    const SaveObject& Floats() const { return _floats; }
    const SaveObject& Strings() const { return _strings; }

private:
    /// Takes over, once, the setting that older versions kept in the key-value store.
    static void Migrate();

    SaveObject _ints, _floats, _strings;
};

}  // namespace QMFramework
