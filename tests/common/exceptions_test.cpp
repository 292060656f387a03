#include "common/exceptions.h"

#include <gmock/gmock.h>

#include <utility>

using testing::ElementsAre;

namespace QSUtil {
namespace {

std::vector<uint32_t> Codes(const ChainedException& exception)
{
    std::vector<uint32_t> codes;
    for (auto link = exception.beginChain(); link != exception.endChain(); ++link)
        codes.push_back(dynamic_cast<const SimpleException&>(*link).code());
    return codes;
}

TEST(ExceptionsTest, AThrownExceptionCarriesItsCause)
{
    ensure(true, 1, 2, "file", 3);
    EXPECT_THAT([] { ensure(false, 1, 2, "file", 3); },
                testing::Throws<SimpleException>(testing::ResultOf(Codes, ElementsAre(2, 1))));
}

TEST(ExceptionsTest, AChainDropsOnlyMutualDuplicates)
{
    SimpleException cause(1, "", 0);
    cause.attachChain(PlatformException(1, "", 0));
    SimpleException exception(1, "", 0);
    exception.attachChain(cause);

    EXPECT_THAT(Codes(exception), ElementsAre(1, 1));
    EXPECT_TRUE(dynamic_cast<const PlatformException*>(&exception.getRootCause()));
}

TEST(ExceptionsTest, ACauseThatCannotBeCopiedBecomesTheChainingFailure)
{
    struct Uncopyable : CErr {
        using CErr::CErr;
        Pointer clone() const override { throw std::bad_alloc(); }
    };
    CErr exception("", 0);
    exception.attachChain(Uncopyable("", 0));
    EXPECT_EQ(&CErr(exception).getRootCause(), &ChainingFailure::getInstance());
}

TEST(ExceptionsTest, AVisitorGetsOnlyTheClassThatItKnows)
{
    struct : BaseVisitor, Visitor<const SimpleException> {
        void visit(const SimpleException&) override { seen += "known "; }
        void visitUnknown(const BaseVisitable&) override { seen += "unknown "; }
        std::string seen;
    } visitor;

    SimpleException simple(1, "", 0);
    std::as_const(simple).accept(visitor);
    simple.accept(visitor);
    const PlatformException platform(1, "", 0);
    platform.accept(visitor);
    EXPECT_EQ(visitor.seen, "known unknown unknown ");
}

} // namespace
} // namespace QSUtil
