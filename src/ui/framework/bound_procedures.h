// The procedures through which the dialog manager reaches the object of an item or a list entry,
// which is its user data. Without an object they do nothing, and none of them lets an error out.
#pragma once

#include "hostapi/boundary.h"
#include "ui/framework/references.h"

#include <memory>

/// The base of `Object`; it holds the reference.
template <class Object, class Ref, const auto& getUserData>
class BoundProcedures {
public:
    BoundProcedures(const BoundProcedures&) = delete;
    BoundProcedures& operator=(const BoundProcedures&) = delete;

    /// Null when the reference has no object.
    static Object* ObjectOf(Ref ref) { return static_cast<Object*>(getUserData(ref)); }

    static int32_t InitProc(Ref ref)
    {
        Object* object = ObjectOf(ref);
        if (!object)
            return kZDMErrorParameter;

        object->mRef = ref;
        return Boundary<int32_t>(kZDMErrorParameter, [&] { return object->Init(); });
    }

    static void DrawProc(Ref ref, ZDMDrawerRef drawer)
    {
        if (Object* object = ObjectOf(ref))
            Boundary([&] { object->BaseDraw(drawer); });
    }

    static QSBool TrackProc(Ref ref, ZDMTrackerRef tracker)
    {
        Object* object = ObjectOf(ref);
        return object && Boundary(false, [&] { return object->Track(tracker); });
    }

    static void NotifyProc(Ref ref, ZDMNotifierRef notifier)
    {
        if (Object* object = ObjectOf(ref))
            Boundary([&] { object->Notify(notifier); });
    }

    /// Deletes the object, which must not destroy a second time what the manager is destroying.
    static void DestroyProc(Ref ref)
    {
        if (const std::unique_ptr<Object> object{ObjectOf(ref)})
            object->mRef = nullptr;
    }

protected:
    BoundProcedures() = default;
    ~BoundProcedures() = default;

    Ref mRef = nullptr;
};
