/*
 * Looks up texts by key in the tables of the current language, and falls back to the English ones.
 * The language and its change event are one global state, which SetLanguage alters.
 */
#include "engine/content/Localization.h"

#include "engine/content/Content.h"
#include "engine/core/Global.h"

namespace Engine {
namespace {

constexpr std::string_view DefaultLanguage = "English";

struct LanguageState {
    std::string language{DefaultLanguage};
    Event<> onChanged;
};

std::string FolderOf(std::string_view language) {
    return fmt::format("texts/{}", language);
}

const Json* FindText(std::string_view key) {
    const Json* text = Content::Table(FolderOf(Localization::Language())).Find(key);
    return text ? text : Content::Table(FolderOf(DefaultLanguage)).Find(key);
}

}  // namespace

std::string Localization::Text(std::string_view key) {
    const Json* text = FindText(key);
    return text ? text->AsString() : std::string(key);
}

bool Localization::HasText(std::string_view key) {
    return FindText(key) != nullptr;
}

const std::string& Localization::Language() {
    return Global<LanguageState>().language;
}

bool Localization::HasLanguage(std::string_view name) {
    // Refusing dots and slashes keeps the name a single folder below texts/: "../scenes" is turned
    // down before a path is made of it.
    const bool isPlainName = !name.empty() && name.find_first_of("./") == std::string_view::npos;
    return isPlainName && !Content::List(FolderOf(name)).empty();
}

void Localization::SetLanguage(std::string_view name) {
    if (name == Language() || !HasLanguage(name)) return;

    // Set before the event is raised, so that listeners asking for texts already get the new
    // language.
    Global<LanguageState>().language = name;
    OnLanguageChanged().Raise();
}

Event<>& Localization::OnLanguageChanged() {
    return Global<LanguageState>().onChanged;
}

void Codec<TextKey>::Read(const Reader& in, TextKey& value) {
    value.key = in.AsString();
    // An empty key is allowed and means no text. A key found only in English passes as well.
    if (!value.IsEmpty() && !Localization::HasText(value.key))
        in.Fail(fmt::format("there is no text \"{}\"", value.key));
}

}  // namespace Engine
