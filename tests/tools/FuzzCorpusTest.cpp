#include "FuzzTargets.h"
#include "platform/Disk.h"
#include "platform/Home.h"
#include "support/Testing.h"

namespace {

class FuzzCorpus : public testing::TestWithParam<Fuzz::Target> {};

}  // namespace

// What the fuzzers found, and what they grew from, stays taken in stride.
TEST_P(FuzzCorpus, EveryInputIsTakenInStride) {
    const std::filesystem::path folder = Platform::Home::ProgramFolder() / "fuzz-corpus" / GetParam().name;
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;

    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().filename().string());
        const std::string bytes = Platform::Disk::Read(entry.path());
        const Testing::LogCapture refusals;
        GetParam().run({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
        // What comes from outside is refused with a warning; an error is a fault of the game's.
        EXPECT_THAT(refusals.errors, testing::IsEmpty());
        ++inputs;
    }
    EXPECT_GT(inputs, 0);
}

INSTANTIATE_TEST_SUITE_P(, FuzzCorpus, testing::ValuesIn(Fuzz::Targets),
                         [](const auto& target) { return std::string(target.param.name); });
