#include "engine/base_dictionary.h"

#include "engine/failure.h"
#include "engine/text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace zeltrix {
namespace fs = std::filesystem;
namespace {

/// So that a hand-made dictionary whose count is only a rough guess still loads. Nuspell reserves
/// some 14 bytes for each counted word, so this costs about a megabyte at most.
constexpr uintmax_t kCountAlwaysInProportion = 1 << 16;

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t\r\v\f";

/// Nuspell crashes on an affix file whose "SET" line names a character set that ICU lacks.
void RequireKnownCharset(const fs::path& affixFile)
{
    std::ifstream file(affixFile);
    for (std::string line; std::getline(file, line);) {
        auto text = FromUtf8(line).foldCase().findAndReplace(u"\uFEFF", u"");
        std::string keyword, name;
        std::istringstream(ToUtf8(text)) >> keyword >> name;
        if (keyword == "set") {
            const Charset known(name);
            return;
        }
    }
}

/// The count that the first line claims, read as Nuspell reads it: after a mark and white space,
/// with an optional sign. Nothing when there is no number, or a negative one, which Nuspell
/// allocates nothing for.
std::optional<uintmax_t> ClaimedCount(std::string_view line)
{
    if (line.starts_with(kUtf8Mark))
        line.remove_prefix(kUtf8Mark.size());
    line.remove_prefix(std::min(line.find_first_not_of(kBlanks), line.size()));
    if (line.starts_with('+'))
        line.remove_prefix(1);
    uintmax_t count = 0;
    const auto parsed = std::from_chars(line.data(), line.data() + line.size(), count);
    if (parsed.ec == std::errc::result_out_of_range)
        return UINTMAX_MAX;
    return parsed.ec == std::errc() ? std::optional(count) : std::nullopt;
}

/// Nuspell reserves room for as many words as the first line claims before it reads one, and
/// aborts or never ends on a count near the largest integers. A true count is at most half the
/// file's size, since every word takes a character and a line end.
void RequireCountInProportion(std::string_view countLine, uintmax_t fileSize)
{
    const auto count = ClaimedCount(countLine);
    Require(!count || *count <= std::max(fileSize, kCountAlwaysInProportion), kLMDamagedFile);
}

/// Nuspell reads a word file that ends at its count line as a dictionary without words, which
/// would call every word misspelled.
void RequireAWordLine(std::istream& lines)
{
    for (std::string line; std::getline(lines, line);) {
        if (line.find_first_not_of(kBlanks) != line.npos)
            return;
    }
    throw Failure(kLMDamagedFile);
}

void RequireWords(const fs::path& wordFile)
{
    std::ifstream file(wordFile, std::ios::binary);
    std::string countLine;
    std::error_code error;
    const auto size = fs::file_size(wordFile, error);
    Require(file && !error && std::getline(file, countLine), kLMDamagedFile);
    RequireCountInProportion(countLine, size);
    RequireAWordLine(file);
}

} // namespace

BaseDictionary::BaseDictionary(const fs::path& affixFile)
{
    RequireKnownCharset(affixFile);
    RequireWords(fs::path(affixFile).replace_extension(".dic"));
    try {
        load_aff_dic(affixFile);
    } catch (const std::exception&) {
        throw Failure(kLMDamagedFile);
    }
}

} // namespace zeltrix
