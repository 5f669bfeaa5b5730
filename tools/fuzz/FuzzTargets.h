#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// What reaches the game from outside, each fed to the code that reads it. A target returns for any input; a fault
/// shows as a crash, a sanitizer's report, a hang, a huge allocation or a broken promise (`Check`).
namespace Fuzz {

using Input = std::span<const std::uint8_t>;

/// For a fuzzer's own process: the real content, a home of its own in memory, and a log that ends the process at an
/// error, and is otherwise read by nobody.
void Prepare();

/// The save file's bytes, or a body under a valid header, as the boot reads them; with a good backup beside it or none.
void SaveFile(Input input);
/// The backend's text for the cloud copy, or a tree's bytes as Base64, loaded over the running game.
void CloudCopy(Input input);
/// A new game's save, well formed, with values changed to hostile ones, loaded and saved again.
void HostileSave(Input input);
/// "config.bin" as stored, or its text enciphered, read by the remote configuration for all its roots.
void ConfigFile(Input input);
/// The promotion manifest as the backend or the stored copy gives it.
void PromotionManifest(Input input);
/// A label's text with tags.
void RichText(Input input);

struct Target {
    std::string_view name;
    void (*run)(Input);
};
inline constexpr Target Targets[] = {{"SaveFile", SaveFile},
                                     {"CloudCopy", CloudCopy},
                                     {"HostileSave", HostileSave},
                                     {"ConfigFile", ConfigFile},
                                     {"PromotionManifest", PromotionManifest},
                                     {"RichText", RichText}};

/// Ends the process, so that the fuzzer keeps the input, when the game breaks a promise it makes for any input.
void Check(bool condition, std::string_view promise);

/// Checks that the running game's save can be written and read back, whatever it loaded.
void CheckTheGameSaves();

/// Reads an input from its start: small choices first, the rest as text.
class Bytes {
public:
    explicit Bytes(Input input) : _rest(input) {}

    bool Empty() const { return _rest.empty(); }
    /// 0 once the input is used up.
    std::uint8_t Next();
    std::string Rest();

private:
    Input _rest;
};

}  // namespace Fuzz
