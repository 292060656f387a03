// The speller's life: its making, its set-up and its end.
#include "spelling/speller_imp.h"

#include "common/dual_string.h"
#include "common/path_name.h"
#include "hostapi/call.h"
#include "linguistics/folders.h"
#include "platform/debug.h"
#include "spelling/languages.h"
#include "spelling/revision.h"
#include "spelling/upcalls.h"

#include <quil/application.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace {

Speller* sSpeller = nullptr;

/// The host's languages in which checking starts; in any other it starts in the default one.
constexpr std::string_view kStartingLanguages[] = {"ENU", "DEU", "FRA", "ESP", "ITA", "SVE",
                                                   "DAN", "NOR", "NLD", "PTB", "NON", "SUO"};

uint16_t StartingLanguage()
{
    const char* hostCode = QVAppGetLanguage();
    return hostCode && std::ranges::count(kStartingLanguages, hostCode) > 0
               ? CDictionaryTable::mapLocalizationToLanguageType(hostCode)
               : kDefaultLanguage;
}

bool IsFolder(const char* path)
{
    std::error_code ignored;
    return path && std::filesystem::is_directory(path, ignored);
}

/// Null when the engine has no place to be looked for.
std::unique_ptr<corvix::LinguisticManager> NewLinguisticManager()
{
    const HostBlock<char> configuration = GetNolvarConfigDir();
    const char* resources = GetNolvarResourceDir();
    if (configuration && resources) {
        return std::make_unique<corvix::LinguisticManager>(
            (configuration.get() + std::string("/lib/")).c_str(),
            (resources + std::string("/Linguistics/")).c_str());
    }
    try {
        return std::make_unique<corvix::LinguisticManager>();
    } catch (const std::logic_error&) {
        return nullptr; // "HOME" is not set.
    }
}

/// For a speller that found no dictionary: no installed one loads, or the engine itself does not.
/// The engine names each file that it could not read.
std::string WhyNotStarted()
{
    const char* home = std::getenv("HOME");
    if (!home || !*home)
        return "HOME is not set";
    // Only an explanation: a raise here leaves the speller absent, as it is, not the caller raised.
    const QSFileError error = OrOnRaise(QSFileError{}, [] {
        return CQSPathName().initSpecialFolder(kQVCategoryUser, kQVFolderDictionaries, true);
    });
    if (error) {
        return "the folder " + corvix::FindRootUserDictionaryFolderURL().path +
               " cannot be made (" + std::strerror(error) + ")";
    }
    return "no dictionary can be used";
}

bool DictEnumProc(const CQSText& name, uint16_t language, bool checked, void* speller)
{
    return static_cast<Speller*>(speller)->dictionaryEnumProc(name, language, checked);
}

} // namespace

ISpeller* SpellerGet()
{
    if (!sSpeller)
        sSpeller = std::make_unique<Speller>().release();
    return sSpeller->GoodSpeller() ? sSpeller : nullptr;
}

ISpeller* SpellerInit()
{
    return SpellerGet();
}

void SpellerTerm()
{
    const std::unique_ptr<Speller> speller(std::exchange(sSpeller, nullptr));
}

HostBlock<char> GetNolvarConfigDir()
{
    const char* installation = std::getenv("QUIL_INSTALL_DIR");
    const char* configuration = std::getenv("QUIL_CONFIG");
    if (!IsFolder(installation) || !configuration)
        return nullptr;
    const std::string folder = std::string(installation) + '/' + configuration;
    return IsFolder(folder.c_str()) ? miCopyStrImpl(folder.c_str()) : nullptr;
}

const char* GetNolvarResourceDir()
{
    const char* folder = std::getenv("QUIL_RES_DIR");
    return IsFolder(folder) ? folder : nullptr;
}

Speller::Speller()
    : mTable(std::make_unique<CDictionaryTable>(nullptr)), mLanguage(StartingLanguage())
{
}

bool Speller::GoodSpeller()
{
    InitSpeller();
    return numDictionaries() > 0;
}

void Speller::InitSpeller()
{
    if (mInitialised)
        return;
    mManager = NewLinguisticManager();
    AddAllDictionaries();

    // Not sooner, so that a set-up that ran out of memory is tried again; and not later, because
    // the stored order is read with the help of the speller.
    mInitialised = true;
    if (numDictionaries() > 0)
        EnumUserDictionaryOrder(DictEnumProc, this);
    else
        mdOutputDebugString(
            ("Spelling: the speller did not start: " + WhyNotStarted() + "\n").c_str());
}

void Speller::AddAllDictionaries()
{
    if (numDictionaries() > 0)
        return;
    auto table = std::make_unique<CDictionaryTable>(mManager.get());
    table->FindDictionaries();
    mTable = std::move(table);
}

bool Speller::dictionaryEnumProc(const CQSText& name, uint16_t language, bool checked)
{
    if (checked)
        MakeCurrent(language, name);
    return checked;
}

void Speller::MakeCurrent(uint16_t language, const CQSText& dictionaryName)
{
    mLanguage = language;
    mUserDictionary = GetUserDict(dictionaryName, kAnyDictionary);
    if (!mUserDictionary)
        mUserDictionary = mTable->GetDictionary(language, kAnyDictionary);
    ++gDictionaryRevision;
}
