// "Select area…" on the real selection layers: a drag becomes the recorder's area target and the
// panel's label, in desktop coordinates of the display dragged on; Escape keeps the target.

#include "Vistrel/platform/testing/FakeDesktopCompositing.h"
#include "Vistrel/recording/panel/ScreenAreaChoice.h"
#include "Vistrel/recording/overlays/AreaSelectionView.h"
#include "Vistrel/recording/overlays/DisplayScreens.h"

#include "tests/app/recording/panel/PanelFixture.h"
#include "tests/support/QStringPrinter.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

void mouse(QWidget& view, QEvent::Type type, QPointF at) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, view.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &event);
}

QPointer<AreaSelectionView> openLayer() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* layer = qobject_cast<AreaSelectionView*>(widget); layer && layer->isVisible()) return layer;
    return nullptr;
}

class ScreenAreaChoiceTest : public ::testing::Test, protected paneltest::PanelFixture {
protected:
    QRect geometry = QGuiApplication::primaryScreen()->geometry();
    FakeDesktopCompositing compositing;
    DisplayScreens screens{[this] {
        return std::vector<ScreenDisplay>{{9, QStringLiteral("main"), geometry, true}};
    }};

    RecordPanelModel::Services choosingOnScreen() {
        RecordPanelModel::Services made = services();
        made.selectArea = screenAreaChoice(screens, compositing);
        return made;
    }
};

TEST_F(ScreenAreaChoiceTest, ADragBecomesTheAreaTargetAndEscapeKeepsIt) {
    RecordPanelModel model(choosingOnScreen());
    ASSERT_TRUE(model.canSelectArea());
    model.setMode(RecordPanelModel::Mode::area);

    model.selectArea();
    QPointer<AreaSelectionView> layer = openLayer();
    ASSERT_TRUE(layer);
    mouse(*layer, QEvent::MouseButtonPress, {40, 30});
    for (int step = 1; step <= 4; ++step)
        mouse(*layer, QEvent::MouseMove, QPointF(40, 30) + QPointF(400, 300) * step / 4.0);
    mouse(*layer, QEvent::MouseButtonRelease, {440, 330});

    const CaptureTarget chosen =
        CaptureTarget::area(9, QRectF(geometry.x() + 40, geometry.y() + 30, 400, 300));
    EXPECT_EQ(recorder->options.target, chosen);
    EXPECT_EQ(model.areaLabel(),
              QStringLiteral("400 × 300 at %1, %2").arg(geometry.x() + 40).arg(geometry.y() + 30));
    ASSERT_TRUE(paneltest::waitUntil([&] { return layer.isNull() || !layer->isVisible(); }));

    model.selectArea();
    layer = openLayer();
    ASSERT_TRUE(layer);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(layer, &escape);
    EXPECT_EQ(recorder->options.target, chosen);
    ASSERT_TRUE(paneltest::waitUntil([&] { return layer.isNull() || !layer->isVisible(); }));
}

} // namespace
} // namespace vistrel
