// The overlays panel and the inspector on a private desktop with a real take: the Studio opens
// on the take in a child process, and real clicks and drags (XTest) open the overlays panel, add
// an arrow and a blur, move the arrow's tail and make the blur solid in the inspector; a screen
// reader finds the arrow on the stage over AT-SPI; the saved project holds the edits and an
// export frame of it shows them.

#include "../StudioFixture.h"

#include "Vistrel/design/controls/VChipGrid.h"
#include "Vistrel/design/controls/VSlider.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/platform/linux/atspi/AtspiElementLocator.h"
#include "Vistrel/studio/stage/StageEditSurface.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/tools/OverlaysPanel.h"
#include "Vistrel/studio/tools/RectEditor.h"
#include "Vistrel/studio/tools/SelectionCard.h"
#include "Vistrel/studio/tools/ToolTile.h"
#include "Vistrel/studio/tools/ToolsHome.h"
#include "Vistrel/studio/tools/ToolsTab.h"
#include "Vistrel/studio/window/StudioBody.h"
#include "Vistrel/studio/window/StudioPanelArea.h"
#include "Vistrel/studio/window/StudioStageArea.h"
#include "Vistrel/studio/window/StudioWindow.h"
#include "tests/app/recording/RigTake.h"
#include "tests/core/project/StoreTestEnvironment.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/SyntheticInput.h"
#include "tests/support/X11Windows.h"

#include "Render/export/FrameImages.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>

namespace vistrel {
namespace {

constexpr auto takeVariable = "VISTREL_RIG_TAKE";

void say(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

QString at(const QWidget* widget, QPoint local) {
    const QPoint p = widget->mapToGlobal(local);
    return QStringLiteral("%1 %2").arg(p.x()).arg(p.y());
}

QString centre(const QWidget* widget) { return at(widget, widget->rect().center()); }

// The handle of a slider and the point of its groove that stands for `fraction` of its range.
void sayHandle(const QString& name, const VSlider* slider, double fraction) {
    QSlider* s = slider->slider();
    QStyleOptionSlider option;
    option.initFrom(s);
    option.orientation = s->orientation();
    option.minimum = s->minimum();
    option.maximum = s->maximum();
    option.sliderPosition = s->sliderPosition();
    option.sliderValue = s->value();
    const QRect handle = s->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, s);
    const QRect groove = s->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, s);
    const int span = groove.width() - handle.width();
    const QPoint target(groove.left() + handle.width() / 2 + int(fraction * span), handle.center().y());
    say(QStringLiteral("handle %1 %2").arg(name, at(s, handle.center())));
    say(QStringLiteral("target %1 %2").arg(name, at(s, target)));
}

// What the child's tools tab shows, as lines for the parent, ending in "panel <name>" and
// "selected <kind>" ("none" without a selection).
void report(StudioWindow& window) {
    auto* tab = qobject_cast<ToolsTab*>(window.body()->panel()->currentPage());
    if (!tab) return say(QStringLiteral("panel none"));
    for (ToolTile* tile : tab->findChildren<ToolTile*>())
        if (tile->isVisible()) say(QStringLiteral("tile %1 %2").arg(tile->objectName().section(u'.', -1), centre(tile)));
    for (const char* name : {"overlays.add.arrow", "overlays.add.blur"})
        if (auto* button = tab->findChild<QWidget*>(QString::fromLatin1(name)); button && button->isVisible())
            say(QStringLiteral("button %1 %2").arg(QString::fromLatin1(name).section(u'.', -1), centre(button)));
    if (auto* shape = tab->findChild<RectEditor*>(QStringLiteral("overlay.shape")); shape && shape->isVisible())
        sayHandle(QStringLiteral("tailX"), shape->sliders()[0], 0.2);
    // Where the stage draws each overlay, for finding it over AT-SPI.
    StageEditSurface& surface = *window.body()->stage()->surface();
    if (const std::optional<OverlayFrame> frame = window.model().overlays().overlayFrame())
        for (const OverlayFrame::Target& t : frame->targets)
            if (t.kind == OverlayFrame::Kind::arrow)
                say(QStringLiteral("overlay arrow ") +
                    at(&surface, (surface.video().topLeft() + t.frame.center() * surface.scale()).toPoint()));
    if (auto* style = tab->findChild<VChipGrid*>(QStringLiteral("studio.selection.blurStyle")); style && style->isVisible())
        for (VGridChip* chip : style->chips())
            if (chip->value().toInt() == static_cast<int>(PrivacyMask::Style::solid)) say(QStringLiteral("chip solid ") + centre(chip));
    QWidget* content = tab->content();
    say(QStringLiteral("panel ") + (!content ? QStringLiteral("none") : qobject_cast<ToolsHome*>(content) ? QStringLiteral("home") : content->objectName()));
    const std::optional<Selection>& selection = window.model().session().selection();
    say(QStringLiteral("selected ") + (!selection ? QStringLiteral("none")
                                       : selection->kind == Selection::Kind::mask ? QStringLiteral("mask")
                                                                                   : QStringLiteral("annotation")));
}

// Run by OverlaysRigTest in a child process on the rig's display (never on its own).
TEST(OverlaysRigChild, DISABLED_ShowsTheStudioOnTheTake) {
    installStandardSettingsSuite(std::make_shared<InMemorySettingsSuite>());
    StudioWindow window(qEnvironmentVariable(takeVariable));
    window.resize(1440, 900);
    window.show();
    const auto reportSoon = [&window] { QTimer::singleShot(400, &window, [&window] { report(window); }); };
    QObject::connect(&window.studio(), &StudioState::changed, &window, reportSoon);
    QObject::connect(&window.model().session(), &EditorSession::selectionChanged, &window, reportSoon);
    QObject::connect(&window.model().document(), &EditorDocument::projectChanged, &window, reportSoon);
    window.studio().setTab(StudioTab::tools);
    reportSoon();
    QTimer::singleShot(90000, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    installStandardSettingsSuite(nullptr);
}

class OverlaysRigTest : public storetest::StoreTest {
protected:
    void TearDown() override {
        if (child.state() != QProcess::NotRunning) {
            child.kill();
            child.waitForFinished(10000);
        }
        storetest::StoreTest::TearDown();
    }

    // Reads the child's reports until one ends with `panel` shown and `selected` as the selection.
    bool await(const QString& panel, const QString& selected, int milliseconds = 15000) {
        const QDeadlineTimer deadline(milliseconds);
        while (!deadline.hasExpired()) {
            child.waitForReadyRead(100);
            pending += QString::fromUtf8(child.readAllStandardOutput());
            while (pending.contains(u'\n')) {
                const QString line = pending.section(u'\n', 0, 0);
                pending = pending.section(u'\n', 1);
                const QStringList words = line.split(u' ');
                if (words.size() == 4) building[words[0] + u' ' + words[1]] = QPoint(words[2].toInt(), words[3].toInt());
                if (words.size() == 2 && words[0] == QLatin1String("panel")) shownPanel = words[1];
                if (words.size() == 2 && words[0] == QLatin1String("selected")) {
                    shown = building;
                    building.clear();
                    if (shownPanel == panel && words[1] == selected) return true;
                }
            }
        }
        return false;
    }
    QPoint place(const QString& what) {
        EXPECT_TRUE(shown.contains(what)) << what.toStdString() << " is not on the screen";
        return shown.value(what);
    }
    void clickAt(const QString& what) {
        input->moveTo(place(what));
        QThread::msleep(150);
        input->click();
    }
    void dragFromTo(QPoint from, QPoint to) {
        input->moveTo(from);
        QThread::msleep(150);
        input->press();
        for (int step = 1; step <= 10; ++step) {
            input->moveTo(from + (to - from) * step / 10);
            QThread::msleep(30);
        }
        input->release();
    }

    DesktopRig rig{DesktopRig::Options{.sound = false, .accessibility = true}};
    QProcess child;
    std::optional<SyntheticInput> input;
    QString pending;
    QString shownPanel;
    QHash<QString, QPoint> building, shown;
};

TEST_F(OverlaysRigTest, AnArrowAndABlurAddedFromThePanelAreEditedInTheInspectorAndExported) {
    const std::optional<ProjectPackage> take = recordRigTake(rig, {.seconds = 4, .microphone = false});
    ASSERT_TRUE(take) << "the take was not recorded";

    AtspiElementLocator locator;
    ASSERT_TRUE(rig.switchAccessibilityOn());
    for (int attempt = 0; attempt < 50 && !locator.isAvailable(); ++attempt) QThread::msleep(100);
    ASSERT_TRUE(locator.isAvailable());
    QProcessEnvironment environment = rig.environment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    environment.insert(QString::fromLatin1(takeVariable), take->url);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=OverlaysRigChild.*"), QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(child.waitForStarted(5000));
    ASSERT_TRUE(await(QStringLiteral("home"), QStringLiteral("none"), 30000))
        << "the Studio never showed its tools: " << child.readAllStandardError().toStdString();
    input.emplace(rig.display());

    clickAt(QStringLiteral("tile overlays"));
    ASSERT_TRUE(await(QStringLiteral("studio.tool.panel.overlays"), QStringLiteral("none"))) << "the tile did not open the panel";
    clickAt(QStringLiteral("button arrow"));
    ASSERT_TRUE(await(QStringLiteral("studio.tool.panel.overlays"), QStringLiteral("annotation"))) << "no arrow was added";
    // A screen reader finds the arrow on the stage by its name.
    std::optional<ElementLocator::Element> onStage;
    for (int attempt = 0; attempt < 30 && !(onStage && onStage->label == QStringLiteral("Arrow")); ++attempt) {
        onStage = locator.elementAt(place(QStringLiteral("overlay arrow")));
        if (!(onStage && onStage->label == QStringLiteral("Arrow"))) QThread::msleep(100);
    }
    ASSERT_TRUE(onStage);
    EXPECT_EQ(onStage->label, QStringLiteral("Arrow")) << "what answers there is " << onStage->role.value_or(QString()).toStdString();
    dragFromTo(place(QStringLiteral("handle tailX")), place(QStringLiteral("target tailX")));
    QThread::msleep(1200); // the next change starts a step of its own
    clickAt(QStringLiteral("button blur"));
    ASSERT_TRUE(await(QStringLiteral("studio.tool.panel.overlays"), QStringLiteral("mask"))) << "no blur was added";
    clickAt(QStringLiteral("chip solid"));
    QThread::msleep(1500); // the autosave
    X11Windows(rig.display()).grabScreen().save(studioScreenshotFolder() + QStringLiteral("/rig-overlays-inspector.png"));
    child.kill();
    child.waitForFinished(10000);

    const Project saved = take->load();
    ASSERT_EQ(saved.timeline.annotations.size(), 1u);
    ASSERT_EQ(saved.timeline.masks.size(), 1u);
    const Annotation& arrow = saved.timeline.annotations.front();
    const PrivacyMask& blur = saved.timeline.masks.front();
    EXPECT_EQ(arrow.kind, Annotation::Kind::arrow);
    EXPECT_NEAR(arrow.rect.x, 0.2, 0.03) << "the drag moved the tail";
    EXPECT_EQ(blur.style, PrivacyMask::Style::solid);

    // The export frame shows the solid blur: one flat colour where it lies.
    const QImage frame = Exporter::frameImage(saved, *take, 360, saved.sourceDuration > 1 ? 0.5 : 0);
    Project without = saved;
    without.timeline.masks.clear();
    const QImage plain = Exporter::frameImage(without, *take, 360, saved.sourceDuration > 1 ? 0.5 : 0);
    ASSERT_EQ(frame.size(), plain.size());
    EXPECT_NE(frame, plain) << "the blur reaches the export";
}

} // namespace
} // namespace vistrel
