#include "Render/vision/ScrollStitcher.h"
#include "Render/shotimaging/ShotSampleImage.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QPainter>

#include <cstring>

namespace vistrel {
namespace {

using Kind = ScrollStitcher::FrameResult::Kind;

constexpr int kHeader = 40; // a sticky bar at the top of every frame
constexpr int kFooter = 24; // and one at the bottom
constexpr int kBand = 236;  // the scrolling part between them
constexpr int kFrameHeight = kHeader + kBand + kFooter;

// The sample page with a faint texture along its right edge that sets every row apart (the
// page's blank rows would otherwise look alike and pass for part of the footer).
QImage texturedPage() {
    QImage page = ShotSampleImage::make().convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    for (int y = 0; y < page.height(); ++y)
        for (int x = page.width() - 3; x < page.width(); ++x)
            page.setPixelColor(x, y, QColor(y & 0xFF, 0xE0, 0xE0 + (y >> 8)));
    return page;
}

// The page below a sticky header, as a scrolled viewport would show it at `offset`.
struct Page {
    QImage page = texturedPage();
    QImage header = page.copy(0, 0, page.width(), kHeader);
    QImage footer = [this] {
        QImage bar(page.width(), kFooter, QImage::Format_RGBA8888_Premultiplied);
        bar.fill(QColor(0x22, 0x26, 0x33));
        QPainter painter(&bar);
        painter.fillRect(QRect(16, 6, 300, 12), QColor(0x6C, 0x8E, 0xF5));
        return bar;
    }();

    QImage frame(int offset) const {
        QImage frame(page.width(), kFrameHeight, QImage::Format_RGBA8888_Premultiplied);
        QPainter painter(&frame);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, header);
        painter.drawImage(QPoint(0, kHeader), page, QRect(0, kHeader + offset, page.width(), kBand));
        painter.drawImage(0, kHeader + kBand, footer);
        return frame;
    }
    // What stitching frames up to `lastOffset` should give.
    QImage expected(int lastOffset, bool keepHeader) const {
        const int body = kBand + lastOffset;
        QImage image(page.width(), body + (keepHeader ? kHeader + kFooter : 0),
                     QImage::Format_RGBA8888_Premultiplied);
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        const int top = keepHeader ? kHeader : 0;
        if (keepHeader) painter.drawImage(0, 0, header);
        painter.drawImage(QPoint(0, top), page, QRect(0, kHeader, page.width(), body));
        if (keepHeader) painter.drawImage(0, top + body, footer);
        return image;
    }
};

// A registration that always answers the same shift.
class FixedRegistration : public ImageRegistration {
public:
    explicit FixedRegistration(std::optional<double> shift) : shift_(shift) {}
    std::optional<double> verticalShift(const QImage&, const QImage&) override { return shift_; }

private:
    std::optional<double> shift_;
};

TEST(ScrollStitcher, JoinsOverlappingStripsOfThePageBackTogether) {
    const Page page;
    const std::vector<int> offsets{0, 97, 190, 301, 400, 488, 524};
    const struct {
        const char* name;
        bool keepHeader;
        bool useVision;
        std::optional<double> hint; // none: the system's registration
    } cases[] = {
        {"rows only, header kept", true, false, std::nullopt},
        {"hint one row off", false, true, -98.0},
        {"hint far off", true, true, 3.0},
        {"phase correlation", true, true, std::nullopt},
    };
    for (const auto& c : cases) {
        ScrollStitcher::Options options;
        options.keepHeader = c.keepHeader;
        options.useVision = c.useVision;
        ScrollStitcher stitcher(options, c.hint ? std::make_unique<FixedRegistration>(c.hint) : nullptr);
        EXPECT_EQ(stitcher.add(page.frame(0)), ScrollStitcher::FrameResult::of(Kind::started)) << c.name;
        for (size_t i = 1; i < offsets.size(); ++i) {
            const int dy = offsets[i] - offsets[i - 1];
            EXPECT_EQ(stitcher.add(page.frame(offsets[i])), ScrollStitcher::FrameResult::appended(dy, dy))
                << c.name << " " << i;
        }
        EXPECT_EQ(stitcher.header(), kHeader) << c.name;
        EXPECT_EQ(stitcher.footer(), kFooter) << c.name;
        const QImage result = stitcher.result();
        const QImage expected = page.expected(offsets.back(), c.keepHeader);
        EXPECT_EQ(stitcher.stitchedHeight(), expected.height()) << c.name;
        EXPECT_TRUE(result == expected)
            << c.name << ": " << result.height() << " rows, expected " << expected.height();
        if (c.keepHeader && !c.useVision) {
            const QString dir = QDir(QCoreApplication::applicationDirPath()).filePath("shot-renders");
            QDir().mkpath(dir);
            result.save(dir + "/stitched-page.png");
            stitcher.preview(220).save(dir + "/stitched-preview.png");
        }
    }
}

// A list of identical rows (every 40 rows) below the page's top makes the first two frames agree
// on a 100-row "footer"; the next frame shows it scrolls. The rows in between must come from the
// last frame, not be left out (which left the canvas shorter than it claimed).
TEST(ScrollStitcher, RowsTakenForAFooterThatScrollsAreKept) {
    Page page;
    // Rows copied byte for byte: the rows 200...239 repeat down to row 329.
    for (int y = 240; y < 330; ++y)
        std::memcpy(page.page.scanLine(y), page.page.constScanLine(200 + (y - 200) % 40), size_t(page.page.bytesPerLine()));

    ScrollStitcher::Options options;
    options.useVision = false;
    ScrollStitcher stitcher(options);
    EXPECT_EQ(stitcher.add(page.frame(0)).kind, Kind::started);
    EXPECT_EQ(stitcher.add(page.frame(40)), ScrollStitcher::FrameResult::appended(40, 40));
    EXPECT_EQ(stitcher.footer(), 100);
    EXPECT_EQ(stitcher.add(page.frame(220)).dy, 180);
    EXPECT_EQ(stitcher.footer(), kFooter);
    EXPECT_EQ(stitcher.result(), page.expected(220, true));
}

TEST(ScrollStitcher, RefusesFramesItCannotUse) {
    const Page page;
    ScrollStitcher::Options options;
    options.useVision = false;
    ScrollStitcher stitcher(options);
    EXPECT_EQ(stitcher.add(QImage()).kind, Kind::wrongSize);
    EXPECT_EQ(stitcher.add(page.frame(0)).kind, Kind::started);
    EXPECT_EQ(stitcher.add(page.frame(0)).kind, Kind::duplicate);
    EXPECT_EQ(stitcher.add(page.frame(0).copy(0, 0, 100, 100)).kind, Kind::wrongSize);

    // A caret blinking in an unscrolled frame is still a duplicate.
    QImage caret = page.frame(0);
    QPainter(&caret).fillRect(QRect(300, 120, 2, 3), Qt::black);
    EXPECT_EQ(stitcher.add(caret).kind, Kind::duplicate);

    // Scrolled up, or further than the frames overlap: no line-up.
    EXPECT_EQ(stitcher.add(page.frame(200)).kind, Kind::appended);
    EXPECT_EQ(stitcher.add(page.frame(100)),
              ScrollStitcher::FrameResult::rejected(ScrollStitcher::didNotLineUpText()));
    EXPECT_EQ(stitcher.add(page.frame(440)),
              ScrollStitcher::FrameResult::rejected(ScrollStitcher::didNotLineUpText()));

    // A blank band has nothing to line up.
    QImage blank = page.frame(200);
    QPainter(&blank).fillRect(QRect(0, kHeader, blank.width(), kBand), Qt::white);
    EXPECT_EQ(stitcher.add(blank),
              ScrollStitcher::FrameResult::rejected(ScrollStitcher::nothingToLineUpText()));
    EXPECT_EQ(stitcher.acceptedFrames(), 2);
    EXPECT_EQ(stitcher.offeredFrames(), 9);
    EXPECT_EQ(stitcher.result(), page.expected(200, true));

    // Previews never enlarge and survive a width of zero.
    EXPECT_EQ(stitcher.preview(5000).size(), stitcher.result().size());
    EXPECT_EQ(stitcher.preview(0).width(), 1);
    EXPECT_EQ(stitcher.preview(320).width(), 320);
}

TEST(ScrollStitcher, StopsAtTheMaximumHeight) {
    const Page page;
    ScrollStitcher::Options options;
    options.useVision = false;
    options.maxHeight = 200; // below one frame
    ScrollStitcher tiny(options);
    EXPECT_TRUE(ScrollStitcher(options).stitchedHeight() == 0 && ScrollStitcher(options).result().isNull());
    EXPECT_EQ(tiny.add(page.frame(0)).kind, Kind::started);
    EXPECT_TRUE(tiny.isCapped());
    EXPECT_EQ(tiny.add(page.frame(50)).kind, Kind::capped);
    EXPECT_EQ(tiny.add(page.frame(0).copy(0, 0, 10, 10)).kind, Kind::wrongSize);
    EXPECT_EQ(tiny.stitchedHeight(), 200);
    EXPECT_EQ(tiny.result().height(), 200);

    options.maxHeight = 600;
    ScrollStitcher stitcher(options);
    stitcher.add(page.frame(0));
    EXPECT_EQ(stitcher.add(page.frame(150)).kind, Kind::appended);
    EXPECT_EQ(stitcher.add(page.frame(300)).kind, Kind::capped);
    EXPECT_EQ(stitcher.acceptedFrames(), 3);
    EXPECT_EQ(stitcher.add(page.frame(450)).kind, Kind::capped);
    const QImage result = stitcher.result();
    EXPECT_EQ(result.height(), 600);
    EXPECT_EQ(stitcher.stitchedHeight(), 600);
    // The last frame's footer still closes the image.
    EXPECT_EQ(result.copy(0, 600 - kFooter, result.width(), kFooter), page.footer);
}

} // namespace
} // namespace vistrel
