/*
 * Checks that List_Append stops at MaxListCount, returning null and leaving the count unchanged.
 */
#include "model/Document.h"
#include <gtest/gtest.h>

TEST(Document, AppendRefusesPastSixteenBits)
{
    Document d;
    Integer count = MaxListCount - 1;
    d.NameItem.resize(size_t(count) + 1);
    ASSERT_NE(List_Append(d.NameItem, count), nullptr);
    EXPECT_EQ(count, MaxListCount);
    EXPECT_EQ(List_Append(d.NameItem, count), nullptr);
    EXPECT_EQ(count, MaxListCount);
}
