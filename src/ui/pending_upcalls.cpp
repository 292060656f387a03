// What the spelling engine's calls upward do in a plug-in without a preferences panel.
#include "spelling/upcalls.h"

bool EnumUserDictionaryOrder(DictionaryOrderProc, void*)
{
    return true;
}
