/*
 * Runs a launch in a forked child and judges it by its exit status.
 */
#include "support/Restart.h"

#include <sys/wait.h>
#include <unistd.h>

#include "support/Testing.h"

void Testing::Launch(const std::function<void()>& run) {
    // Text still buffered here would otherwise be written twice, once by each process.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        EXPECT_NO_THROW(run());
        std::fflush(nullptr);
        _exit(testing::Test::HasFailure());
    }

    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0) << "a launch failed; see above";
}
