// What the spelling engine's calls upward do in a plug-in without dialogs or a preferences panel.
#include "spelling/upcalls.h"

HostBlock<char> SpellDialog(QVDoc, const char*, const _ArrayRec*, const _ArrayRec*, bool*)
{
    return nullptr;
}

bool EnumUserDictionaryOrder(DictionaryOrderProc, void*)
{
    return true;
}

void AppendListRow(const IZDMItem&, const CQSText&, bool, bool) {}
