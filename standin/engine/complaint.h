// What the engine tells the user by itself: which file it passes over or cannot change, and why.
// Each message goes to standard error once, however often the file is asked for.
#pragma once

#include <filesystem>
#include <string_view>

namespace zeltrix {

/// Writes "zeltrix: cannot read FILE: WHY".
void ComplainOfReading(const std::filesystem::path& file, std::string_view why);
/// Writes "zeltrix: cannot write in FOLDER: WHY".
void ComplainOfWriting(const std::filesystem::path& folder, std::string_view why);

} // namespace zeltrix
