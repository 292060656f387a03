#include "host/core/events.h"
#include "host/core/ledger.h"
#include "hostapi/boundary.h"
#include "hostapi/owned.h"
#include "support/fixtures.h"

#include <string>

namespace {

using CallTest = test::PlugInTest;

/// Stands for another plug-in's procedure that calls on, `depth` times, with things to lose.
void RaiseFromDepth(int depth, int32_t code)
{
    RaisingBoundary([&] {
        const HostBlock<void> block(QSMemAlloc(16));
        const std::string onTheHeap(100, 'x');
        if (depth == 0)
            Raise(code);
        CallForeign(RaiseFromDepth, depth - 1, code);
    });
}

template <class Work>
std::optional<int32_t> CodeRaisedBy(Work work)
{
    try {
        work();
        return std::nullopt;
    } catch (const HostError& error) {
        return error.Code();
    }
}

TEST_F(CallTest, ARaiseFromDeepInsideArrivesWithItsCodeAndLeaksNothing)
{
    const auto before = quilhost::Leftovers();
    EXPECT_EQ(CodeRaisedBy([] { CallForeign(RaiseFromDepth, 20, kQSErrorPastEndOfFile); }),
              kQSErrorPastEndOfFile);
    EXPECT_EQ(quilhost::Leftovers(), before);
}

TEST_F(CallTest, ARaiseStopsAtTheInnermostRegion)
{
    const auto outer = CodeRaisedBy([] {
        EXPECT_EQ(OrOnRaise(7, []() -> int { Raise(kQSErrorFailed); }), 7);
        AtomFromString(nullptr);
    });
    EXPECT_EQ(outer, kQSErrorBadParameter);
}

TEST_F(CallTest, ExceptionsBecomeRaisesOrFailuresAtTheBoundary)
{
    const auto exhausted = +[] { RaisingBoundary([] { throw std::bad_alloc(); }); };
    const auto odd = +[] { RaisingBoundary([] { throw 42; }); };
    EXPECT_EQ(CodeRaisedBy([&] { CallForeign(exhausted); }), kQSErrorNoMemory);
    EXPECT_EQ(CodeRaisedBy([&] { CallForeign(odd); }), kQSErrorGeneric);
    EXPECT_EQ(Boundary(-1, []() -> int { throw 42; }), -1);
}

TEST_F(CallTest, AHandlerThatRaisesDoesNotKeepANotificationFromTheNext)
{
    constexpr int32_t kType = 1000;
    bool reached = false;
    QVAppRegisterNotification(kType, gExtensionID,
                              Untyped(+[](void*) { RaiseFromDepth(2, kQSErrorFailed); }), nullptr);
    QVAppRegisterNotification(kType, gExtensionID,
                              Untyped(+[](void* flag) { *static_cast<bool*>(flag) = true; }),
                              &reached);
    quilhost::Broadcast(kType);
    EXPECT_TRUE(reached);
}

} // namespace
