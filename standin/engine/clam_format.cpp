#include "engine/clam_format.h"

#include "engine/failure.h"
#include "engine/text.h"

#include <utility>
#include <vector>

namespace zeltrix {
namespace {

constexpr std::string_view kHeading = "Zeltrix word list 1\nlanguage ";
constexpr char kAddedMark = '+';
constexpr char kExcludedMark = '-';

std::string_view TakeLine(std::string_view& bytes)
{
    const size_t end = bytes.find('\n');
    Require(end != bytes.npos, kLMDamagedFile);
    const auto line = bytes.substr(0, end);
    bytes.remove_prefix(end + 1);
    return line;
}

void AppendWords(std::string& bytes, char mark, const WordList& words)
{
    for (const auto& word : words) {
        bytes += mark;
        bytes += word;
        bytes += '\n';
    }
}

} // namespace

ClamContents ParseClam(std::string_view bytes)
{
    Require(bytes.starts_with(kHeading), kLMDamagedFile);
    bytes.remove_prefix(kHeading.size());
    const Language* language = FindLanguage(TakeLine(bytes));
    Require(language, kLMDamagedFile);

    std::vector<std::string> added, excluded;
    while (!bytes.empty()) {
        const auto line = TakeLine(bytes);
        const bool isAdded = line.starts_with(kAddedMark);
        Require(isAdded || line.starts_with(kExcludedMark), kLMDamagedFile);
        const auto word = line.substr(1);
        Require(IsOneLine(word), kLMDamagedFile);
        (isAdded ? added : excluded).emplace_back(word);
    }

    ClamContents contents(*language);
    contents.added = WordList(std::move(added));
    contents.excluded = WordList(std::move(excluded));
    return contents;
}

std::string FormatClam(const ClamContents& contents)
{
    std::string bytes = std::string(kHeading) + contents.language.code + '\n';
    AppendWords(bytes, kAddedMark, contents.added);
    AppendWords(bytes, kExcludedMark, contents.excluded);
    return bytes;
}

} // namespace zeltrix
