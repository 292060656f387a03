// Files that hold one string to a line.
#include "common/file.h"

#include "common/characters.h"
#include "common/dual_string.h"
#include "common/line_input.h"

#include <string_view>

namespace {

constexpr int32_t kLineBlockSize = 1026;

std::string_view Chopped(const char* string)
{
    std::string_view chopped = DualView(string);
    // The first byte stays even when it is a line end: "ab\r\n" becomes "ab", but "\n" stays "\n".
    while (chopped.size() > 1 && IsLineEnd(chopped.back()))
        chopped.remove_suffix(1);
    return chopped;
}

} // namespace

int32_t CQSFile::appendString(const char* line)
{
    const std::string bytes = std::string(Chopped(line)) + '\n';
    setPos(getEOF());
    return write(bytes.data(), int32_t(bytes.size()));
}

int32_t CQSFile::appendString(const CEStr& line)
{
    return appendString(line ? EStrGetBytes(line) : nullptr);
}

int32_t CQSFile::readString(CEStr& line, int32_t position)
{
    line = CEStr(EStrEncoding::kHost);
    if (position >= getEOF())
        return kEndOfInput;
    // Blocks are read beyond the end of the line, so the file's own position is no guide to where
    // the next line begins.
    setPos(position);

    char block[kLineBlockSize];
    // Kept outside the loop, so that a CR and LF split between two blocks still count as one line
    // end. For "a\r\nb" from 0 the answer is 3.
    bool ended = false;
    while (const int32_t count = read(block, kLineBlockSize)) {
        for (const char byte : std::string_view(block, count)) {
            if (ended)
                return IsLineEnd(byte) ? position + 1 : position;
            ++position;
            ended = IsLineEnd(byte);
            if (!ended)
                EStrCatChar(line, uint8_t(byte));
        }
    }
    return ended ? position : kEndOfInput;
}

void CQSFile::readStringVector(const CQSPathName& path, miVector<CEStr>& lines)
{
    lines.clear();
    open(path, kRead);
    const OnExit closing([&] { close(); });
    if (!isOpen())
        Raise(kQSErrorFileNotReadable);
    // The line is added before it is read, so an empty file gives one empty line.
    for (int32_t position = 0; position != kEndOfInput;)
        position = readString(lines.emplace_back(), position);
}

void CQSFile::writeStringVector(const CQSPathName& path, const miVector<CEStr>& lines, bool append)
{
    if (!path.isLocalPath())
        return;
    open(path, kWrite);
    const OnExit closing([&] { close(); });
    if (!isOpen())
        Raise(kQSErrorFileNotWritable);
    // Opening for writing keeps the old contents, and appendString writes after them, so a fresh
    // list needs the file emptied first.
    if (!append)
        setEOF(0);
    for (const CEStr& line : lines)
        appendString(line);
}

void CQSFile::strChop(char* string)
{
    string[Chopped(string).size()] = '\0';
}
