#include "VistrelCore/support/StrictJsonReader.h"

#include <gtest/gtest.h>

#include <limits>

using namespace vistrel;

TEST(StrictJsonReader, WholeNumbersMustFitIn64Bits) {
    const struct {
        const char* json;
        std::optional<std::int64_t> expected;
    } cases[] = {
        {"[9223372036854775807]", std::numeric_limits<std::int64_t>::max()},
        {"[-9223372036854775808]", std::numeric_limits<std::int64_t>::min()},
        {"[-4e3]", -4000},
        {"[9223372036854775808]", std::nullopt},
        {"[1e300]", std::nullopt},
        {"[0.5]", std::nullopt},
        {"[\"3\"]", std::nullopt},
    };
    for (const auto& c : cases) {
        const StrictJsonReader element = StrictJsonReader::parse(c.json).elements().front();
        try {
            EXPECT_EQ(element.integer(), c.expected) << c.json;
        } catch (const StrictJsonReader::Error& error) {
            EXPECT_FALSE(c.expected) << c.json;
            EXPECT_EQ(error.kind(), StrictJsonReader::Error::Kind::wrongType) << c.json;
            EXPECT_EQ(error.pathText(), "1") << c.json;
        }
    }
}
