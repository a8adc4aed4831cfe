// The slot table behind the physics handles: a key kept past its value's erasure finds
// nothing, even once the slot holds another value, and an erased value is let go at once.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/physics/SlotTable.h"

namespace ff {
namespace {

TEST(SlotTable, AKeyOfAnErasedValueFindsNothingEvenInTheReusedSlot) {
    SlotTable<std::string> table;
    const auto first = table.Insert("first");
    const auto second = table.Insert("second");
    EXPECT_EQ(table.Size(), 2u);
    table.Erase(first.index);
    EXPECT_EQ(table.Size(), 1u);
    EXPECT_EQ(table.Find(first.index, first.generation), nullptr);
    EXPECT_EQ(table.At(first.index), nullptr);
    EXPECT_EQ(table.KeyAt(first.index).generation, 0u);

    const auto reused = table.Insert("third");
    ASSERT_EQ(reused.index, first.index);  // the freed slot is taken again
    EXPECT_NE(reused.generation, first.generation);
    EXPECT_EQ(table.Find(first.index, first.generation), nullptr);
    ASSERT_NE(table.Find(reused.index, reused.generation), nullptr);
    EXPECT_EQ(*table.Find(reused.index, reused.generation), "third");
    // Box2D's lookups by index alone find whatever lives there now.
    ASSERT_NE(table.At(reused.index), nullptr);
    EXPECT_EQ(*table.At(reused.index), "third");
    EXPECT_EQ(table.KeyAt(reused.index).generation, reused.generation);
    EXPECT_EQ(*table.Find(second.index, second.generation), "second");
}

TEST(SlotTable, NullKeysStrayIndicesAndSecondErasuresFindAndChangeNothing) {
    SlotTable<int> table;
    const auto key = table.Insert(7);
    EXPECT_EQ(table.Find(key.index, 0), nullptr);  // generation 0 is a null handle's
    EXPECT_EQ(table.Find(key.index + 1, key.generation), nullptr);
    EXPECT_EQ(table.At(99), nullptr);
    EXPECT_EQ(table.KeyAt(99).generation, 0u);
    table.Erase(99);
    table.Erase(key.index);
    table.Erase(key.index);
    EXPECT_EQ(table.Size(), 0u);
    // Erased once: one free slot, so two inserts take two different indices.
    const auto a = table.Insert(1);
    const auto b = table.Insert(2);
    EXPECT_NE(a.index, b.index);
    EXPECT_EQ(table.Size(), 2u);
}

TEST(SlotTable, AnErasedValueIsLetGoAtOnce) {
    SlotTable<std::shared_ptr<int>> table;
    auto value = std::make_shared<int>(5);
    const auto key = table.Insert(value);
    EXPECT_EQ(value.use_count(), 2);
    table.Erase(key.index);
    EXPECT_EQ(value.use_count(), 1);
}

}  // namespace
}  // namespace ff
