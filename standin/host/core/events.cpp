#include "host/core/events.h"

#include "host/core/provide.h"

#include <algorithm>
#include <map>

namespace quilhost {
namespace {

/// Idle procedures are kept among the handlers, under a type that no notification has.
constexpr int32_t kIdle = -1;

struct Subscription {
    int32_t type;
    QSProc procedure;
    void* clientData;
    uint32_t period = 0;
    uint32_t waited = 0;
};

std::map<uint64_t, Subscription> sSubscriptions;
uint64_t sLatestSerial = 0;

void Subscribe(const Subscription& subscription)
{
    sSubscriptions.emplace(++sLatestSerial, subscription);
}

void Unsubscribe(int32_t type, QSProc procedure, void* clientData)
{
    const auto found = std::ranges::find_if(sSubscriptions, [&](const auto& entry) {
        const Subscription& held = entry.second;
        return held.type == type && held.procedure == procedure && held.clientData == clientData;
    });
    if (found != sSubscriptions.end())
        sSubscriptions.erase(found);
}

/// Goes by serial number, because a visit may end any subscription. Those that begin meanwhile
/// wait for the next round.
void ForEachSubscription(int32_t type, const std::function<void(Subscription&)>& visit)
{
    const uint64_t last = sLatestSerial;
    auto next = sSubscriptions.begin();
    while (next != sSubscriptions.end() && next->first <= last) {
        const uint64_t serial = next->first;
        if (next->second.type == type)
            visit(next->second);
        next = sSubscriptions.upper_bound(serial);
    }
}

} // namespace

void AddHandler(int32_t type, QSProc handler)
{
    Subscribe({type, handler, nullptr});
}

void ForEachHandler(int32_t type, const std::function<void(QSProc, void*)>& visit)
{
    ForEachSubscription(type, [&](Subscription& held) { visit(held.procedure, held.clientData); });
}

void RunIdleProcs(uint32_t elapsedTicks)
{
    ForEachSubscription(kIdle, [&](Subscription& idle) {
        idle.waited += elapsedTicks;
        if (idle.waited < idle.period)
            return;
        idle.waited = 0;
        TryPlugIn(reinterpret_cast<QVIdleProc>(idle.procedure), idle.clientData);
    });
}

void ProvideEvents()
{
    Provide(QVAppRegisterNotification, [](int32_t type, QSExtensionID, QSProc handler, void* data) {
        Subscribe({type, handler, data});
    });
    Provide(QVAppUnregisterNotification, [](int32_t type, QSExtensionID, QSProc handler,
                                            void* data) { Unsubscribe(type, handler, data); });
    Provide(QVAppRegisterIdleProc, [](QVIdleProc procedure, void* data, uint32_t period) {
        Subscribe({kIdle, reinterpret_cast<QSProc>(procedure), data, period});
    });
    Provide(QVAppUnregisterIdleProc, [](QVIdleProc procedure, void* data) {
        Unsubscribe(kIdle, reinterpret_cast<QSProc>(procedure), data);
    });
}

} // namespace quilhost
