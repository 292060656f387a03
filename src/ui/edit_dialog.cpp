#include "ui/edit_dialog.h"

#include "hostapi/boundary.h"
#include "ui/edit_dictionary/dialog.h"

namespace {

bool s_bCanEdit = true;

/// The speller, if it has a dictionary.
ISpeller* InitSpelling()
{
    ISpeller* speller = SpellerGet();
    s_bCanEdit = speller && speller->numDictionaries() != 0;
    return s_bCanEdit ? speller : nullptr;
}

} // namespace

void EditDialogShow(void*) noexcept
{
    Boundary([] { EditDialogAdd(nullptr); });
}

QSBool EditDialogEnabled(void*) noexcept
{
    return s_bCanEdit;
}

bool EditDialogAdd(const _EStrRec* word)
{
    if (ISpeller* speller = InitSpelling())
        CEditZDMDialog(*speller).ShowDialog(word);
    return true;
}

// The dialog lasts only as long as its run, so nothing is left to end.
void EditDialogTerm() {}
