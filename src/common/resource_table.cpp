#include "common/resource_table.h"

#include <strings.h>

#include <algorithm>
#include <cstring>

ZdbResource _localFindResource(void*, uint32_t id, const char* type, const char* name)
{
    const auto accepts = [](const char* wanted, const char* actual) {
        return !wanted || strcasecmp(wanted, actual) == 0;
    };
    const auto found = std::ranges::find_if(_resourceData, [&](const ZdbResourceRec& entry) {
        return entry.id == id && accepts(type, entry.type) && accepts(name, entry.name);
    });
    return found == _resourceData.end() ? nullptr : &*found;
}

const char* _localLoadResource(void*, ZdbResource resource)
{
    return resource ? resource->dataObject : nullptr;
}

uint32_t _localSizeOfResource(void*, ZdbResource resource)
{
    return resource ? resource->size : 0;
}

int32_t _enumResourcesInType(void* context, const char* type, ZdbEnumProc visit, void* clientData)
{
    int32_t answer = 0;
    for (const ZdbResourceRec& entry : _resourceData) {
        if (std::strcmp(entry.type, type) != 0)
            continue;
        answer = visit(context, type, entry.id, clientData);
        if (answer == 0)
            return 1;
    }
    return answer;
}
