#include "VistrelCore/look/Perspective.h"
#include "VistrelCore/look/ShotTilt.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

using namespace vistrel;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

void expectNear(QPointF actual, QPointF expected, double tolerance) {
    EXPECT_NEAR(actual.x(), expected.x(), tolerance);
    EXPECT_NEAR(actual.y(), expected.y(), tolerance);
}

QJsonValue parse(const char* text) {
    return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().at(0);
}

} // namespace

TEST(Perspective, ProjectsTheLayoutExampleAndBack) {
    const QPointF centre(960, 540);
    const double distance = Perspective::cameraDistance(QSizeF(1920, 1080));
    EXPECT_EQ(distance, 1.6 * 1920);

    const QPointF projected = Perspective::project(Tilt(14, 14), {100, 200}, centre, distance);
    expectNear(projected, {156.82, 174.02}, 0.005);
    const auto back = Perspective::unproject(Tilt(14, 14), projected, centre, distance);
    ASSERT_TRUE(back);
    expectNear(*back, {100, 200}, 1e-9);
}

TEST(Perspective, CentreAndZeroTiltStayPut) {
    const QPointF centre(30, -12);
    for (const Tilt& tilt : {Tilt(0, 0), Tilt(14, 14), Tilt(-40, 25), Tilt(90, -90)})
        expectNear(Perspective::project(tilt, centre, centre, 50), centre, 1e-12);
    for (const QPointF p : {QPointF(0, 0), QPointF(-500, 900), QPointF(31, -13)})
        EXPECT_EQ(Perspective::project(Tilt::zero, p, centre, 50), p);
}

TEST(Perspective, InverseRecoversPointsInFrontOfTheCamera) {
    const QPointF centre(960, 540);
    const double distance = Perspective::cameraDistance(QSizeF(1920, 1080));
    for (const Tilt& tilt : {Tilt(14, 14), Tilt(-30, 10), Tilt(40, -40), Tilt(0, 25)})
        for (double x = 0; x <= 1920; x += 480)
            for (double y = 0; y <= 1080; y += 270) {
                const QPointF p(x, y);
                const auto back = Perspective::unproject(
                    tilt, Perspective::project(tilt, p, centre, distance), centre, distance);
                ASSERT_TRUE(back) << x << "," << y;
                expectNear(*back, p, 1e-6);
            }
}

TEST(Perspective, TiltsAreLimitedBeforeProjecting) {
    const QPointF centre(0, 0), p(40, 25);
    EXPECT_EQ(Perspective::project(Tilt(90, -90), p, centre, 100),
              Perspective::project(Tilt(40, -40), p, centre, 100));
    EXPECT_EQ(Perspective::project(Tilt(kNaN, 20), p, centre, 100),
              Perspective::project(Tilt(0, 20), p, centre, 100));
    EXPECT_EQ(Perspective::project(Tilt(kInf, 20), p, centre, 100),
              Perspective::project(Tilt(0, 20), p, centre, 100));
}

TEST(Perspective, PointsReachingTheCameraAreHeldAndNotInverted) {
    // With a yaw of 40 degrees the right side comes forward; at twice the distance it would
    // pass the camera, so its depth is held at 0.05 of the distance.
    const Tilt tilt(0, 40);
    const QPointF far(200, 0);
    const QPointF projected = Perspective::project(tilt, far, {0, 0}, 100);
    expectNear(projected, {200 * std::cos(40 * std::numbers::pi / 180) * 20, 0}, 1e-9);
    const auto back = Perspective::unproject(tilt, projected, {0, 0}, 100);
    EXPECT_TRUE(!back || std::hypot(back->x() - far.x(), back->y() - far.y()) > 1);
}

TEST(PerspectiveQuad, CornersFollowYPointingUp) {
    // A rectangle given with a negative width still yields its corners by extent.
    const Perspective::Quad q = Perspective::quad(QRectF(10, 0, -10, 5), {5, 2.5}, Tilt::zero, 100);
    EXPECT_EQ(q.topLeft, QPointF(0, 5));
    EXPECT_EQ(q.topRight, QPointF(10, 5));
    EXPECT_EQ(q.bottomRight, QPointF(10, 0));
    EXPECT_EQ(q.bottomLeft, QPointF(0, 0));
    EXPECT_EQ(q.area(), 50);

    // Tilted back at the top (positive pitch), the top edge gets shorter than the bottom one.
    const Perspective::Quad tilted =
        Perspective::quad(QRectF(0, 0, 1920, 1080), {960, 540}, Tilt(14, 0), 3072);
    EXPECT_LT(tilted.topRight.x() - tilted.topLeft.x(), tilted.bottomRight.x() - tilted.bottomLeft.x());
    EXPECT_TRUE(tilted.isConvex());
}

TEST(PerspectiveQuad, Usability) {
    using Q = Perspective::Quad;
    const struct {
        const char* label;
        Q quad;
        bool usable;
    } cases[] = {
        {"clockwise", Q{{0, 10}, {10, 10}, {10, 0}, {0, 0}}, true},
        {"counter-clockwise", Q{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true},
        {"three corners on a line", Q{{0, 0}, {5, 0}, {10, 0}, {0, 10}}, false},
        {"crossed", Q{{0, 0}, {10, 10}, {10, 0}, {0, 10}}, false},
        {"dented", Q{{0, 0}, {10, 0}, {2, 2}, {0, 10}}, false},
        {"corner not finite", Q{{0, 0}, {10, 0}, {10, kNaN}, {0, 10}}, false},
        {"area exactly 1", Q{{0, 1}, {1, 1}, {1, 0}, {0, 0}}, false},
        {"area just above 1", Q{{0, 1.01}, {1, 1.01}, {1, 0}, {0, 0}}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.quad.isConvex(), c.usable) << c.label;
}

TEST(PerspectiveQuad, BoundsScaleAndOffset) {
    const Perspective::Quad q{{0, 10}, {8, 12}, {9, 1}, {-1, 0}};
    EXPECT_EQ(q.bounds(), QRectF(-1, 0, 10, 12));
    EXPECT_EQ(q.scaled(2, {0, 0}), (Perspective::Quad{{0, 20}, {16, 24}, {18, 2}, {-2, 0}}));
    EXPECT_EQ(q.scaled(0.5, {-1, 0}).bottomLeft, QPointF(-1, 0));
    EXPECT_EQ(q.offsetBy(1, -1).topRight, QPointF(9, 11));
    EXPECT_FALSE(q == q.offsetBy(1e-13, 0)); // exact, not fuzzy
}

TEST(ShotTilt, TiltAndFlatness) {
    const ShotTilt low(AnglePosition::low, 0.5, 5);
    EXPECT_EQ(low.tilt(), Tilt(-15, 5));
    EXPECT_FALSE(low.isFlat());

    const ShotTilt flat(AnglePosition::flat, 1, 0);
    EXPECT_TRUE(flat.isFlat());
    EXPECT_EQ(flat.tilt(), Tilt::zero);
    EXPECT_FALSE(ShotTilt(AnglePosition::flat, 1, 3).isFlat()); // the turn alone tilts
    EXPECT_TRUE(ShotTilt(AnglePosition::highLeft, 0.0005, 0.005).isFlat());
    EXPECT_EQ(ShotTilt(AnglePosition::highLeft, 1, -20).tilt(), Tilt(30, 10));
}

TEST(ShotTilt, ConstructionMakesValuesSafe) {
    const struct {
        double depth, turn, expectedDepth, expectedTurn;
    } cases[] = {
        {kNaN, kNaN, 0.6, 0}, {kInf, -kInf, 0.6, 0}, {1.7, 35, 1, 20}, {-0.2, -35, 0, -20}, {0.3, 7, 0.3, 7},
    };
    for (const auto& c : cases) {
        const ShotTilt shot(AnglePosition::right, c.depth, c.turn);
        EXPECT_EQ(shot.depth, c.expectedDepth) << c.depth;
        EXPECT_EQ(shot.turn, c.expectedTurn) << c.turn;
    }

    const ShotTilt followed(ZoomAngle(AnglePosition::lowLeft, 0.8, AngleMotion::float_, false), true);
    EXPECT_EQ(followed, ShotTilt(AnglePosition::lowLeft, 0.8, 0, true, true));
}

TEST(ShotTilt, TolerantReadingAndShortWriting) {
    const auto defaults = ShotTilt::fromJson(parse("{}"));
    ASSERT_TRUE(defaults);
    EXPECT_EQ(*defaults, ShotTilt());
    EXPECT_EQ(defaults->position, AnglePosition::high);
    EXPECT_EQ(defaults->toJson(), (QJsonObject{{"position", "high"}}));

    const struct {
        const char* json;
        ShotTilt expected;
    } cases[] = {
        {R"({"turn": 35})", ShotTilt(AnglePosition::high, 0.6, 20)},
        {R"({"depth": -1, "position": "low"})", ShotTilt(AnglePosition::low, 0)},
        {R"({"position": "sideways", "depth": "0.2"})", ShotTilt(AnglePosition::flat, 0.6)},
        {R"({"position": null, "reflection": 1, "matchVideo": true})",
         ShotTilt(AnglePosition::high, 0.6, 0, false, true)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShotTilt::fromJson(parse(c.json)), c.expected) << c.json;
    EXPECT_FALSE(ShotTilt::fromJson(parse("\"high\"")));

    const ShotTilt full(AnglePosition::lowRight, 0.25, -7.5, true, true);
    EXPECT_EQ(full.toJson().keys(), (QStringList{"depth", "matchVideo", "position", "reflection", "turn"}));
    EXPECT_EQ(ShotTilt::fromJson(full.toJson()), full);
}
