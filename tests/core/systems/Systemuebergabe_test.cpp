/*
 * Checks the hand-over string: N, a colon, then each number followed by '|'. Reading fills exactly
 * N numbers: a missing number or a non-numeric field becomes 0, and surplus numbers are dropped.
 * Input that fails sets N to 0 and empties the vector.
 */
#include <gtest/gtest.h>

#include "core/systems/Systemuebergabe.h"

TEST(Systemparameter, WrittenAndReadBack)
{
    EXPECT_EQ(Systemparameter(8, {3, 7, 12, 15, 28, 33, 39, 47}), "8:3|7|12|15|28|33|39|47|");
    EXPECT_EQ(Systemparameter(9, {}), "9:");

    int32_t n = -1;
    std::vector<int32_t> z;
    ASSERT_TRUE(SystemparameterLesen("9:3|11|15|18|28|31|33|40|45|", n, z));
    EXPECT_EQ(n, 9);
    EXPECT_EQ(z, (std::vector<int32_t>{3, 11, 15, 18, 28, 31, 33, 40, 45}));

    // A cleared choice hands N without numbers; surplus numbers are not read.
    ASSERT_TRUE(SystemparameterLesen("9:", n, z));
    EXPECT_EQ(z, std::vector<int32_t>(9, 0));
    ASSERT_TRUE(SystemparameterLesen("2:5|x|7|", n, z));
    EXPECT_EQ(z, (std::vector<int32_t>{5, 0}));

    for (const char* falsch : {"", "9", "x:1|", "50:1|", "-1:"}) {
        EXPECT_FALSE(SystemparameterLesen(falsch, n, z)) << falsch;
        EXPECT_EQ(n, 0);
        EXPECT_TRUE(z.empty());
    }
}
