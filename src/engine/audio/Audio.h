#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"

/// Sound as a whole. What plays, and for how long, never depends on whether a device is open.
namespace Engine::Audio {

/// Plays a clip once with no source, from no direction. Null plays nothing.
void Play(const AudioClip* clip, float volume = 1, float pitch = 1);
/// The same from a point in the world.
void PlayAt(const AudioClip* clip, Vec3 position, float volume = 1);

/// Seconds of sound played so far. It ignores the time scale, and stands still while sound is suspended.
double Clock();
/// Holds all sound while the application is paused.
void SetSuspended(bool suspended);

/// Opens the system's sound device. Without one the game is silent, and says so once.
void OpenDevice();
/// Opens a device that plays into memory instead, for `Record`.
void OpenRecorder();
/// The recorder's next samples, left and right.
std::vector<Vec2> Record(float seconds);
void CloseDevice();

/// Moves all sounds on. The frame does this.
void Update(double realSeconds);

}  // namespace Engine::Audio
