// Runs the tests cut off from the user's own home folder, settings and display.
#include "support/files.h"

#include <gmock/gmock.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    for (const char* name : {"DICPATH", "DISPLAY", "QUIL_CONFIG", "QUIL_INSTALL_DIR", "QUIL_LANG",
                             "QUIL_RES_DIR", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        unsetenv(name);
    setenv("HOME", test::HomeFolder().c_str(), 1);

    testing::InitGoogleMock(&argc, argv);
    const int result = RUN_ALL_TESTS();

    std::filesystem::remove_all(test::HomeFolder());
    return result;
}
