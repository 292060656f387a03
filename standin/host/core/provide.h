// Puts the host's code into the slots that the SDK declares, and keeps its exceptions inside.
#pragma once

#include "host/core/frames.h"

#include <array>

namespace quilhost {

/// The procedures of one table or suite.
class Slots {
public:
    /// Throws when another operation claims the slot. Filling it again for the same one replaces
    /// the procedure, which is how a test scripts the host.
    void Fill(int slot, const char* operation, QSProc procedure);
    HFT Table() { return mProcedures.data(); }

private:
    static constexpr size_t kCapacity = 256;

    std::array<QSProc, kCapacity> mProcedures{};
    std::array<const char*, kCapacity> mOperations{};
};

template <class Table>
inline Slots gSlotsOf;

/// Provides an operation as a lambda without captures, which may throw. An operation that may
/// raise then does so; any other answers zero.
template <class Table, int slot, bool raises, class Result, class... Parameters, class Body>
void Provide(quil::Operation<Table, slot, raises, Result (*)(Parameters...)> operation, Body)
{
    const auto procedure = +[](Parameters... arguments) -> Result {
        [[maybe_unused]] int32_t code = kQSErrorGeneric;
        try {
            return Body{}(arguments...);
        } catch (...) {
            code = CurrentErrorCode();
        }
        if constexpr (raises)
            JumpToFrame(code);
        else
            return Result();
    };
    gSlotsOf<Table>.Fill(slot, operation.name, reinterpret_cast<QSProc>(procedure));
}

/// The same for a function.
template <auto function, class Operation>
void Provide(Operation operation)
{
    Provide(operation, [](auto... arguments) { return function(arguments...); });
}

/// The object behind a handle that must not be null.
template <class Object>
Object& Require(Object* handle)
{
    if (!handle)
        throw Error(kQSErrorBadParameter, "a null handle was passed");
    return *handle;
}

} // namespace quilhost
