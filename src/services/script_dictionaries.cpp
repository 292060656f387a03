// The methods of the object `spell` for custom dictionaries, and the test of the files they touch.
#include "services/script_object_imp.h"
#include "spelling/conversions.h"

namespace {

// Added to names without an extension, and handed to the path test.
constexpr char kExtension[] = "clam";

CQSText RequireName(const char* name)
{
    CQSText text = ToText(name);
    if (text.isEmpty())
        throw ScriptError(kKVErrorBadArgument, "cName");
    return text;
}

/// Without a path when the user chose none.
CQSPathName ChooseFolder()
{
    const QVChooseFolderParams params{sizeof(params), {}};
    QSFileSys fileSys = nullptr;
    QSPathName chosen = nullptr;
    CQSPathName folder;
    if (QVAppChooseFolder(&params, &fileSys, &chosen))
        folder.put(chosen, fileSys);
    return folder;
}

} // namespace

// Builds the path in steps and gives an empty one as soon as a step fails, so callers need to test
// just `path()`. It settles the folder, appends the name, completes the extension and asks last
// whether a script may use the result.
CQSPathName QKSpeller::goodDictionaryName(CQSPathName folder, const CQSText& name)
{
    CQSPathName file = std::move(folder);
    // Without a folder a name is required, since the user's dictionary folder alone is no file.
    if (!file.path() && (name.isEmpty() ||
                         file.initSpecialFolder(kQVCategoryUser, kQVFolderDictionaries, true) != 0))
        return {};
    // A name that would lead out of the folder leaves no path, and so no last component.
    if (!name.isEmpty())
        file.appendFile(name);

    const CQSText last{OwnedText(file.getNewQSText(CQSPathName::kFileName))};
    if (last.isEmpty())
        return {};
    // "words" becomes "words.clam", by way of the parent folder because the last component is
    // replaced. "words.txt" has a point and is kept, which leaves the decision to the path test.
    if (last.find(CQSText('.')) < 0) {
        file = file.getParent();
        file.appendFile(last, kExtension);
    }
    // Comes after the extension is added, so that it judges the path that will be used.
    if (!file.path() || !KVIsPathAllowed(file.fileSys(), file.path(), kExtension))
        return {};
    return file;
}

void QKSpeller::doCustomDictionaryCreate(const ScriptCall& call)
{
    // Asked before the services start, so a refused script does not cause a dictionary to load.
    ScriptCall::RequirePrivilege(false);
    StartForMethod();
    const char* name = nullptr;
    const char* language = nullptr;
    QSBool show = true;
    call.Parse(Required("cName", &name), Optional("cLanguage", &language),
               Optional("bShow", &show));
    const CQSText text = RequireName(name);
    // The path serves as a test of the name and is then dropped; the speller gets the name itself.
    call.Answer(goodDictionaryName({}, text).path() &&
                mSpeller->customDictionaryCreate(text, ToText(language), show != 0));
}

void QKSpeller::doCustomDictionaryDelete(const ScriptCall& call)
{
    ScriptCall::RequirePrivilege(false);
    StartForMethod();
    const char* name = nullptr;
    call.Parse(Required("cName", &name));
    call.Answer(mSpeller->customDictionaryDelete(RequireName(name)));
}

void QKSpeller::doCustomDictionaryOpen(const ScriptCall& call)
{
    // An opened file takes the changes of any word list member afterwards.
    ScriptCall::RequirePrivilege(false);
    StartForMethod();
    const char* diPath = nullptr;
    const char* name = nullptr;
    QSBool show = true;
    call.Parse(Required("cDIPath", &diPath), Required("cName", &name), Optional("bShow", &show));
    // An empty name leads to the answer false here, not to an error as in
    // `doCustomDictionaryCreate`.
    const CQSText text = ToText(name);
    if (!goodDictionaryName({}, text).path())
        return call.Answer(false);

    CQSPathName given;
    given.set(ToText(diPath), true);
    // The empty name makes the script's path itself the file, so a path ending in "words" opens
    // "words.clam".
    const CQSPathName file = goodDictionaryName(std::move(given), CQSText(nullptr));
    call.Answer(file.isExistingFile() && mSpeller->customDictionaryOpen(text, file, show != 0));
}

void QKSpeller::doCustomDictionaryClose(const ScriptCall& call)
{
    StartForMethod();
    const char* name = nullptr;
    call.Parse(Required("cName", &name));
    const CQSText text = ToText(name);
    call.Answer(!text.isEmpty() && mSpeller->customDictionaryClose(text));
}

void QKSpeller::doCustomDictionaryExport(const ScriptCall& call)
{
    ScriptCall::RequirePrivilege(false);
    StartForMethod();
    const char* name = nullptr;
    call.Parse(Required("cName", &name));
    const CQSText text = RequireName(name);
    const CQSPathName folder = ChooseFolder();
    if (!folder.isExistingFolder())
        return call.Answer(false);

    // The folder is the user's choice but the name is the script's, so the joined path goes
    // through the same test.
    const CQSPathName file = goodDictionaryName(folder, text);
    call.Answer(file.path() && mSpeller->customDictionaryExport(text, file, nullptr));
}
