// Writes one file for each language, with the names of all languages as its speakers know them.
#include "engine/languages.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

icu::UnicodeString NamesIn(const zeltrix::Language& inLanguage)
{
    icu::UnicodeString text = u"\uFEFF";
    for (const auto& language : zeltrix::NaturalLanguages()) {
        text += u"\"$$$/Olvo/DisplayLanguageName/" + icu::UnicodeString(language.code) + u"=" +
                DisplayName(language, inLanguage) + u"\"\n";
    }
    return text;
}

bool WriteBigEndian(const std::filesystem::path& path, const icu::UnicodeString& text)
{
    std::ofstream file(path, std::ios::binary);
    for (const char16_t unit : std::u16string_view(text.getBuffer(), text.length()))
        file.put(static_cast<char>(unit >> 8)).put(static_cast<char>(unit));
    file.close();
    return file.good();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: make_language_names FOLDER\n";
        return EXIT_FAILURE;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);

    for (const auto& language : zeltrix::NaturalLanguages()) {
        const auto path = folder / (std::string("DisplayLanguageNames.") + language.code + ".txt");
        if (!WriteBigEndian(path, NamesIn(language))) {
            std::cerr << "make_language_names: cannot write " << path << '\n';
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
