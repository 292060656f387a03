// The procedures that a plug-in gives a dialog, an item or a list, and what they are handed.
#pragma once

#include "host/core/frames.h"

#include <quil/zdm_event.h>

#include <gdk/gdk.h>

#include <optional>
#include <string_view>

struct _Opaque_ZDMNotifier {
    std::string_view type;
    ZDMItemRef item = nullptr;
};

struct _Opaque_ZDMTracker {
    int32_t action = 0;
    uint32_t key = 0;
    uint32_t modifiers = 0;
    ZDMPoint point{};
    /// Whether the procedure called the default tracking.
    bool wantsDefault = false;
};

namespace quilhost {

using Notifier = _Opaque_ZDMNotifier;
using Tracker = _Opaque_ZDMTracker;

/// Nothing for a stroke that is not tracked.
std::optional<Tracker> TrackerForKey(const GdkEventKey& event);

/// What becomes of input that a track procedure has seen.
enum class Verdict { kDefault, kLeftToDialog, kTaken };

template <class Handle>
struct Procedures {
    void (*drawProc)(Handle, ZDMDrawerRef) = nullptr;
    QSBool (*trackProc)(Handle, ZDMTrackerRef) = nullptr;
    void (*notifyProc)(Handle, ZDMNotifierRef) = nullptr;
    void (*destroyProc)(Handle) = nullptr;
    void* userData = nullptr;

    /// False when `init` fails or raises.
    bool RunInit(int32_t (*init)(Handle), Handle handle, void* data)
    {
        userData = data;
        try {
            return !init || CallPlugIn(init, handle) == kZDMNoError;
        } catch (const Error&) {
            return false;
        }
    }

    Verdict RunTrack(Handle handle, Tracker tracker) const
    {
        if (!trackProc)
            return Verdict::kDefault;
        const QSBool answer = TryPlugIn(trackProc, handle, &tracker);
        if (tracker.wantsDefault)
            return Verdict::kDefault;
        return answer ? Verdict::kLeftToDialog : Verdict::kTaken;
    }
};

} // namespace quilhost
