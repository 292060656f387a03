#include "host/core/provide.h"

#include <string_view>

namespace quilhost {

void Slots::Fill(int slot, const char* operation, QSProc procedure)
{
    const char*& owner = mOperations.at(slot);
    if (owner && std::string_view(owner) != operation)
        throw std::logic_error(std::string(operation) + " is declared in the slot of " + owner);
    owner = operation;
    mProcedures.at(slot) = procedure;
}

} // namespace quilhost
