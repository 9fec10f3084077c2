#include "Render/sample/SampleFrame.h"

#include <gtest/gtest.h>

using namespace vistrel;

namespace {

QImage frameAt(double seconds) {
    QImage image(1920, 1200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::green); // every pixel must be drawn over
    drawSampleFrame(seconds, image);
    return image;
}

QRgb rgb(const char* hex) {
    return QColor(QString::fromLatin1(hex)).rgb();
}

// 75 % of the colour: under the dialog's dimming.
QRgb dimmed(const char* hex) {
    const QColor c(QString::fromLatin1(hex));
    return qRgb(qRound(c.red() * 0.749), qRound(c.green() * 0.749), qRound(c.blue() * 0.749));
}

bool near(QRgb a, QRgb b, int tolerance = 2) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The right-most column in a band of rows with a dark (text) pixel; -1 when there is none.
int rightmostInk(const QImage& image, int left, int right, int top, int bottom) {
    int found = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (qGray(image.pixel(x, y)) < 100) found = std::max(found, x);
    return found;
}

const QPoint kNewProjectButton{1590, 160};
const QPoint kCreateButton{1070, 650};
const QPoint kDialogPanel{1250, 740};
const QPoint kFieldInside{1200, 525};
const QPoint kFieldBorder{900, 470};
const QPoint kNewRow{1800, 300};
const QPoint kCard{1400, 1100};

} // namespace

TEST(SampleFrame, ShowsEachStepOfTheStoryAtItsTime) {
    const struct {
        double t;
        QPoint at;
        QRgb expected;
        const char* what;
    } cases[] = {
        {0, kNewProjectButton, rgb("#6C3BFF"), "button at rest"},
        {0, kDialogPanel, rgb("#F4F5F9"), "no dialog"},
        {0, {10, 10}, rgb("#1A1E33"), "the sidebar covers the top bar"},
        {0, {1000, 40}, rgb("#FFFFFF"), "top bar"},
        {0, {20, 200}, rgb("#6C3BFF"), "selected sidebar item"},
        {1.7, kNewProjectButton, rgb("#5228D9"), "button pressed"},
        {1.8, kNewProjectButton, dimmed("#6C3BFF"), "released, under the dimming"},
        {1.8, kDialogPanel, rgb("#FFFFFF"), "dialog shown"},
        {3.5, kFieldInside, rgb("#F4F5F9"), "field grey before its click"},
        {3.5, kFieldBorder, rgb("#D7D9E3"), "thin grey border"},
        {3.6, kFieldInside, rgb("#FFFFFF"), "field white once focused"},
        {3.6, kFieldBorder, rgb("#6C3BFF"), "purple border"},
        {8.5, kCreateButton, rgb("#6C3BFF"), "Create at rest"},
        {8.7, kCreateButton, rgb("#5228D9"), "Create pressed"},
        {8.9, kDialogPanel, rgb("#F4F5F9"), "dialog gone"},
        {8.9, kNewProjectButton, rgb("#6C3BFF"), "no dimming"},
        {8.9, kNewRow, rgb("#FFFFFF"), "the new project's row"},
        {8.8, kNewRow, dimmed("#F4F5F9"), "no row before"},
        {8.9, kCard, rgb("#FFFFFF"), "cards still at the bottom"},
    };
    for (const auto& c : cases) {
        const QImage image = frameAt(c.t);
        EXPECT_TRUE(near(image.pixel(c.at), c.expected))
            << c.what << " at " << c.t << ": " << std::hex << image.pixel(c.at) << " for " << c.expected;
    }
}

TEST(SampleFrame, TheNameFieldShowsTheCaretAndTheTypedText) {
    const auto ink = [](double t) { return rightmostInk(frameAt(t), 655, 1270, 480, 532); };
    EXPECT_EQ(ink(3.5), -1) << "no caret before the field is focused";
    EXPECT_EQ(ink(3.6), -1) << "caret in its hidden half second";
    const int caret = ink(4.0);
    EXPECT_GT(caret, 660);
    EXPECT_LT(caret, 675) << "only the caret";
    const int q = ink(4.2); // "Q" and the caret
    EXPECT_GT(q, caret + 10);
    const int almost = ink(6.5); // 16 characters, caret hidden
    const int full = ink(6.8);
    EXPECT_GT(almost, q + 150);
    EXPECT_GT(full, almost + 5);
    EXPECT_EQ(ink(11.0), -1) << "the dialog is gone";
}

TEST(SampleFrame, ProgressBarsDifferByCard) {
    const QImage image = frameAt(0);
    for (int i = 0; i < 3; ++i) {
        const int left = 360 + 500 * i + 30;
        int coral = 0;
        for (int x = left; x < left + 300; ++x)
            if (near(image.pixel(x, 1006), rgb("#FF5C7A"), 40)) ++coral;
        EXPECT_NEAR(coral, 120 + 70 * i, 2) << "card " << i;
    }
}

TEST(SampleFrame, IsDeterministicAndIgnoresOtherSizes) {
    EXPECT_EQ(frameAt(5.25), frameAt(5.25));
    QImage small(100, 100, QImage::Format_ARGB32_Premultiplied);
    small.fill(Qt::green);
    drawSampleFrame(1, small);
    EXPECT_EQ(small.pixel(50, 50), QColor(Qt::green).rgb());
}
