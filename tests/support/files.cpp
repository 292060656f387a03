/*
 * Gives the tests one temporary home folder per process, the folders set at build time, and
 * whole-file input and output.
 */
#include "support/files.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace test {

const fs::path& HomeFolder()
{
    static const fs::path folder = [] {
        std::string name = fs::temp_directory_path() / "spelling-test-XXXXXX";
        // `mkdtemp` fills in the X's of `name` in place.
        if (!mkdtemp(name.data()))
            throw std::system_error(errno, std::generic_category(), name);
        return fs::path(name);
    }();
    return folder;
}

fs::path SourceFolder()
{
    return SOURCE_FOLDER;
}

fs::path BuildFolder()
{
    return BUILD_FOLDER;
}

std::string ReadFile(const fs::path& file)
{
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

void WriteFile(const fs::path& file, std::string_view bytes)
{
    fs::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Throws at once if opening failed; the flush below brings out write errors that the
    // destructor would swallow.
    stream.exceptions(std::ios::failbit | std::ios::badbit);
    stream << bytes << std::flush;
}

} // namespace test
