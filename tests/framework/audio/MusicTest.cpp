/*
 * Plays tracks through Music, runs the engine for measured times and reads the sources' volumes,
 * to pin down how fades overlap, replace one another and end.
 */
#include "framework/audio/Music.h"

#include "support/Testing.h"

using namespace Engine;
using namespace Testing;
using QMFramework::Music;

namespace {

AudioClip* Track() {
    return &Content::Load<AudioClip>("music/Menu");
}

}  // namespace

TEST(Music, ANewTrackFadesInWhileTheOldFadesOutAndStops) {
    // With the time scale at 0, the fades below finish only if they ignore it.
    Time::SetScale(0);
    Music::Play(Track());
    const AudioSource& old = Music::Instance()->CurrentSource();
    RunSeconds(2);
    EXPECT_EQ(old.volume, 1);

    Music::Play(Track(), 0.5f, 2, 0);
    const AudioSource& next = Music::Instance()->CurrentSource();
    // The start still waits MinDelay, so this is one second into a two-second fade: 1 has fallen
    // to 0.5 and 0 has risen to 0.25.
    RunSeconds(Music::MinDelay + 1);
    EXPECT_NEAR(old.volume, 0.5f, 0.03f);
    EXPECT_NEAR(next.volume, 0.25f, 0.02f);

    RunSeconds(1.1);
    EXPECT_FALSE(old.IsPlaying() || old.clip);
    EXPECT_TRUE(next.IsPlaying());
    EXPECT_EQ(next.volume, 0.5f);
}

TEST(Music, AFadeTakesOverFromAnotherAndWorksAfterAllFadesWereEnded) {
    Music::Play(Track());
    Music::FadeVolume(0.2f, 5);
    Music::Stop(0);

    Music::Play(Track());
    Music::FadeVolume(0.6f, 1);
    RunSeconds(1.5);
    const AudioSource& source = Music::Instance()->CurrentSource();
    EXPECT_EQ(source.volume, 0.6f);

    Music::SetVolume(0.5f);
    // The set volume multiplies the faded one: 0.5 * 0.6 = 0.3.
    EXPECT_FLOAT_EQ(source.volume, 0.3f);
    Music::FadeVolume(0, 0.5f);
    RunSeconds(0.6);
    EXPECT_FALSE(source.IsPlaying());
}
