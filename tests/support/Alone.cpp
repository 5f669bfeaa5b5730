/*
 * Runs each selected test in a child process of its own, several at a time, and sums up the
 * results. RunEachAlone has one child list the selected names, RunEach starts a child for each
 * name, and FinishOne collects them as they end. Children carry an environment variable that makes
 * RunEachAlone return nothing, so they run their test instead of starting children again. Each
 * child writes to its own file in a scratch folder, which keeps the output of parallel tests
 * apart.
 */
#include "support/Alone.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* AloneVariable = "KESTRAVA_TEST_ALONE";
constexpr int DefaultJobs = 4;

// execv needs an array that ends in a null pointer. The pointers lead into the given strings,
// which must outlive the result.
std::vector<char*> Arguments(const std::vector<std::string>& arguments) {
    std::vector<char*> pointers;
    for (const std::string& argument : arguments) pointers.push_back(const_cast<char*>(argument.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

/// Starts this program with these arguments, its output going to `output`.
pid_t Start(const std::vector<std::string>& arguments, const std::string& output) {
    // Empties the buffers first, so the child gets no copy of output that the parent has yet to
    // write.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child != 0) return child;

    // The descriptor itself closes at execv, but the copies made by dup2 stay open as the child's
    // output.
    const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) _exit(127);
    dup2(file, STDOUT_FILENO);
    dup2(file, STDERR_FILENO);
    setenv(AloneVariable, "1", 1);
    // The link names the running program whatever its path or the current folder. execv returns
    // only when it fails, so the next line is reached only then.
    execv("/proc/self/exe", Arguments(arguments).data());
    _exit(127);
}

std::string ReadAll(const std::string& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// The full names of the tests that these arguments select, in order.
std::vector<std::string> Selected(std::vector<std::string> arguments, const std::string& scratch) {
    arguments.push_back("--gtest_list_tests");
    int status = -1;
    waitpid(Start(arguments, scratch), &status, 0);
    if (status != 0) return {};

    std::vector<std::string> names;
    std::istringstream listing(ReadAll(scratch));
    std::string suite;
    for (std::string line; std::getline(listing, line);) {
        // A suite is listed as "Math." and its tests below it, indented by two spaces. A note may
        // follow after "  #"; the search starts at 2 to skip the indent. So "  Adds/0  #
        // GetParam() = 3" is cut to "  Adds/0" and gives "Math.Adds/0".
        const std::string name = line.substr(0, line.find("  #", 2));
        if (name.starts_with("  ")) {
            names.push_back(suite + name.substr(2));
        } else if (name.ends_with('.')) {
            suite = name;
        }
    }
    return names;
}

int JobsAsked() {
    const char* asked = std::getenv("KESTRAVA_TEST_JOBS");
    // atoi gives 0 for text that is no number, which becomes one job.
    return asked ? std::max(1, std::atoi(asked)) : DefaultJobs;
}

struct Running {
    std::string name, output;
    std::chrono::steady_clock::time_point start;
};

/// Waits for one of the running tests to end and prints its result, with its output if it failed.
void FinishOne(std::map<pid_t, Running>& running, std::vector<std::string>& failed) {
    int status = -1;
    // Takes whichever child ends first. `running` has to hold that child, because `at` throws for
    // an unknown id.
    const pid_t child = waitpid(-1, &status, 0);
    const Running done = running.at(child);
    running.erase(child);
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - done.start).count();
    // A child killed by a signal has a nonzero status too, so a crash counts as a failure.
    if (status == 0) {
        std::cout << "[       OK ] " << done.name << " (" << milliseconds << " ms)\n" << std::flush;
    } else {
        std::cout << ReadAll(done.output) << "[  FAILED  ] " << done.name << " (" << milliseconds << " ms)\n"
                  << std::flush;
        failed.push_back(done.name);
    }
    std::filesystem::remove(done.output);
}

/// Runs each of the named tests in a process of its own, `jobs` at a time. Returns the names of those that failed.
std::vector<std::string> RunEach(const std::vector<std::string>& arguments, const std::vector<std::string>& names,
                                 const std::string& scratch, int jobs) {
    std::map<pid_t, Running> running;
    std::vector<std::string> failed;
    for (std::size_t index = 0; index < names.size(); ++index) {
        // With four jobs, the fifth test starts only after one of the first four has ended.
        if (std::ssize(running) >= jobs) FinishOne(running, failed);

        std::vector<std::string> alone = arguments;
        // Goes last because the last of several filters counts, so it overrides one given by the
        // caller.
        alone.push_back("--gtest_filter=" + names[index]);
        const std::string output = scratch + "/" + std::to_string(index);
        running.emplace(Start(alone, output), Running{names[index], output, std::chrono::steady_clock::now()});
    }
    while (!running.empty()) FinishOne(running, failed);
    return failed;
}

}  // namespace

std::optional<int> Testing::RunEachAlone(int argc, char** argv) {
    if (std::getenv(AloneVariable)) return std::nullopt;

    std::vector<std::string> arguments(argv, argv + argc);
    for (const std::string& argument : arguments) {
        if (argument.starts_with("--gtest_list_tests") || argument.starts_with("--gtest_help")) return std::nullopt;
    }
    // mkdtemp writes the final name into this array, so it cannot be a constant string.
    char scratchPattern[] = "/tmp/kestrava-alone-XXXXXX";
    if (!mkdtemp(scratchPattern)) return std::nullopt;
    const std::string scratch = scratchPattern;
    const std::vector<std::string> names = Selected(arguments, scratch + "/list");
    // A single test can run in this process, which has run none so far. A failed listing gives no
    // names and ends here too.
    if (names.size() <= 1) {
        std::filesystem::remove_all(scratch);
        return std::nullopt;
    }

    const int jobs = JobsAsked();
    std::cout << "[==========] Running " << names.size() << " tests, each in a process of its own, " << jobs
              << " at a time.\n";
    const std::vector<std::string> failed = RunEach(arguments, names, scratch, jobs);
    std::filesystem::remove_all(scratch);

    std::cout << "[==========] " << names.size() << " tests ran.\n";
    std::cout << names.size() - failed.size() << " passed, " << failed.size() << " failed\n";
    for (const std::string& name : failed) std::cout << "[  FAILED  ] " << name << '\n';
    return failed.empty() ? 0 : 1;
}
