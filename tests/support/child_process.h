// Other programs that a test runs.
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace test {

/// A running program, which ends with this object and does not outlive a test that crashes.
class ChildProcess {
public:
    /// The first argument names the program, which is looked for in "PATH".
    explicit ChildProcess(std::vector<std::string> arguments);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// These wait for its standard output; its errors go to the test's own.
    std::string ReadLine();
    std::string ReadToEnd();

    /// Waits for it to end. Answers its exit code, or 128 plus the signal that ended it.
    int Wait();

private:
    pid_t mProcess = 0;
    int mOutput = -1;
    int mExitCode = 0;
};

struct ProgramResult {
    int exitCode;
    std::string output;
};

ProgramResult RunProgram(std::vector<std::string> arguments);

} // namespace test
