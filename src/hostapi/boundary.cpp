#include "hostapi/boundary.h"

#include <cstdlib>
#include <new>

int32_t CurrentErrorCode() noexcept
{
    try {
        throw;
    } catch (const HostError& error) {
        return error.Code();
    } catch (const std::bad_alloc&) {
        return kQSErrorNoMemory;
    } catch (...) {
        return kQSErrorGeneric;
    }
}

void RaiseToCaller(int32_t code)
{
    QUIL_CALL(gCoreHFT, RaiseError)(code);
    std::abort();
}
