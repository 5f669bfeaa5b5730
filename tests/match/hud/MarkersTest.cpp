/*
 * Covers what the match draws over and beside the world: hit marks, damage numbers, bars, world
 * markers, name plates and the minimap. Small cases build just the components they need and call
 * the maths directly. The WorldMarkers tests run a HUDSystem with a player and a camera, then read
 * what was drawn from a marker's tint or from the Overlay. The RoundHud tests load a whole round,
 * wait for the bots and act through the match and its shared singletons.
 */
#include "engine/canvas/Label.h"
#include "engine/canvas/Overlay.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIRect.h"
#include "engine/canvas/controls/TouchControls.h"
#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sign.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweener.h"
#include "match/bots/AIAgent.h"
#include "match/hud/HUDDamage.h"
#include "match/hud/HUDPlayerHitMaker.h"
#include "match/hud/HUDSystem.h"
#include "match/hud/HudItem.h"
#include "match/hud/NameDrawer.h"
#include "match/hud/SpriteSlider.h"
#include "match/hud/minimap/IconItem.h"
#include "match/hud/minimap/MiniMap.h"
#include "match/hud/minimap/MiniMapCompass.h"
#include "match/hud/minimap/MiniMapItem.h"
#include "match/hud/minimap/MiniMapUtils.h"
#include "match/modes/AIManager.h"
#include "match/modes/DamageData.h"
#include "match/modes/EventHandler.h"
#include "match/modes/GameManagerMultiPlayer.h"
#include "match/modes/MultiPlayerGameData.h"
#include "match/room/QMNetwork.h"
#include "platform/KeyValueStore.h"
#include "player/controller/FPHealth.h"
#include "support/Boot.h"

using namespace Engine;
using namespace Testing;

namespace {

TEST(HitMarker, PointsItsTopAtTheAttacker) {
    // Angles turn counterclockwise, so a shot from the right tips the mark's top by -90. The third
    // row has a height of 2 and still gives 90, since only the flat direction counts. At a yaw of
    // 90 the player looks along +x, which puts a shooter at +z on the left.
    const struct {
        float yaw;
        Vec3 offset;
        float degrees;
    } cases[] = {
        {0, {0, 0, 10}, 0}, {0, {10, 0, 0}, -90}, {0, {-10, 2, 0}, 90}, {90, {10, 0, 0}, 0}, {90, {0, 0, 10}, 90}};
    for (const auto& [yaw, offset, degrees] : cases) {
        EXPECT_NEAR(HUDPlayerHitMaker::MarkerAngle(yaw, offset), degrees, 0.01f) << yaw << " " << offset.x;
    }
    // Straight behind may come out as 180 or -180, which is the same direction, so only the size
    // is compared.
    EXPECT_NEAR(std::abs(HUDPlayerHitMaker::MarkerAngle(0, {0, 0, -10})), 180, 0.01f) << "behind";
}

TEST(DamageNumbers, TakeTheRowOfTheirMultiplierOrElseTheFirst) {
    auto& numbers = Spawn(R"({"components": {"HUDDamage": {"defs": [
        {"from": 1, "to": 2, "Size": 24}, {"from": 2, "to": 3, "Size": 30}]}}})")
                        .Require<HUDDamage>();
    // A row runs from its lower bound up to but not including its upper one, so 2 belongs to the
    // second row. 5 and 0.5 lie in no row and fall back to the first, size 24.
    const struct {
        float multiplier;
        int size;
    } cases[] = {{1.5f, 24}, {2, 30}, {2.99f, 30}, {5, 24}, {0.5f, 24}};
    for (const auto& [multiplier, size] : cases) EXPECT_EQ(numbers.GetDef(multiplier)->Size, size) << multiplier;
}

TEST(DamageNumbers, FadeAndDriftWithNoneSkippedWhenOneGoes) {
    Spawn(R"({"tag": "FPCamera", "components": {"Camera": {}}})");
    Object& target = Spawn(R"({"position": [0, 0, 5], "components": {"BoxCollider": {"size": [1, 2, 1]}}})");
    Content::AddFile("templates/test/Number.json", R"({"components": {"HUDDamageText": {"Rect": "."}, "UIRect": {}}})");
    Spawn(R"({"from": "ui/Canvas", "children": [{"name": "Numbers", "anchor": "fill", "components": {
        "HUDDamage": {"canvas": ".", "textPrefab": "@test/Number", "FadeSpeed": 100, "FloatingSpeed": 1}}}]})");

    HUDDamage::Show(40, target, true);
    HUDDamage::Show(12, target, false);
    ASSERT_EQ(HUDDamage::Texts().size(), 2u);
    const Ref<HUDDamageText> fading = HUDDamage::Texts()[0], next = HUDDamage::Texts()[1];
    EXPECT_EQ(fading->m_Size, 26);
    EXPECT_EQ(next->m_Color, Colors::White);
    // Nearly clear already, this number runs out in the next pass, while its neighbour starts from
    // a full alpha of 1. Taking it off the list moves the neighbour to index 0, and a pass that
    // then went on to index 1 would skip it for a frame.
    fading->m_Color.a = 0.005f;

    RunFrames();
    ASSERT_EQ(HUDDamage::Texts().size(), 1u);
    EXPECT_EQ(HUDDamage::Texts()[0], next);
    EXPECT_NE(next->Xcountervail, 0) << "it drifted in the same pass";
    EXPECT_LT(next->m_Color.a, 1);
    RunFrames();
    EXPECT_FALSE(fading);
}

TEST(SpriteBar, EasesTowardsItsAmount) {
    auto& bar =
        Spawn(R"({"components": {"WorldSprite": {}, "SpriteSlider": {"fillAmount": 1}}})").Require<SpriteSlider>();
    bar.SetFillAmount(0.3f);
    RunFrames(1, 60);
    // One frame of 1/60 s covers 10 / 60 of the gap of 0.7, so the bar goes from 1 to about 0.883.
    EXPECT_NEAR(bar.CurrntAmount(), 1 - 0.7f * 10 / 60, 0.001f);
    EXPECT_FLOAT_EQ(bar.Require<WorldSprite>().GetFloat("_Fill"), bar.CurrntAmount());
    RunSeconds(2);
    EXPECT_NEAR(bar.CurrntAmount(), 0.3f, 0.001f);
}

/// Markers on a plain floor: a player looking along +z, a camera at its eyes and a drawer.
class WorldMarkers : public testing::Test {
protected:
    void SetUp() override {
        Spawn(R"({"components": {"HUDSystem": {}}})");
        player = &Spawn(R"({"tag": "Player"})");
        Spawn(R"({"name": "Eye", "components": {"Camera": {}}})");
        EventHandler::CallOnMatchStart();
    }

    static HUDSystem& Drawer() { return *HUDSystem::instance(); }

    /// A marker whose fading tint shows whether it was drawn.
    static HudItem& Marker(Vec3 at, float close = 10, float large = 100) {
        // The tint fades only when both hide distances are above zero, so WasDrawn tells nothing
        // about a marker made with a close distance of 0.
        return Spawn(fmt::format(R"({{"position": [{}, {}, {}], "components": {{"HudItem": {{"hudInfo": {{
            "hideOnCloseDistance": {}, "hideOnLargeDistance": {}}}}}}}}})",
                                 at.x, at.y, at.z, close, large))
            .Require<HudItem>();
    }
    static bool WasDrawn(HudItem& marker) {
        const bool drawn = marker.Info()->color.a != 1;
        // Puts the tint back to full, so that the next call reports only drawing done since this
        // one.
        marker.Info()->color.a = 1;
        return drawn;
    }

    Ref<Object> player;
};

TEST_F(WorldMarkers, ShowFromTheirCloseDistanceOnAndOnlyInFront) {
    HudItem &atEdge = Marker({0, 0, 10}), &closer = Marker({0, 0, 9.9f}), &behind = Marker({0, 0, -20}),
            &off = Marker({0, 0, 200});
    RunFrames();
    EXPECT_TRUE(WasDrawn(atEdge));
    EXPECT_FALSE(WasDrawn(closer));
    EXPECT_FALSE(WasDrawn(behind));
    EXPECT_FALSE(WasDrawn(off));

    // Behind the camera, though in front of the player's body.
    Scene::FindNamed("Eye")->SetPosition({0, 0, 30});
    RunFrames();
    // The marker at 10 is now 20 m behind the eye but still 10 m ahead of the player, so it is the
    // camera's side that decides.
    EXPECT_FALSE(WasDrawn(atEdge));
}

TEST_F(WorldMarkers, FadeWithDistanceOnlyBetweenTwoHideDistances) {
    HudItem &both = Marker({0, 0, 20}, 10, 100), &farOnly = Marker({0, 0, 20}, 0, 100);
    RunFrames();
    // 10 / 20 + 0.3 = 0.8, so a marker gets fainter the further it is past its close distance.
    EXPECT_FLOAT_EQ(both.Info()->color.a, 10.0f / 20 + 0.3f);
    EXPECT_FLOAT_EQ(farOnly.Info()->color.a, 1);
}

TEST_F(WorldMarkers, ScaleTheirIconsWithDistance) {
    // A Decreasing scale grows with distance here, from 1.9 to 3.7, and an Increasing one shrinks,
    // from 1.9 to 0.1; both move by 1.8.
    const HudInfo decreasing{.hudType = HudType::Decreasing}, increasing{.hudType = HudType::Increasing};
    EXPECT_FLOAT_EQ(Drawer().IconScale(decreasing, 0), 1.9f);
    EXPECT_FLOAT_EQ(Drawer().IconScale(decreasing, 80), 3.7f) << "the distance is capped at maxSize";
    EXPECT_FLOAT_EQ(Drawer().IconScale(increasing, 0), 1.9f);
    EXPECT_FLOAT_EQ(Drawer().IconScale(increasing, 50), 0.1f);
}

TEST_F(WorldMarkers, LeaveNoStaleRecordWhenTakenOffOrEnabledAgain) {
    HudItem &gone = Marker({0, 0, 20}), &kept = Marker({0, 0, 30});
    // Enabling registers the marker again, so its old record has to be gone by then, or the drawer
    // would hold three.
    gone.SetEnabled(false);
    gone.SetEnabled(true);
    EXPECT_EQ(Drawer().Huds().size(), 2u);

    gone.Owner().SetActive(false);
    RunFrames();
    EXPECT_EQ(Drawer().Huds().size(), 1u) << "its target went out";
    EXPECT_TRUE(WasDrawn(kept)) << "the one after it was still drawn";

    gone.Owner().SetActive(true);
    EXPECT_EQ(Drawer().Huds().size(), 2u);
    {
        const LogCapture log;
        Destroy(gone.Owner());
        RunFrames();
        EXPECT_TRUE(log.warnings.empty());
    }
    EXPECT_EQ(Drawer().Huds().size(), 1u);
    Drawer().RemoveHud(std::make_shared<HudInfo>());
    EXPECT_EQ(Drawer().Huds().size(), 1u);
}

TEST_F(WorldMarkers, LabelTheirDistanceUnderAnyText) {
    Marker({0, 0, 20}, 0, 0);
    HudItem& named = Marker({5, 0, 30}, 0, 0);
    named.Info()->text = "Crane";
    RunFrames();
    std::vector<std::string> labels;
    for (const Overlay::Added& added : Overlay::Drawn()) {
        if (!added.sprite) labels.push_back(added.text);
    }
    // At (5, 0, 30) the true distance is about 30.4, which is shown as 30. The colour tag is
    // compared letter by letter, and the labels come in the order the markers were made.
    EXPECT_THAT(labels, testing::ElementsAre("<color=whitte>[20m]</color>", "Crane\n<color=whitte>[30m]</color>"));
}

TEST_F(WorldMarkers, SetABareNameAWholeIconAboveThePoint) {
    HudItem &gate = Marker({0, 0, 40}, 0, 0), &blank = Marker({0, 0, 50}, 0, 0);
    gate.Info()->showDistance = blank.Info()->showDistance = false;
    gate.Info()->text = "Gate";
    RunFrames();
    std::vector<Overlay::Added> labels;
    for (const Overlay::Added& added : Overlay::Drawn()) {
        if (!added.sprite) labels.push_back(added);
    }
    ASSERT_EQ(labels.size(), 1u) << "a marker with neither name nor distance has no label";
    EXPECT_EQ(labels[0].text, "Gate");
    // With no icon, its top is just the inset above the point, whatever the text's own height.
    EXPECT_FLOAT_EQ(labels[0].rect.min.y, Screen::Size().y / 2 - 10);
}

TEST_F(WorldMarkers, PutAnOffScreenMarkerOnTheEdgeTowardsItsTarget) {
    HudItem& marker = Spawn(R"({"position": [40, 0, 1], "components": {"HudItem": {"hudInfo": {
        "icon": "hud/markers/Ally", "Arrow": {"ArrowIcon": "hud/markers/Down"}}}}})")
                          .Require<HudItem>();
    RunFrames();
    // Drops what the frame itself drew, so that the list holds only what the direct call adds.
    Overlay::Clear();
    Drawer().OffScreen(0);
    const std::vector<Overlay::Added> drawn = Overlay::Drawn();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].sprite, marker.Info()->icon.Get());
    EXPECT_FLOAT_EQ(drawn[0].rect.min.x, 1280 - 25 - 20) << "against the right edge";
    EXPECT_NEAR(drawn[0].rect.min.y, 360, 30);

    marker.Owner().SetPosition({0, 0, 20});
    Overlay::Clear();
    Drawer().OffScreen(0);
    EXPECT_TRUE(Overlay::Drawn().empty()) << "it is in sight";
}

TEST(MinimapCompass, SlidesTwoPixelsADegree) {
    Object& map = Spawn(
        R"({"components": {"MiniMap": {"MMCamera": "Rig", "MiniMapLayer": 14, "m_Type": "RealTime"}, "MiniMapCompass": {
        "North": "N", "South": "S", "East": "E", "West": "W"}}, "children": [
        {"name": "Rig", "components": {"Camera": {}}},
        {"from": "ui/Canvas", "children": [{"name": "N", "size": 10}, {"name": "S", "size": 10}, {"name": "E", "size": 10},
                                             {"name": "W", "size": 10}]}]})");
    const auto x = [&](const char* point) { return Scene::FindNamed(point)->Require<UIRect>().Position().x; };
    // Each point sits at twice its bearing less the grade: at a yaw of 90, west is at 2 * (270 -
    // 90) = 360. A yaw of 270 counts as -90, and there south and west come back by a whole turn of
    // 720 px, which gives 2 * (180 + 90) - 720 = -180 for south.
    const struct {
        float yaw;
        int grade;
        float north, south, east, west;
    } cases[] = {{0, 0, 0, 360, 180, 540}, {90, 90, -180, 180, 0, 360}, {270, -90, 180, -180, 360, 0}};
    for (const auto& [yaw, grade, north, south, east, west] : cases) {
        // The heading is read from the minimap's camera and not from a player; the 90 tips that
        // camera to look straight down.
        MiniMap::MiniMapCamera()->Owner().SetRotation(Math::Euler(90, yaw, 0));
        RunFrames();
        EXPECT_EQ(map.Require<MiniMapCompass>().Grade, grade) << yaw;
        EXPECT_FLOAT_EQ(x("N"), north) << yaw;
        EXPECT_FLOAT_EQ(x("S"), south) << yaw;
        EXPECT_FLOAT_EQ(x("E"), east) << yaw;
        EXPECT_FLOAT_EQ(x("W"), west) << yaw;
    }
}

TEST(Minimap, WithoutItsLayerTurnsItselfOff) {
    const LogCapture log;
    MiniMap& map = Spawn(R"({"components": {"MiniMap": {"MiniMapLayer": 31}}})").Require<MiniMap>();
    EXPECT_TRUE(map.hasError());
    EXPECT_FALSE(map.IsEnabled());
    EXPECT_EQ(log.errors.size(), 1u);
}

/// A round on a bare floor, where nobody dies unless the test kills them.
class RoundHud : public testing::Test {
protected:
    void SetUp() override {
        BootApp();
        QMNetwork::SetNickName("AmberFox");
        QMNetwork::CreateRoom("Room", {8, "", {{PropertiesKeys::RoomTimeKey, 300}}});
        Scene::LoadNow("test/WalledRound");
        RunSeconds(26);
        for (AIAgent* bot : AIManager::Instance()->AllBots) (bot->AITeam == Team::Team1 ? blue : red).push_back(bot);
        // A fatal failure in SetUp keeps the test body from running, so the tests may use blue[0]
        // and red[0] without a check.
        ASSERT_FALSE(blue.empty());
        ASSERT_FALSE(red.empty());
    }

    static GameManagerMultiPlayer& Match() { return *GameManagerMultiPlayer::Instance(); }
    static Trivex::FPHealth& PlayerHealth() { return Match().LocalPlayer->Require<Trivex::FPHealth>(); }

    std::vector<AIAgent*> blue, red;
};

TEST_F(RoundHud, MarksEachHitTowardsTheShooterAndShowsTheHealth) {
    const GameManagerMultiPlayer::Actor shooter = red[0]->Actor();
    PlayerHealth().TakeDamage(30, shooter->Actor.Get());
    Object& marks = *Scene::FindNamed("Marks");
    ASSERT_EQ(marks.Children().size(), 1u);
    EXPECT_EQ(marks.Children()[0]->Name(), "Marker");
    EXPECT_TRUE(Scene::FindNamed("Blood")->Require<Tweener>().IsPlaying());
    const Vec3 offset = shooter->Actor->Position() - Match().LocalPlayer->Position();
    const float expected = HUDPlayerHitMaker::MarkerAngle(Math::EulerAngles(Match().LocalPlayer->Rotation()).y, offset);
    // The two angles may differ by a whole turn, such as 359.9 and -0.1, so they are compared by
    // their shortest difference.
    EXPECT_NEAR(Math::DeltaAngle(Math::EulerAngles(marks.Children()[0]->Rotation()).z, expected), 0, 0.1f);

    RunFrames();
    EXPECT_EQ(Scene::FindNamed("Health")->FindInChildren<Label>()->Text(), "70");
    EXPECT_FLOAT_EQ(Scene::FindNamed("Fill")->Require<UIImage>().FillAmount(), 0.7f);

    PlayerHealth().TakeDamage(DamageData{.Damage = 10'000, .From = shooter->Name, .SourceActor = shooter});
    ASSERT_EQ(marks.Children().size(), 2u);
    EXPECT_EQ(marks.Children()[1]->Name(), "KilledMarker");
    RunSeconds(1);
    EXPECT_TRUE(marks.Children().empty()) << "the death cleared the earlier mark, and the fatal one is brief";
}

TEST_F(RoundHud, ShowsATeamMatesNameOnlyNearTheMiddleOfTheView) {
    Camera& camera = Spawn(R"({"components": {"Camera": {}}})").Require<Camera>();
    Match().SetCameraRendered(&camera);
    // Stops the bots where they stand while frames still run, so that the camera can be set
    // against a fixed place.
    Time::SetScale(0);
    RunFrames();
    const auto lookAt = [&](const AIAgent& bot, float degreesOff) {
        const Vec3 plate = bot.Owner().Position();
        // Ten metres back from the bot and looking along +z, the camera would face it squarely, so
        // the yaw given is exactly the angle off the middle of the view.
        camera.Owner().SetPosition(plate + Vec3(0, 0, -10));
        camera.Owner().SetRotation(Math::Euler(0, degreesOff, 0));
        RunFrames();
    };
    // A hidden name may be on an inactive object, so inactive ones are searched as well. A missing
    // plate throws, which fails the test instead of handing back a reference to nothing.
    const auto friendName = [](const AIAgent& bot) -> WorldText& {
        for (const Object* child : bot.Owner().Children()) {
            if (child->Name() == "NamePlate")
                return *child->Children()[0]->FindInChildren<WorldText>(Inactive::Include);
        }
        throw std::logic_error("no plate");
    };
    lookAt(*blue[0], 4.9f);
    EXPECT_TRUE(friendName(*blue[0]).IsEnabled());
    lookAt(*blue[0], 5.1f);
    EXPECT_FALSE(friendName(*blue[0]).IsEnabled());

    MultiPlayerGameData::Instance()->AutoHideNameByAngle = false;
    lookAt(*blue[0], 30);
    EXPECT_TRUE(friendName(*blue[0]).IsEnabled());

    camera.Owner().SetActive(false);
    EXPECT_EQ(Match().CameraRendered(), Camera::Main()) << "a camera that has gone out is not faced";
}

TEST_F(RoundHud, KeepsANearPlateTheSizeItHasAtSevenMetres) {
    Camera& camera = Spawn(R"({"components": {"Camera": {}}})").Require<Camera>();
    Match().SetCameraRendered(&camera);
    Time::SetScale(0);
    Object* plate = nullptr;
    for (Object* child : red[0]->Owner().Children()) {
        if (child->Name() == "NamePlate") plate = child;
    }
    ASSERT_TRUE(plate);
    // Below 7 m the scale is the distance over 7: 3.5 / 7 = 0.5 and 1.4 / 7 = 0.2. Size on screen
    // goes with scale over distance, so it stays the same from there inwards, while from 7 m
    // outwards the scale itself stays 1.
    const struct { float distance, scale; } cases[] = {{20, 1}, {7, 1}, {3.5f, 0.5f}, {1.4f, 0.2f}};
    for (const auto& [distance, scale] : cases) {
        camera.Owner().SetPosition(plate->Position() + Vec3(0, 0, -distance));
        RunFrames();
        EXPECT_NEAR(plate->LocalScale().y, scale, 0.01f) << distance;
        EXPECT_NEAR(plate->LocalScale().x, scale, 0.01f) << distance;
    }
}

TEST_F(RoundHud, ShowsTeamMatesOnTheMinimapButNeverEnemies) {
    const auto icon = [](const AIAgent& bot) { return bot.Require<MiniMapItem>().Icon_(); };
    const Ref<MiniMapData> data = MiniMapData::Instance();
    // The second pass checks the same after the player has spawned again, which must neither lose
    // the team mate's icon nor show an enemy's.
    for (int spawn = 0; spawn < 2; ++spawn) {
        ASSERT_TRUE(icon(*blue[0]));
        EXPECT_TRUE(blue[0]->Require<MiniMapItem>().IsShown());
        EXPECT_EQ(icon(*blue[0])->Graphic()->GetSprite(), data->TeamMateIcon.Get());
        EXPECT_EQ(icon(*blue[0])->Graphic()->GetColor(), data->TeammateIconColor);
        EXPECT_FALSE(red[0]->Require<MiniMapItem>().IsShown());
        Match().SpawnPlayer(Team::Team1);
        RunFrames();
    }
}

TEST_F(RoundHud, PlacesATeamMatesIconForEachPictureAndOnlyThen) {
    MiniMapItem& item = blue[0]->Require<MiniMapItem>();
    ASSERT_TRUE(item.Icon_());
    const UIRect& icon = item.Icon_()->Owner().Require<UIRect>();
    const Vec2 before = icon.Position();
    blue[0]->Owner().SetPosition(blue[0]->Owner().Position() + Vec3(6, 0, 6));
    // The bot has moved 6 m along two axes, but its icon waits for the event raised before each
    // picture, so frames without one leave it in place.
    RunFrames(2);
    EXPECT_EQ(icon.Position(), before) << "frames alone place nothing";

    Renderer::BeforeEachPicture().Raise();
    EXPECT_GT(glm::distance(icon.Position(), before), 1);
    EXPECT_GT(icon.Size().x, 1) << "it has grown for the time since it was last placed";
}

TEST_F(RoundHud, KeepsAnIconOnTheEdgeOfTheMinimapAtItsSmallerSize) {
    const MiniMapItem& item = blue[0]->Require<MiniMapItem>();
    // A viewport of 0 to 1 maps to pixels from the middle: (0.75 - 0.5) * 200 = 50. At 1.4 that
    // would give 180, so it is held just inside half the map, at 99.99, with its sign kept.
    const struct {
        Vec3 viewport;
        Vec2 expected;
    } cases[] = {{{1.4f, 0.5f, 0}, {99.99f, 0}},
                 {{-1, 0.5f, 0}, {-99.99f, 0}},
                 {{0.5f, 3, 0}, {0, 99.99f}},
                 {{0.5f, -0.2f, 0}, {0, -99.99f}}};
    for (const auto& [viewport, expected] : cases) {
        bool onEdge = false;
        EXPECT_THAT(item.Placement(viewport, {200, 200}, onEdge), IsNear(expected, 0.001f));
        EXPECT_TRUE(onEdge);
    }
    // Starts as true, so that the call is seen to clear the flag and not just to leave it alone.
    bool onEdge = true;
    EXPECT_THAT(item.Placement({0.75f, 0.5f, 0}, {200, 200}, onEdge), IsNear(Vec2(50, 0), 0.001f));
    EXPECT_FALSE(onEdge);
}

TEST_F(RoundHud, ZoomsTheMinimapWithinItsLimitsAndRemembersIt) {
    MiniMap& map = *MiniMapUtils::GetMiniMap(0);
    map.MaxZoom = 80;
    // One below the limit, so that the step up is cut off at MaxZoom. The height that is stored is
    // the one after the cut, and at the limit a further call changes nothing.
    map.DefaultHeight = 79;
    map.ChangeHeight(true);
    EXPECT_FLOAT_EQ(map.DefaultHeight, 80);
    EXPECT_FLOAT_EQ(Platform::KeyValueStore::GetFloat(MiniMap::MMHeightKey), 80);
    map.ChangeHeight(true);
    EXPECT_FLOAT_EQ(map.DefaultHeight, 80);

    // ChangeHeight must leave a Global map alone, so even a step down from 80 does nothing.
    map.m_MapType = MapType::Global;
    map.ChangeHeight(false);
    EXPECT_FLOAT_EQ(map.DefaultHeight, 80);
}

TEST_F(RoundHud, OpensTheWholeMapClearOfEveryTouchControl) {
    // The comparisons are strict, so rectangles that only share an edge don't count as
    // overlapping.
    const auto overlap = [](const Rect& a, const Rect& b) {
        return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
    };
    MiniMap& map = *MiniMapUtils::GetMiniMap(0);
    map.ToggleSize();
    for (const auto& [width, height] : {std::pair{1280, 720}, {1280, 960}, {1600, 720}, {2400, 1080}}) {
        Screen::SetSize(width, height);
        RunSeconds(2);
        const Rect whole = map.MiniMapUIRoot->ScreenBounds();
        for (const TouchButton* button : Scene::FindAll<TouchButton>()) {
            EXPECT_FALSE(overlap(whole, button->Rectangle().ScreenBounds()))
                << button->Owner().Name() << " at " << width << "x" << height;
        }
    }
}

TEST_F(RoundHud, BringsADraggedMapBackToThePlayer) {
    MiniMap& map = *MiniMapUtils::GetMiniMap(0);
    map.SetDragPosition({10, 10});
    EXPECT_EQ(map.DragOffset, Vec3(0)) << "the small map is not dragged";
    map.ToggleSize();
    map.SetDragPosition({10, 10});
    // The large map turns a drag into an offset in the world, 0.5 for each unit across and 0.35
    // for each unit up, so (10, 10) becomes x 5 and z 3.5, with the height left at 0.
    EXPECT_EQ(map.DragOffset, Vec3(5, 0, 3.5f));
    map.GoToTarget();
    RunSeconds(3);
    EXPECT_EQ(map.DragOffset, Vec3(0));

    // An offset this small has to be zero at once, with no frames run, whereas the longer one
    // above was given three seconds.
    map.DragOffset = {0.15f, 0, 0};
    map.GoToTarget();
    EXPECT_EQ(map.DragOffset, Vec3(0));
}

}  // namespace
