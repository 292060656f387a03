#include "linguistics/folders.h"

#include <cstdlib>
#include <stdexcept>

namespace corvix {

FileURL FindSystemApplicationSupportFolderURL()
{
    // UNIX has no such folder for the whole system.
    return FindUserApplicationSupportFolderURL();
}

FileURL FindUserApplicationSupportFolderURL()
{
    const char* home = std::getenv("HOME");
    if (!home)
        throw std::logic_error("HOME is not set");
    return {FileURL(home), ".zeltrix"};
}

FileURL FindDefaultLinguisticFolderURL()
{
    return {FindSystemApplicationSupportFolderURL(), kLinguisticsFolderName};
}

FileURL FindRootUserDictionaryFolderURL()
{
    const FileURL linguistics(FindUserApplicationSupportFolderURL(), kLinguisticsFolderName);
    return {linguistics, kDictionariesFolderName};
}

FileURL FindLinguisticLocaleFolderURL(const FileURL& folder)
{
    return {folder, kLanguageNamesFolderName};
}

FileURL FindProviderDictionaryFolderURL(const FileURL& folder, const char* provider)
{
    if (!provider)
        throw std::logic_error("The provider has no name");
    return {FileURL(folder, kProviderFolderName), provider};
}

} // namespace corvix
