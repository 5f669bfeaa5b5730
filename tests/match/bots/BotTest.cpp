/*
 * Plays short scenes with computer-controlled fighters and checks what they notice, how they take
 * damage, use cover, flee grenades and fall. Most tests lay out a small field, place a motionless
 * enemy and a bot, let simulated time run and then read the bot's state. The field has to come
 * first, because it boots the app and spawns the registry through which bots and targets are
 * looked up. Time passes only in the Run helpers, so statements between two of them happen within
 * one frame, and several tests depend on that.
 */
#include "engine/content/Content.h"
#include "engine/navigation/NavMesh.h"
#include "match/bots/AIAgent.h"
#include "match/bots/behaviours/Reflexes.h"
#include "match/bots/brain/AnimationScript.h"
#include "match/bots/brain/BaseScript.h"
#include "match/bots/brain/ControllerScript.h"
#include "match/bots/brain/TargetScript.h"
#include "match/bots/combat/Explosives.h"
#include "match/bots/combat/GunScript.h"
#include "match/bots/combat/HitBox.h"
#include "match/bots/ragdoll/RagdollManager.h"
#include "match/hud/HUDDamage.h"
#include "match/modes/DamageData.h"
#include "match/modes/EventHandler.h"
#include "match/room/QMNetwork.h"
#include "player/inventory/PickableItem.h"
#include "player/pool/PoolDestroyer.h"
#include "support/Boot.h"

using namespace Engine;
using namespace Ostrel;
using namespace Testing;
using QMFramework::RagdollManager;

namespace {

// Seconds to let pass after spawning a bot before it can be hurt; a hit dealt at once is refused.
constexpr double Protection = 5.1;

// Handles to the parts of one spawned bot. The root is declared first because members are
// initialised in order of declaration and the others are looked up in it. Nothing here owns the
// objects: a Bot going out of scope leaves its bot in the scene, so tests that spawn several in
// turn destroy the root themselves. As the members are references, a const Bot still allows
// changes to the bot.
struct Bot {
    Bot(const std::string& kind, Vec3 position, float yaw = 0)
        : root(Instantiate(Content::Template("bots/" + kind), position, Math::Euler(0, yaw, 0))) {
        agent.SetAIName(kind);
        agent.Init();
    }

    HitBox& Part(const char* bone) const { return body.FindDescendant(bone)->Require<HitBox>(); }
    /// Keeps it where it is, looking where it looks.
    void Tether() const { brain.idleSpeed = brain.runSpeed = brain.alertSpeed = brain.dodgingSpeed = 0; }

    Object& root;
    Object& body = *root.FindChild("Body");
    AIAgent& agent = root.Require<AIAgent>();
    BaseScript& brain = root.Require<BaseScript>();
    HealthScript& health = root.Require<HealthScript>();
};

/// A flat field with one low wall across the z axis at the origin, and a cover node south of it.
void EnterField() {
    BootApp();
    // The floor's top lies at y = 0. The wall is 1.1 high and spans x from -1.5 to 1.5, and the
    // node lies 0.7 south of its face, so a crouching bot is hidden there and a standing one sees
    // over it.
    Spawn(R"({"components": {"NavMesh": {}}, "children": [{"from": "bots/Registry"},
        {"position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [40, 1, 40]}}},
        {"position": [0, 0.55, 0], "components": {"BoxCollider": {"size": [3, 1.1, 0.4]}}},
        {"from": "markers/CoverNode", "position": [0, 0.4, -0.9]}]})");
}

/// A combatant of team 1 that does nothing, as an idle player would.
Object& Dummy(Vec3 position) {
    Object& dummy = Spawn(R"({"components": {"TargetScript": {"myTeamID": 1}}, "position": [0, -50, 0]})");
    // Raised by 1.3, so that a level line to it passes above the 1.1 high wall.
    dummy.SetPosition(position + Axis::Up * 1.3f);
    return dummy;
}

// Bears the local player's name, so that a kill counts for that player. Team 1 is hostile to the
// red bots; passing Team2 makes it a shot from their own side.
DamageData PlayerShot(int damage, Team team = Team::Team1) {
    return {.Damage = damage,
            .From = QMNetwork::NickName(),
            .SourceActor = std::make_shared<MultiPlayer>(MultiPlayer{.Team = team})};
}

}  // namespace

TEST(Bot, IgnoresASilentEnemyBehindItAndTurnsWhenHit) {
    EnterField();
    Dummy({10, 0, -10});
    const Bot bot("RedSkirmisher", {10, 0, 0});
    bot.Tether();

    // Gives the bot time to notice the dummy 10 m behind its back as well as to lose its
    // protection.
    RunSeconds(Protection);
    EXPECT_FALSE(bot.brain.engaging);
    bot.Part("Chest").ApplyDamage(PlayerShot(1));
    RunSeconds(1);

    EXPECT_TRUE(bot.brain.engaging);
    EXPECT_LT(Math::Angle(bot.body.Forward(), Axis::Back), 30);
}

TEST(Bot, TakesDamageByBodyPartButNoneWhileProtectedOrFromItsTeam) {
    EnterField();
    const Bot bot("RedFighter", {10, 0, 0});
    bot.Tether();
    EXPECT_FALSE(bot.Part("Head").ApplyDamage(PlayerShot(10)));
    RunSeconds(Protection);

    EXPECT_FALSE(bot.Part("Head").ApplyDamage(PlayerShot(10, Team::Team2)));
    EXPECT_TRUE(bot.Part("LeftShin").ApplyDamage(PlayerShot(11)));
    EXPECT_TRUE(bot.Part("Chest").ApplyDamage(DamageData{.Damage = 2})) << "a record with no source";
    // The shin passes on 8 of its 11 points and the chest both of its 2, which leaves 90.
    EXPECT_EQ(bot.health.GetHealth(), 100 - 8 - 2);

    std::vector<bool> headShots;
    // Both events write to one list, so one death gives exactly two entries, and a death reported
    // twice would give more.
    bot.health.OnDeath.Subscribe(&bot.root, [&](Object&, bool headShot) { headShots.push_back(headShot); });
    EventHandler::OnLocalKill.Subscribe(&bot.root, [&](const KillInfo& kill) { headShots.push_back(kill.ByHeadshot); });
    // Only 90 health is left, so 45 kills only if the head at least doubles it. The two blows
    // after it strike a dead bot, through either overload, and must not count as another kill.
    EXPECT_TRUE(bot.Part("Head").ApplyDamage(PlayerShot(45)));
    EXPECT_FALSE(bot.Part("Head").ApplyDamage(PlayerShot(45)));
    bot.Part("Head").ApplyDamage(45.0f);
    RunSeconds(3);

    EXPECT_THAT(headShots, testing::ElementsAre(true, true));
    EXPECT_EQ(PlayerExtensions::GetKills(QMNetwork::LocalPlayer()), 1);
    EXPECT_LT(bot.Part("Chest").Owner().Position().y, 0.7f) << "it falls";
    EXPECT_TRUE(ControllerScript::currentController->GetCurrentTargets().empty());

    const auto* gun = Scene::Find<Trivex::PickableItem>();
    ASSERT_TRUE(gun);
    // 29 and 90 make 119, one round short of the full 120.
    EXPECT_EQ(gun->GetData(), (Trivex::PickableItem::Rounds{29, 90})) << "of 120, in magazines of 30";
    EXPECT_THAT(gun->Owner().Position(), IsNear(bot.root.Position(), 2.5f));
}

/// Fells a wave bot of 100 health with a blow of this size to the chest, and counts the bursts of its chest plate.
long FellWithBlow(float lastBlow) {
    EnterField();
    Object& root = Instantiate(Content::Template("test/WaveRed"), {10, 0, 0}, Quat());
    HitBox& chest = root.FindDescendant("Chest")->Require<HitBox>();
    RunSeconds(Protection);
    // Leaves one point less than the last blow deals: for 60 it deals 41 and leaves 59, for 15 it
    // deals 86 and leaves 14. The final blow thus always kills, and in the second case a heavy but
    // survived blow comes first and must not cause the burst.
    chest.ApplyDamage(101 - lastBlow);
    // Puts the two blows into different frames, so that they are not added up as the damage of
    // one.
    RunFrames();
    EXPECT_TRUE(root.Require<HealthScript>().IsAlive());
    chest.ApplyDamage(lastBlow);
    RunFrames();
    EXPECT_FALSE(root.Require<HealthScript>().IsAlive());
    return std::ranges::count(Scene::FindAll<Trivex::PoolDestroyer>(), "PlateBurst",
                              [](const Trivex::PoolDestroyer* e) { return e->Owner().Name(); });
}

TEST(Bot, APartFelledByAHeavyBlowBurstsAndByALightOneStaysWhole) {
    EXPECT_EQ(FellWithBlow(60), 1);
    EXPECT_EQ(FellWithBlow(15), 0);
}

TEST(Bot, AFighterHidesRisesToFireAndLeavesWhenFlanked) {
    EnterField();
    Object& enemy = Dummy({0, 0, 14});
    const Bot bot("RedFighter", {4, 0, -6});
    // Longer than all the waits below together, so the bot cannot leave its cover merely because
    // its time is up.
    bot.brain.minTimeInCover = bot.brain.maxTimeInCover = 60;
    const auto headHeight = [&] { return bot.Part("Head").Owner().Position().y; };

    ASSERT_TRUE(RunUntil([&] { return bot.brain.inCover; }, 10));
    EXPECT_THAT(bot.root.Position(), IsNear(Vec3(0, 0, -0.9f), 0.8f));
    // Below the wall's top at 1.1 it is hidden; above 1.3 it can fire across.
    EXPECT_TRUE(RunUntil([&] { return headHeight() < 1.1f; }, 10));
    EXPECT_TRUE(RunUntil([&] { return headHeight() > 1.3f && bot.brain.gunScript->IsFiring(); }, 10));

    // Now on the bot's own side of the wall, which no longer stands between them.
    enemy.SetPosition({12, 1.3f, -3});
    EXPECT_TRUE(RunUntil([&] { return !bot.brain.inCover; }, 1.5));
}

TEST(Bot, AFighterLeavingImprovisedCoverDoesNotTakeItAgainAtOnce) {
    BootApp();
    // The same field without a cover node, so that any cover taken is one the bot has found for
    // itself.
    Spawn(R"({"components": {"NavMesh": {}}, "children": [{"from": "bots/Registry"},
        {"position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [40, 1, 40]}}},
        {"position": [0, 0.55, 0], "components": {"BoxCollider": {"size": [3, 1.1, 0.4]}}}]})");
    Dummy({0, 0, 14});
    const Bot bot("RedFighter", {2, 0, -3});
    // Sends the bot out of cover after a second, though its enemy has not moved.
    bot.brain.minTimeInCover = bot.brain.maxTimeInCover = 1;
    const auto inCover = [&] { return bot.brain.inCover; };

    ASSERT_TRUE(RunUntil(inCover, 10));
    ASSERT_TRUE(bot.brain.foundDynamicCover);
    const Vec3 spot = bot.root.Position();
    ASSERT_TRUE(RunUntil([&] { return !inCover(); }, 5));
    // Cover elsewhere is allowed; only a return to within a metre of the old spot fails.
    EXPECT_FALSE(RunUntil([&] { return inCover() && Math::Distance(bot.root.Position(), spot) < 1; }, 3));
}

TEST(Bot, ASkirmisherRightBehindALongWallWalksRoundIt) {
    BootApp();
    // Has to be added before the bot is instantiated from it. Dodging is switched off so that a
    // sidestep cannot pass for walking round the wall.
    Content::AddFile("templates/bots/SteadySkirmisher.json",
                     R"({"from": "bots/RedSkirmisher", "set": {"BaseScript.shouldTryAndDodge": false}})");
    // The wall runs from x = -15 to 15 on a field that ends at 20, which leaves a gap of 5 m at
    // either end.
    Spawn(R"({"components": {"NavMesh": {}}, "children": [{"from": "bots/Registry"},
        {"position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [40, 1, 40]}}},
        {"position": [0, 0.55, 0], "components": {"BoxCollider": {"size": [30, 1.1, 0.4]}}}]})");
    Dummy({0, 0, 14});
    const Bot bot("SteadySkirmisher", {0, 0, -0.8f});
    // Every point that it may choose lies beyond the wall.
    bot.brain.minSkirmishDistFromTarget = 7;
    // At most 10 m from the dummy at z = 14 means no nearer to the bot than z = 4.
    bot.brain.maxSkirmishDistFromTarget = 10;

    EXPECT_TRUE(RunUntil([&] { return Math::Distance(bot.root.Position(), Vec3(0, 0, -0.8f)) > 3; }, 10));
}

TEST(Bot, AGrenadeLandsNearItsTargetAndADyingThrowerDropsIt) {
    EnterField();
    for (const bool dies : {false, true}) {
        const Bot bot("RedFighter", {10, 0, -10});
        bot.Tether();
        RunSeconds(Protection);
        bot.brain.ThrowGrenade(&Content::Template("bots/Grenade"), {10, 1.3f, 4}, bot.body.FindDescendant("LeftHand"));
        // Strikes in the same frame in which the throw begins, while the grenade is still in the
        // hand.
        if (dies) bot.health.TakeDamage(1000);

        ASSERT_TRUE(RunUntil([] { return Scene::Find<ExplosionScript>() != nullptr; }, 5));
        // The two expected places lie 16 m apart, more than twice the tolerance, so a dropped
        // grenade cannot pass for a thrown one.
        EXPECT_THAT(Scene::Find<ExplosionScript>()->Owner().Position(), IsNear(Vec3(10, 0, dies ? -10 : 6), 4.5f));
        EXPECT_FALSE(bot.brain.isStaggered);
        DestroyNow(&bot.root);
    }
}

TEST(Bot, AWarnedBotRunsBeyondTheBlastAwayFromTheGrenadeAsFarAsTheGroundAllows) {
    EnterField();
    constexpr float Blast = 5;
    const struct {
        Vec3 bot, grenade;
        const char* where;
    } cases[] = {
        {{10, 0, 0}, {11, 0.1f, 0}, "at its side"},
        {{10, 0, 5}, {10, 0.1f, 3.5f}, "behind it"},
        {{18.5f, 0, -8}, {17.5f, 0.1f, -8}, "between it and the field's edge"},
        {{-12, 0, -18}, {-11, 0.1f, -17}, "in a corner"},
        {{-6, 0, 8}, {-6, 0.1f, 8}, "at its feet"},
    };
    for (const auto& [at, landed, where] : cases) {
        const Bot bot("RedFighter", at);
        bot.Tether();
        RunSeconds(0.5);
        Object& grenade = Instantiate(Content::Template("bots/Grenade"), landed, Quat());

        bot.brain.WarnOfGrenade(grenade, 10);
        // No frame has run since the warning, so the bot must have switched its behaviour within
        // the call. Any other behaviour makes the cast null.
        const auto* flight = dynamic_cast<const RunAwayFromGrenade*>(bot.brain.CurrentBehaviour());
        ASSERT_TRUE(flight) << where;
        const Vec3 refuge = flight->targetVector;
        EXPECT_GT(Math::Distance(refuge, landed), Blast + 0.5f) << where;
        // The refuge must not lie past the grenade. With the bot at x = 10 and the grenade at 11,
        // a refuge at x = 5 gives (-6) * (-1) = 6 and passes, while one at 17 gives -6 and fails.
        // For a grenade at its feet the product is 0 and every direction will do.
        EXPECT_GE(Math::Dot(Math::Flat(refuge - landed), Math::Flat(at - landed)), 0) << where;
        // The refuge has to lie on the walkable mesh, which matters most at the edge and in the
        // corner.
        EXPECT_TRUE(NavMesh::NearestPoint(refuge, 0.1f)) << where;
        DestroyNow(&grenade);
        DestroyNow(&bot.root);
    }
}

TEST(Bot, AWarnedBotReachesSafetyBeforeTheGrenadeGoesOff) {
    EnterField();
    // Not tethered, unlike in the test above, as it really has to run.
    const Bot bot("RedFighter", {8, 0, -6});
    RunSeconds(Protection);
    Object& grenade = Instantiate(Content::Template("bots/Grenade"), {7, 0.1f, -6}, Quat());
    grenade.Send("DropGrenade");
    bot.brain.WarnOfGrenade(grenade, 10);

    ASSERT_TRUE(RunUntil([] { return Scene::Find<ExplosionScript>() != nullptr; }, 5));
    EXPECT_EQ(bot.health.GetHealth(), 100);
}

TEST(Bot, ABlastHurtsOnceAndLessFromAfar) {
    EnterField();
    const Bot near("RedFighter", {10, 0, 2}), far("RedFighter", {10, 0, -4});
    near.Tether();
    far.Tether();
    RunSeconds(Protection);

    Instantiate(Content::Template("bots/Explosion"), {10, 1, 0}, Quat());

    // The shares fit a blast that fades evenly to nothing at 5 m: 1 - 2/5 = 0.6 leaves 22 health,
    // and 1 - 4/5 = 0.2 leaves 74. Hurting the near bot once for each body part would kill it.
    EXPECT_NEAR(near.health.GetHealth(), 100 - 130 * 0.6, 12);
    EXPECT_NEAR(far.health.GetHealth(), 100 - 130 * 0.2, 12);
}

TEST(Bot, AHitRecordHurtsByItsRealDamageUnderItsNumberAndThePartFlinchesAway) {
    EnterField();
    Spawn(R"({"components": {"Canvas": {}, "HUDDamage": {"canvas": ".", "textPrefab": "@test/DamageNumber"}}})");
    const Bot bot("RedFighter", {10, 0, 0});
    bot.Tether();
    Object& shooter = Spawn(R"({"position": [10, 1.3, -10]})");
    RunSeconds(Protection);

    HitBox& chest = bot.Part("Chest");
    chest.ApplyDamage(QMFramework::HitInfo{.Damage = 10,
                                           .HitTransfrom = &chest.Owner(),
                                           .HitPoint = chest.Owner().Position(),
                                           .HitFrom = &shooter,
                                           .Multiply = 1.5f});
    // 10 times 1.5 makes 15, and the number on the screen must show that product too. All of this
    // is read before a frame runs, because the damage is kept for the current frame.
    EXPECT_EQ(bot.health.GetHealth(), 85);
    EXPECT_EQ(chest.DamageTakenThisFrame(), 15) << "which a dismemberment reads";
    ASSERT_EQ(HUDDamage::Texts().size(), 1u);
    EXPECT_EQ(HUDDamage::Texts().front()->m_text, "15");

    RunFrames();
    const auto& ragdoll = bot.body.Require<RagdollManager>();
    EXPECT_EQ(ragdoll.state(), RagdollManager::RagdollState::Ragdoll);
    EXPECT_FALSE(ragdoll.isFullRagdoll());
    // The shooter stands at z = -10 and the bot at 0, so away means towards positive z.
    EXPECT_GT(chest.Owner().Require<RigidBody>().Velocity().z, 3) << "away from the shooter";
    EXPECT_TRUE(RunUntil([&] { return ragdoll.state() == RagdollManager::RagdollState::Animated; }, 1));
}

TEST(RagdollManager, FlinchesOnItsFeetAndGetsUpFromAFall) {
    EnterField();
    Object& body = Instantiate(Content::Template("bots/RedBody"), {10, 0, 0}, Quat());
    auto& ragdoll = body.Require<RagdollManager>();
    const auto headHeight = [&] { return body.FindDescendant("Head")->Position().y; };
    const auto isAnimated = [&] { return ragdoll.state() == RagdollManager::RagdollState::Animated; };
    RunFrames(5);

    ragdoll.startHitReaction({1}, Axis::Back * 12.0f);
    RunFrames(2);
    EXPECT_FALSE(isAnimated() || ragdoll.isFullRagdoll());
    ASSERT_TRUE(RunUntil(isAnimated, 1));
    EXPECT_GT(headHeight(), 1.3f);

    ragdoll.ragdollEventTime = 2;
    // Getting up hangs on this subscription: when the event time of 2 s is over, the blend back to
    // animation begins. The wait of 1.9 s below ends just before that, with the body still on the
    // ground.
    ragdoll.OnTimeEnd.Subscribe(&ragdoll, &RagdollManager::blendToAnimation);
    ragdoll.startRagdoll({}, {}, Axis::Back * 3.0f);
    RunSeconds(1.9);
    EXPECT_LT(headHeight(), 0.8f);
    ASSERT_TRUE(RunUntil(isAnimated, 5));
    RunSeconds(0.5);
    EXPECT_GT(headHeight(), 1.3f);
}

TEST(Registry, LooksAlongOneLineInOneFrameShareACastAndTheNextFrameCastsAfresh) {
    EnterField();
    ControllerScript& registry = *ControllerScript::currentController;
    // Both lines cross the wall from z = -2 to 2, one at half its height and one well above its
    // top.
    const Vec3 low{0, 0.5f, -2}, high{0, 2, -2}, across{0, 0, 4};
    EXPECT_FALSE(registry.IsSightClear(low, low + across)) << "the wall";
    EXPECT_TRUE(registry.IsSightClear(high, high + across)) << "over the wall";

    // Fills the heights from 1.5 to 2.5 and so blocks the upper line, but only for casts made
    // after this point.
    Spawn(R"({"position": [0, 2, 0], "components": {"BoxCollider": {"size": [3, 1, 0.4]}}})");
    EXPECT_TRUE(registry.IsSightClear(high, high + across)) << "the frame's cast stands";
    EXPECT_FALSE(registry.IsSightClear(high + across, high)) << "the other way is another line";
    RunFrames(1);
    EXPECT_FALSE(registry.IsSightClear(high, high + across));
    EXPECT_FALSE(registry.IsSightClear(low, low + across));

    // Enough lines in one frame that the memory of them grows while it holds them.
    for (int pass = 0; pass < 2; ++pass) {
        // The heights run from 0.2 to 3.18, through the wall, the gap above it, the new box and
        // the open air, so both answers occur. The second pass asks for the same lines again in
        // the same frame, and each answer is compared with a direct check.
        for (int step = 0; step < 150; ++step) {
            const Vec3 from{step * 0.01f, 0.2f + step * 0.02f, -2};
            ASSERT_EQ(registry.IsSightClear(from, from + across), IsClear(from, from + across)) << step;
        }
    }
}

TEST(Registry, ABotLooksAtTheLatestEnemiesAndTheRestCatchUpWithinTheFrame) {
    EnterField();
    Object& first = Dummy({8, 0, 12});
    const Bot looking("RedFighter", {8, 0, 0}), other("RedSkirmisher", {12, 0, 0});
    looking.Tether();
    other.Tether();
    RunSeconds(Protection);
    ASSERT_EQ(looking.brain.targetTransform.Get(), &first);
    ASSERT_EQ(other.brain.targetTransform.Get(), &first);

    // Both changes fall between two frames: the one who asks sees them at once.
    Object& second = Dummy({12, 0, 12});
    // The nearest enemy so far drops out while another has just appeared, with no frame in
    // between.
    first.Require<TargetScript>().SetEnabled(false);
    EXPECT_EQ(looking.root.Require<TargetScript>().CurrentEnemy(), &second.Require<TargetScript>());
    EXPECT_EQ(other.brain.targetTransform.Get(), &first) << "it has not looked yet";
    RunFrames(1);
    EXPECT_EQ(other.brain.targetTransform.Get(), &second);

    second.Require<TargetScript>().SetEnabled(false);
    RunFrames(1);
    EXPECT_FALSE(other.brain.targetTransform) << "nobody is left";
}

TEST(Bots, TwoTeamsFindEachOtherOnTheDockAndFightItOut) {
    BootApp();
    // Puts the registry and the map into one scene, which must be added before it can be loaded.
    Content::AddFile("scenes/Skirmish.json", R"({"children": [{"from": "bots/Registry"}, {"from": "maps/Dock"}]})");
    Scene::LoadNow("Skirmish");
    // Growing the vector is harmless to the bots, as its elements only refer to objects in the
    // scene.
    std::vector<Bot> bots;
    float x = -7.5f;
    for (const std::string kind : {"Fighter", "Skirmisher", "Charger"}) {
        bots.emplace_back("Blue" + kind, Vec3(x, 0, -27.8f));
        // Turned by 180 degrees, so that the two teams face each other along the dock.
        bots.emplace_back("Red" + kind, Vec3(x, 0, 27.8f), 180);
        x += 5;
    }

    const auto dead = [&] { return std::ranges::count_if(bots, [](const Bot& bot) { return !bot.health.IsAlive(); }); };
    // Any three of the six will do, whichever team they belong to.
    EXPECT_TRUE(RunUntil([&] { return dead() >= 3; }, 90)) << dead() << " fell";
}

TEST(Bot, AChargerThatHasSprintedInDodgesAgain) {
    EnterField();
    Dummy({8, 0, 14});
    const Bot bot("RedCharger", {8, 0, -14});
    const auto distance = [&] { return Math::Distance(bot.root.Position(), Vec3(8, 0, 14)); };

    ASSERT_TRUE(RunUntil([&] { return bot.brain.isSprinting; }, 8));
    ASSERT_TRUE(RunUntil([&] { return distance() < 12; }, 8));
    // Holds the charger inside the 12 m at which the sprint should be over. The dodging speed is
    // left alone, so that it can still dodge.
    bot.brain.runSpeed = bot.brain.alertSpeed = 0;
    RunSeconds(0.5);
    EXPECT_FALSE(bot.brain.isSprinting) << "it walks the last stretch";
    EXPECT_TRUE(RunUntil([&] { return bot.brain.isDodging; }, 12));
}
