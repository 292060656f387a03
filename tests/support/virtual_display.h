// A display of the test's own, for the windows of the test and of the programs that it runs.
#pragma once

#include "support/child_process.h"

namespace test {

/// Runs an X server without a window manager and names it in "DISPLAY". GTK cannot leave a display,
/// so this must outlive every use of a window: make it a member of the fixture.
class VirtualDisplay {
public:
    /// The size of its one screen, in pixels.
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 768;

    /// Throws when the server does not start.
    VirtualDisplay();
    ~VirtualDisplay();

    /// Runs xdotool and answers its output; throws when it fails. A dialog takes the keyboard focus
    /// when it appears; any other window needs "windowfocus".
    std::string Xdotool(std::vector<std::string> arguments) const;

private:
    ChildProcess mServer;
};

} // namespace test
