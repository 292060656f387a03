/*
 * Checks cabinets that are kept in files below the user's preferences folder. Acquiring the same
 * two names again gives the same cabinet, and its changes reach the file through an explicit save,
 * at an idle call after the last release, or when the last user of the utilities leaves. The
 * fixture is one such user during each test, and Stored shows what the file holds at that moment.
 */
#include "common/values/local_cabinets.h"

#include "common/values/cabinet.h"
#include "host/core/events.h"
#include "host/core/provide.h"
#include "support/files.h"
#include "support/fixtures.h"

#include <quil/file_system.h>

namespace fs = std::filesystem;

namespace {

class LocalCabinetsTest : public test::PlugInTest {
protected:
    void SetUp() override
    {
        PlugInTest::SetUp();
        QSCabUtilsAcquire();
    }

    void TearDown() override
    {
        QSCabUtilsRelease();
        PlugInTest::TearDown();
    }

    // Names that cannot serve as a path as they stand: one has a space, the other would climb out
    // of its folder.
    static QSCab Acquire() { return QSCabAcquireLocal("a b", "../c"); }

    // Reads a temporary copy, not the shared cabinet, so changes not yet written do not show.
    // Gives -1 if there is no entry.
    static int32_t Stored()
    {
        QSCab copy = QSCabAcquireLocalTemp("a b", "../c");
        const OnExit release([&] { QSCabReleaseLocalTemp(copy); });
        return QSCabGetInt(copy, "n", -1);
    }

    // Gives up the hold kept for the idle call first, so that the release is the last one and the
    // file is dealt with at once.
    static void Finish(QSCab cabinet)
    {
        QSCabCancelIdleReleaseLocal(cabinet);
        QSCabReleaseLocal(cabinet);
    }

    /// No operation takes an entry out of a cabinet.
    static void ReportCabinetsAsEmpty()
    {
        quilhost::Provide(QSCabNumKeys, [](QSCab) { return 0; });
    }

    const fs::path mFolder = test::HomeFolder() / ".zeltrix/Preferences";
    // Each unusual character becomes an underscore and four hex digits: a space gives _0020, a dot
    // _002e and a slash _002f.
    const fs::path mFile = mFolder / "a_0020b/_002e_002e_002fc";
};

TEST_F(LocalCabinetsTest, WritesASharedCabinetAfterTheLastReleaseAndAnIdleCall)
{
    QSCab cabinet = Acquire();
    EXPECT_EQ(Acquire(), cabinet);
    QSCabPutInt(cabinet, "n", 7);
    QSCabReleaseLocal(cabinet);
    QSCabReleaseLocal(cabinet);
    EXPECT_FALSE(fs::exists(mFile));

    quilhost::RunIdleProcs(1);
    EXPECT_TRUE(fs::exists(mFile));
    EXPECT_EQ(Stored(), 7);
}

TEST_F(LocalCabinetsTest, SavesOverALongerFileAndDiscardsWithoutWriting)
{
    QSCab cabinet = Acquire();
    QSCabPutInt(cabinet, "n", 1234567);
    QSCabSaveLocal(cabinet);
    // A shorter value than before: digits of 1234567 left behind it would spoil the file.
    QSCabPutInt(cabinet, "n", 1);
    QSCabSaveLocal(cabinet);
    EXPECT_EQ(Stored(), 1);

    quilhost::RunIdleProcs(1);
    QSCabCancelIdleReleaseLocal(cabinet); // too late: it must not take the caller's reference
    QSCabPutInt(cabinet, "n", 2);
    QSCabDiscardLocal(cabinet);
    EXPECT_EQ(Stored(), 1);
}

TEST_F(LocalCabinetsTest, LeavesAnEqualFileUntouched)
{
    // Spaced as no writer would do it, so that any rewriting shows.
    const std::string byHand = "{ 'n':   <7> }";
    test::WriteFile(mFile, byHand);
    Finish(Acquire());
    EXPECT_EQ(test::ReadFile(mFile), byHand);
}

TEST_F(LocalCabinetsTest, RemovesAnEmptiedCabinetsFileUnderItsEncodedNames)
{
    test::WriteFile(mFile, "{'n': <7>}");
    fs::create_directories(mFolder / "a b");
    // Where the names would lead without encoding: "a b/../c" ends here.
    test::WriteFile(mFolder / "c", "someone else's");
    ReportCabinetsAsEmpty();
    Finish(Acquire());
    EXPECT_FALSE(fs::exists(mFile));
    EXPECT_TRUE(fs::exists(mFolder / "c"));

    test::WriteFile(mFile, "{'n': <7>}");
    quilhost::Provide(QSFileSysRemoveFile, [](auto...) { return EACCES; });
    EXPECT_THAT([] { Finish(Acquire()); },
                testing::Throws<HostError>(testing::Property(&HostError::Code, kQSErrorFailed)));
}

TEST_F(LocalCabinetsTest, WritesNothingWhereTheFolderIsAFile)
{
    test::WriteFile(mFile.parent_path(), "a file");
    QSCab cabinet = Acquire();
    QSCabPutInt(cabinet, "n", 7);
    Finish(cabinet);
    EXPECT_EQ(test::ReadFile(mFile.parent_path()), "a file");
}

TEST_F(LocalCabinetsTest, TheLastUserWritesWhatIsStillHeld)
{
    // A second use besides the fixture's. The first release writes nothing, the second writes the
    // 7.
    QSCabUtilsAcquire();
    QSCabPutInt(Acquire(), "n", 7);
    QSCabUtilsRelease();
    EXPECT_EQ(Stored(), -1);
    QSCabUtilsRelease();
    EXPECT_EQ(Stored(), 7);

    // An idle call after the last user has left must do no harm. The acquire that follows is for
    // the release in TearDown.
    quilhost::RunIdleProcs(1);
    QSCabUtilsAcquire();
}

} // namespace
