#include "platform/icon_data.h"

#include "common/dual_string.h"
#include "common/memory.h"
#include "hostapi/boundary.h"
#include "hostapi/owned.h"
#include "platform/platform.h"

#include <quil/resource.h>
#include <quil/stream.h>

#include <glib.h>

#include <optional>
#include <string_view>

namespace {

struct IconType {
    std::string_view suffix;
    const char* resourceType;
};

constexpr IconType kIconTypes[] = {{".png", QUIL_RESOURCE_IMAGE},
                                   {".bundle", QUIL_RESOURCE_ICON_BUNDLE}};

const char* ResourceTypeOf(std::string_view name)
{
    for (const auto& [suffix, type] : kIconTypes) {
        if (name.size() >= suffix.size() &&
            g_ascii_strcasecmp(&name[name.size() - suffix.size()], suffix.data()) == 0)
            return type;
    }
    return nullptr;
}

uint32_t ResourceIDOf(std::string_view name)
{
    const GString string{const_cast<char*>(name.data()), name.size(), 0};
    return g_string_hash(&string);
}

struct FoundResource {
    void* library;
    ZdbResource resource;
};

/// A language library need not repeat the plug-in's icons.
std::optional<FoundResource> FindIcon(const char* name)
{
    const char* type = name ? ResourceTypeOf(name) : nullptr;
    if (!type)
        return std::nullopt;
    for (void* library : {mdGetLocaleDependentResourceHandle(), gHandle}) {
        if (ZdbResource resource = ZdbFindResource(library, ResourceIDOf(name), type, nullptr))
            return FoundResource{library, resource};
    }
    return std::nullopt;
}

/// The data is loaded at the first read: most icons that are asked for are never drawn.
struct IconStream : CmiAlloc {
    HostBlock<char> name;
    HostBlock<char> data;
    Owned<QSStm, QSStreamClose> stream;
};

int32_t FileIconStmReadProc(char* buffer, int32_t count, void* clientData)
{
    return RaisingBoundary([&] {
        auto& icon = *static_cast<IconStream*>(clientData);
        if (!icon.stream) {
            uint32_t size = 0;
            icon.data.reset(mdGetDataFromName(icon.name.get(), &size));
            if (!icon.data)
                return 0;
            icon.stream.reset(QSMemoryStreamReadOpen(icon.data.get(), size));
        }
        return QSStreamRead(buffer, 1, count, icon.stream.get());
    });
}

void FileIconStmDestroyProc(void* clientData)
{
    const std::unique_ptr<IconStream> closing(static_cast<IconStream*>(clientData));
}

QSProcStmHandlerRec gFileIconStmHandler{sizeof(QSProcStmHandlerRec), nullptr, nullptr, {}};

} // namespace

QSStm mdGetIconDataFromName(const char* name)
{
    if (!FindIcon(name))
        return nullptr;
    auto icon = std::make_unique<IconStream>();
    icon->name = miCopyStrImpl(name);
    gFileIconStmHandler.read = Wrapped(FileIconStmReadProc);
    gFileIconStmHandler.destroy = Wrapped(FileIconStmDestroyProc);
    QSStm stream = QSProcStreamReadOpen(&gFileIconStmHandler, icon.get());
    // The stream owns it now.
    static_cast<void>(icon.release());
    return stream;
}

QSStm mdGetIconDataFromID(int32_t)
{
    return nullptr;
}

char* mdGetDataFromName(const char* name, uint32_t* size)
{
    const std::optional<FoundResource> found = FindIcon(name);
    const void* bytes = found ? ZdbLoadResource(found->library, found->resource) : nullptr;
    if (!bytes)
        return nullptr;
    *size = ZdbSizeofResource(found->library, found->resource);
    return static_cast<char*>(miCopyMem(bytes, *size).release());
}
