/*
 * Reads lines from a host file by offset and tagged text from a C stream, and checks the results
 * at line ends, buffer limits and the end of input.
 */
#include "common/line_input.h"

#include "common/file.h"
#include "files_fixture.h"

namespace {

using LineInputTest = FilesTest;

TEST_F(LineInputTest, SkipsEmptyLinesAndReadsPastItsBuffer)
{
    const std::string longLine(2 * LineInput::kBufferSize, '\xFF');
    CQSFile file;
    file.open(FileWith("f", "\r\nab\n" + longLine), CQSFile::kRead);
    const CEStr line(EStrEncoding::kUCS2);

    // The result is the offset for the next call: 2 bytes of empty line and 3 of "ab\n" make 5.
    EXPECT_EQ(QSFileGetLine(file.file(), line, 0), 5);
    EXPECT_EQ(EStrView(line), "ab");
    EXPECT_EQ(QSFileGetLine(file.file(), line, 5), file.getEOF());
    EXPECT_EQ(EStrView(line), longLine);
    EXPECT_EQ(QSFileGetLine(file.file(), line, file.getEOF()), kEndOfInput);
    EXPECT_EQ(QSFileGetLine(file.file(), line, -1), kEndOfInput);
    EXPECT_EQ(EStrView(line), "");
}

TEST_F(LineInputTest, FindsWhatStandsBetweenTwoTags)
{
    const std::pair<std::string, const char*> cases[] = {
        {" x < a > hello</a>", " hello"},
        {"\xFF<a>\xFF</a>", "\xFF"},
        {"<<a>1<2<< / a>", "1<2<"},
        {"<a>longer than twelve</a>", "longer than "},
        {"<a>just short</a>", "just short"},
        {"<a>open", nullptr},
        {"<b>x</a>", nullptr},
    };
    for (auto [bytes, found] : cases) {
        std::FILE* stream = fmemopen(bytes.data(), bytes.size(), "r");
        // The size passed leaves out the terminator, so 12 characters need 13 bytes. Longer text
        // is cut and still counts as found.
        char out[13];
        EXPECT_STREQ(miFfind(stream, "<a>", "</a>", out, 12) ? out : nullptr, found) << bytes;
        std::fclose(stream);
    }
}

} // namespace
