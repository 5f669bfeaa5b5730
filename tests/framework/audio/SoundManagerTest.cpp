/*
 * Boots to the menu and checks what a player would hear. Music is judged by its source's volume
 * over time, effects by the peak of the recorded output, so the effects test turns music off
 * before it listens. The number of sources left at the end shows whether finished ones were used
 * again.
 */
#include "framework/audio/SoundManager.h"

#include "engine/audio/Audio.h"
#include "framework/audio/Music.h"
#include "support/Boot.h"

using namespace Engine;
using namespace QMFramework;
using namespace Testing;

namespace {

float LoudnessOfNextMoment() {
    RunFrames();
    float peak = 0;
    // Only the left channel is measured, and the absolute value lets a negative swing count as
    // loud.
    for (const Vec2& sample : Audio::Record(0.7f)) peak = std::max(peak, std::abs(sample.x));
    return peak;
}

}  // namespace

TEST(SoundManager, TheMenuMusicRisesToItsOwnVolumeAndNoFurther) {
    BootToMenu();
    RunFrames(2);
    const AudioSource& source = Music::Instance()->CurrentSource();
    ASSERT_TRUE(source.IsPlaying());

    for (int moment = 0; moment < 30; ++moment) {
        const float before = source.volume;
        RunSeconds(0.1);
        EXPECT_GE(source.volume, before);
    }
    EXPECT_FLOAT_EQ(source.volume, 0.45f);
}

TEST(SoundManager, EffectsFollowTheirSwitchAndShareRecycledSources) {
    BootToMenu();
    App::SetMusicEnable(false);
    Audio::OpenRecorder();
    const AudioClip* click = &Content::Load<AudioClip>("ui/Click");
    const std::function<void()> ways[] = {SoundManager::PlayClickClip, SoundManager::PlayDialogOpenClip,
                                          [&] { SoundManager::Play(click, 1); },
                                          [&] { SoundManager::PlayClipAt(click, {}, 1); }};
    for (const bool enabled : {true, false}) {
        App::SetAudioEnabled(enabled);
        for (const auto& play : ways) {
            play();
            EXPECT_EQ(LoudnessOfNextMoment() > 0.01f, enabled) << "way " << &play - ways;
            // Each clip gets time to end, so that its source is free for the next one and no tail
            // leaks into the next measurement.
            RunSeconds(2);
        }
    }
    Audio::CloseDevice();

    // Four audible plays share a single copy of the template; one copy per play would raise the
    // count.
    const std::size_t musicTemplateAndOneCopy = Music::NumSources + 2;
    EXPECT_EQ(Scene::FindAll<AudioSource>(Inactive::Include).size(), musicTemplateAndOneCopy);
}
