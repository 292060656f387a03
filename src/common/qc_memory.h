// The plain memory functions, and the allocators that throw a `QSUtil::SimpleException` where the
// "Sure" ones raise in the host.
#pragma once

#include <cstddef>
#include <cstdint>

/// Both answer null when memory is exhausted.
[[nodiscard]] void* qc_alloc(size_t size);
[[nodiscard]] void* qc_realloc(void* block, size_t size);
void qc_free(void* block) noexcept;

void* qc_memcpy(void* target, const void* source, size_t size);
void* qc_memmove(void* target, const void* source, size_t size);
void* qc_memset(void* target, int byte, size_t size);
int qc_memcmp(const void* a, const void* b, size_t size);

/// Both take dual strings.
size_t qc_strlen(const char* string);
char* qc_strcpy(char* target, const char* source);

namespace QSUtil {

inline constexpr uint32_t kErrorOutOfMemory = 0x10000002;

[[nodiscard]] void* qc_sure_alloc(size_t size);
[[nodiscard]] void* qc_sure_realloc(void* block, size_t size);

/// Reports a failed assertion on standard error, and goes on.
void qc_assert(const char* expression, const char* file, int32_t line);

} // namespace QSUtil
