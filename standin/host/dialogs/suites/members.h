// Provides operations whose first argument is a reference as members of the object behind it.
#pragma once

#include "host/dialogs/geometry.h"
#include "host/dialogs/handles.h"
#include "host/dialogs/procedures.h"

#include <algorithm>
#include <functional>
#include <string>

namespace quilhost {

template <class Member, class Object>
Object& OwnerOf(Member Object::*, auto* handle)
{
    return As<Object>(handle);
}

/// Calls a member function, or reads a field.
template <auto member>
void ProvideMember(auto operation)
{
    Provide(operation, [](auto* handle, auto... arguments) {
        return std::invoke(member, OwnerOf(member, handle), arguments...);
    });
}

/// Sets a field.
template <auto field>
void ProvideSetter(auto operation)
{
    Provide(operation, [](auto* handle, auto value) { OwnerOf(field, handle).*field = value; });
}

/// For a hint that this host has no use for, and a default to which it has nothing to add.
void ProvideNothing(auto... operations)
{
    (Provide(operations, [](auto...) {}), ...);
}

template <class Handle>
void ProvideProcedures(auto setDraw, auto setTrack, auto setNotify, auto setDestroy,
                       auto setUserData, auto getUserData)
{
    ProvideSetter<&Procedures<Handle>::drawProc>(setDraw);
    ProvideSetter<&Procedures<Handle>::trackProc>(setTrack);
    ProvideSetter<&Procedures<Handle>::notifyProc>(setNotify);
    ProvideSetter<&Procedures<Handle>::destroyProc>(setDestroy);
    ProvideSetter<&Procedures<Handle>::userData>(setUserData);
    ProvideMember<&Procedures<Handle>::userData>(getUserData);
}

void ProvideDefaultTrack(auto operation)
{
    Provide(operation,
            [](auto*, Tracker* tracker) { return Require(tracker).wantsDefault = true; });
}

/// Empty for null.
inline std::u16string TextFrom(const uint16_t* units)
{
    std::u16string text;
    while (units && *units)
        text += char16_t(*units++);
    return text;
}

template <class Object>
void ProvideText(auto set, auto get, auto getLength)
{
    Provide(set,
            [](auto* handle, const uint16_t* text) { As<Object>(handle).SetText(TextFrom(text)); });
    Provide(get, [](auto* handle, uint16_t* buffer, int32_t capacity) {
        const std::u16string text = As<Object>(handle).Text();
        if (capacity > 0)
            *std::ranges::copy(text.substr(0, capacity - 1), &Require(buffer)).out = 0;
    });
    Provide(getLength, [](auto* handle) { return int32_t(As<Object>(handle).Text().size()); });
}

template <class Object>
void ProvideBounds(auto set, auto get, auto getLocal)
{
    Provide(set, [](auto* handle, const QSRect* bounds) {
        As<Object>(handle).SetBounds(Require(bounds));
    });
    Provide(get, [](auto* handle, QSRect* rect) { Require(rect) = As<Object>(handle).Bounds(); });
    Provide(getLocal, [](auto* handle, QSRect* rect) {
        Require(rect) = AtOrigin(As<Object>(handle).Bounds());
    });
}

} // namespace quilhost
