#include "engine/base_dictionary.h"

#include "engine/failure.h"
#include "engine/text.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <locale>
#include <new>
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

/// The number of words that a word file claims before its first word, read as Nuspell reads it:
/// after a byte-order mark at the very start, with `>>` into the unsigned type that Nuspell uses.
/// That skips every white space, line ends included, takes a sign, and wraps a negative number
/// round to a huge one. Nothing when there is no number, or one too large for the type: Nuspell
/// refuses such a file too.
std::optional<size_t> ClaimedCount(std::istream& words)
{
    std::string start(kUtf8Mark.size(), '\0');
    if (!words.read(start.data(), std::streamsize(start.size())) || start != kUtf8Mark) {
        words.clear();
        words.seekg(0);
    }
    words.imbue(std::locale::classic());
    size_t count = 0;
    if (!(words >> count))
        return std::nullopt;
    return count;
}

/// Nuspell reserves room for as many words as the file claims before it reads one, and aborts or
/// never ends on a count near the largest integers. What a negative count, wrapped round, makes it
/// reserve depends on a conversion out of range, so such a count is judged as the huge number it
/// reads as. A true count is at most half the file's size, since every word takes a character and
/// a line end; the whole size is allowed, so that a count that is only a rough guess still loads,
/// at the cost of some 14 bytes reserved for each byte of the file.
void RequireCountInProportion(std::istream& words, uintmax_t fileSize)
{
    const auto count = ClaimedCount(words);
    Require(count && *count <= std::max(fileSize, kCountAlwaysInProportion), kLMDamagedFile);
}

/// Nuspell reads a word file that ends at its count line as a dictionary without words, which
/// would call every word misspelled.
void RequireAWordLine(std::istream& lines)
{
    std::string countLineEnd;
    std::getline(lines, countLineEnd);
    for (std::string line; std::getline(lines, line);) {
        if (line.find_first_not_of(kBlanks) != line.npos)
            return;
    }
    throw Failure(kLMDamagedFile);
}

void RequireWords(const fs::path& wordFile)
{
    std::ifstream file(wordFile, std::ios::binary);
    std::error_code error;
    const auto size = fs::file_size(wordFile, error);
    Require(file && !error, kLMDamagedFile);
    RequireCountInProportion(file, size);
    RequireAWordLine(file);
}

} // namespace

BaseDictionary::BaseDictionary(const fs::path& affixFile)
{
    RequireKnownCharset(affixFile);
    RequireWords(fs::path(affixFile).replace_extension(".dic"));
    try {
        load_aff_dic(affixFile);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception&) {
        throw Failure(kLMDamagedFile);
    }
}

} // namespace zeltrix
