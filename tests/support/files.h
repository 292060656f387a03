// The folders that tests work in, and whole-file reading and writing.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace test {

/// The temporary folder that "HOME" names while the tests run.
const std::filesystem::path& HomeFolder();
std::filesystem::path SourceFolder();
std::filesystem::path BuildFolder();

/// Empty for a file that cannot be read.
std::string ReadFile(const std::filesystem::path& file);
/// Creates the folders on the way too.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

} // namespace test
