// Notifications and idle procedures: the calls that plug-ins subscribe to.
#pragma once

#include "host/core/frames.h"

#include <quil/application.h>

#include <functional>

namespace quilhost {

void ProvideEvents();

/// For a part of the host that wants to hear of a notification as a plug-in would.
void AddHandler(int32_t type, QSProc handler);

/// Visits the handlers of a notification in the order of registration.
void ForEachHandler(int32_t type, const std::function<void(QSProc, void* clientData)>& visit);

/// Sends a notification. The arguments must have exactly the types that its handlers take.
template <class... Arguments>
void Broadcast(int32_t type, Arguments... arguments)
{
    ForEachHandler(type, [&](QSProc handler, void* clientData) {
        TryPlugIn(reinterpret_cast<void (*)(Arguments..., void*)>(handler), arguments...,
                  clientData);
    });
}

/// Runs the idle procedures that are due after so many more ticks.
void RunIdleProcs(uint32_t elapsedTicks);

} // namespace quilhost
