/*
 * Checks that the script which runs programs in isolation lets the thread sanitizer's reports
 * through. Each parameter names one fault, which a helper program commits when started by the
 * script. runIsolated() collects the output and exit code, and the test looks in them for the
 * sanitizer's own code, the kind of warning and a line of the stack.
 */
#include <gmock/gmock.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace
{

struct Fault
{
    const char* name;
    const char* report; ///< what the sanitizer's warning says
    const char* where;  ///< a line that its stacks must hold
};

void PrintTo(const Fault& fault, std::ostream* out)
{
    *out << fault.name;
}

/** The sanitizer's exit code when it has reported something. */
constexpr int reportedExitCode = 66;

struct Run
{
    // Stays -1 if the command could not be started, and is also -1 if it was ended by a signal, so
    // neither can pass for a normal exit.
    int exitCode = -1;
    std::string output;
};

/** The command's output, its errors included. */
Run runIsolated(const std::string& arguments)
{
    Run run;
    // A pipe from popen() carries only standard output, while the sanitizer writes its report to
    // standard error, so the two are joined. The shell splits the arguments at spaces.
    const std::string command = std::string(ISOLATED_SCRIPT) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    std::array<char, 4096> chunk{};
    // Reads to the end before pclose(), so that a long report cannot fill the pipe and leave the
    // command waiting.
    for (std::size_t count = 0; (count = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0;)
        run.output.append(chunk.data(), count);
    // pclose() returns a wait status, not the exit code itself; the code can be taken from it only
    // after a normal exit.
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class IsolatedTest : public testing::TestWithParam<Fault>
{
};

TEST_P(IsolatedTest, TheThreadSanitizerReportsAFaultInOurCode)
{
    const auto& fault = GetParam();
    const auto run = runIsolated(std::string(THREAD_FAULTS) + " " + fault.name);
    EXPECT_EQ(run.exitCode, reportedExitCode) << run.output;
    EXPECT_THAT(run.output, testing::HasSubstr(std::string("WARNING: ThreadSanitizer: ") + fault.report));
    // The kind of warning alone could come from some other place, so the stack must also name the
    // function at fault. For strlen-race the innermost frame has to be strlen itself, seen as a
    // read of the text.
    EXPECT_THAT(run.output, testing::HasSubstr(fault.where));
}

INSTANTIATE_TEST_SUITE_P(Faults, IsolatedTest,
                         testing::Values(Fault{"race", "data race", "race()"},
                                         Fault{"lock-order", "lock-order-inversion (potential deadlock)", "lockBoth"},
                                         Fault{"wrong-unlock", "unlock of an unlocked mutex (or by a wrong thread)",
                                               "wrongUnlock()"},
                                         Fault{"use-after-free", "heap-use-after-free", "useAfterFree()"},
                                         Fault{"strlen-race", "data race", "#0 strlen"}),
                         [](const testing::TestParamInfo<Fault>& fault)
                         {
                             std::string name = fault.param.name;
                             // GoogleTest allows no hyphens in the names of parameterized tests,
                             // so lock-order becomes lockorder.
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
