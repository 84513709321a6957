/*
 * Checks the tessellator's growing vertex list and its object pool: what they keep as they grow,
 * what they reuse, and the exact text of their range errors.
 */
#include "vg/geometry_checks.h"

namespace VG {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

auto IsOutOfRange(const char* text) {
    return ThrowsMessage<std::out_of_range>(StrEq(text));
}

TEST(VgVertexList, KeepsItsRecordsAsItGrows) {
    VertexList list(12, std::make_unique<VertexSerializer>());
    for (int i = 0; i < 13; ++i) list.add({{static_cast<float>(i), 1}, {2, 3}, 4, i});
    // A record takes six numbers, so the thirteenth took the room from 12 records to 24: 24 * 6 =
    // 144.
    EXPECT_EQ(list.getPrimitiveArray().size(), 144u);
    EXPECT_EQ(list.get(11).point, (SHVector2{11, 1}));
    EXPECT_EQ(list.pop().flags, 12);

    // Index 3 is replaced and the size stays; index 99 lies past the end and stretches the list to
    // 100.
    list.add(3, {.flags = 30});
    EXPECT_EQ(list.size(), 12);
    list.add(99, {.flags = 99});
    EXPECT_EQ(list.size(), 100);
    EXPECT_EQ(list.get(3).flags + list.get(99).flags, 129);

    list.clear();
    // Clearing keeps the room: 100 * 6.
    EXPECT_EQ(list.getPrimitiveArray().size(), 600u);
    EXPECT_THAT([&] { list.get(2); }, IsOutOfRange("count=0; index=2"));
    EXPECT_THAT([&] { list.pop(); }, IsOutOfRange("count=0; index=0"));
}

TEST(VgStackPool, HandsTheSameObjectsOutAgain) {
    StackPool<SHVector2> pool(std::make_unique<VectorManager>());
    const SHVector2* first = &pool.require();
    {
        StackPool<SHVector2>::Scope scope(pool);
        for (int i = 0; i < 1000; ++i) ASSERT_NE(&scope.require(), first);
    }
    // The scope has given back its own objects, so this releases first.
    pool.release(1);
    EXPECT_EQ(&pool.require(), first);
    // One object is out, and 1 - 2 = -1.
    EXPECT_THAT([&] { pool.release(2); }, IsOutOfRange("released index=-1"));
}

}  // namespace
}  // namespace VG
