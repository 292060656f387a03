/*
 * Starts Xvfb, waits for the display number that it writes to its standard output, and names that
 * display in the environment, where X clients look for it.
 */
#include "support/virtual_display.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace test {

VirtualDisplay::VirtualDisplay()
    : mServer({"Xvfb", "-displayfd", "1", "-screen", "0",
               std::to_string(kWidth) + 'x' + std::to_string(kHeight) + "x24", "-dpi", "96",
               "-nolisten", "tcp", "-noreset"})
{
    // The server picks a free number, and writes it once it is ready.
    const std::string number = mServer.ReadLine();
    if (number.empty())
        throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", (":" + number).c_str(), 1);
}

// The variable goes first; mServer is destroyed after this body.
VirtualDisplay::~VirtualDisplay()
{
    unsetenv("DISPLAY");
}

std::string VirtualDisplay::Xdotool(std::vector<std::string> arguments) const
{
    arguments.insert(arguments.begin(), "xdotool");
    const ProgramResult result = RunProgram(arguments);
    // The name of the program now stands in front, so at(1) is the caller's first argument.
    if (result.exitCode != 0)
        throw std::runtime_error("xdotool " + arguments.at(1) + " failed");
    return result.output;
}

} // namespace test
