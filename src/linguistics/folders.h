// Where the engine, its data and the user's dictionaries lie. These functions only build paths;
// those that start from the home folder throw std::logic_error when "HOME" is not set.
#pragma once

#include "linguistics/file_url.h"

namespace corvix {

inline constexpr const char* kLinguisticsFolderName = "Linguistics";
inline constexpr const char* kLanguageNamesFolderName = "LanguageNames";
inline constexpr const char* kProviderFolderName = "Providers";
inline constexpr const char* kDictionariesFolderName = "UserDictionaries";
inline constexpr const char* kZeltrixFolderName = "Zeltrix";
inline constexpr const char* kZeltrixUserDictionaryFolderName = "Zeltrix Custom Dictionary";

FileURL FindSystemApplicationSupportFolderURL();
FileURL FindUserApplicationSupportFolderURL();

/// Where the engine and its data are looked for when nobody names another folder.
FileURL FindDefaultLinguisticFolderURL();
FileURL FindRootUserDictionaryFolderURL();

/// The folder of the language-name files within a data folder.
FileURL FindLinguisticLocaleFolderURL(const FileURL& folder);
/// Throws std::logic_error for a null provider.
FileURL FindProviderDictionaryFolderURL(const FileURL& folder, const char* provider);

} // namespace corvix
