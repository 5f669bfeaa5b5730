/*
 * Looks up country flags by code in one shared sprite sheet and draws random codes from the names
 * that sheet holds.
 */
#include "match/modes/Flags.h"

#include "engine/canvas/SpriteSheet.h"
#include "engine/core/Random.h"

using namespace Engine;

SpriteSheet* Flags::DictFlags() {
    return SpriteSheet::Named("flags/flags");
}

Sprite* Flags::Get(std::string_view countryCode) {
    SpriteSheet* sheet = DictFlags();
    return sheet && !countryCode.empty() ? sheet->Find(countryCode) : nullptr;
}

std::string Flags::GetRandomCountryCode() {
    SpriteSheet* sheet = DictFlags();
    std::vector<std::string> codes = sheet ? sheet->Names() : std::vector<std::string>();
    // The installed set also has flags of regions, under longer names.
    std::erase_if(codes, [](const std::string& code) { return code.size() != 2; });
    // "us" is the fallback when the sheet is missing or holds no two-letter name.
    return codes.empty() ? "us" : Random::Pick(codes);
}
