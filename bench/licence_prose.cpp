/*
 * Reads the licence files once into one ASCII string, and derives from it the list of words and
 * the list of accepted words. Each is a function-local static built at its first use from the one
 * before, so asking for the accepted words first also reads the files, scans the text and loads
 * the dictionary.
 */
#include "licence_prose.h"

#include "bare_nuspell.h"

#include "spelling/scanner.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace bench {
namespace {

constexpr const char* kLicenceFolder = "/usr/share/common-licenses";

/// Symbolic links name the same texts again.
std::string ReadLicences()
{
    // Sorted by path, because a directory is listed in no fixed order; the same files then give
    // the same prose on each run.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(kLicenceFolder)) {
        if (entry.is_regular_file() && !entry.is_symlink())
            files.insert(entry.path());
    }
    std::string prose;
    for (const std::filesystem::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        prose.append(std::istreambuf_iterator<char>(in), {});
        // Keeps the last word of one text apart from the first of the next.
        prose += ' ';
    }
    // PDFDocEncoding reads other bytes as other characters; only the words matter here.
    std::ranges::replace_if(
        prose, [](char c) { return c == 0 || (c & 0x80) != 0; }, ' ');
    return prose;
}

} // namespace

const std::string& LicenceProse()
{
    static const std::string prose =
        std::filesystem::is_directory(kLicenceFolder) ? ReadLicences() : std::string();
    return prose;
}

std::string LicenceProse(size_t size)
{
    const std::string& prose = LicenceProse();
    std::string text;
    while (!prose.empty() && text.size() < size)
        text += prose;
    // A prose of 300 bytes asked for 700 grows to 900 and is cut to 700. An empty one stays empty,
    // since the min keeps resize from padding it with null characters.
    text.resize(std::min(text.size(), size));
    return text;
}

const std::vector<std::string>& LicenceWords()
{
    static const std::vector<std::string> words = [] {
        std::vector<std::string> found;
        Scanner scanner(CEStr(LicenceProse().c_str(), EStrEncoding::kBest), 0, 0);
        while (CEStr word = scanner.GetNextWord(true)) {
            EStrSetEncoding(word, EStrEncoding::kPDFDoc);
            found.emplace_back(EStrGetBytes(word));
        }
        return found;
    }();
    return words;
}

const std::vector<std::string>& LicenceAcceptedWords()
{
    static const std::vector<std::string> words = [] {
        std::vector<std::string> accepted;
        std::ranges::copy_if(LicenceWords(), std::back_inserter(accepted),
                             [](const std::string& word) { return BareNuspell().spell(word); });
        return accepted;
    }();
    return words;
}

} // namespace bench
