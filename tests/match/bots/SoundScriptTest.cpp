/*
 * Checks that two speakers share one turn to speak: a line by one silences the other at the same
 * moment and for a pause afterwards. Both are set to a chance of 1, so a missing line can only
 * come from that rule and not from luck.
 */
#include "match/bots/brain/SoundScript.h"

#include "engine/audio/Mixer.h"
#include "engine/content/Content.h"
#include "framework/app/App.h"
#include "support/Boot.h"

using namespace Engine;
using namespace Ostrel;
using namespace Testing;

namespace {

const SoundScript& Speaker() {
    const auto& speaker = Spawn(R"({"components": {"AudioSource": {}, "SoundScript": {
        "spotted": {"chance": 1, "clips": [{"audioClip": "bots/Spotted"}]}}}})")
                              .Require<SoundScript>();
    RunFrames();
    return speaker;
}

/// The bots' lines that are being heard.
long LinesPlaying() {
    const AudioClip& line = Content::Load<AudioClip>("bots/Spotted");
    long playing = 0;
    for (const AudioSource* source : Scene::FindAll<AudioSource>(Inactive::Include)) {
        // Compares clips, so that other sounds in the scene are not counted.
        for (const Mixer::Voice& voice : Mixer::Get().VoicesOf(*source)) playing += voice.clip == &line;
    }
    return playing;
}

}  // namespace

TEST(SoundScript, BotsTakeTurnsToSpeak) {
    BootToMenu();
    QMFramework::App::SetMusicEnable(false);
    RunFrames();
    const SoundScript &one = Speaker(), &other = Speaker();
    ASSERT_EQ(LinesPlaying(), 0);

    one.PlaySpottedAudio();
    other.PlaySpottedAudio();
    RunFrames();
    EXPECT_EQ(LinesPlaying(), 1) << "both at once";

    // Stops one second short of the pause; the 1.1 s further down then carry the test just past
    // its end.
    RunSeconds(SoundScript::QuietBetweenLines - 1);
    other.PlaySpottedAudio();
    RunFrames();
    EXPECT_EQ(LinesPlaying(), 0) << "too soon after";

    RunSeconds(1.1);
    other.PlaySpottedAudio();
    RunFrames();
    EXPECT_EQ(LinesPlaying(), 1) << "after the pause";
}
