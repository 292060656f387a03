// Reading plain text: line by line from a host file, or between two tags from a C stream.
#pragma once

#include "common/estr.h"

#include <quil/types.h>

#include <array>
#include <cstdio>

inline constexpr int32_t kEndOfInput = -1;

/// A host file with a buffer in front of it.
struct LineInput {
    static constexpr int32_t kBufferSize = 4096;

    QSFile file;
    /// Of the next byte to be handed out.
    int32_t position;
    std::array<char, kBufferSize> buffer{};
    int32_t count = kBufferSize;
    int32_t next = kBufferSize;
    bool atEnd = false;
};

/// Refills the buffer, and answers with how many bytes. An error counts as the end of the input.
int32_t miQSFileReadBlock(LineInput* input);
/// The next byte, from 0 to 255, or `kEndOfInput`.
int32_t miQSFileGetc(LineInput* input);

/// Reads the first line from `position` on that is not empty. Answers the position after it, or
/// `kEndOfInput` when there is none.
int32_t QSFileGetLine(QSFile file, _EStrRec* line, int32_t position);

/// Copies what stands between two tags, in which white space is passed over, but at most `max`
/// bytes: `out` needs room for one more. False when the stream ends first.
bool miFfind(std::FILE* stream, const char* tag, const char* endTag, char* out, uint16_t max);
