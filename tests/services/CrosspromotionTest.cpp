/*
 * Checks how the promotion service takes in a manifest, fetches and stores its pictures, and
 * offers promotions from them. Helpers build manifests and publish them before the boot, and the
 * service is then watched over game time, since new pictures turn up around second 30. Results are
 * read through the offered icons, the files in the home folder, the opened links and the analytics
 * file.
 */
#include "services/promotion/Crosspromotion.h"

#include <set>

#include "platform/Disk.h"
#include "platform/Links.h"
#include "platform/Mediation.h"
#include "platform/Network.h"
#include "platform/local/Conditions.h"
#include "support/Boot.h"
#include "support/JsonLines.h"

using namespace Engine;
using namespace Platform;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
namespace fs = std::filesystem;

namespace {

constexpr const char* ServedIcon = "https://promo.example.com/melonik/icon.png";

Json Entry(std::string bundleId, std::string iconUrl = ServedIcon) {
    return Json::Members{{"bundleid", std::move(bundleId)}, {"iconurl", std::move(iconUrl)}};
}

// Nests version and entries under the platform's key and returns text, because Publish stores the
// manifest as a string inside another JSON document.
std::string Manifest(Json version, Json::Array entries) {
    const Json root = Json::Members{{"version", std::move(version)}, {"itemlist", std::move(entries)}};
    return Json(Json::Members{{"Android", root}}).Dump();
}

void Publish(const std::string& manifest) {
    Content::AddFile("titledata/promotion.json", Json(Json::Members{{"cp", manifest}}).Dump());
}

Crosspromotion& Promotions() {
    return *Crosspromotion::Instance();
}

std::vector<std::string> OfferedIcons() {
    std::vector<std::string> ids;
    // Keeps the part after the last dot, so "savegame.bin.tmp" becomes "tmp". Without a dot rfind
    // gives npos, and npos + 1 wraps to 0, so an id such as "a" stays whole.
    for (const auto& state : Promotions().GetPromotionIcons())
        ids.push_back(state->Id().substr(state->Id().rfind('.') + 1));
    return ids;
}

std::vector<std::string> Reported(std::string_view event) {
    std::vector<std::string> parameters;
    for (const Json& line : ServiceLines("analytics.jsonl")) {
        if (line["client"].AsString() == "engine" && line["event"].AsString() == event)
            parameters.push_back(line["parameters"].Dump());
    }
    return parameters;
}

/// Everything in the home that is not the providers' own, by its path from the data folder.
std::set<std::string> FilesInHome() {
    std::set<std::string> files;
    // Starts one level above the data folder, so a file written beside that folder is found as
    // well, under a path beginning with "..". Folders are listed as entries of their own.
    for (const auto& entry : fs::recursive_directory_iterator(Home::DataFolder().parent_path())) {
        const std::string path = entry.path().lexically_relative(Home::DataFolder());
        if (!path.starts_with("../services")) files.insert(path);
    }
    return files;
}

/// Runs at a low frame rate until this game time.
void RunTo(double time) {
    RunSeconds(time - Time::Now(), 10);
}

}  // namespace

TEST(CrosspromotionManifest, FindsTheBundleIdAndKeepsOnlyHarmlessNames) {
    const struct {
        const char *entry, *bundleId, *icon, *promotion;
    } cases[] = {
        {R"({"bundleid": "a.b_2", "iconurl": "h://x/i.png", "promotionimageurl": "p.jpg"})", "a.b_2", "i.png", "p.jpg"},
        {R"({"url": "https://s/d?id=a.b&hl=en", "promotionimageurl": "p.jpg"})", "a.b", "", ""},
        {R"({"url": "https://s/d"})", "", "", ""},
        {R"({"url": "a.b"})", "a.b", "", ""},
        {R"({"url": "../a", "iconurl": "h://x/..", "promotionimageurl": "h://x/a\\b"})", "", "", ""},
        {R"({"bundleid": "a..b", "iconurl": "h://x/a\u0000.png"})", "", "", ""},
        {R"({"bundleid": "a&referrer=x"})", "", "", ""},
        {R"({"bundleid": "a.b", "iconurl": "h://x/savegame.bin", "promotionimageurl": "h://x/p.svg"})", "a.b", "", ""},
        {R"({"bundleid": "a.b", "iconurl": "h://x/a b.png", "promotionimageurl": "h://x/P_2-x.JPEG"})", "a.b", "",
         "P_2-x.JPEG"},
    };
    for (const auto& [entry, bundleId, icon, promotion] : cases) {
        const CrosspromotionManifestItem item(Json::Parse(entry));
        EXPECT_THAT((std::array{item.bundleId, item.iconFileName, item.promotionImageFileName}),
                    ElementsAre(bundleId, icon, promotion))
            << entry;
    }
}

TEST(Crosspromotion, TheNewerManifestAndItsPicturesArriveOnceAndAreThereOffline) {
    Launch([] {
        BootToMenu();
        RunTo(29);
        // The newer version is known by second 29, but its new entry is offered only after its
        // picture has arrived.
        EXPECT_EQ(Promotions().Version(), 2);
        EXPECT_THAT(OfferedIcons(), ElementsAre("tilvane", "lunavel", "kitemo"));
        RunTo(31);
        EXPECT_THAT(OfferedIcons(), ElementsAre("tilvane", "lunavel", "kitemo", "melonik"));
    });
    // Marks three of the four promoted apps as installed, which takes them out of the offer. The
    // fourth has to come from the stored copy, as there is no network.
    Disk::Write(Home::ServicesFolder() / "installed.txt",
                "com.quenmoor.tilvane\ncom.quenmoor.lunavel\ncom.quenmoor.kitemo\n");
    Network::SetReachability(Network::Reachability::None);
    BootToMenu();
    EXPECT_THAT(OfferedIcons(), ElementsAre("melonik"));

    const Crosspromotion::State banner = Promotions().GetPromotionRect();
    // The network returns at 35, yet the banner is still missing at 59 and there at 62: the
    // picture waits for a later attempt instead of following the reconnection.
    RunTo(35);
    Network::SetReachability(Network::Reachability::Lan);
    RunTo(59);
    EXPECT_FALSE(banner->ReadyPromotion());
    RunTo(62);
    ASSERT_TRUE(banner->ReadyPromotion());
    EXPECT_EQ(banner->Promotion()->Size(), Vec2(300, 250));

    Crosspromotion::Clicked(banner, CrosspromotionType::Banner);
    // The referrer is percent-encoded, %3D for "=" and %26 for "&", so the store receives the
    // whole campaign text as one parameter.
    EXPECT_THAT(Links::Opened(),
                ElementsAre("https://store.example.com/apps/details?id=com.quenmoor.melonik&referrer=utm_source%3D"
                            "com.quenmoor.kestrava%26utm_medium%3DBanner%26utm_campaign%3Dcom.quenmoor.kestrava"));
    // A single report is expected although the service ran in two sessions.
    EXPECT_THAT(Reported("Crosspromotion_Updated"), ElementsAre(R"({"verion":"from_1to_2"})"));
}

TEST(Crosspromotion, AHostileManifestWritesNothingOutsideTheCache) {
    // The part after "?" leaves the address pointing at the served picture, while the text after
    // the last slash reads as the save file's name.
    const std::string overSave = std::string(ServedIcon) + "?/savegame.bin";
    Publish(Manifest(
        "3",
        {Entry(".", overSave), Entry("..", overSave), Entry("a/../..", overSave), Entry(TempFolder() / "absolute"),
         Entry("com.quenmoor.kestrava"), Entry("a.dots", std::string(ServedIcon) + "?/.."), Entry("savegame.bin.tmp"),
         Entry("a.file", "file:///etc/passwd"), Entry("a.text", "https://promo.example.com/melonik/icon.svg")}));
    BootToMenu();
    // The files are listed before the pictures are fetched, so whatever is new at second 32 comes
    // from the manifest.
    RunTo(20);
    std::set<std::string> expected = FilesInHome();
    const std::string save = Disk::Read(Home::DataFolder() / "savegame.bin");

    RunTo(32);
    // Only this id is harmless as a folder name and has a storable picture; its folder, the
    // picture and the cache folder are the only additions.
    expected.insert({"Crosspromotion", "Crosspromotion/savegame.bin.tmp", "Crosspromotion/savegame.bin.tmp/icon.png"});
    EXPECT_EQ(FilesInHome(), expected);
    EXPECT_FALSE(fs::exists(TempFolder() / "absolute"));
    EXPECT_EQ(Disk::Read(Home::DataFolder() / "savegame.bin"), save);
    // "a.dots" is offered without a file of its own: its address serves a picture, but ends in
    // "..", which gives no name to store it under.
    EXPECT_THAT(OfferedIcons(), ElementsAre("dots", "tmp"));
}

TEST(Crosspromotion, DamagedManifestsAndFailedChecksChangeNothing) {
    const fs::path localCopy = Home::DataFolder() / "Ruv5TpKoWe8Xn.txt";
    // Written before the boot, because the service looks for its local copy when it starts. With
    // the published text damaged too, the offer below comes from neither.
    Disk::Write(localCopy, "{damaged");
    Publish("[");
    BootToMenu();

    // Unusable in different ways: no text, another platform only, version 0, a fractional version,
    // an entry that is no object, and version 1, which is not newer than the one in use. They
    // arrive with status 200, so the content alone must lead to their refusal.
    for (const std::string& text : {std::string(), std::string(R"({"iOS": {"version": 5}})"), Manifest(0, {Entry("a")}),
                                    Manifest(2.5, {Entry("a")}), Manifest(5, {7}), Manifest(1, {Entry("a")})}) {
        Promotions().CheckUpdateCallback({.status = 200, .body = text});
    }
    // An empty success counts as no update and is not reported; only the failed call after it
    // leaves a report.
    Promotions().CheckUpdateCallbackBackend(true, "", nullptr);
    Promotions().CheckUpdateCallbackBackend(false, "Down", nullptr);
    RunSeconds(1);

    EXPECT_THAT(OfferedIcons(), ElementsAre("tilvane", "lunavel", "kitemo"));
    EXPECT_TRUE(Promotions().GetPromotionRect()->ReadyPromotion());
    EXPECT_EQ(Disk::Read(localCopy), "{damaged");
    EXPECT_THAT(Reported("Crosspromotion_Updated"), IsEmpty());
    EXPECT_THAT(Reported("Crosspromotion_Update_Failed"), ElementsAre(R"({"statuCode":"400","message":"Down"})"));
}

TEST(Crosspromotion, FiveDownloadsRunAtATimeAndMayOutliveTheService) {
    Publish(Manifest(3, {Entry("a"), Entry("b"), Entry("c"), Entry("d"), Entry("e"), Entry("f")}));
    // With two seconds per download, the first five are done by second 33, while the sixth could
    // only start when one of them ended and is still under way.
    Conditions<Web>::Get().delay = 2;
    BootToMenu();
    RunTo(33);
    EXPECT_THAT(OfferedIcons(), ElementsAre("a", "b", "c", "d", "e"));

    // Removes the service during the sixth download. Running on past its end shows that the late
    // answer does no harm and stores nothing.
    Crosspromotion::Reset();
    RunTo(36);
    EXPECT_FALSE(fs::exists(Home::DataFolder() / "Crosspromotion/f"));
}

TEST(Crosspromotion, TheSplashWaitsForAManifestButNeverForTheNetwork) {
    const auto everyService = [](auto change) {
        change(Conditions<Mediation>::Get()), change(Conditions<Web>::Get()), change(Conditions<Backend>::Get());
    };
    // In the first three cases the menu comes after a second, however the services behave, so a
    // manifest must be at hand without them. The last case replaces both the packaged and the
    // published text, and the menu comes 30 seconds later.
    const struct {
        std::function<void()> prepare;
        double menuAt;
    } cases[] = {
        {[] { Network::SetReachability(Network::Reachability::None); }, 1},
        {[&] { everyService([](auto& service) { service.failing = true; }); }, 1},
        {[&] { everyService([](auto& service) { service.delay = 60; }); }, 1},
        {[] { Content::AddFile("Ruv5TpKoWe8Xn.txt", ""), Publish(""); }, 31},
    };
    for (const auto& each : cases) {
        // Each case gets its own session, so changed conditions do not carry over and the real
        // time measured starts afresh.
        Launch([&] {
            each.prepare();
            BootToMenu();
            EXPECT_NEAR(Time::Real(), each.menuAt, 0.3);
        });
    }
}
