// The references that plug-ins hold. Each is a base of the object that it stands for.
#pragma once

#include "host/core/provide.h"

#include <quil/uit_controls.h>

#define QUILHOST_HANDLE(name)                                                                      \
    struct _Opaque_##name {                                                                        \
        virtual ~_Opaque_##name() = default;                                                       \
    }

QUILHOST_HANDLE(ZDMDialog);
QUILHOST_HANDLE(ZDMDrawer);
QUILHOST_HANDLE(ZDMEntry);
QUILHOST_HANDLE(ZDMHierarchyList);
QUILHOST_HANDLE(ZDMImage);
QUILHOST_HANDLE(ZDMItem);
QUILHOST_HANDLE(ZDMList);
QUILHOST_HANDLE(ZDMListEntry);
QUILHOST_HANDLE(ZDMPort);
QUILHOST_HANDLE(UITItem);
QUILHOST_HANDLE(UITPictureStatic);
QUILHOST_HANDLE(UITVisualObject);

#undef QUILHOST_HANDLE

namespace quilhost {

/// The object behind a reference. Throws `Error` for null, and for an object of another kind.
template <class Object>
Object& As(auto* handle)
{
    return Require(dynamic_cast<Object*>(handle));
}

} // namespace quilhost
