// A scrolling shot against a page that scrolls by itself: the wheel's clicks move a window over a
// tall picture, and the joined result is that picture whole, whatever one click scrolls; it
// stops at the page's end, at the height limit, with what it has when stopped and with nothing
// kept when cancelled; a failing grab says why.

#include "Vistrel/shots/ScrollingCapture.h"

#include "tests/support/QStringPrinter.h"

#include <QPainter>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace vistrel {
namespace {

// Rows that never repeat: each has its own colours, in bands across.
QImage tallPage(QSize size) {
    QImage page(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        const std::uint32_t h = std::uint32_t(y) * 2654435761u;
        for (int x = 0; x < size.width(); ++x) {
            const std::uint32_t v = h ^ (std::uint32_t(x / 16) * 40503u);
            page.setPixel(x, y, qRgb(int(v & 0xff), int((v >> 8) & 0xff), int((v >> 16) & 0xff)));
        }
    }
    return page;
}

// The page behind a viewport: the wheel moves it `perClick` pixels a click, never past its ends.
struct ScrolledPage {
    QImage page;
    int viewport = 0;
    int perClick = 0;
    int offset = 0;
    int wheelTurns = 0;
    std::optional<QPoint> pointer;
    // A scroll bar this wide over the right edge, its thumb where the view is.
    int scrollBar = 0;

    QImage view() const {
        QImage shown = page.copy(0, offset, page.width(), viewport);
        if (scrollBar == 0) return shown;
        QPainter painter(&shown);
        const QRect track(shown.width() - scrollBar, 0, scrollBar, viewport);
        painter.fillRect(track, QColor(0xdd, 0xdd, 0xdd));
        const int thumb = viewport * viewport / page.height();
        painter.fillRect(QRect(track.x() + 2, offset * viewport / page.height(), scrollBar - 4, thumb), QColor(0x66, 0x66, 0x66));
        return shown;
    }

    ScrollingCapture::Services services() {
        return {.grab = [this] { return view(); },
                .pointAt = [this](QPoint at) { pointer = at; },
                .scroll =
                    [this](int clicks) {
                        ++wheelTurns;
                        offset = std::clamp(offset - clicks * perClick, 0, page.height() - viewport);
                    }};
    }
};

ScrollingCapture::Options quick() {
    ScrollingCapture::Options options;
    options.settleMs = 0;
    options.stillMs = 0;
    return options;
}

ScrollingCapture::Result run(ScrollingCapture& capture, const std::function<void(ScrollingCapture&)>& meanwhile = {}) {
    std::optional<ScrollingCapture::Result> result;
    capture.start([&](const ScrollingCapture::Result& r) { result = r; });
    if (meanwhile) meanwhile(capture);
    EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 20000));
    return result.value_or(ScrollingCapture::Result{});
}

TEST(ScrollingCaptureTest, JoinsThePageWholeWhateverOneClickScrolls) {
    const struct {
        int perClick;
        int viewport;
    } cases[] = {{40, 300}, {7, 300}, {120, 250}, {300, 400}};
    for (const auto& c : cases) {
        ScrolledPage page{tallPage({240, 4 * c.viewport}), c.viewport, c.perClick};
        ScrollingCapture capture(QRect(100, 50, 240, c.viewport), page.services(), quick());
        const ScrollingCapture::Result result = run(capture);
        EXPECT_EQ(result.end, ScrollingCapture::End::pageEnd) << c.perClick;
        EXPECT_EQ(result.image.convertToFormat(QImage::Format_RGB32), page.page) << "per click " << c.perClick;
        EXPECT_EQ(page.pointer, QRect(100, 50, 240, c.viewport).center()) << "the wheel turned over the area";
        // About half a viewport a step once the first step has shown the click's size.
        EXPECT_LT(result.steps, 14) << c.perClick;
    }
}

TEST(ScrollingCaptureTest, AScrollBarAtTheRightEdgeIsLeftOutOfTheJoinedPage) {
    ScrolledPage page{tallPage({240, 1200}), 300, 40};
    page.scrollBar = 12;
    ScrollingCapture capture(QRect(0, 0, 240, 300), page.services(), quick());
    const ScrollingCapture::Result result = run(capture);
    EXPECT_EQ(result.end, ScrollingCapture::End::pageEnd);
    const int band = ScrollingCapture::Options().scrollBarBand;
    EXPECT_EQ(result.image.convertToFormat(QImage::Format_RGB32), page.page.copy(0, 0, 240 - band, 1200));
}

TEST(ScrollingCaptureTest, StopsAtTheHeightLimitAndOnAPageThatDoesNotMove) {
    {
        ScrolledPage page{tallPage({200, 3000}), 200, 50};
        ScrollingCapture::Options options = quick();
        options.maxHeight = 700;
        ScrollingCapture capture(QRect(0, 0, 200, 200), page.services(), options);
        const ScrollingCapture::Result result = run(capture);
        EXPECT_EQ(result.end, ScrollingCapture::End::heightLimit);
        EXPECT_EQ(result.image.convertToFormat(QImage::Format_RGB32), page.page.copy(0, 0, 200, 700));
    }
    {
        ScrolledPage page{tallPage({200, 200}), 200, 50};
        ScrollingCapture capture(QRect(0, 0, 200, 200), page.services(), quick());
        const ScrollingCapture::Result result = run(capture);
        EXPECT_EQ(result.end, ScrollingCapture::End::pageEnd);
        EXPECT_EQ(result.image.convertToFormat(QImage::Format_RGB32), page.page);
        EXPECT_EQ(page.wheelTurns, 1);
    }
}

TEST(ScrollingCaptureTest, StoppingKeepsWhatIsJoinedCancellingAndFailingKeepNothingToSave) {
    {
        ScrolledPage page{tallPage({200, 4000}), 200, 50};
        ScrollingCapture::Options options = quick();
        options.settleMs = 20;
        ScrollingCapture capture(QRect(0, 0, 200, 200), page.services(), options);
        const ScrollingCapture::Result result =
            run(capture, [](ScrollingCapture& c) { QTimer::singleShot(200, &c, [&c] { c.stop(); }); });
        EXPECT_EQ(result.end, ScrollingCapture::End::stopped);
        ASSERT_FALSE(result.image.isNull());
        EXPECT_LT(result.image.height(), 4000);
        EXPECT_EQ(result.image.convertToFormat(QImage::Format_RGB32), page.page.copy(0, 0, 200, result.image.height()));
    }
    {
        ScrolledPage page{tallPage({200, 4000}), 200, 50};
        ScrollingCapture capture(QRect(0, 0, 200, 200), page.services(), quick());
        const ScrollingCapture::Result result = run(capture, [](ScrollingCapture& c) { c.cancel(); });
        EXPECT_EQ(result.end, ScrollingCapture::End::cancelled);
        EXPECT_FALSE(capture.isRunning());
    }
    {
        ScrollingCapture::Services failing;
        failing.grab = []() -> QImage { throw std::runtime_error("the display went away"); };
        failing.scroll = [](int) {};
        ScrollingCapture capture(QRect(0, 0, 200, 200), failing, quick());
        const ScrollingCapture::Result result = run(capture);
        EXPECT_EQ(result.end, ScrollingCapture::End::failed);
        EXPECT_EQ(result.problem, QStringLiteral("the display went away"));
        EXPECT_TRUE(result.image.isNull());
    }
}

} // namespace
} // namespace vistrel
