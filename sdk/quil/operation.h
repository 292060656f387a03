/* How the host's operations are declared and called, and the rules that hold for all of them.
 *
 * Tables. The host offers its services as tables of procedures in numbered slots. Each operation is
 * declared once, with QUIL_OP or QUIL_SAFE_OP; callers and the host both derive from that line.
 *
 * Memory. What a ...New, ...Copy, ...Dup or ...Acquire operation answers belongs to the caller, who
 * gives it back with the matching free, destroy or release. Any other result belongs to the host.
 * Arguments are borrowed for the call, unless the operation says that it takes them over.
 *
 * Errors. A QUIL_OP may raise: it then does not return, and control jumps to the innermost
 * exception frame (see core.h). A QUIL_SAFE_OP never raises, and those that free, destroy or
 * release something accept null. A C++ exception must never leave a procedure that the host calls.
 *
 * Threads. There is one.
 */
#ifndef QUIL_OPERATION_H
#define QUIL_OPERATION_H

#include "types.h"

/* Any procedure; cast it to its true type to call it. */
typedef void (*QSProc)(void);

/* A function table or suite. Word 0 of a function table is the host's; a suite starts at slot 0. */
typedef QSProc* HFT;

/* From C: QUIL_CALL(coreTable, QSMemAlloc)(size). */
#define QUIL_CALL(table, name) ((name##Proc)(table)[name##Slot])

/* Declares `tag`Name and `tag`Version: what to ask the host for. */
#define QUIL_TABLE(tag, name, version)                                                             \
    QUIL_CXX_TABLE(tag, name, version)                                                             \
    static const char tag##Name[] = name;                                                          \
    static const uint32_t tag##Version = version

/* Declare `name`Proc and `name`Slot, and in C++ the callable object `name`. */
#define QUIL_OP(table, slot, result, name, parameters)                                             \
    QUIL_DECLARE_OP(table, slot, true, result, name, parameters)
#define QUIL_SAFE_OP(table, slot, result, name, parameters)                                        \
    QUIL_DECLARE_OP(table, slot, false, result, name, parameters)

#define QUIL_DECLARE_OP(table, slot, raises, result, name, parameters)                             \
    typedef result(*name##Proc) parameters;                                                        \
    QUIL_CXX_OP(table, slot, raises, name)                                                         \
    enum { name##Slot = slot }

#ifdef __cplusplus

namespace quil {

template <class Table, int slot, bool raises, class Proc>
struct Operation;

/// An operation as an object. How a call gets to the table, and what becomes of a raise, is the
/// calling binary's affair: it defines `quil::CallHost`.
template <class Table, int slot, bool raises, class Result, class... Parameters>
struct Operation<Table, slot, raises, Result (*)(Parameters...)> {
    const char* name;

    Result operator()(Parameters... arguments) const noexcept(!raises)
    {
        return CallHost(*this, arguments...);
    }
};

} // namespace quil

#define QUIL_CXX_TABLE(tag, name, version)                                                         \
    struct tag {                                                                                   \
        static constexpr const char* kName = name;                                                 \
        static constexpr uint32_t kVersion = version;                                              \
    };
#define QUIL_CXX_OP(table, slot, raises, name)                                                     \
    inline constexpr quil::Operation<table, slot, raises, name##Proc> name{#name};

#else

#define QUIL_CXX_TABLE(tag, name, version)
#define QUIL_CXX_OP(table, slot, raises, name)

#endif

#endif
