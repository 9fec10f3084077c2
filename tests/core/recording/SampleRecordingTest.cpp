#include "VistrelCore/recording/SampleRecording.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace vistrel;
using namespace vistrel::SampleRecording;

TEST(SampleRecording, ThePointerEasesBetweenItsHeldPositions) {
    const struct {
        double t;
        double x, y;
    } cases[] = {
        {-1, 900, 800},       {0, 900, 800},    {0.7, 1300, 491}, // halfway eases to halfway
        {0.35, 950, 761.375}, // a quarter of the way: 4 × 0.25³ = 1/16 of the move
        {1.4, 1700, 182},     {1.6, 1700, 182}, {2.2, 1700, 182}, // held on "+ New project"
        {8.6, 1170, 672},     {9.4, 1170, 672}, {12, 1300, 900},  {20, 1300, 900},
    };
    for (const auto& c : cases) {
        const QPointF at = pointerPosition(c.t);
        EXPECT_NEAR(at.x(), c.x, 1e-9) << c.t;
        EXPECT_NEAR(at.y(), c.y, 1e-9) << c.t;
    }
    for (double t = 3.4; t <= 7.2; t += 0.1) { // inside the name field while typing
        EXPECT_GT(pointerPosition(t).x(), 640 + 10);
        EXPECT_EQ(pointerPosition(t).y(), 505);
    }
}

TEST(SampleRecording, TheFieldShowsOneMoreCharacterAtEachTypingEvent) {
    const InputLog log = inputLog();
    int typed = 0;
    for (const KeyEvent& key : log.keys) {
        if (!key.isTyping) continue;
        EXPECT_EQ(typedCharacterCount(key.t - 0.001), typed) << key.t;
        EXPECT_EQ(typedCharacterCount(key.t + 0.001), ++typed) << key.t;
    }
    EXPECT_EQ(typed, 17);
    const struct {
        double t;
        int count;
    } cases[] = {{0, 0}, {4.19, 0}, {4.2, 1}, {5.0, 6}, {6.8, 17}, {12, 17}};
    for (const auto& c : cases)
        EXPECT_EQ(typedCharacterCount(c.t), c.count) << c.t;
}

TEST(SampleRecording, TheNarrationIsTwentyOneTimedWords) {
    const auto words = transcriptWords();
    ASSERT_EQ(words.size(), 21u);
    const struct {
        std::size_t index;
        const char* text;
        double start;
    } cases[] = {{0, "Let's", 0.3},
                 {6, "Parq.", 0.3 + 6 * 0.32},
                 {7, "Give", 3.5},
                 {10, "name,", 3.5 + 3 * 0.32},
                 {14, "launch.", 3.5 + 7 * 0.32},
                 {20, "done.", 8.0 + 5 * 0.32}};
    for (const auto& c : cases) {
        EXPECT_EQ(words[c.index].text, c.text);
        EXPECT_NEAR(words[c.index].start, c.start, 1e-9) << c.text;
        EXPECT_NEAR(words[c.index].end, c.start + 0.28, 1e-9) << c.text;
    }
    QSet<QUuid> ids;
    for (const auto& word : words) {
        ids.insert(word.id);
        EXPECT_EQ(word.confidence, 1);
        EXPECT_FALSE(word.deleted);
        EXPECT_FALSE(word.isFiller);
    }
    EXPECT_EQ(ids.size(), 21);
}

TEST(SampleRecording, TheInputLogMatchesWhatTheFramesShow) {
    const InputLog log = inputLog();
    ASSERT_EQ(log.cursor.size(), 721u);
    EXPECT_EQ(log.cursor.back().t, 12);
    EXPECT_DOUBLE_EQ(log.cursor[60].t, 1.0);
    EXPECT_DOUBLE_EQ(log.cursor.front().x, 900.0 / 1920);
    EXPECT_DOUBLE_EQ(log.cursor.front().y, 800.0 / 1200);
    EXPECT_TRUE(log.cursorShapes.empty());

    const struct {
        double t;
        const char* role;
        const char* label;
        NRect frame;
    } clicks[] = {
        {1.6, "AXButton", "New project", {1580.0 / 1920, 150.0 / 1200, 240.0 / 1920, 64.0 / 1200}},
        {3.6, "AXTextField", "Project name", {640.0 / 1920, 470.0 / 1200, 640.0 / 1920, 70.0 / 1200}},
        {8.6, "AXButton", "Create", {1060.0 / 1920, 640.0 / 1200, 220.0 / 1920, 64.0 / 1200}},
    };
    ASSERT_EQ(log.clicks.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const ClickEvent& click = log.clicks[i];
        EXPECT_EQ(click.t, clicks[i].t);
        EXPECT_EQ(click.button, MouseButton::left);
        EXPECT_EQ(click.clickCount, 1);
        ASSERT_TRUE(click.element);
        EXPECT_EQ(click.element->role, clicks[i].role);
        EXPECT_EQ(click.element->subrole, std::nullopt);
        EXPECT_EQ(click.element->label, clicks[i].label);
        EXPECT_EQ(click.element->appName, "Parq Projects");
        ASSERT_TRUE(click.element->frame);
        const NRect frame = *click.element->frame;
        EXPECT_DOUBLE_EQ(frame.x, clicks[i].frame.x);
        EXPECT_DOUBLE_EQ(frame.width, clicks[i].frame.width);
        // The pointer lands on the element it clicks.
        EXPECT_TRUE(click.x > frame.x && click.x < frame.maxX() && click.y > frame.y &&
                    click.y < frame.maxY())
            << clicks[i].label;
        EXPECT_EQ(click.point(),
                  (NPoint{pointerPosition(click.t).x() / 1920, pointerPosition(click.t).y() / 1200}));
    }

    ASSERT_EQ(log.keys.size(), 18u);
    EXPECT_DOUBLE_EQ(log.keys[16].t, 4.2 + 16 * 2.6 / 17);
    EXPECT_EQ(log.keys.back().t, 10.4);
    EXPECT_FALSE(log.keys.back().isTyping);
    EXPECT_EQ(log.keys.back().shortcut, "Ctrl+S");
}
