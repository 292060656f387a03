#include "engine/clam_format.h"

#include "engine/failure.h"
#include "engine/text.h"

#include <utility>
#include <vector>

namespace zeltrix {
namespace {

constexpr std::string_view kFormatName = "Zeltrix word list ";
constexpr std::string_view kVersion = "1";
constexpr std::string_view kLanguageKey = "language ";
constexpr char kAddedMark = '+';
constexpr char kExcludedMark = '-';
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

/// A list that breaks its format is a damaged file, and `why` says how.
void RequireOr(bool condition, std::string why)
{
    Require(condition, kLMDamagedFile, std::move(why));
}

/// The lines of a file, without their ends. A line ends in a line feed, which a carriage return may
/// come before as other systems write it; the last one may end in either alone, or in nothing.
/// Blank lines at the end of the file are nothing.
class Lines {
public:
    explicit Lines(std::string_view bytes) : mRest(bytes) {}

    /// Whether only blank lines are left.
    bool AtEnd() const
    {
        // Blank lines before one that is not are lines of the list, which the caller then reads
        // and refuses; so they are walked twice at most.
        Lines rest = *this;
        while (!rest.mRest.empty()) {
            if (!rest.Next().empty())
                return false;
        }
        return true;
    }
    int Number() const { return mNumber; }

    /// Empty at the end.
    std::string_view Next()
    {
        const size_t end = mRest.find('\n');
        auto line = mRest.substr(0, end);
        mRest.remove_prefix(end == mRest.npos ? mRest.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        ++mNumber;
        return line;
    }

private:
    std::string_view mRest;
    int mNumber = 0;
};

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
    RequireOr(!bytes.starts_with(kUtf8Mark), "it begins with a byte-order mark");
    Lines lines(bytes);
    const auto heading = lines.Next();
    RequireOr(heading.starts_with(kFormatName), "it is not a word list");
    // As an editor of an older system writes them; the whole file then reads as one line.
    RequireOr(heading.find('\r') == heading.npos,
              "its lines are ended by carriage returns, not by line feeds");
    RequireOr(heading.substr(kFormatName.size()) == kVersion,
              "it is a word list of another version");
    const auto languageLine = lines.Next();
    RequireOr(languageLine.starts_with(kLanguageKey), "line 2 names no language");
    const Language* language = FindLanguage(languageLine.substr(kLanguageKey.size()));
    RequireOr(language, "line 2 names an unknown language");

    std::vector<std::string> added, excluded;
    while (!lines.AtEnd()) {
        const auto line = lines.Next();
        const auto where = "line " + std::to_string(lines.Number());
        const bool isAdded = line.starts_with(kAddedMark);
        RequireOr(isAdded || line.starts_with(kExcludedMark),
                  where + " is neither an added nor an excluded word");
        const auto word = line.substr(1);
        RequireOr(IsOneLine(word), where + " holds no word of well-formed UTF-8");
        (isAdded ? added : excluded).emplace_back(word);
    }

    ClamContents contents(*language);
    contents.added = WordList(std::move(added));
    contents.excluded = WordList(std::move(excluded));
    return contents;
}

std::string FormatClam(const ClamContents& contents)
{
    std::string bytes = std::string(kFormatName) + std::string(kVersion) + '\n' +
                        std::string(kLanguageKey) + contents.language.code + '\n';
    AppendWords(bytes, kAddedMark, contents.added);
    AppendWords(bytes, kExcludedMark, contents.excluded);
    return bytes;
}

} // namespace zeltrix
