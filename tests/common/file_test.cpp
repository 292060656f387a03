#include "common/file.h"

#include "files_fixture.h"
#include "host/files/streams.h"

namespace {

using FileTest = FilesTest;

int32_t CodeRaisedBy(auto work)
{
    try {
        work();
    } catch (const HostError& error) {
        return error.Code();
    }
    return -1;
}

TEST_F(FileTest, RaisesForAMissingFileAndPastTheEnd)
{
    CQSFile file;
    EXPECT_EQ(CodeRaisedBy([&] { file.open(Path("missing"), CQSFile::kRead); }),
              0x400A0000 | ENOENT);
    file.open(FileWith("f", "abc"), CQSFile::kRead);
    EXPECT_EQ(file.getPath(), Path("f"));
    EXPECT_EQ(CodeRaisedBy([&] { file.setPos(4); }), 0x400A0009);

    file.setPos(1);
    EXPECT_EQ(quilhost::ReadAll(*quilhost::Stream(file.streamReadOpen(0))), "bc");
}

TEST_F(FileTest, ACopyReplacesWhatTheTargetHeld)
{
    for (const size_t size : {0, 511, 1024, 1500}) {
        const std::string bytes(size, 's');
        CQSFile source, target;
        source.open(FileWith("source", bytes), CQSFile::kRead);
        EXPECT_FALSE(source.copyFile(target));
        target.open(FileWith("target", std::string(2000, 't')), CQSFile::kWrite);
        EXPECT_TRUE(source.copyFile(target));
        EXPECT_EQ(test::ReadFile("target"), bytes);
    }
}

TEST_F(FileTest, ReadsLinesWithAnyLineEnd)
{
    const std::string fillsABlock(1025, 'x');
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"a\nb\r\n", {"a", "b", ""}},
        {"a\rw\xF6rd", {"a", "w\xF6rd"}},
        {"a\n\n\nb\n", {"a", "", "b", ""}},
        {"", {""}},
        {fillsABlock + "\r\nb", {fillsABlock, "b"}},
    };
    miVector<CEStr> lines;
    for (const auto& [bytes, expected] : cases) {
        CQSFile().readStringVector(FileWith("f", bytes), lines);
        std::vector<std::string> read;
        for (const CEStr& line : lines)
            read.emplace_back(EStrView(line));
        EXPECT_EQ(read, expected);
    }
}

TEST_F(FileTest, WritesEachLineWithOneLineFeed)
{
    const CQSPathName path = FileWith("f", "what was there before");
    const miVector<CEStr> lines{CEStr("x\r\n", EStrEncoding::kHost), CEStr()};
    CQSFile file;
    file.writeStringVector(path, lines, false);
    file.writeStringVector(path, lines, true);
    EXPECT_EQ(test::ReadFile("f"), "x\n\nx\n\n");

    file.open(path, CQSFile::kWrite);
    EXPECT_EQ(file.appendString("y\r\n"), 2);
    char lineEnds[] = "\n\r\n";
    CQSFile::strChop(lineEnds);
    EXPECT_STREQ(lineEnds, "\n");
}

} // namespace
