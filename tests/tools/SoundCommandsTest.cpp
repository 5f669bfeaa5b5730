/*
 * Tests the sound commands through the driver, by reading back the files that `record` writes and
 * by expecting a failure for a sound that does not exist.
 */
#include <cstring>
#include <fstream>
#include <sstream>

#include "drive/Command.h"
#include "drive/Driver.h"
#include "support/Boot.h"

using namespace Engine;
using namespace Testing;

TEST(SoundCommands, RecordWhatIsPlayedMeanwhileAsAWavFile) {
    const std::filesystem::path shot = TempFolder() / "shot.wav", quiet = TempFolder() / "quiet.wav";
    // The recordings follow one another, so the second begins a second after the shot and has to
    // be silent.
    Play("sound weapons/RangerFire\nrecord 1 " + shot.string() + "\nrecord 0.5 " + quiet.string());

    const auto samplesOf = [](const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(file)), {});
        EXPECT_EQ(bytes.substr(0, 4), "RIFF");
        EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
        // The samples are read as floats from byte 46 to the end of the file.
        std::vector<float> samples((bytes.size() - 46) / sizeof(float));
        std::memcpy(samples.data(), bytes.data() + 46, samples.size() * sizeof(float));
        return samples;
    };
    const std::vector<float> loud = samplesOf(shot), silent = samplesOf(quiet);
    // One second gives 2 * 44100 = 88200 values, and half a second gives 44100.
    EXPECT_EQ(loud.size(), 2u * 44100);
    EXPECT_EQ(silent.size(), 2u * 22050);
    EXPECT_GT(*std::ranges::max_element(loud), 0.1f);
    EXPECT_EQ(*std::ranges::max_element(silent), 0.0f);
}

TEST(SoundCommands, AnUnknownSoundFails) {
    std::ostringstream answers;
    Drive::Driver driver(answers, {});
    EXPECT_THROW(driver.RunLine("sound weapons/NoSuchGun"), Drive::Failure);
}
