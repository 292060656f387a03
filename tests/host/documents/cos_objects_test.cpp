/*
 * Checks the Cos calls that read and change a document's objects: the identity of handles, exact
 * values, refusals, copies and enumeration. OpenWith writes and opens a document, keeps its view
 * in mView and answers the handle of an annotation, from which the tests go on with Get. Store
 * answers the store of that same view, so it needs OpenWith first. Two tests close the view
 * half-way to see what its handles and the copies made from it still answer.
 */
#include "host/documents/views.h"
#include "hostapi/call.h"
#include "hostapi/owned.h"
#include "support/documents.h"
#include "support/fixtures.h"

#include <quil/cos.h>
#include <quil/stream.h>
#include <quil/text.h>

#include <functional>
#include <vector>

namespace {

using testing::ElementsAre;

CosObj Get(CosObj dict, const char* key)
{
    return CosDictGet(dict, AtomFromString(key));
}

// The length comes from the call because a string may hold zero bytes, as /Bytes below does; read
// as a C string it would end at the first.
std::string BytesOf(CosObj string)
{
    int32_t length = 0;
    const char* bytes = CosStringValue(string, &length);
    return {bytes, size_t(length)};
}

class CosObjectsTest : public test::LibraryTest {
protected:
    /// Opens a document whose one annotation has these entries, and answers that.
    CosObj OpenWith(const std::string& entries)
    {
        mBuilder.AddComment(0, "text", entries);
        mView = mBuilder.Open();
        return mView->document.pages[0].annotations[0];
    }

    CosDoc Store() const { return &mView->document.store; }

    test::PdfBuilder mBuilder;
    QVDoc mView = nullptr;
};

TEST_F(CosObjectsTest, GivesAnObjectOneHandleHoweverItIsReached)
{
    const CosObj annot = OpenWith("/A [1 1] /B [1 1]");
    const CosObj a = Get(annot, "A");
    const CosObj b = Get(annot, "B");

    EXPECT_TRUE(CosObjEqual(a, Get(annot, "A")));
    EXPECT_TRUE(CosObjEqual(CosArrayGet(a, 1), CosArrayGet(Get(annot, "A"), 1)));
    // Both elements are 1 and still they differ: handles compare by object, not by value.
    EXPECT_FALSE(CosObjEqual(CosArrayGet(a, 0), CosArrayGet(a, 1)));
    EXPECT_NE(CosObjCmp(a, b), 0);
    EXPECT_EQ(CosObjCmp(a, b), -CosObjCmp(b, a));
    EXPECT_TRUE(CosObjEqual(Get(annot, "Missing"), CosNewNull()));
    EXPECT_EQ(CosObjGetDoc(CosNewNull()), nullptr);

    const CosObj made = CosNewInteger(Store(), false, 7);
    // The array had two elements, so a put at index 4 leaves nulls at 2 and 3.
    CosArrayPut(a, 4, made);
    EXPECT_TRUE(CosObjEqual(CosArrayGet(a, 4), made));
    EXPECT_EQ(CosObjGetType(CosArrayGet(a, 3)), kCosNull);
}

TEST_F(CosObjectsTest, KeepsNumbersAndStringsExact)
{
    const CosObj annot =
        OpenWith("/Huge 99999999999 /Half -2.5 /Bytes <FEFF00410000> /Cut <FEFF007400650068D8>");
    for (const QSFixed value : {1, -1, 0x5555, 0x12345678, INT32_MAX, INT32_MIN})
        EXPECT_EQ(CosFixedValue(CosNewFixed(Store(), false, value)), value);
    // 99999999999 does not fit 32 bits and becomes the largest integer. In 16.16 fixed point, -2.5
    // is -2.5 * 65536 = -163840, or -0x28000.
    EXPECT_EQ(CosIntegerValue(Get(annot, "Huge")), INT32_MAX);
    EXPECT_EQ(CosFixedValue(Get(annot, "Half")), -0x28000);

    const std::string bytes("\xFE\xFF\0A\0\0", 6);
    EXPECT_EQ(BytesOf(Get(annot, "Bytes")), bytes);
    // Eight bytes are read from a string of six, because two zeros have to follow the value.
    EXPECT_EQ(std::string(CosStringValue(Get(annot, "Bytes"), nullptr), 8), bytes + '\0' + '\0');

    // Read as 16-bit units up to a zero one, the bytes of a string cut in mid-unit end within the
    // zeros that follow them, the half unit made whole by the first.
    const CosObj cut = Get(annot, "Cut");
    const HostBlock<char> copy(CosCopyStringValue(cut, nullptr));
    for (const char* read : {CosStringValue(cut, nullptr), static_cast<const char*>(copy.get())}) {
        const Owned<QSText, QSTextDestroy> text(QSTextFromPDText(read));
        EXPECT_EQ(std::u16string(QSTextGetUnicode(text.get())), u"teh\xD800");
    }
}

TEST_F(CosObjectsTest, RaisesForStaleHandlesAndImpossibleRequests)
{
    const CosObj annot = OpenWith("/A [[]]");
    const CosObj array = Get(annot, "A");
    const Owned<CosDoc, CosDocClose> other(CosDocCreate(0));
    const CosObj destroyed = CosNewDict(other.get(), true, 0);
    CosObjDestroy(destroyed);

    // The last two requests put in an object of another document, and close a loop: the inner
    // array is part of `array`, so it cannot hold it.
    const std::function<void()> requests[] = {
        [&] { CosObjGetType(destroyed); },
        [&] {
            CosObjGetType({99, 1});
        },
        [&] { CosArrayLength(annot); },
        [&] { CosArrayPut(array, -1, CosNewNull()); },
        [&] { CosArrayPut(array, 0, CosNewInteger(other.get(), false, 1)); },
        [&] { CosArrayPut(CosArrayGet(array, 0), 0, array); },
    };
    for (const auto& request : requests)
        EXPECT_THROW(request(), HostError) << &request - requests;
    // A refused request changes nothing, so the document does not count as changed either.
    EXPECT_FALSE(quilhost::HasUnsavedChanges(mView->document));

    quilhost::CloseView(mView);
    EXPECT_THROW(Get(annot, "A"), HostError);
    EXPECT_THROW(CosNewInteger(Store(), false, 1), HostError);
}

TEST_F(CosObjectsTest, DeepCopyOutlivesItsSourceWithLoopsAndStreams)
{
    QPDFObjectHandle original = mBuilder.AddComment(0, "text");
    original.replaceKey("/Self", original);
    original.replaceKey("/Data", mBuilder.Pdf().newStream("compressed when written"));
    // OpenWith adds a second comment behind the first but answers the page's first annotation, so
    // it is `original` that gets copied.
    const CosObj annot = OpenWith("");
    const Owned<CosDoc, CosDocClose> target(CosDocCreate(0));

    const CosObj copy = CosObjCopy(annot, target.get(), true);
    const CosObj shallow = CosObjCopy(annot, target.get(), false);
    // With the source closed, the checks below can be met only from what the copies took along,
    // the stream's data included.
    quilhost::CloseView(mView);

    EXPECT_EQ(PDDocFromCosDoc(CosObjGetDoc(copy)), nullptr);
    EXPECT_EQ(BytesOf(Get(copy, "Contents")), "text");
    EXPECT_TRUE(CosObjEqual(Get(copy, "Self"), copy));
    const Owned<QSStm, QSStreamClose> stream(
        CosStreamOpenStm(Get(copy, "Data"), kCosStreamDecoded));
    char data[64] = {};
    QSStreamRead(data, 1, sizeof data, stream.get());
    EXPECT_STREQ(data, "compressed when written");

    EXPECT_EQ(BytesOf(Get(shallow, "Contents")), "text");
    EXPECT_FALSE(CosDictKnown(shallow, AtomFromString("Self")));
}

TEST_F(CosObjectsTest, EnumeratesUntilTheProcedureStops)
{
    const CosObj dict = Get(OpenWith("/D << /A 1 /B null /C 2 /E 3 >>"), "D");
    std::vector<std::string> keys;
    // A lambda without captures turns into a plain function pointer, so `keys` has to travel
    // through the untyped argument.
    const CosEntryProc untilTwo = [](CosObj key, CosObj value, void* seen) -> QSBool {
        static_cast<decltype(keys)*>(seen)->push_back(AtomGetString(CosNameValue(key)));
        return CosIntegerValue(value) != 2;
    };

    EXPECT_FALSE(CosObjEnum(dict, untilTwo, &keys));
    // B is passed over because a null value counts as no entry, and E is not reached because the 2
    // at C stopped the enumeration.
    EXPECT_THAT(keys, ElementsAre("A", "C"));
}

} // namespace
