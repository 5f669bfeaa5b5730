/*
 * Parses the input as a manifest and, for both picture types of each item, asks for the address
 * and the cache path. A path, if given, must lie exactly two steps below the cache folder.
 */
#include "FuzzTargets.h"
#include "platform/Home.h"
#include "services/promotion/CrosspromotionManifestItemState.h"

using Type = CrosspromotionResType;

void Fuzz::PromotionManifest(Input input) {
    const std::optional<CrosspromotionManifest> manifest = CrosspromotionManifest::CreateManifest(Bytes(input).Rest());
    if (!manifest) return;

    const std::filesystem::path cache = Platform::Home::DataFolder() / "Crosspromotion";
    for (const CrosspromotionManifestItem& item : manifest->items) {
        const CrosspromotionManifestItemState state(item);
        for (const Type type : {Type::Icon, Type::Promotion}) {
            state.GetTextureUrl(type);
            // A picture from the web is cached in a file named by the manifest, which must stay in the cache.
            const std::filesystem::path file = state.GetPersistentFilePath(type);
            if (file.empty()) continue;

            // Paths compare step by step, not as text, so "Crosspromotion2/a/b" does not pass as
            // inside "Crosspromotion". For "Crosspromotion/a/b" the rest is "a" and "b", a
            // distance of 2.
            const auto [inCache, rest] = std::ranges::mismatch(cache, file);
            Check(inCache == cache.end() && std::distance(rest, file.end()) == 2, "a cached picture is in the cache");
            // The count alone would let "a/.." through.
            for (auto step = rest; step != file.end(); ++step)
                Check(*step != ".." && *step != "." && !step->empty(), "a cached picture's name is plain");
        }
    }
}
