// The import of the user dictionary that an earlier version kept.
#include "common/file.h"
#include "common/path_name.h"
#include "common/preference_section.h"
#include "common/string_ids.h"
#include "hostapi/boundary.h"
#include "spelling/conversions.h"
#include "spelling/speller_imp.h"

#include <quil/file_system.h>
#include <quil/preferences.h>

namespace {

constexpr const char* kConvertedKey = "Q5Converted";
constexpr const char* kCopyName = "Q5-eng";

bool FindOldDictionary(CQSPathName& path)
{
    // False covers both a missing documents folder and a missing file, and for the import both
    // mean that there is nothing to do.
    if (path.initSpecialFolder(kQVCategoryUser, kQVFolderDocuments, false) != 0)
        return false;
    path.appendFolder("Quillary");
    path.appendFolder("Dictionaries");
    path.appendFile("USER", "UDC");
    return path.isExistingFile();
}

bool CopyFile(const CQSPathName& from, const CQSPathName& to)
{
    CQSFile source, target;
    source.open(from, CQSFile::kRead);
    target.open(to, CQSFile::kWrite);
    return source.copyFile(target);
}

} // namespace

bool Speller::Q5Converted(bool mark)
{
    // The preference is written only while it is still 0, so repeated calls do not write it again.
    if (mark && QVAppGetPrefInt(kPreferenceSection, kConvertedKey, 0) == 0)
        QVAppSetPrefInt(kPreferenceSection, kConvertedKey, 1);
    return true;
}

void Speller::Q5Convert()
{
    // The mark is set before the work, so it stands even when no old dictionary is found or the
    // copy fails.
    Q5Converted(true);
    IgnoreRaise([&] {
        CQSPathName old, copy;
        if (!FindOldDictionary(old) ||
            copy.initSpecialFolder(kQVCategoryUser, kQVFolderTemporary, true) != 0)
            return;

        // The engine works on a file where it lies, so it is given a copy.
        copy.appendFile(kCopyName, "clam");
        // Set up before the copying starts, so that a half-written file is removed too.
        const OnExit removeCopy([&] { Boundary([&] { copy.rmFile(); }); });
        const CQSText name = ToText(kCopyName);
        if (!CopyFile(old, copy) || !customDictionaryOpen(name, copy, false))
            return;

        // Guards run in reverse order of declaration, so the dictionary is closed before its file
        // is deleted. It stands after the opening, so a dictionary that did not open is not
        // closed.
        const OnExit closeCopy([&] { Boundary([&] { customDictionaryClose(name); }); });
        copyWords(ToText(IDS_DICTIONARY_ALL), name, kAddedWords);
    });
}
