#include "common/qc_memory.h"

#include "common/c_library.h"
#include "common/dual_string.h"
#include "common/exceptions.h"
#include "hostapi/call.h"

#include <cstdio>
#include <cstring>

void* qc_alloc(size_t size)
{
    return QSMemAlloc(size);
}

void* qc_realloc(void* block, size_t size)
{
    return QSMemRealloc(block, size);
}

void qc_free(void* block) noexcept
{
    QSMemFree(block);
}

void* qc_memcpy(void* target, const void* source, size_t size)
{
    return miMemcpySAFE(target, source, size);
}

void* qc_memmove(void* target, const void* source, size_t size)
{
    return miMemmoveSAFE(target, source, size);
}

void* qc_memset(void* target, int byte, size_t size)
{
    return miMemsetSAFE(target, byte, size);
}

int qc_memcmp(const void* a, const void* b, size_t size)
{
    return std::memcmp(a, b, size);
}

size_t qc_strlen(const char* string)
{
    return miStrlen(string);
}

char* qc_strcpy(char* target, const char* source)
{
    return miStrcpySAFE(target, source);
}

namespace QSUtil {
namespace {

// The places that the two allocators name in their exceptions.
constexpr char kOrigin[] = "../../../Common/ppk/src/QC_MemImpl";
constexpr int32_t kAllocLine = 74;
constexpr int32_t kReallocLine = 81;

} // namespace

void* qc_sure_alloc(size_t size)
{
    void* block = qc_alloc(size);
    ensure(block != nullptr, kErrorOutOfMemory, kOrigin, kAllocLine);
    return block;
}

void* qc_sure_realloc(void* block, size_t size)
{
    void* resized = block ? qc_realloc(block, size) : qc_alloc(size);
    ensure(resized != nullptr, kErrorOutOfMemory, kOrigin, kReallocLine);
    return resized;
}

void qc_assert(const char* expression, const char* file, int32_t line)
{
    std::fprintf(stderr, "%s:%d - Assert %s\n", file, line, expression);
}

} // namespace QSUtil
