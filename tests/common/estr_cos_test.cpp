#include "common/estr_cos.h"

#include "common/text.h"
#include "host/documents/cos_store.h"
#include "host/text/pd_text.h"
#include "support/fixtures.h"

#include <quil/cos.h>

namespace {

class EStrCosTest : public test::PlugInTest {
protected:
    void SetUp() override
    {
        PlugInTest::SetUp();
        mDoc = CosDocCreate(0);
    }
    void TearDown() override
    {
        CosDocClose(mDoc);
        PlugInTest::TearDown();
    }

    CosObj NewStream(const std::string& data)
    {
        return mDoc->HandleOf(QPDFObjectHandle::newStream(&mDoc->Pdf(), data));
    }

    CosDoc mDoc = nullptr;
};

TEST_F(EStrCosTest, EveryKindOfObjectHasATextForm)
{
    const std::pair<CosObj, std::u16string_view> cases[] = {
        {CosNewNull(), u""},
        {CosNewInteger(mDoc, false, -12), u"-12"},
        {CosNewFixed(mDoc, false, kQSFixedOne * 3 / 2), u"1.5"},
        {CosNewBoolean(mDoc, false, true), u"true"},
        {CosNewName(mDoc, false, AtomFromString("Name")), u"Name"},
        {CosNewString(mDoc, false, "\xA0", 1), u"€"},
        {CosNewString(mDoc, false, "\xFE\xFF\x04\x16\x04", 5), u"Ж"},
        {CosNewDict(mDoc, false, 0), u"<<dict>>"},
        {CosNewArray(mDoc, false, 0), u"[array]"},
        {NewStream(""), u""}};
    for (const auto& [object, text] : cases)
        EXPECT_EQ(EStrUnits(EStrNewFromCosObjImpl(object)), text);
}

TEST_F(EStrCosTest, ALongStreamIsReadWhole)
{
    for (const std::u16string& text :
         {std::u16string(1024, u'a') + u"þÿ end", std::u16string(1500, u'Ж') + u" end"}) {
        const CosObj stream = NewStream(quilhost::EncodePDText(text));
        EXPECT_TRUE(EStrUnits(EStrNewFromCosObjImpl(stream)) == text);
        EXPECT_TRUE(CQSText(stream, 0, 0).units() == text);
    }
}

TEST_F(EStrCosTest, ATextReadsTheBytesAsItIsTold)
{
    const CosObj string = CosNewString(mDoc, false, "é", 2);
    EXPECT_EQ(CQSText(string, 0, 0).units(), u"Ã©");
    EXPECT_EQ(CQSText(string, 1, -1).units(), u"é");
    EXPECT_EQ(CQSText(CosNewName(mDoc, false, AtomFromString("N")), 0, 0).units(), u"N");
    EXPECT_TRUE(CQSText(CosNewInteger(mDoc, false, 1), 0, 0).isEmpty());
}

TEST_F(EStrCosTest, ADictionaryKeepsStringsInTheirBestEncoding)
{
    const CosObj dict = CosNewDict(mDoc, false, 1);
    const QSAtom key = AtomFromString("Key");
    EXPECT_FALSE(EStrCosDictGet(dict, key));

    const CEStr utf8("é", EStrEncoding::kHost);
    EStrCosDictPut(dict, key, utf8);
    EXPECT_EQ(EStrView(EStrCosDictGet(dict, key)), "\xE9");

    const CosObj array = CosNewArray(mDoc, false, 0);
    EXPECT_THROW(EStrCosDictPut(array, key, utf8), HostError);
    EXPECT_FALSE(EStrCosDictGet(array, key));
}

} // namespace
