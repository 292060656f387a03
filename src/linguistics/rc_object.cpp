/*
 * Destroys a counted body when its last reference goes.
 */
#include "linguistics/rc_object.h"

namespace corvix {

// Derived destructors call this one, so it needs a definition although it is pure virtual.
RCObject::~RCObject() = default;

void RCObject::removeReference()
{
    if (--mRefCount == 0)
        delete this;
}

} // namespace corvix
