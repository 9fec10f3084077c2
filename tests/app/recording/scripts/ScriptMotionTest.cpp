// The pointer's glide and the typing rhythm of a recording script.

#include "Vistrel/recording/scripts/ScriptMotion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vistrel {
namespace {

TEST(ScriptMotionTest, GlideMovesDependOnTheDistance) {
    const struct {
        double distance;
        std::size_t moves;
    } cases[] = {{0, 0},    {2, 0},     {2.5, 21},  {100, 21}, {489, 21},
                 {700, 30}, {1000, 42}, {1260, 54}, {5000, 54}};
    for (const auto& c : cases) {
        const auto path = ScriptMotion::glide(QPointF(10, 20), QPointF(10 + c.distance, 20));
        EXPECT_EQ(path.size(), c.moves) << c.distance;
        if (!path.empty()) {
            EXPECT_EQ(path.back(), QPointF(10 + c.distance, 20)) << "lands on the target";
        }
    }
}

TEST(ScriptMotionTest, GlideBowsSidewaysHalfwayAndNeverOvershoots) {
    const QPointF start(100, 100), target(900, 100);
    const auto path = ScriptMotion::glide(start, target);
    ASSERT_EQ(path.size(), 34u); // 800 points take 0.571 s
    double widest = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        widest = std::max(widest, std::abs(path[i].y() - start.y()));
        EXPECT_GE(path[i].x(), start.x() - 1e-9);
        EXPECT_LE(path[i].x(), target.x() + 1e-9);
        if (i > 0) {
            EXPECT_GE(path[i].x(), path[i - 1].x()) << "eased, never backwards";
        }
    }
    EXPECT_NEAR(widest, 0.08 * 800, 0.5) << "8 % of the distance at the middle";
    // With the target to the right, the bow goes down (y grows).
    EXPECT_GT(path[path.size() / 2].y(), start.y());
}

TEST(ScriptMotionTest, TypingKeepsItsRhythm) {
    using std::chrono::milliseconds;
    EXPECT_EQ(ScriptMotion::typingPause(0, QStringLiteral("a")), milliseconds(45));
    EXPECT_EQ(ScriptMotion::typingPause(1, QStringLiteral(" ")), milliseconds(142));
    EXPECT_EQ(ScriptMotion::typingPause(2, QStringLiteral("b")), milliseconds(69));
    EXPECT_EQ(ScriptMotion::typingPause(0, QStringLiteral(" ")), milliseconds(105));
    for (int i = 0; i < 200; ++i) {
        const auto pause = ScriptMotion::typingPause(i, QStringLiteral("x"));
        EXPECT_GE(pause, milliseconds(45));
        EXPECT_LT(pause, milliseconds(95));
    }
}

TEST(ScriptMotionTest, TextIsTypedByUserVisibleCharacters) {
    const QString text = QStringLiteral("e\u0301 👍🏽a");
    const std::vector<QString> characters = ScriptMotion::characters(text);
    ASSERT_EQ(characters.size(), 4u);
    EXPECT_EQ(characters[0], QStringLiteral("e\u0301"));
    EXPECT_EQ(characters[1], QStringLiteral(" "));
    EXPECT_EQ(characters[2], QStringLiteral("👍🏽"));
    EXPECT_EQ(characters[3], QStringLiteral("a"));
    EXPECT_TRUE(ScriptMotion::characters(QString()).empty());
}

} // namespace
} // namespace vistrel
