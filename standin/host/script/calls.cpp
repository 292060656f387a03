#include "host/script/calls.h"

#include "host/core/atoms.h"
#include "host/core/provide.h"
#include "host/files/paths.h"
#include "host/script/context.h"
#include "host/script/values.h"

#include <algorithm>

namespace quilhost {
namespace {

using MemberKind = KVContextRec::MemberKind;

KVValRec& Argument(KVObjectRec& arguments, size_t index)
{
    return arguments.context.NewValue(arguments.context.Argument(arguments, index));
}

template <MemberKind kind, class Procedure>
void AddMember(KVObject object, const char* memberName, Procedure procedure)
{
    const std::string name = &Require(memberName);
    Require(object).context.Define(
        *object, name, kind, [=](KVObject self, KVObjectRec& arguments, KVValRec& result) {
            if constexpr (kind == MemberKind::kMethod)
                return CallPlugIn(procedure, self, name.c_str(), &arguments, &result);
            else if constexpr (kind == MemberKind::kSetter)
                return CallPlugIn(procedure, self, name.c_str(), &Argument(arguments, 0));
            else
                return CallPlugIn(procedure, self, name.c_str(), &result);
        });
}

bool Store(KVValRec& value, const KVArgEntry& entry)
{
    if (TypeOf(&value) != entry.type)
        return false;
    switch (entry.type) {
    case kKVBoolean:
        *static_cast<QSBool*>(entry.destination) = std::get<bool>(value.content);
        return true;
    case kKVArray:
        *static_cast<KVObject*>(entry.destination) = std::get<KVObject>(value.content);
        return true;
    case kKVString:
        return (*static_cast<const char**>(entry.destination) = LendString(&value)) != nullptr;
    default: return false;
    }
}

QSBool ParseArguments(KVArgEntry* entries, KVObject arguments, KVErrorRec* error)
{
    for (KVArgEntry* entry = entries; Require(entry).name; ++entry) {
        KVValRec& value = Argument(Require(arguments), entry - entries);
        entry->present = TypeOf(&value) != kKVUndefined && TypeOf(&value) != kKVNull;
        if (entry->present ? !Store(value, *entry) : !entry->optional) {
            Require(error) = {entry->present ? kKVErrorBadArgument : kKVErrorMissingArgument,
                              entry->name};
            return false;
        }
    }
    return true;
}

QSBool FindArgument(const KVArgEntry* entry, const char* name)
{
    while (Require(entry).name && std::string_view(entry->name) != &Require(name))
        ++entry;
    return entry->name && entry->present;
}

const char* Meaning(int32_t code)
{
    switch (code) {
    case kKVErrorMissingArgument: return "missing argument";
    case kKVErrorBadArgument: return "bad argument";
    case kKVErrorInvalidValue: return "invalid value";
    case kKVErrorNotAllowed: return "this script lacks the privilege";
    // Also what a service answers when it cannot start.
    case kKVErrorDeadObject: return "the object is dead, or its service is not available";
    case kKVErrorNotSupported: return "not available";
    default: return "the operation failed";
    }
}

void ReportError(KVObject object, const char* member, KVObject, int32_t code, const char* detail)
{
    std::string message = object && !object->name.empty() ? object->name + '.' : "";
    message.append(&Require(member)).append(": ").append(Meaning(code));
    if (detail)
        message.append(" ").append(detail);
    Require(KVContextRec::Current()).Fail(code, std::move(message));
}

QSBool IsCallerPrivileged(const KVPrivilegePair* occasion, QSBool)
{
    if (!Require(KVContextRec::Current()).options.privileged)
        return false;
    for (; Require(occasion).type != kQSAtomNull; ++occasion) {
        if (StringOf(occasion->type) == "Batch" && StringOf(occasion->event) == "Exec")
            return true;
    }
    return false;
}

QSBool IsPathAllowed(QSFileSys, QSPathName pathName, const char* extension)
{
    const std::filesystem::path path = PathOf(pathName);
    return path.extension() == std::string(".") + &Require(extension) &&
           std::ranges::find(path, "..") == path.end();
}

} // namespace

void ProvideScriptCalls()
{
    Provide<AddMember<MemberKind::kGetter, KVPropertyProc>>(KVObjectAddGetter);
    Provide<AddMember<MemberKind::kSetter, KVPropertyProc>>(KVObjectAddSetter);
    Provide<AddMember<MemberKind::kMethod, KVMethodProc>>(KVObjectAddMethod);
    Provide(KVRegisterObjectName, [](KVContext, KVObject object, const char* name) {
        Require(object).name = &Require(name);
    });

    Provide<ParseArguments>(KVParseArgs);
    Provide<FindArgument>(KVFindArg);
    Provide<ReportError>(KVRaiseError);
    Provide<IsCallerPrivileged>(KVIsCallerPrivileged);
    Provide<IsPathAllowed>(KVIsPathAllowed);
}

} // namespace quilhost
