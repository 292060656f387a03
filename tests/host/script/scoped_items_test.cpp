#include "host/script/context.h"
#include "host/script/values.h"
#include "support/fixtures.h"

#include <sstream>

namespace {

using ScopedItemsTest = test::HostTest;

TEST_F(ScopedItemsTest, AValueUsedAfterItsScopeIsReported)
{
#ifndef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "only the address sanitizer sees a use of what was released";
#else
    std::ostringstream console;
    const KVContext context = quilhost::OpenContext({nullptr, true, &console});
    KVVal value = nullptr;
    {
        const KVContextRec::Entered scope(*context);
        value = &context->NewValue(u"text");
    }
    EXPECT_DEATH(quilhost::TypeOf(value), "heap-use-after-free");
    quilhost::CloseContext(context);
#endif
}

} // namespace
