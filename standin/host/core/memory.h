// The blocks of memory that the host and its plug-ins hand each other.
#pragma once

#include <cstddef>
#include <string_view>

namespace quilhost {

void ProvideMemory();

/// Null when memory is exhausted.
void* AllocateBlock(size_t size);
void FreeBlock(void* block);

/// A block for a plug-in to free: the bytes, then three zero bytes, which end a string of either
/// width, also after an odd count. Throws `Error` when memory is exhausted.
char* CopyToBlock(std::string_view bytes);

} // namespace quilhost
