#include "VistrelCore/look/JoinPoint.h"

#include "core/look/JsonFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vistrel;
using vistrel::testing::json;

TEST(JoinPoint, FadeFollowsAnEaseInOutCurveAroundTheSeam) {
    const JoinPoint fade(10, JoinPoint::Transition::fade);
    const double a = 1.0 / 7; // 0.3 s from the seam
    const struct {
        double t;
        double strength;
    } cases[] = {
        {10, 1},
        {9.825, 0.5},
        {10.175, 0.5},
        {9.7, 4 * a * a * a},
        {10.3, 4 * a * a * a},
        {9.65, 0},
        {10.35, 0},
        {11, 0},
        {0, 0},
        {NAN, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(fade.fadeAmount(c.t), c.strength, 1e-9) << c.t;

    const JoinPoint cut(10, JoinPoint::Transition::cut);
    for (const double t : {9.7, 10.0, 10.2})
        EXPECT_EQ(cut.fadeAmount(t), 0) << t;
}

TEST(JoinPoint, TolerantReading) {
    const QUuid id = QUuid::fromString(QStringLiteral("6F1C2A8E-3B4D-4E5F-8A9B-0C1D2E3F4A5B"));
    const struct {
        const char* json;
        double time;
        JoinPoint::Transition transition;
        bool keepsId;
    } cases[] = {
        {"{}", 0, JoinPoint::Transition::cut, false},
        {R"({"time": -3})", 0, JoinPoint::Transition::cut, false},
        {R"({"time": 2e7})", 10'000'000, JoinPoint::Transition::cut, false},
        {R"({"time": "12"})", 0, JoinPoint::Transition::cut, false},
        {R"({"time": 4.5, "transition": "dissolve", "id": "not-a-uuid"})", 4.5, JoinPoint::Transition::cut,
         false},
        {R"({"time": 4.5, "transition": "fade", "id": "6F1C2A8E-3B4D-4E5F-8A9B-0C1D2E3F4A5B"})", 4.5,
         JoinPoint::Transition::fade, true},
    };
    for (const auto& c : cases) {
        const auto join = JoinPoint::fromJson(json(c.json));
        ASSERT_TRUE(join) << c.json;
        EXPECT_EQ(join->time, c.time) << c.json;
        EXPECT_EQ(join->transition, c.transition) << c.json;
        EXPECT_EQ(join->id == id, c.keepsId) << c.json;
        EXPECT_FALSE(join->id.isNull()) << c.json;
        EXPECT_EQ(JoinPoint::fromJson(join->toJson()), join) << c.json;
    }
    EXPECT_FALSE(JoinPoint::fromJson(json("3")));
}

TEST(JoinPoint, WritesAllThreeKeys) {
    JoinPoint join(2.5, JoinPoint::Transition::fade);
    join.id = QUuid::fromString(QStringLiteral("{6f1c2a8e-3b4d-4e5f-8a9b-0c1d2e3f4a5b}"));
    EXPECT_EQ(join.toJson(),
              json(R"({"id": "6F1C2A8E-3B4D-4E5F-8A9B-0C1D2E3F4A5B", "time": 2.5, "transition": "fade"})")
                  .toObject());
    EXPECT_NE(JoinPoint(1, JoinPoint::Transition::cut).id, JoinPoint(1, JoinPoint::Transition::cut).id);
}
