#include "host/resources/resources.h"

#include "host/core/provide.h"

#include <dlfcn.h>

/// The library's own function of that name, or null.
#define EXPORTED(library, function)                                                                \
    reinterpret_cast<decltype(&function)>(Symbol(library, #function))

namespace quilhost {
namespace {

void* Symbol(void* library, const char* name)
{
    // To the loader a null handle would mean the whole program.
    return library && name ? dlsym(library, name) : nullptr;
}

ZdbResource Find(void* library, uint32_t id, const char* type, const char* name)
{
    return TryPlugIn(EXPORTED(library, _localFindResource), library, id, type, name);
}

uint32_t SizeOf(void* library, ZdbResource resource)
{
    return TryPlugIn(EXPORTED(library, _localSizeOfResource), library, resource);
}

const void* DataOf(void* library, ZdbResource resource)
{
    return Symbol(library, TryPlugIn(EXPORTED(library, _localLoadResource), library, resource));
}

std::optional<std::string_view> Load(void* library, const char* type, uint32_t id)
{
    const ZdbResource resource = Find(library, id, type, nullptr);
    const void* data = resource ? DataOf(library, resource) : nullptr;
    if (!data)
        return std::nullopt;
    return std::string_view(static_cast<const char*>(data), SizeOf(library, resource));
}

} // namespace

std::optional<std::string_view> LoadResource(const PlugIn& plugIn, const char* type, uint32_t id)
{
    const auto bytes = Load(plugIn.resourceContext, type, id);
    return bytes ? bytes : Load(plugIn.library, type, id);
}

std::vector<std::string_view> LoadResources(void* library, const char* type)
{
    std::vector<std::string_view> all;
    const auto collect = [](void* library, const char* type, uint32_t id, void* found) noexcept {
        if (const auto bytes = Load(library, type, id))
            static_cast<decltype(all)*>(found)->push_back(*bytes);
        return 1;
    };
    TryPlugIn(EXPORTED(library, _enumResourcesInType), library, type, +collect, &all);
    return all;
}

void ProvideResources()
{
    Provide<Find>(ZdbFindResource);
    Provide<SizeOf>(ZdbSizeofResource);
    Provide<DataOf>(ZdbLoadResource);
}

} // namespace quilhost
