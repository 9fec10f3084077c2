// The area selector's layer: where the loupe goes beside the pointer (turned at the screen's
// edges), the keys it hands to the model, and pictures of it in a dark and a light theme, with
// a highlighted button and with a dragged rectangle, each with the loupe.

#include "Vistrel/shots/ShotSelectionView.h"

#include "tests/app/recording/hud/HUDPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

const QRect kScreen(0, 0, 1280, 720);

// A desktop with an application window on it, for the layer to show.
QImage desktop() {
    QImage image(kScreen.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, image.height());
    sky.setColorAt(0, QColor(0x3a, 0x6e, 0xa5));
    sky.setColorAt(1, QColor(0x9b, 0xc4, 0xe2));
    painter.fillRect(image.rect(), sky);
    const QRect window(220, 140, 760, 440);
    painter.fillRect(window, QColor(0xfa, 0xfa, 0xf7));
    painter.fillRect(QRect(window.topLeft(), QSize(window.width(), 36)), QColor(0xe4, 0xe2, 0xdc));
    painter.setPen(QColor(0x33, 0x33, 0x33));
    painter.drawText(QRect(window.x(), window.y(), window.width(), 36), Qt::AlignCenter, QStringLiteral("Quarterly report — Editor"));
    const QColor buttons[] = {QColor(0x2f, 0x6f, 0xdf), QColor(0x4c, 0xa8, 0x5a), QColor(0xd9, 0x5b, 0x43)};
    for (int i = 0; i < 3; ++i) {
        const QRect button(window.x() + 24 + i * 130, window.y() + 56, 110, 36);
        painter.fillRect(button, buttons[i]);
        painter.setPen(Qt::white);
        painter.drawText(button, Qt::AlignCenter, QStringList{"Save", "Share", "Delete"}[i]);
    }
    painter.setPen(QColor(0x55, 0x55, 0x55));
    for (int line = 0; line < 12; ++line)
        painter.drawText(window.x() + 24, window.y() + 130 + line * 24, QStringLiteral("Line %1 of the report, with figures 12 345 and 6 789.").arg(line + 1));
    return image;
}

TEST(ShotSelectionViewTest, TheLoupeSitsBelowRightOfThePointerAndTurnsAtTheEdges) {
    const QSize box(132, 160), layer(1280, 720);
    const int gap = ShotSelectionView::kLoupeGap;
    const struct {
        QPoint pointer;
        QPoint at;
    } cases[] = {
        {{100, 100}, {100 + gap, 100 + gap}},
        {{1250, 100}, {1250 - gap - 132, 100 + gap}},
        {{100, 700}, {100 + gap, 700 - gap - 160}},
        {{1250, 700}, {1250 - gap - 132, 700 - gap - 160}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShotSelectionView::loupePlace(c.pointer, box, layer), QRect(c.at, box)) << c.pointer.x() << "," << c.pointer.y();
}

TEST(ShotSelectionViewTest, KeysAndClicksReachTheModel) {
    ShotSelectionModel model({{1, kScreen}}, {}, {});
    std::optional<std::optional<ShotSelectionModel::Choice>> heard;
    model.onFinished = [&](std::optional<ShotSelectionModel::Choice> choice) { heard = choice; };
    ShotSelectionView view(model, kScreen, desktop(), {});
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(&view, QPoint(200, 160));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(300, 200));
    ASSERT_EQ(model.selection(), QRect(100, 100, 200, 100));
    QTest::keyClick(&view, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&view, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(model.selection(), QRect(110, 100, 200, 101));
    EXPECT_NE(view.hint(), QString()) << "the hint names the keys";
    QTest::keyClick(&view, Qt::Key_Return);
    ASSERT_TRUE(heard);
    EXPECT_EQ(*heard, (ShotSelectionModel::Choice{1, QRect(110, 100, 200, 101)}));
}

TEST(ShotSelectionViewTest, PicturesOfTheSelectorWithItsLoupeInADarkAndALightTheme) {
    const QImage backdrop = desktop();
    for (const auto& [name, theme] : hudtest::reviewThemes()) {
        {
            ShotSelectionModel model({{1, kScreen}}, {{1, kScreen, backdrop}},
                                     [](QPoint, const QRect&) {
                                         return std::optional<ShotSelectionModel::Snap>(
                                             ShotSelectionModel::Snap{QRect(244, 196, 110, 36), QStringLiteral("Save")});
                                     });
            model.hover({290, 214});
            model.refreshSnap();
            ShotSelectionView view(model, kScreen, backdrop, {});
            view.resize(kScreen.size());
            hudtest::savePicture(view, QStringLiteral("shot-selector-snap-") + name, theme);
        }
        {
            ShotSelectionModel model({{1, kScreen}}, {{1, kScreen, backdrop}}, {});
            model.press({240, 180});
            model.release({720, 420});
            model.hover({722, 421});
            ShotSelectionView view(model, kScreen, backdrop, {});
            view.resize(kScreen.size());
            hudtest::savePicture(view, QStringLiteral("shot-selector-drag-") + name, theme);
        }
    }
}

} // namespace
} // namespace vistrel
