/*
 * Exercises the life of user dictionaries through the C calls: creating, opening, importing,
 * exporting, closing and deleting them, and their places in a language's set. Handles come from
 * the fixture's Create and Open, StatusOf and Export fold out-parameters into return values, and
 * results are read back both from the engine and from the .clam files on disk. Restart stands
 * between steps wherever a test must show that something was stored and not just remembered.
 */
#include "engine/engine_fixture.h"

#include <utility>

namespace test {
namespace {

using namespace testing;
namespace fs = std::filesystem;
using DictionaryManagerTest = EngineFixture;

// Takes any entry point with this signature, so closing and deleting share it. The status starts
// as a failure, so a call that leaves it unwritten cannot pass for a success.
int32_t StatusOf(decltype(LMCloseUserDictionary) call, void* dictionary)
{
    int32_t status = kLMFailure;
    call(dictionary, status);
    return status;
}

/// The status, and the path that the engine leaves in the buffer.
std::pair<int32_t, fs::path> Export(void* dictionary, std::string path)
{
    int32_t status = kLMFailure;
    // The engine may write back a longer path than it was given, so the string is first grown to
    // the full capacity. c_str() then ends the result at the first zero instead of keeping the
    // padding.
    path.resize(kLMPathCapacity);
    LMExportUserDictionary(dictionary, path.data(), LMGetDefaultProvider(), status);
    return {status, path.c_str()};
}

std::u16string NameOf(void* dictionary)
{
    LMUnit buffer[512];
    uint16_t capacity = std::size(buffer);
    return TextOf(LMDictionary_GetDisplayName(dictionary, capacity, buffer));
}

TEST_F(DictionaryManagerTest, ACreatedDictionaryOutlivesClosingButNotDeleting)
{
    // The name has a non-ASCII letter and a dot, so reading it back after the restart shows that
    // neither is lost and that ".0" is not cut off as a file extension.
    void* created = Create(u"Wörter 1.0", kGerman).dictionary;
    Add(created, u"quil");
    EXPECT_THAT(Dictionaries(kGerman), ElementsAre(Main(kGerman), created));
    EXPECT_EQ(SetupOf(Main(kGerman)).type, kLMMainDictionary);
    EXPECT_EQ(SetupOf(created).type, kLMCustomDictionary);

    // Closing takes the words out of checking but keeps the file. The old handle may still be
    // passed afterwards: removing it from the set succeeds, while adding a word fails.
    EXPECT_EQ(StatusOf(LMCloseUserDictionary, created), kLMSuccess);
    EXPECT_FALSE(Knows(u"quil", kGerman));
    EXPECT_EQ(LMDictionarySet_Remove(LMFindUserDictionarySet(kGerman), created), kLMSuccess);
    EXPECT_NE(Add(created, u"late"), kLMSuccess);

    Restart();
    // Index 0 is the main dictionary, so the custom one found on disk is at 1.
    void* again = Dictionaries(kGerman).at(1);
    EXPECT_EQ(NameOf(again), u"Wörter 1.0");
    EXPECT_THAT(Added(again), ElementsAre(u"quil"));

    EXPECT_EQ(StatusOf(LMDeleteUserDictionary, again), kLMSuccess);
    EXPECT_EQ(LMDictionarySet_Remove(LMFindUserDictionarySet(kGerman), again), kLMSuccess);
    // The folder is empty because the German main dictionary got no words and so has no file
    // either.
    EXPECT_TRUE(fs::is_empty(mUserFolder));
}

TEST_F(DictionaryManagerTest, CreatingNeverEmptiesADictionary)
{
    void* first = Create(u"Mine").dictionary;
    Add(first, u"quil");
    // A name already open in the same language gives back the same handle; in another language it
    // is refused. The set stays at two: the main dictionary and this one.
    EXPECT_EQ(Create(u"Mine").dictionary, first);
    EXPECT_EQ(Create(u"Mine", kGerman).status, kLMNameTaken);
    EXPECT_THAT(Dictionaries(), SizeIs(2));

    // With the dictionary closed but its file still there, creating it again must load the old
    // words instead of starting an empty list.
    StatusOf(LMCloseUserDictionary, first);
    EXPECT_THAT(Added(Create(u"Mine").dictionary), ElementsAre(u"quil"));

    // Without a name the engine has to pick one, and a different one each time, or the second call
    // would return the first dictionary.
    Made unnamed[2];
    for (auto& [dictionary, status] : unnamed)
        LMCreateUserDictionary(nullptr, kEnglish, dictionary, status);
    EXPECT_NE(NameOf(unnamed[0].dictionary), NameOf(unnamed[1].dictionary));
}

TEST_F(DictionaryManagerTest, RefusesNamesThatAreReservedOrLeadOutOfTheFolder)
{
    for (const auto* name : {u"", u".", u"..", u"../out", u"/out", u"a/b", u"two\nlines"})
        EXPECT_EQ(Create(name).status, kLMBadArgument) << PrintToString(name);
    // Names of main dictionaries are reserved, as "en_US" would map to the file en_US.clam.
    // "ko_KR" is refused although the fixture installs nothing for it.
    for (const auto* name : {u"en_US", u"ko_KR", u"lang_neutral"})
        EXPECT_EQ(Create(name).status, kLMNameTaken) << PrintToString(name);
    // A refused name leaves no trace: not even the user folder gets made.
    EXPECT_FALSE(fs::exists(HomeFolder() / ".zeltrix"));
}

TEST_F(DictionaryManagerTest, TheMainDictionaryStaysFirstAndIsNeverACustomOne)
{
    Add(Main(), u"quil");
    // The link is a second name for the main file inside the scanned folder. After the restart it
    // must not show up as a custom dictionary, since two dictionaries would then write one file.
    fs::create_symlink(mMainFile, mUserFolder / "Link.clam");
    Restart();
    EXPECT_THAT(Dictionaries(), SizeIs(1));

    EXPECT_EQ(Open(mMainFile).status, kLMNameTaken);
    EXPECT_EQ(Create(u"Link").status, kLMNameTaken);
    EXPECT_EQ(StatusOf(LMCloseUserDictionary, Main()), kLMBadArgument);
    EXPECT_EQ(StatusOf(LMDeleteUserDictionary, Main()), kLMBadArgument);
    void* set = LMFindUserDictionarySet(kEnglish);
    EXPECT_EQ(LMDictionarySet_Remove(set, Main()), kLMBadArgument);
    // Position 0 belongs to the main dictionary, and the fixture's Main() relies on that.
    EXPECT_EQ(LMDictionarySet_Insert(set, Create(u"Mine").dictionary, 0), kLMBadArgument);
    EXPECT_THAT(Added(Main()), ElementsAre(u"quil"));
}

TEST_F(DictionaryManagerTest, AnExportOpensInItsOwnLanguageAndIsEditedWhereItLies)
{
    void* original = Create(u"Mine", kGerman).dictionary;
    Add(original, u"quil");
    const auto file = mElsewhere / "Mine.clam";
    // A path without an extension gets ".clam", and the path in the buffer says so; "a.txt" is
    // kept as given.
    EXPECT_THAT(Export(original, mElsewhere / "Mine"), Pair(kLMSuccess, file));
    EXPECT_THAT(Export(original, mElsewhere / "a.txt"), Pair(kLMSuccess, mElsewhere / "a.txt"));
    // With the original gone, the later check for "quil" can be met only by the opened export.
    StatusOf(LMDeleteUserDictionary, original);

    void* opened = Open(file, u"Theirs").dictionary;
    EXPECT_EQ(NameOf(opened), u"Theirs");
    // Open passes no language, so German must come from the file's own header.
    EXPECT_EQ(SetupOf(opened).language, kGerman);
    EXPECT_TRUE(Knows(u"quil", kGerman));
    // A different spelling of the same path must lead to the dictionary that is already open.
    EXPECT_EQ(Open(mElsewhere / "." / "Mine.clam").dictionary, opened);
    Add(opened, u"more");
    EXPECT_THAT(ReadFile(file), EndsWith("+more\n+quil\n"));
}

TEST_F(DictionaryManagerTest, AnExportReplacesOnlyAnEarlierExport)
{
    void* mine = Create(u"Mine").dictionary;
    Add(mine, u"mine");
    // Closing leaves Closed.clam on disk with no open dictionary behind it, which must still
    // protect it from an export.
    StatusOf(LMCloseUserDictionary, Create(u"Closed").dictionary);
    WriteFile(mElsewhere / "damaged.clam", "damaged");
    WriteFile(mElsewhere / "open.clam", Clam("+open\n"));
    Open(mElsewhere / "open.clam");

    // Targets that are refused: the main file, another dictionary in the user folder, a file that
    // is no word list, a file in use by an open dictionary, and a path whose folder does not
    // exist.
    for (const auto& file : {mMainFile, mUserFolder / "Closed.clam", mElsewhere / "damaged.clam",
                             mElsewhere / "open.clam", mElsewhere / "no/folder.clam"}) {
        const auto before = ReadFile(file);
        EXPECT_NE(Export(mine, file).first, kLMSuccess) << file;
        EXPECT_EQ(ReadFile(file), before);
    }

    WriteFile(mElsewhere / "earlier.clam", Clam("+earlier\n"));
    // Two targets are accepted: a well-formed list that is not open, and the dictionary's own
    // file, which ends up with the same content.
    for (const auto& file : {mElsewhere / "earlier.clam", mUserFolder / "Mine.clam"}) {
        EXPECT_EQ(Export(mine, file).first, kLMSuccess);
        EXPECT_EQ(ReadFile(file), Clam("+mine\n"));
    }
}

TEST_F(DictionaryManagerTest, OpensNoFileThatItCannotServe)
{
    // The header is well formed, but the fixture installs no French, so the answer is the same as
    // for a missing file.
    WriteFile(mElsewhere / "french.clam", "Zeltrix word list 1\nlanguage fr_FR\n");
    EXPECT_EQ(Open(mElsewhere / "french.clam").status, kLMNotFound);
    EXPECT_EQ(Open(mElsewhere / "missing.clam").status, kLMNotFound);
    EXPECT_EQ(Open(mElsewhere).status, kLMFileError);
    EXPECT_EQ(Open("").status, kLMBadArgument);
}

TEST_F(DictionaryManagerTest, AnImportIsACopyThatCountsOnceItIsInASet)
{
    std::string file = mElsewhere / "theirs.clam";
    WriteFile(file, Clam("+quil\n-hat\n"));
    Made made;
    LMImportUserDictionary(file.data(), Units(u"Copy"), LMGetDefaultProvider(), made.dictionary,
                           made.status);
    EXPECT_EQ(ReadFile(mUserFolder / "Copy.clam"), ReadFile(file));
    // An import makes the dictionary without putting it in a set, so its words do not count until
    // the insertion below.
    EXPECT_FALSE(Knows(u"quil"));

    // The list is English, so the German set refuses it.
    EXPECT_EQ(LMDictionarySet_Insert(LMFindUserDictionarySet(kGerman), made.dictionary, kLMAtEnd),
              kLMBadArgument);
    EXPECT_EQ(LMDictionarySet_Insert(LMFindUserDictionarySet(kEnglish), made.dictionary, kLMAtEnd),
              kLMSuccess);
    EXPECT_TRUE(Knows(u"quil"));
}

} // namespace
} // namespace test
