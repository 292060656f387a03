#include "common/array.h"

#include "host/core/ledger.h"
#include "support/fixtures.h"

#include <algorithm>

using testing::ElementsAre;

namespace {

using ArrayTest = test::PlugInTest;

void* Item(uintptr_t number)
{
    return reinterpret_cast<void*>(number);
}

TEST_F(ArrayTest, CapacityFollowsTheCountInStepsOfEight)
{
    const OwnedArray array = ArrayNew();
    EXPECT_EQ(array->items, nullptr);
    for (uintptr_t count = 1; count <= 9; ++count) {
        ArrayAddItem(array.get(), Item(count));
        EXPECT_EQ(array->capacity, count < 8 ? 8 : 16);
    }
    for (const int capacity : {16, 8}) {
        ArrayDeleteItem(array.get(), 0);
        EXPECT_EQ(array->capacity, capacity);
    }
    EXPECT_EQ(ArrayGetItem(array.get(), 0), Item(3));
    EXPECT_THROW(ArrayGetItem(array.get(), 7), HostError);
}

TEST_F(ArrayTest, DeletingSucceedsWhenTheBlockCannotShrink)
{
    const OwnedArray array = ArrayNew();
    for (uintptr_t number = 1; number <= 8; ++number)
        ArrayAddItem(array.get(), Item(number));

    quilhost::FailAllocation(1);
    EXPECT_NO_THROW(ArrayDeleteItem(array.get(), 0));
    EXPECT_FALSE(quilhost::AllocationFailurePending());
    EXPECT_EQ(ArrayGetCount(array.get()), 7);
    EXPECT_EQ(ArrayGetItem(array.get(), 0), Item(2));
}

TEST_F(ArrayTest, ThePositionProcedureChoosesThePlace)
{
    const OwnedArray array = ArrayNew([](_ArrayRec*, void*) -> int16_t { return 0; });
    for (const uintptr_t number : {1, 2, 1, 3})
        EXPECT_EQ(ArrayAddItem(array.get(), Item(number)), 0);
    EXPECT_EQ(ArrayGetItemIndex(array.get(), Item(1)), 1);
    EXPECT_EQ(ArrayGetItemIndex(array.get(), Item(4)), -1);
}

TEST_F(ArrayTest, AFullArrayRaisesStaysAsItWasAndSorts)
{
    const OwnedArray array = ArrayNew();
    for (uintptr_t i = 0; i < kMaxArrayCount; ++i)
        ArrayAddItem(array.get(), Item(i * 7919 % kMaxArrayCount));
    EXPECT_THAT([&] { ArrayAddItem(array.get(), nullptr); },
                testing::Throws<HostError>(testing::Property(&HostError::Code, kQSErrorNoMemory)));

    ArraySort(array.get(), ArrayCompareUnsignedLongs);
    EXPECT_TRUE(std::ranges::equal(ItemsOf<void>(array.get()),
                                   std::views::iota(0, int{kMaxArrayCount}), {}, {}, Item));
}

TEST_F(ArrayTest, ANameArrayOwnsItsNames)
{
    NameArray names;
    quilhost::FailAllocation(2);
    EXPECT_THROW(names.addCopy("lost with the slots"), HostError);

    for (const char* name : {"b", "gone", "c", "a"})
        names.addCopy(name);
    names.remove(1);
    ArraySort(names, ArrayCompareStrings);
    const auto items = names.items();
    EXPECT_THAT(std::vector<std::string>(items.begin(), items.end()), ElementsAre("a", "b", "c"));
    names = NameArray();
}

} // namespace
