/*
 * Starts a program with its standard output on a pipe, reads that output and collects the exit
 * code. The parent keeps the reading end, and mProcess is not 0 for as long as the program has
 * still to be waited for. RunProgram does all of it in one call.
 */
#include "support/child_process.h"

#include <array>
#include <csignal>
#include <cstdio>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test {
namespace {

// As a shell reports them.
constexpr int kNotFound = 127;
// A program ended by SIGTERM, signal 15, gives 143.
constexpr int kEndedBySignal = 128;

} // namespace

ChildProcess::ChildProcess(std::vector<std::string> arguments)
{
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    std::array<int, 2> ends{};
    // O_CLOEXEC closes both ends when the program starts. The copy that dup2 makes as standard
    // output lacks the flag and stays open.
    if (pipe2(ends.data(), O_CLOEXEC) != 0 || (mProcess = fork()) < 0)
        throw std::system_error(errno, std::generic_category(), arguments.front());
    if (mProcess == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(ends[1], STDOUT_FILENO);
        // Returns only if the program could not be started.
        execvp(argv.front(), argv.data());
        std::perror(argv.front());
        _exit(kNotFound);
    }
    // While the parent held this end open, ReadToEnd would never see the end of the output.
    close(ends[1]);
    mOutput = ends[0];
}

ChildProcess::~ChildProcess()
{
    // With a process of 0, kill would signal the whole process group of the test.
    if (mProcess != 0)
        kill(mProcess, SIGTERM);
    Wait();
    close(mOutput);
}

std::string ChildProcess::ReadLine()
{
    std::string line;
    for (char c = 0; read(mOutput, &c, 1) == 1 && c != '\n';)
        line += c;
    return line;
}

std::string ChildProcess::ReadToEnd()
{
    std::string output;
    std::array<char, BUFSIZ> buffer{};
    for (ssize_t count = 0; (count = read(mOutput, buffer.data(), buffer.size())) > 0;)
        output.append(buffer.data(), size_t(count));
    return output;
}

int ChildProcess::Wait()
{
    if (mProcess != 0) {
        int status = 0;
        // Set to 0 at once, so that a second call or the destructor neither waits for the process
        // nor signals it again.
        waitpid(std::exchange(mProcess, 0), &status, 0);
        mExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : kEndedBySignal + WTERMSIG(status);
    }
    return mExitCode;
}

ProgramResult RunProgram(std::vector<std::string> arguments)
{
    ChildProcess child(std::move(arguments));
    // Reads before it waits, since a program that fills the pipe would otherwise block and never
    // end.
    std::string output = child.ReadToEnd();
    return {child.Wait(), std::move(output)};
}

} // namespace test
