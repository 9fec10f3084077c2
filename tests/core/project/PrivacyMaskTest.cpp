#include "VistrelCore/project/PrivacyMask.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <limits>

using namespace vistrel;

namespace {

QJsonValue parse(const char* text) {
    return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().at(0);
}

const NRect kFixed{0.1, 0.1, 0.2, 0.2};
const NRect kA{0, 0, 0.25, 0.5};
const NRect kB{0.5, 0.25, 0.75, 1};

PrivacyMask trackedMask(std::vector<MaskKeyframe> keys) {
    PrivacyMask mask(TimeRange(0, 10), kFixed, PrivacyMask::Style::blur);
    mask.track = std::move(keys);
    return mask;
}

} // namespace

TEST(PrivacyMask, RectFollowsTheTrack) {
    const PrivacyMask mask = trackedMask({{1, kA}, {3, kB}});
    const struct {
        double t;
        NRect expected;
    } cases[] = {
        {0.5, kA}, {1, kA}, {2, {0.25, 0.125, 0.5, 0.75}},
        {3, kB},   {7, kB}, {std::numeric_limits<double>::quiet_NaN(), kB},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mask.rectAt(c.t), c.expected) << c.t;
}

TEST(PrivacyMask, RectEdgeTracks) {
    EXPECT_EQ(trackedMask({}).rectAt(2), kFixed);
    EXPECT_EQ(PrivacyMask(TimeRange(0, 1), kFixed, PrivacyMask::Style::solid).rectAt(2), kFixed);

    const PrivacyMask single = trackedMask({{4, kA}});
    for (double t : {0.0, 4.0, 9.0})
        EXPECT_EQ(single.rectAt(t), kA) << t;

    // Two keyframes at one time: the first holds at that time, the second right after it.
    const PrivacyMask doubled = trackedMask({{2, kA}, {2, kB}});
    EXPECT_EQ(doubled.rectAt(2), kA);
    EXPECT_EQ(doubled.rectAt(2.001), kB);
}

TEST(PrivacyMask, Reading) {
    EXPECT_FALSE(PrivacyMask::fromJson(parse(R"({"rect": {}})")));
    EXPECT_FALSE(PrivacyMask::fromJson(parse(R"({"range": {}})")));
    EXPECT_FALSE(PrivacyMask::fromJson(parse(R"({"range": {}, "rect": "full"})")));

    for (const char* style : {R"(3)", R"("frosted")", R"(null)"})
        EXPECT_EQ(PrivacyMask::fromJson(
                      parse((std::string(R"({"range": {}, "rect": {}, "style": )") + style + "}").c_str()))
                      ->style,
                  PrivacyMask::Style::blur)
            << style;

    const PrivacyMask mask =
        *PrivacyMask::fromJson(parse(R"({"range": {"start": 1, "end": 5}, "rect": {"width": 0.5},
        "style": "pixelate", "label": "Email",
        "track": [{"t": -2, "rect": {"x": 0.3}}, {"t": 1}, "junk", {"t": 2, "rect": {"x": 0.6}}]})"));
    EXPECT_EQ(mask.style, PrivacyMask::Style::pixelate);
    EXPECT_EQ(mask.label, "Email");
    ASSERT_TRUE(mask.track);
    EXPECT_EQ(*mask.track, (std::vector<MaskKeyframe>{{0, {0.3, 0, 0, 0}}, {2, {0.6, 0, 0, 0}}}));
    EXPECT_EQ(PrivacyMask::fromJson(mask.toJson()), mask);
}

TEST(PrivacyMask, TrackPresenceSurvivesWriting) {
    const struct {
        const char* json;
        bool hasTrack;
    } cases[] = {
        {R"({"range": {}, "rect": {}, "track": []})", true},
        {R"({"range": {}, "rect": {}, "track": null})", false},
        {R"({"range": {}, "rect": {}, "track": {}})", false},
        {R"({"range": {}, "rect": {}})", false},
    };
    for (const auto& c : cases) {
        const PrivacyMask mask = *PrivacyMask::fromJson(parse(c.json));
        EXPECT_EQ(mask.track.has_value(), c.hasTrack) << c.json;
        const QJsonObject written = mask.toJson();
        EXPECT_EQ(written.contains("track"), c.hasTrack) << c.json;
        EXPECT_FALSE(written.contains("label")) << c.json;
        if (c.hasTrack) {
            EXPECT_EQ(written.value("track"), QJsonArray()) << c.json;
        }
    }
}
