#include "Render/vision/PressText.h"

#include "tests/support/TestPaths.h"

#include <QFont>
#include <QPainter>

#include <tuple>
#include <utility>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// A dialog's row of buttons as a browser draws them, on a frame of a take of 1280x720.
QImage dialogFrame() {
    QImage frame(1280, 720, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::white);
    QPainter painter(&frame);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(400, 200, 400, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Invite Ada as Editor?"));
    // Two buttons hugging their text 6 px apart, as a browser lays out a dialog's.
    for (const auto& [x, width, label] : {std::tuple{400, 76, "Cancel"}, std::tuple{482, 52, "Save"}}) {
        painter.setBrush(QColor(0xee, 0xee, 0xee));
        painter.drawRect(x, 260, width, 36);
        painter.drawText(QRect(x, 260, width, 36), Qt::AlignCenter, QString::fromLatin1(label));
    }
    return frame;
}

NPoint at(double x, double y) { return {x / 1280, y / 720}; }

ClickEvent click(double t, NPoint point, std::optional<UIElementInfo> element = std::nullopt) {
    ClickEvent c;
    c.t = t;
    c.x = point.x;
    c.y = point.y;
    c.element = std::move(element);
    return c;
}

TEST(PressText, TheTextOfTheControlUnderThePressNamesIt) {
    const std::shared_ptr<TextRecognizer> recognizer = TextRecognizer::system();
    ASSERT_TRUE(recognizer) << "Tesseract with English data is needed";
    const QImage frame = dialogFrame();
    struct Case {
        NPoint point;
        std::optional<NRect> bounds;
        std::optional<QString> text;
    } cases[] = {
        // The neighbour's text, a button's gap away, is no part of its name.
        {at(508, 278), std::nullopt, QStringLiteral("Save")},
        {at(440, 270), std::nullopt, QStringLiteral("Cancel")},
        // Its bounds from the control read at the press: the neighbour's text lies outside.
        {at(470, 278), NRect{400.0 / 1280, 260.0 / 720, 76.0 / 1280, 36.0 / 720}, QStringLiteral("Cancel")},
        // No text under the press: nothing, never the nearest words of elsewhere.
        {at(900, 600), std::nullopt, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PressText::textAt(frame, c.point, c.bounds, *recognizer), c.text) << c.point.x << ", " << c.point.y;
}

// A page's dialog as a take showed it (Chromium, 1920x1080): the buttons' edges, read as marks
// between their labels, never join the two into one name.
TEST(PressText, AButtonsEdgesEndItsText) {
    const std::shared_ptr<TextRecognizer> recognizer = TextRecognizer::system();
    ASSERT_TRUE(recognizer) << "Tesseract with English data is needed";
    const QImage part(testpaths::fixtures(u"/guides/page-dialog-buttons.png"));
    ASSERT_FALSE(part.isNull());
    QImage frame(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    frame.fill(QColor(0xe6, 0xe6, 0xe6));
    QPainter(&frame).drawImage(300, 400, part);
    const auto on = [](double x, double y) { return NPoint{x / 1920, y / 1080}; };
    EXPECT_EQ(PressText::textAt(frame, on(567, 502), std::nullopt, *recognizer), QStringLiteral("Save"));
    // Read poorly, its neighbour's label may name nothing; never both.
    const std::optional<QString> cancel = PressText::textAt(frame, on(493, 502), std::nullopt, *recognizer);
    EXPECT_TRUE(!cancel || *cancel == QStringLiteral("Cancel")) << cancel->toStdString();
}

// A radio button drawn against its label, read as a symbol or two ("©Professional",
// "@)Professional"), is no part of the label's name.
TEST(PressText, ARadioButtonAgainstItsLabelIsNoPartOfItsName) {
    const std::shared_ptr<TextRecognizer> recognizer = TextRecognizer::system();
    ASSERT_TRUE(recognizer) << "Tesseract with English data is needed";
    // As they were read: "©Professional" and "@)Professional".
    for (const auto& [size, pen] : {std::pair{12.0, 2.0}, std::pair{20.0, 1.0}}) {
        QImage frame(1280, 720, QImage::Format_ARGB32_Premultiplied);
        frame.fill(Qt::white);
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::Antialiasing);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(20);
        painter.setFont(font);
        painter.setPen(QPen(Qt::black, pen));
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRectF(416 - size, 310 - size / 2, size, size));
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(QRectF(416 - size * 0.75, 310 - size / 4, size / 2, size / 2));
        painter.setPen(Qt::black);
        painter.drawText(QRect(416, 290, 300, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Professional"));
        painter.end();
        EXPECT_EQ(PressText::textAt(frame, at(470, 310), std::nullopt, *recognizer), QStringLiteral("Professional"))
            << "a radio button " << size << " px large";
    }
}

// A press where the take fell behind is read from no picture: the video holds there one grabbed
// before the press, maybe before a list opened over the point.
TEST(PressText, APressWhereNoPictureWasGrabbedIsNotRead) {
    const std::shared_ptr<TextRecognizer> recognizer = TextRecognizer::system();
    ASSERT_TRUE(recognizer) << "Tesseract with English data is needed";
    InputLog log;
    log.clicks = {click(1, at(508, 278)), click(3, at(508, 278)), click(5.1, at(508, 278))};
    const QImage frame = dialogFrame();
    std::vector<double> asked;
    const InputLog read = PressText::nameFromPicture(
        log,
        [&](double seconds) -> std::optional<QImage> {
            asked.push_back(seconds);
            return frame;
        },
        *recognizer, {TimeRange(0.5, 2), TimeRange(2.9, 3.1), TimeRange(5, 6)});
    EXPECT_FALSE(read.clicks[0].element) << "a picture held from 0.46 s before";
    ASSERT_TRUE(read.clicks[1].element) << "a tick or two missed";
    EXPECT_EQ(read.clicks[1].element->label, QStringLiteral("Save"));
    ASSERT_TRUE(read.clicks[2].element) << "grabbed 0.06 s before the press";
    EXPECT_EQ(asked.size(), 2u);
}

// A press just after one on a drop-down may be on its list, drawn late or not at all: it is not
// read from the picture, unless a key went down between them (the list closed by the keyboard).
TEST(PressText, APressJustAfterADropDownsIsNotRead) {
    const std::shared_ptr<TextRecognizer> recognizer = TextRecognizer::system();
    ASSERT_TRUE(recognizer) << "Tesseract with English data is needed";
    UIElementInfo dropDown;
    dropDown.role = QStringLiteral("AXPopUpButton");
    dropDown.label = QStringLiteral("Data region");
    const QImage frame = dialogFrame();
    const auto read = [&](InputLog log) {
        return PressText::nameFromPicture(log, [&](double) -> std::optional<QImage> { return frame; }, *recognizer);
    };
    InputLog log;
    log.clicks = {click(1, at(100, 100), dropDown), click(2, at(508, 278))};
    EXPECT_FALSE(read(log).clicks[1].element);
    KeyEvent escape;
    escape.t = 1.5;
    log.keys = {escape};
    const InputLog closed = read(log);
    ASSERT_TRUE(closed.clicks[1].element);
    EXPECT_EQ(closed.clicks[1].element->label, QStringLiteral("Save"));
}

// Only presses the desktop named nothing for are read, and what is read is marked as such; a
// page around the point gives no bounds, and its role goes with it.
TEST(PressText, OnlyUnnamedPressesAreNamedFromThePicture) {
    const std::shared_ptr<TextRecognizer> recognizer = TextRecognizer::system();
    ASSERT_TRUE(recognizer) << "Tesseract with English data is needed";
    UIElementInfo page;
    page.role = QStringLiteral("AXWindow");
    page.frame = NRect{0, 0, 1, 1};
    page.appName = QStringLiteral("Chromium");
    UIElementInfo named;
    named.role = QStringLiteral("AXButton");
    named.label = QStringLiteral("Review details");
    InputLog log;
    log.clicks = {click(1, at(508, 278)), click(2, at(440, 270), page), click(3, at(508, 278), named),
                  click(4, at(900, 600))};
    std::vector<double> asked;
    const QImage frame = dialogFrame();
    const InputLog read = PressText::nameFromPicture(
        log,
        [&](double seconds) -> std::optional<QImage> {
            asked.push_back(seconds);
            return frame;
        },
        *recognizer);
    ASSERT_EQ(read.clicks.size(), 4u);
    ASSERT_TRUE(read.clicks[0].element);
    EXPECT_EQ(read.clicks[0].element->label, QStringLiteral("Save"));
    EXPECT_EQ(read.clicks[0].element->subrole, QString::fromLatin1(PressText::kFromPicture));
    EXPECT_FALSE(read.clicks[0].element->role);
    ASSERT_TRUE(read.clicks[1].element);
    EXPECT_EQ(read.clicks[1].element->label, QStringLiteral("Cancel"));
    EXPECT_FALSE(read.clicks[1].element->role) << "the page it was read as is no button";
    EXPECT_EQ(read.clicks[1].element->appName, QStringLiteral("Chromium"));
    EXPECT_EQ(read.clicks[2], log.clicks[2]);
    EXPECT_EQ(read.clicks[3], log.clicks[3]);
    EXPECT_EQ(asked.size(), 3u) << "a named press's frame is not read";
    EXPECT_NEAR(asked.front(), 1 - PressText::kBeforePressSeconds, 1e-9);
}

} // namespace
} // namespace vistrel
