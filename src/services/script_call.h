// One call from a script: how its arguments are read, its result given and its errors raised.
#pragma once

#include "common/array.h"
#include "common/estr.h"
#include "common/memory.h"

#include <quil/script.h>

#include <array>
#include <exception>
#include <optional>

/// Ends a member; the script gets an exception with this code.
struct ScriptError : std::exception {
    explicit ScriptError(int32_t errorCode, const char* parameter = nullptr)
        : record{errorCode, parameter}
    {
    }

    KVErrorRec record;
};

/// A parameter takes its type from its destination.
KVArgEntry Required(const char* name, const char** string);
KVArgEntry Optional(const char* name, const char** string);
KVArgEntry Optional(const char* name, QSBool* truth);
KVArgEntry Optional(const char* name, KVObject* array);

/// A string that came from a script; null is empty.
inline CEStr FromScript(const char* string)
{
    return EStrNewImpl(string ? string : "", EStrEncoding::kUCS2);
}

/// Visits the strings of an array, each good for the visit only; null stands for any other element.
template <class Visit>
void ForEachString(KVContext context, KVObject array, Visit visit)
{
    KVVal element = KVValNew(context, true);
    const int32_t length = KVArrayGetLength(array);
    for (int32_t index = 0; index < length; ++index) {
        KVArrayGetElement(array, KVValNewInt(context, true, index), element);
        visit(KVValGetString(element, true));
    }
}

struct ScriptCall {
    KVContext context;
    /// The script's `this`; null when that is no object.
    KVObject object;
    /// Null for a property.
    KVObject arguments;
    /// What a setter is given; otherwise where the result goes.
    KVVal value;

    /// Answers the table as the parser left it. Like the members below, it throws `ScriptError` for
    /// what the script got wrong.
    template <class... Entries>
    auto Parse(Entries... entries) const
    {
        std::array table{entries..., KVArgEntry{nullptr, kKVUndefined, 0, true, nullptr, false}};
        KVErrorRec error{};
        if (!KVParseArgs(table.data(), arguments, &error))
            throw ScriptError(error.code, error.detail);
        return table;
    }
    /// Copies of the strings of an array argument; empty when that was not given.
    NameArray Names(KVObject array, const char* parameter) const;

    void RequireAlive() const;
    /// A batch and the console have the privilege.
    static void RequirePrivilege(bool orTrusted);

    void AnswerNull() const { KVValSetValue(value, nullptr); }
    void Answer(bool truth) const { KVValSetBool(value, truth); }
    /// An array, or null in place of an empty one. An empty string leaves its element undefined.
    void Answer(const miVector<CEStr>& strings) const;
    void Answer(const KVVal* values, int32_t count) const;
};

/// The strings of a script's array, read again at every call and kept as one list while they stay
/// the same: a script that checks word after word passes the same names each time, and comparing
/// them costs less than copying them.
class ScriptNames {
public:
    /// What one call reads: the kept list, or a list of its own.
    class Reading {
    public:
        operator const _ArrayRec*() const { return mOwn ? mOwn->get() : mKept; }

    private:
        friend class ScriptNames;
        explicit Reading(const _ArrayRec* kept) : mKept(kept) {}
        explicit Reading(NameArray own) : mKept(nullptr), mOwn(std::move(own)) {}

        const _ArrayRec* mKept;
        std::optional<NameArray> mOwn;
    };

    /// What `ScriptCall::Names` answers, as a list that lasts until the next reading. Nobody may
    /// change the kept list.
    Reading Read(const ScriptCall& call, KVObject array, const char* parameter);

private:
    NameArray mKept;
    /// A getter of the script's may check a word while the array is read.
    bool mReading = false;
};
