#pragma once

#include <string>
#include <string_view>

#include "engine/content/Codec.h"
#include "engine/core/Event.h"

namespace Engine {

/// The authored texts: one folder of tables for each language, below texts/.
namespace Localization {

/// The text in the current language, else in English, else the key itself.
std::string Text(std::string_view key);
bool HasText(std::string_view key);

const std::string& Language();
bool HasLanguage(std::string_view name);
/// Does nothing for a language that has no texts.
void SetLanguage(std::string_view name);
Event<>& OnLanguageChanged();

}  // namespace Localization

/// A field that names an authored text. Content that names one that does not exist fails to load.
struct TextKey {
    std::string key;

    std::string Text() const { return Localization::Text(key); }
    bool IsEmpty() const { return key.empty(); }
    bool operator==(const TextKey&) const = default;
};

template <>
struct Codec<TextKey> {
    static void Read(const Reader& in, TextKey& value);
    static Json Write(const TextKey& value) { return value.key; }
};

}  // namespace Engine
