#include "Render/vision/ScreenTextFinder.h"
#include "Render/platform/testing/FakeTextRecognizer.h"
#include "VistrelCore/support/CancellationError.h"

#include <gtest/gtest.h>

#include <QHash>

#include <cmath>

namespace vistrel {
namespace {

using Match = NiloElementMatcher::Match;

ClickEvent click(double t, double x, double y, MouseButton button = MouseButton::left) {
    ClickEvent c;
    c.t = t;
    c.x = x;
    c.y = y;
    c.button = button;
    return c;
}

Project recording(double seconds) {
    Project project("Demo");
    project.sourceDuration = seconds;
    return project;
}

TEST(ScreenTextFinder, ChoosesFramesBeforeKeptLeftClicksThenSpreadsTheRest) {
    Project project = recording(20);
    EXPECT_EQ(ScreenTextFinder::frameTimes(project, {}),
              (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));

    project.timeline.cuts.push_back(Cut(TimeRange(5, 10), Cut::Reason::manual));
    const std::vector<ClickEvent> clicks = {click(0.05, 0.5, 0.5), click(3, 0.5, 0.5, MouseButton::right),
                                            click(7, 0.5, 0.5), click(2, 0.5, 0.5)};
    const std::vector<double> times = ScreenTextFinder::frameTimes(project, clicks);
    ASSERT_GE(times.size(), 2u);
    EXPECT_EQ(times[0], 0);
    EXPECT_NEAR(times[1], 1.88, 1e-9);
    // 0...19 s without 6...9 (the cut's own ends stay); the right click and the click in the cut
    // have no frame.
    EXPECT_EQ(times.size(), 2u + 16u);
    EXPECT_TRUE(std::none_of(times.begin(), times.end(), [](double t) { return t > 5 && t < 10; }));

    Project longer = recording(1000);
    std::vector<ClickEvent> many;
    for (int i = 0; i < 70; ++i)
        many.push_back(click(10 + i, 0.5, 0.5));
    const auto capped = ScreenTextFinder::frameTimes(longer, many);
    EXPECT_EQ(capped.size(), 90u);
    EXPECT_NEAR(capped[59], 69 - 0.12, 1e-9);
    EXPECT_NEAR(capped[61] - capped[60], 1000.0 / 30, 1e-9);
}

TEST(ScreenTextFinder, ScoresLinesAndPlacesThemOnTheKeyWord) {
    const auto lines = std::vector<TextRecognizer::Line>{
        FakeTextRecognizer::line("Save", {0.1, 0.1, 0.1, 0.05}),
        FakeTextRecognizer::line("Save draft copies locally", {0.1, 0.3, 0.4, 0.05}),
        FakeTextRecognizer::line("Cancel", {0.1, 0.5, 0.1, 0.05}),
        FakeTextRecognizer::line(
            "Save alpha beta gamma delta epsilon zeta theta iota kappa lambda sigma omega",
            {0.0, 0.7, 1.0, 0.05}),
    };
    EXPECT_TRUE(ScreenTextFinder::candidates(lines, "Save report").empty()); // "report" appears nowhere
    const auto save = ScreenTextFinder::candidates(lines, "Save");
    ASSERT_EQ(save.size(), 3u);
    EXPECT_EQ(save[0].score, 3);
    EXPECT_EQ(save[0].label, "Save");
    EXPECT_NEAR(save[1].score, 1.7, 1e-9);
    EXPECT_EQ(save[1].label, "Save");
    EXPECT_NEAR(save[1].box.width(), 0.4 / 25 * 4, 1e-9); // on the key word, not the line
    EXPECT_EQ(save[2].score, 1);
}

// Each frame is filled with a grey level that names its time; the recognizer reads text by it.
class TimedRecognizer : public TextRecognizer {
public:
    QHash<int, std::vector<Line>> byTenths;
    std::vector<Line> recognize(const QImage& image) override {
        return byTenths.value(qGray(image.pixel(0, 0)));
    }
};

std::optional<QImage> frameAt(double seconds) {
    QImage image(64, 36, QImage::Format_RGB32);
    const int level = int(std::lround(seconds * 10)) % 256;
    image.fill(QColor(level, level, level));
    return image;
}

TEST(ScreenTextFinder, AnswersTheClickedMatchThenTheBestOne) {
    Project project = recording(4);
    TimedRecognizer recognizer;
    // At 1 s "Export" shows on the left; the user clicks it at 2.62 s (frame at 2.5 s), where
    // "Export selection" shows; at 3 s it shows exactly once more.
    recognizer.byTenths[10] = {FakeTextRecognizer::line("Export", {0.1, 0.1, 0.2, 0.05})};
    recognizer.byTenths[25] = {FakeTextRecognizer::line("Export selection", {0.5, 0.5, 0.3, 0.05})};
    recognizer.byTenths[30] = {FakeTextRecognizer::line("Export", {0.7, 0.7, 0.2, 0.05})};
    const std::vector<ClickEvent> clicks = {click(2.62, 0.55, 0.52)};
    std::vector<double> reported;
    const auto matches = ScreenTextFinder::find("Export", project, clicks, frameAt, recognizer,
                                                [&](double p) { reported.push_back(p); });
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_TRUE(matches[0].clicked);
    EXPECT_EQ(matches[0].time, 2.62);
    EXPECT_EQ(matches[0].label, "Export");
    EXPECT_EQ(matches[0].source, Match::Source::screenText);
    EXPECT_FALSE(matches[1].clicked);
    EXPECT_EQ(matches[1].time, 1); // the earlier of two equal scores
    ASSERT_TRUE(matches[1].point);
    EXPECT_NEAR(matches[1].point->x, 0.2, 1e-9);
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), 1);

    // Shown only where nobody clicked: just the best match.
    const auto unclicked = ScreenTextFinder::find("Export", project, {}, frameAt, recognizer);
    ASSERT_EQ(unclicked.size(), 1u);
    EXPECT_FALSE(unclicked[0].clicked);

    EXPECT_THROW(
        ScreenTextFinder::find("Export", project, clicks, frameAt, recognizer, {}, [] { return true; }),
        CancellationError);
    EXPECT_TRUE(ScreenTextFinder::find("Export", recording(0), {}, frameAt, recognizer).empty());
}

} // namespace
} // namespace vistrel
