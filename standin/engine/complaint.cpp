#include "engine/complaint.h"

#include <cstdio>
#include <set>
#include <string>

namespace zeltrix {
namespace {

void ComplainOnce(std::string_view what, const std::filesystem::path& path, std::string_view why)
{
    // Never destroyed, like the engine, for callers that complain while the process exits.
    static auto* const sSaid = new std::set<std::string>;
    std::string message = "zeltrix: ";
    message.append(what).append(" ").append(path.string()).append(": ").append(why).append("\n");
    if (sSaid->insert(message).second)
        std::fputs(message.c_str(), stderr);
}

} // namespace

void ComplainOfReading(const std::filesystem::path& file, std::string_view why)
{
    ComplainOnce("cannot read", file, why);
}

void ComplainOfWriting(const std::filesystem::path& folder, std::string_view why)
{
    ComplainOnce("cannot write in", folder, why);
}

} // namespace zeltrix
