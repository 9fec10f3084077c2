#include "Render/vision/ScreenChanges.h"

#include "Render/media/MediaWriter.h"
#include "Render/vision/ScreenFrameReader.h"

#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using namespace vistrel;

namespace {

QImage blank() {
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QImage withBlocks(QImage image, const std::vector<QRect>& blocks, QColor colour = Qt::black) {
    QPainter painter(&image);
    for (const QRect& block : blocks) painter.fillRect(block, colour);
    return image;
}

void expectBox(const std::optional<NRect>& box, const std::optional<NRect>& expected, const char* label) {
    ASSERT_EQ(box.has_value(), expected.has_value()) << label;
    if (!box) return;
    EXPECT_NEAR(box->x, expected->x, 1e-9) << label;
    EXPECT_NEAR(box->y, expected->y, 1e-9) << label;
    EXPECT_NEAR(box->width, expected->width, 1e-9) << label;
    EXPECT_NEAR(box->height, expected->height, 1e-9) << label;
}

} // namespace

TEST(ScreenChanges, ChangedBoxFindsWhatMovedAndIgnoresNoise) {
    const QImage base = withBlocks(blank(), {{10, 10, 30, 12}});
    QImage noisy = base;
    for (int x = 0; x < noisy.width(); x += 3) noisy.setPixel(x, 100, qRgb(230, 230, 230)); // compression noise
    QImage speck = base;
    speck.setPixel(300, 150, qRgb(0, 0, 0)); // one stray pixel in a block
    const struct {
        const char* label;
        QImage after;
        std::optional<NRect> box;
    } cases[] = {
        {"the same picture", base, std::nullopt},
        {"noise under the threshold", noisy, std::nullopt},
        {"a lone pixel", speck, std::nullopt},
        // A glyph at (48..53, 10..22): the 8-pixel blocks 48..56 and 8..24.
        {"a typed glyph", withBlocks(base, {{48, 10, 6, 13}}), NRect{48 / 400.0, 8 / 200.0, 8 / 400.0, 16 / 200.0}},
        {"two changes make one box", withBlocks(base, {{48, 10, 6, 13}, {160, 100, 8, 8}}),
         NRect{48 / 400.0, 8 / 200.0, 120 / 400.0, 104 / 200.0}},
        {"another size", QImage(200, 100, QImage::Format_RGB32), std::nullopt},
    };
    for (const auto& c : cases) expectBox(ScreenChanges::changedBox(base, c.after), c.box, c.label);
}

// Places apart are told apart; a glyph whose strokes leave a block's gap is one place.
TEST(ScreenChanges, ChangedPlacesKeepsSeparateChangesApart) {
    const QImage base = withBlocks(blank(), {{10, 10, 30, 12}});
    const struct {
        const char* label;
        QImage after;
        std::vector<NRect> places;
    } cases[] = {
        {"the same picture", base, {}},
        {"two changes far apart", withBlocks(base, {{48, 10, 6, 13}, {160, 100, 8, 8}}),
         {NRect{48 / 400.0, 8 / 200.0, 8 / 400.0, 16 / 200.0}, NRect{160 / 400.0, 96 / 200.0, 8 / 400.0, 16 / 200.0}}},
        {"strokes a block apart", withBlocks(base, {{48, 10, 6, 13}, {64, 10, 6, 13}}),
         {NRect{48 / 400.0, 8 / 200.0, 24 / 400.0, 16 / 200.0}}},
        {"another size", QImage(200, 100, QImage::Format_RGB32), {}},
    };
    for (const auto& c : cases) {
        const std::vector<NRect> found = ScreenChanges::changedPlaces(base, c.after);
        ASSERT_EQ(found.size(), c.places.size()) << c.label;
        for (std::size_t i = 0; i < found.size(); ++i) expectBox(found[i], c.places[i], c.label);
    }
}

// A terminal that echoes each key at its caret, a screen that scrolls once, and clicks of which
// one changes the picture: the keys get the caret's place, the scroll's key gets none, and the
// clicks are told apart.
TEST(ScreenChanges, ReadGivesTypingItsPlaceAndTellsClicksApart) {
    const double keyTimes[] = {1.0, 1.1, 1.2, 1.3};
    InputLog log;
    for (const double t : keyTimes) log.keys.push_back({t, true, std::nullopt});
    log.keys.push_back({2.0, true, std::nullopt}); // Return: the whole page scrolls
    log.keys.push_back({2.5, false, QStringLiteral("Ctrl+C")});
    log.keys.push_back({2.6, true, std::nullopt, NPoint{0.9, 0.9}}); // the desktop's own word stays
    ClickEvent beforeTyping; // focuses the field the typing then fills, changing nothing itself
    beforeTyping.t = 0.5;
    ClickEvent focusing;
    focusing.t = 4;
    ClickEvent opening;
    opening.t = 6;
    ClickEvent right;
    right.t = 7;
    right.button = MouseButton::right;
    log.clicks = {beforeTyping, focusing, opening, right};
    // A scroll over the page's empty right half moves the text on its left.
    for (const double t : {8.0, 8.2, 8.4}) log.scrolls.push_back({t, 0.8, 0.5, 0, 1});

    const auto frameAt = [&](double seconds) -> std::optional<QImage> {
        int typed = 0;
        for (const double t : keyTimes) typed += seconds >= t + 0.02 ? 1 : 0;
        std::vector<QRect> glyphs;
        for (int k = 0; k < typed; ++k) glyphs.push_back(QRect(100 + 8 * k, 160, 6, 12));
        QImage image = withBlocks(blank(), glyphs);
        if (seconds >= 2.02) image = withBlocks(image, {{0, 0, 400, 200}}, Qt::darkBlue);
        if (seconds >= 6.1) image = withBlocks(image, {{300, 20, 60, 40}}, Qt::yellow); // a menu opens
        const int scrolled = seconds >= 8.42 ? 3 : seconds >= 8.22 ? 2 : seconds >= 8.02 ? 1 : 0;
        for (int line = 0; line < 8; ++line)
            image = withBlocks(image, {{10, 12 + 24 * line - 9 * scrolled, 60 - 10 * (line % 3), 8}}, Qt::black);
        return image;
    };
    ScreenChanges::read(log, frameAt);

    for (std::size_t k = 0; k < 4; ++k) {
        ASSERT_TRUE(log.keys[k].textFocus) << k;
        EXPECT_NEAR(log.keys[k].textFocus->x, (100 + 8 * k + 4) / 400.0, 0.011) << k;
        EXPECT_NEAR(log.keys[k].textFocus->y, 0.8 + 0.04, 0.03) << k;
    }
    EXPECT_FALSE(log.keys[4].textFocus) << "a page that scrolls is no echo";
    EXPECT_FALSE(log.keys[5].textFocus) << "shortcuts are not typing";
    EXPECT_EQ(log.keys[6].textFocus, (NPoint{0.9, 0.9}));
    EXPECT_EQ(log.clicks[0].screenChanged, false) << "what the keys after it typed is not the click's";
    EXPECT_EQ(log.clicks[1].screenChanged, false);
    EXPECT_EQ(log.clicks[2].screenChanged, true);
    EXPECT_EQ(log.clicks[3].screenChanged, std::nullopt) << "only left clicks start zooms";
    for (const ScrollEvent& scroll : log.scrolls) {
        ASSERT_TRUE(scroll.contentBox) << scroll.t;
        EXPECT_LT(scroll.contentBox->maxX(), 0.3) << "the text it moved, not the pointer's empty spot";
        EXPECT_EQ(scroll.contentBox, log.scrolls.front().contentBox) << "one scroll, one place";
    }

    InputLog unread = log;
    unread.clicks[1].screenChanged.reset();
    ScreenChanges::read(unread, [](double) { return std::optional<QImage>(); });
    EXPECT_EQ(unread.clicks[1].screenChanged, std::nullopt) << "without pictures nothing is claimed";
}

namespace {

// Each key and click read on its own, in the log's order, every frame from a decoder opened for
// it alone: the results the time-ordered, split reading must give.
InputLog readOneByOne(InputLog log, const QString& video) {
    const auto frameAt = [&video](double seconds) -> std::optional<QImage> {
        std::optional<QImage> frame = ScreenFrameReader(video)(std::max(seconds, 0.0));
        if (frame) *frame = frame->convertToFormat(QImage::Format_RGB32);
        return frame;
    };
    const auto nextInput = [&log](double t) {
        double next = std::numeric_limits<double>::infinity();
        for (const KeyEvent& key : log.keys) next = key.t > t ? std::min(next, key.t) : next;
        for (const ClickEvent& click : log.clicks) next = click.t > t ? std::min(next, click.t) : next;
        for (const ScrollEvent& scroll : log.scrolls) next = scroll.t > t ? std::min(next, scroll.t) : next;
        return next;
    };
    for (std::size_t k = 0; k < log.keys.size(); ++k) {
        KeyEvent& key = log.keys[k];
        if (!key.isTyping || key.textFocus) continue;
        double echoed = key.t + 0.3;
        if (k + 1 < log.keys.size()) echoed = std::min(echoed, std::max(log.keys[k + 1].t - 0.05, key.t));
        const std::optional<QImage> before = frameAt(key.t - 0.05), after = frameAt(echoed);
        if (!before || !after) continue;
        const std::optional<NRect> box = ScreenChanges::changedBox(*before, *after);
        if (box && box->width <= 0.5 && box->height <= 0.12) key.textFocus = box->center();
    }
    for (ClickEvent& click : log.clicks) {
        const double until = nextInput(click.t) - 0.05;
        if (click.button != MouseButton::left || !(until > click.t)) continue;
        const std::optional<QImage> before = frameAt(click.t - 0.05);
        std::optional<bool> changed;
        for (const double after : {0.4, 1.0}) {
            const std::optional<QImage> later = frameAt(std::min(click.t + after, until));
            if (!before || !later) {
                changed.reset();
                break;
            }
            changed = ScreenChanges::changedBox(*before, *later).has_value();
            if (*changed) break;
        }
        if (changed) click.screenChanged = changed;
    }
    for (std::size_t first = 0; first < log.scrolls.size();) {
        std::size_t last = first;
        while (last + 1 < log.scrolls.size() && log.scrolls[last + 1].t - log.scrolls[last].t <= 1.0) ++last;
        double after = log.scrolls[last].t + 0.3;
        for (const KeyEvent& key : log.keys)
            if (key.t > log.scrolls[last].t) after = std::min(after, std::max(key.t - 0.05, log.scrolls[last].t));
        for (const ClickEvent& click : log.clicks)
            if (click.t > log.scrolls[last].t) after = std::min(after, std::max(click.t - 0.05, log.scrolls[last].t));
        const std::optional<QImage> before = frameAt(log.scrolls[first].t - 0.05), later = frameAt(after);
        if (before && later)
            if (const auto moved = ScreenChanges::changedBox(*before, *later))
                for (std::size_t k = first; k <= last; ++k) log.scrolls[k].contentBox = moved;
        first = last + 1;
    }
    return log;
}

} // namespace

// A recorded terminal at 30 frames a second: each typed key echoes a glyph at the caret, Return
// scrolls the page, some clicks open a menu half a second later and others change nothing. Read in time order by one
// decoder moving forward, or in stretches side by side, the keys and clicks come out as each read
// alone from a decoder of its own says.
TEST(ScreenChanges, ReadingInTimeOrderAndInStretchesGivesWhatEachReadAloneGives) {
    QTemporaryDir folder;
    const QString video = folder.filePath(QStringLiteral("screen.mov"));
    const std::vector<double> typed = {0.5, 0.62, 0.74, 0.86, 2.3, 2.42, 4.1, 4.22, 4.34, 6.6};
    const double returnKey = 3.0;
    const std::vector<std::pair<double, bool>> clicks = {
        {0.2, false}, {1.4, true}, {2.36, false}, {3.5, false}, {5.0, true}, {5.9, true}, {6.75, true}};
    const auto pictureAt = [&](double seconds) {
        QImage image(480, 270, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        int glyphs = 0;
        for (const double t : typed) glyphs += seconds >= t + 0.02 ? 1 : 0;
        for (int g = 0; g < glyphs; ++g) painter.fillRect(20 + 10 * g, 200, 7, 12, Qt::black);
        if (seconds >= returnKey + 0.02) painter.fillRect(0, 0, 480, 270, QColor(20, 30, 120));
        for (const auto& [t, opens] : clicks)
            if (opens && seconds >= t + 0.5 && seconds < t + 1.1) painter.fillRect(300, 30, 120, 90, Qt::yellow);
        return image;
    };
    {
        MediaWriter::Settings settings;
        settings.container = MediaWriter::Container::quickTime;
        settings.video = MediaWriter::VideoSettings{.width = 480, .height = 270};
        MediaWriter writer(video, settings);
        for (int i = 0; i < 7 * 30; ++i) writer.writeVideoFrame(pictureAt(i / 30.0), MediaTime::fromTicks(i * 200));
        writer.finish();
    }

    InputLog log;
    for (const double t : typed) log.keys.push_back({t, true, std::nullopt});
    log.keys.push_back({returnKey, true, std::nullopt});
    log.keys.push_back({3.2, false, QStringLiteral("Ctrl+C")});
    log.keys.push_back({3.3, true, std::nullopt, NPoint{0.9, 0.9}});
    for (const auto& [t, opens] : clicks) {
        ClickEvent click;
        click.t = t;
        log.clicks.push_back(click);
    }
    log.clicks[3].button = MouseButton::right;
    log.scrolls.push_back({5.1, 0.5, 0.5, 0, 1});
    const InputLog expected = readOneByOne(log, video);
    ASSERT_TRUE(expected.clicks[1].screenChanged.value_or(false)) << "the fixture opens a menu";
    ASSERT_TRUE(expected.keys[0].textFocus) << "the fixture echoes typing";

    const ScreenChanges::FrameSource readers = [&video]() -> ScreenChanges::FrameAt {
        auto frames = std::make_shared<ScreenFrameReader>(video);
        return [frames](double seconds) { return (*frames)(seconds); };
    };
    const struct {
        const char* label;
        std::function<void(InputLog&)> read;
    } cases[] = {
        {"one decoder in time order",
         [&](InputLog& read) { ScreenChanges::read(read, readers()); }},
        {"one stretch", [&](InputLog& read) { ScreenChanges::read(read, readers, 1); }},
        {"two stretches", [&](InputLog& read) { ScreenChanges::read(read, readers, 2); }},
        {"three stretches", [&](InputLog& read) { ScreenChanges::read(read, readers, 3); }},
        {"more stretches than reads", [&](InputLog& read) { ScreenChanges::read(read, readers, 64); }},
    };
    for (const auto& c : cases) {
        InputLog read = log;
        c.read(read);
        ASSERT_EQ(read.keys.size(), expected.keys.size()) << c.label;
        for (std::size_t k = 0; k < read.keys.size(); ++k)
            EXPECT_EQ(read.keys[k].textFocus, expected.keys[k].textFocus) << c.label << ", key " << k;
        for (std::size_t i = 0; i < read.clicks.size(); ++i)
            EXPECT_EQ(read.clicks[i].screenChanged, expected.clicks[i].screenChanged) << c.label << ", click " << i;
        for (std::size_t i = 0; i < read.scrolls.size(); ++i)
            EXPECT_EQ(read.scrolls[i].contentBox, expected.scrolls[i].contentBox) << c.label << ", scroll " << i;
    }

    InputLog unread = log;
    ScreenChanges::read(unread, [] { return ScreenChanges::FrameAt(); }, 3);
    for (const ClickEvent& click : unread.clicks) EXPECT_EQ(click.screenChanged, std::nullopt) << "no reader, no claim";
}
