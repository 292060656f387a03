// Counts what the host has handed out and not yet got back, so that it can tell what is left at
// unload, and lets a test make an allocation fail.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <string>

namespace quilhost {

enum class Resource {
    kBlock,
    kCabinet,
    kFile,
    kFrame,
    kPath,
    /// Anything else that is acquired and released: menus, pages, suites, script objects, ...
    kReference,
    kStream,
    kText,
    kCount
};

inline std::array<long, size_t(Resource::kCount)> gOutstanding{};

inline long Outstanding(Resource kind)
{
    return gOutstanding[size_t(kind)];
}

inline void NoteTaken(Resource kind)
{
    ++gOutstanding[size_t(kind)];
}

inline void NoteReturned(Resource kind)
{
    --gOutstanding[size_t(kind)];
}

/// What is outstanding, by the name of its kind; empty when everything came back.
std::map<std::string, long> Leftovers();

/// Makes the n-th allocation from now fail, once; 0 calls that off.
void FailAllocation(size_t n);
/// Whether that failure is still to come.
bool AllocationFailurePending();
/// Counts an allocation; false for the one that is to fail.
bool MayAllocate();
size_t AllocationCount();

/// Counts an allocation; throws `Error` for the one that is to fail.
void RequireAllocation();

/// A base or member that keeps its object in the ledger. Making one counts as an allocation.
template <Resource kind>
struct Counted {
    Counted()
    {
        RequireAllocation();
        NoteTaken(kind);
    }
    Counted(const Counted&) : Counted() {}
    Counted& operator=(const Counted&) = default;
    ~Counted() { NoteReturned(kind); }
};

} // namespace quilhost
