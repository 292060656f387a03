/*
 * Lines of a host file come through a buffer, while miFfind takes a C stream byte by byte and has
 * one TagMatcher look for the start tag and another for the end tag. QSFileGetLine sets up a fresh
 * buffer in each call and reads ahead. The caller therefore goes on from the position it answers,
 * not from the file's own.
 */
#include "common/line_input.h"

#include "common/characters.h"
#include "hostapi/call.h"

#include <quil/file_system.h>

#include <string_view>

namespace {

class TagMatcher {
public:
    explicit TagMatcher(std::string_view tag) : mTag(tag) {}

    bool Complete() const { return mMatched == mTag.size(); }
    /// How many of the latest bytes belong to the match so far, white space included.
    size_t Span() const { return mSpan; }

    // A byte that breaks the match is tried again as the first of the tag, so "<<b>" still finds
    // "<b>". Complete must be false here, or mMatched would index past the tag.
    void Take(char byte)
    {
        if (byte != mTag[mMatched] && !miIsspace(byte))
            mMatched = mSpan = 0;
        if (byte == mTag[mMatched])
            ++mMatched;
        if (mMatched > 0)
            ++mSpan;
    }

private:
    std::string_view mTag;
    size_t mMatched = 0;
    size_t mSpan = 0;
};

} // namespace

int32_t miQSFileReadBlock(LineInput* input)
{
    const auto read = [&] { return QSFileRead(input->file, input->buffer.data(), input->count); };
    const int32_t count = input->atEnd ? 0 : OrOnRaise(0, read);
    // Only a short read changes count, and it also sets atEnd, so each read asks for a full block.
    input->atEnd = count < LineInput::kBufferSize;
    input->count = std::max(count, 0);
    input->next = 0;
    return count > 0 ? count : kEndOfInput;
}

int32_t miQSFileGetc(LineInput* input)
{
    if (input->next >= input->count && miQSFileReadBlock(input) == kEndOfInput)
        return kEndOfInput;
    ++input->position;
    // The cast keeps byte 255 apart from kEndOfInput.
    return uint8_t(input->buffer[input->next++]);
}

int32_t QSFileGetLine(QSFile file, _EStrRec* line, int32_t position)
{
    EStrSetBytes(line, "", EStrEncoding::kHost);
    if (!IgnoreRaise([&] { QSFileSetPos(file, position); }))
        return kEndOfInput;

    LineInput input{file, position};
    int32_t byte = miQSFileGetc(&input);
    while (IsLineEnd(byte))
        byte = miQSFileGetc(&input);
    if (byte == kEndOfInput)
        return kEndOfInput;
    for (; byte != kEndOfInput && !IsLineEnd(byte); byte = miQSFileGetc(&input))
        EStrCatChar(line, char16_t(byte));
    return input.position;
}

bool miFfind(std::FILE* stream, const char* tag, const char* endTag, char* out, uint16_t max)
{
    *out = '\0';
    for (TagMatcher start(tag); !start.Complete();) {
        const int byte = std::fgetc(stream);
        if (byte == EOF)
            return false;
        start.Take(char(byte));
    }

    std::string taken;
    TagMatcher end(endTag);
    while (!end.Complete() && taken.size() < max) {
        const int byte = std::fgetc(stream);
        if (byte == EOF)
            return false;
        taken += char(byte);
        end.Take(char(byte));
    }
    // Cuts off the end tag, or as much of it as came before max: "abc</a>" with max 5 takes
    // "abc</" and gives "abc".
    out[taken.copy(out, taken.size() - end.Span())] = '\0';
    return true;
}
