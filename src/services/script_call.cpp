/*
 * Carries one script call from its arguments to its answer. Table entries built by the free
 * functions go to `ScriptCall::Parse`, the checks throw `ScriptError` to end the member, and the
 * `Answer` overloads write the result. `ScriptNames` keeps the latest list of names between calls
 * and changes just the part from the first difference on.
 */
#include "services/script_call.h"

#include "common/dual_string.h"
#include "hostapi/owned.h"

KVArgEntry Required(const char* name, const char** string)
{
    return {name, kKVString, 0, false, string, false};
}

KVArgEntry Optional(const char* name, const char** string)
{
    return {name, kKVString, 0, true, string, false};
}

KVArgEntry Optional(const char* name, QSBool* truth)
{
    return {name, kKVBoolean, 0, true, truth, false};
}

KVArgEntry Optional(const char* name, KVObject* array)
{
    return {name, kKVArray, 0, true, array, false};
}

NameArray ScriptCall::Names(KVObject array, const char* parameter) const
{
    NameArray names;
    if (array) {
        ForEachString(context, array, [&](const char* name) {
            if (!name)
                throw ScriptError(kKVErrorBadArgument, parameter);
            names.addCopy(name);
        });
    }
    return names;
}

void ScriptCall::RequireAlive() const
{
    // A call without an object passes, as does one whose object has no "Dead" mark.
    if (object && KVObjectGetPrivate(object, "Dead"))
        throw ScriptError(kKVErrorDeadObject);
}

void ScriptCall::RequirePrivilege(bool orTrusted)
{
    const KVPrivilegePair occasions[] = {{AtomFromString("Batch"), AtomFromString("Exec")},
                                         {AtomFromString("Console"), AtomFromString("Exec")},
                                         {kQSAtomNull, kQSAtomNull}};
    if (!KVIsCallerPrivileged(occasions, orTrusted))
        throw ScriptError(kKVErrorNotAllowed);
}

void ScriptCall::Answer(const miVector<CEStr>& strings) const
{
    miVector<KVVal> values;
    for (const CEStr& string : strings) {
        values.push_back(EStrIsNull(string) ? KVValNew(context, true)
                                            : KVValNewString(context, true, EStrGetBytes(string)));
    }
    Answer(values.data(), static_cast<int32_t>(values.size()));
}

void ScriptCall::Answer(const KVVal* values, int32_t count) const
{
    KVValSetValue(value, count > 0 ? KVArrayNew(context, values, count, true) : nullptr);
}

ScriptNames::Reading ScriptNames::Read(const ScriptCall& call, KVObject array,
                                       const char* parameter)
{
    // A nested call must not touch the list that the outer one is still comparing, so it copies
    // the names into its own.
    if (mReading)
        return Reading(call.Names(array, parameter));
    mReading = true;
    // Runs on an exception too; otherwise one bad array would leave later readings copying for
    // good.
    const OnExit done([this] { mReading = false; });

    int32_t count = 0;
    const auto keepUpTo = [this](int32_t end) {
        while (mKept.size() > end)
            mKept.remove(int16_t(mKept.size() - 1));
    };
    if (array) {
        ForEachString(call.context, array, [&](const char* name) {
            if (!name)
                throw ScriptError(kKVErrorBadArgument, parameter);
            // With A, B, C kept and A, X given, A stays; B differs from X, so B and C go and X is
            // added.
            if (count >= mKept.size() || !miStrEq(mKept.at(count), name)) {
                keepUpTo(count);
                mKept.addCopy(name);
            }
            ++count;
        });
    }
    // Drops what is left over when the new array is shorter: A, B after A, B, C removes C. An
    // absent array empties the list.
    keepUpTo(count);
    return Reading(mKept.get());
}
