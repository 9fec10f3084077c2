#include "VistrelCore/look/ZoomAngle.h"
#include "VistrelCore/look/AngleSettings.h"
#include "VistrelCore/look/Tilt.h"

#include "core/look/JsonFixtures.h"

#include <gtest/gtest.h>

#include <limits>

using namespace vistrel;
using vistrel::testing::json;

namespace {
using P = AnglePosition;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
} // namespace

TEST(AnglePosition, GridGeometry) {
    EXPECT_EQ(AnglePositions::at(-3, 7), P::highRight);
    EXPECT_EQ(AnglePositions::at(1, 1), P::flat);
    EXPECT_EQ(AnglePositions::at(2, 0), P::lowLeft);
    for (const P p : AnglePositions::allCases)
        EXPECT_EQ(AnglePositions::at(AnglePositions::row(p), AnglePositions::column(p)), p);

    EXPECT_EQ(AnglePositions::verticalSign(P::highLeft), 1);
    EXPECT_EQ(AnglePositions::horizontalSign(P::highLeft), 1);
    EXPECT_EQ(AnglePositions::verticalSign(P::lowRight), -1);
    EXPECT_EQ(AnglePositions::horizontalSign(P::lowRight), -1);
    EXPECT_EQ(AnglePositions::horizontalSign(P::high), 0);

    EXPECT_EQ(AnglePositions::neighbours(P::lowRight), (std::vector{P::right, P::low}));
    EXPECT_EQ(AnglePositions::neighbours(P::left), (std::vector{P::highLeft, P::high, P::lowLeft, P::low}));
    EXPECT_EQ(AnglePositions::neighbours(P::high),
              (std::vector{P::highLeft, P::highRight, P::left, P::right}));
    EXPECT_EQ(AnglePositions::neighbours(P::flat).size(), 8u);

    EXPECT_EQ(AnglePositions::mirrored(P::highLeft), P::highRight);
    EXPECT_EQ(AnglePositions::mirrored(P::low), P::low);
    EXPECT_EQ(AnglePositions::mirrored(P::flat), P::flat);
    EXPECT_EQ(AnglePositions::title(P::lowLeft), "Low left");
}

TEST(AnglePosition, ReadsOnlyExactStoredTexts) {
    const struct {
        const char* json;
        P expected;
    } cases[] = {
        {R"("high")", P::high},  {R"("lowRight")", P::lowRight},
        {R"("flat")", P::flat},  {R"("High")", P::flat},
        {R"(" high")", P::flat}, {R"("upper")", P::flat},
        {"3", P::flat},          {"true", P::flat},
        {"{}", P::flat},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeTolerantEnum(json(c.json), P::flat), c.expected) << c.json;
    EXPECT_EQ(decodeTolerantEnum(json("null"), AngleMotion::settle), AngleMotion::settle);
}

TEST(ZoomAngle, DepthIsClampedOrDefaulted) {
    const struct {
        double given;
        double stored;
    } cases[] = {{1.7, 1}, {-0.2, 0}, {kNaN, 0.55}, {kInf, 0.55}, {-kInf, 0.55}, {0.3, 0.3}};
    for (const auto& c : cases)
        EXPECT_EQ(ZoomAngle(P::high, c.given).depth, c.stored) << c.given;
}

TEST(ZoomAngle, JsonReadingAndWriting) {
    const struct {
        const char* json;
        ZoomAngle expected;
        QStringList writtenKeys;
    } cases[] = {
        {"{}", ZoomAngle(), {"position"}},
        {R"({"position": "low"})", ZoomAngle(P::low, 0.55), {"position"}},
        {R"({"position": "sideways", "depth": "deep", "leanIntoClick": false})",
         ZoomAngle(P::flat, 0.55, AngleMotion::settle, false),
         {"leanIntoClick", "position"}},
        {R"({"position": "right", "depth": 4, "motion": "float", "leanIntoClick": "no"})",
         ZoomAngle(P::right, 1, AngleMotion::float_, true),
         {"depth", "motion", "position"}},
        {R"({"motion": null, "depth": -1})", ZoomAngle(P::flat, 0), {"depth", "position"}},
    };
    for (const auto& c : cases) {
        const auto angle = ZoomAngle::fromJson(json(c.json));
        ASSERT_TRUE(angle) << c.json;
        EXPECT_EQ(*angle, c.expected) << c.json;
        EXPECT_EQ(angle->toJson().keys(), c.writtenKeys) << c.json;
        EXPECT_EQ(ZoomAngle::fromJson(angle->toJson()), angle) << c.json;
    }
    EXPECT_EQ(ZoomAngle(P::flat, 0.55).toJson().value("position"), "flat");
    EXPECT_EQ(ZoomAngle(P::low, 0.5, AngleMotion::float_).toJson().value("motion"), "float");
    EXPECT_FALSE(ZoomAngle::fromJson(json("[]")));
    EXPECT_FALSE(ZoomAngle::fromJson(json(R"("low")")));
}

TEST(ZoomAngle, Flatness) {
    EXPECT_TRUE(ZoomAngle(P::right, 0.0005).isFlat());
    EXPECT_TRUE(ZoomAngle(P::flat, 1).isFlat());
    EXPECT_FALSE(ZoomAngle(P::right, 0.001).isFlat());
    EXPECT_EQ(ZoomAngle(P::highLeft, 0.5).degrees(), 14);
}

TEST(Tilt, FromAngle) {
    EXPECT_EQ(Tilt(ZoomAngle(P::right, 0.0005), 1), Tilt::zero);
    EXPECT_EQ(Tilt(ZoomAngle(P::right, 0.0005), 50), Tilt::zero);
    EXPECT_EQ(Tilt(ZoomAngle(P::highLeft, 0.5), 1), Tilt(14, 14));
    const Tilt sideways(ZoomAngle(P::right, 1), 0.35);
    EXPECT_EQ(sideways.pitch, 0);
    EXPECT_DOUBLE_EQ(sideways.yaw, -9.8);
    EXPECT_EQ(Tilt(ZoomAngle(P::low, 0.5, AngleMotion::hold, false), 2).pitch, -28);
}

TEST(Tilt, Arithmetic) {
    EXPECT_TRUE(Tilt(0.009, -0.009).isFlat());
    EXPECT_FALSE(Tilt(0, 0.01).isFlat());
    EXPECT_EQ(Tilt(2, -3).scaled(2), Tilt(4, -6));
    EXPECT_EQ(Tilt(2, -3).adding(Tilt(1, 1)), Tilt(3, -2));
    EXPECT_EQ(Tilt(30, -30).clamped(12), Tilt(12, -12));
    EXPECT_EQ(Tilt(kNaN, kInf).clamped(12), Tilt::zero);
}

TEST(AngleSettings, JsonReadingAndWriting) {
    EXPECT_EQ(AngleSettings::fromJson(json("{}")), AngleSettings());
    EXPECT_TRUE(AngleSettings().toJson().isEmpty());
    EXPECT_TRUE(AngleSettings().isDefault());

    AngleSettings varied;
    varied.vary = true;
    EXPECT_FALSE(varied.isDefault());
    EXPECT_EQ(varied.toJson(), json(R"({"vary": true})").toObject());

    const auto full = AngleSettings::fromJson(
        json(R"({"angle": {"position": "high", "depth": 0.2}, "scope": "wholeVideo"})"));
    ASSERT_TRUE(full);
    EXPECT_EQ(full->angle, ZoomAngle(P::high, 0.2));
    EXPECT_EQ(full->scope, AngleScope::wholeVideo);
    EXPECT_EQ(AngleSettings::fromJson(full->toJson()), full);

    const auto damaged =
        AngleSettings::fromJson(json(R"({"angle": "high", "scope": "everything", "vary": 1})"));
    EXPECT_EQ(damaged, AngleSettings());
    EXPECT_FALSE(AngleSettings::fromJson(json("null")));
}
