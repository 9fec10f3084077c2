// Pictures of the shot editor window for review by eye: each tab, in a dark and a light theme,
// at the default and the smallest size, written under the build folder ("screenshots/shoteditor/").

#include "../shotlibrary/ShotLibraryFixture.h"
#include "ShotEditorFixture.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/shoteditor/ShotCanvas.h"
#include "Vistrel/shoteditor/ShotEditorPanel.h"
#include "Vistrel/shoteditor/ShotEditorView.h"
#include "Vistrel/shoteditor/ShotEditorWindow.h"
#include "Vistrel/shoteditor/ShotFilmstrip.h"
#include "Vistrel/shoteditor/ShotItemTab.h"
#include "Vistrel/shoteditor/ShotLookTab.h"
#include "Vistrel/shoteditor/ShotMatchCard.h"
#include "Vistrel/shoteditor/ShotTiltSection.h"
#include "Vistrel/shoteditor/ShotWatermarkSection.h"
#include "VistrelCore/look/BrandStore.h"
#include "VistrelCore/project/ProjectPackage.h"
#include "VistrelCore/shots/ShotStore.h"
#include "support/TestPaths.h"
#include "tests/app/studio/StudioScreens.h"

#include <QDir>
#include <QFile>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Known = ShotAnnotation::Kind::Known;

QString folder() {
    const QString path = vistrel::testpaths::build(u"/screenshots/shoteditor");
    QDir().mkpath(path);
    return path;
}

TEST(ShotEditorScreens, EveryTabInTwoThemesAndAtTheSmallestSize) {
    ShotLibraryFixture library;
    for (const char* title : {"Checkout", "Invoices", "Team settings"}) library.makeShot({.title = title});
    const ShotPackage open = library.makeShot({.title = "Billing settings"});
    library.makeDamaged("Broken");
    library.listShots();
    // The shown shot's picture is a drawn screen, so marks and tilt show on something.
    ASSERT_TRUE(drawnScreen({1440, 900}).save(open.originalURL()));
    ShotStore::modify(open, [](Shot& shot) {
        shot.capture.pixelWidth = 1440;
        shot.capture.pixelHeight = 900;
        shot.capture.scale = 2;
    });
    ShotEditorFixture editor;
    editor.findings = {{PIIDetector::Kind::email, "ana@example.com", {0.1, 0.25, 0.2, 0.04}}};
    ShotEditorServices services = editor.services();
    services.brands = std::make_shared<BrandStore>(editor.temp.path() + QStringLiteral("/Support"));
    ShotEditorWindow window(open.url, services, {.library = library.library.get(), .takeShot = [] {}});
    window.show();
    ShotEditorModel& model = window.model();
    ASSERT_TRUE(pumpUntil([&] { return model.preview() && !model.isRendering() && model.privacy(); }));
    model.add(ShotAnnotation::mark(Known::box, {0.62, 0.2, 0.3, 0.55}), ShotEditorModel::Select::no);
    model.add(ShotAnnotation::step({0.2, 0.5}, RGBAColor::coral()), ShotEditorModel::Select::yes);
    model.setBackground(Background::presets()[2].background);
    for (const auto& [lookName, theme] : StudioScreens::looks()) {
        if (lookName != QStringLiteral("midnight") && lookName != QStringLiteral("mono_white")) continue;
        ThemeContext::fix(&window, theme);
        for (const QSize size : {ShotEditorWindow::kDefaultSize, ShotEditorWindow::kMinimumSize}) {
            window.resize(size);
            for (ShotEditorModel::Tab tab : {ShotEditorModel::Tab::nilo, ShotEditorModel::Tab::look, ShotEditorModel::Tab::item}) {
                model.setTab(tab);
                pumpUntil([&] { return !model.isRendering(); });
                for (int turn = 0; turn < 10; ++turn) QCoreApplication::processEvents();
                const QString name = QStringLiteral("%1-%2-%3x%4")
                                         .arg(ShotEditorPanel::title(int(tab)).toLower(), lookName)
                                         .arg(size.width())
                                         .arg(size.height());
                EXPECT_TRUE(window.grab().toImage().save(folder() + u'/' + name + QStringLiteral(".png")));
            }
        }
        // Nilo's plan waiting for Apply.
        window.resize(ShotEditorWindow::kDefaultSize);
        model.askNilo(QStringLiteral("blur the email and make it 16:9"));
        ASSERT_TRUE(pumpUntil([&] { return model.niloProposal() || model.niloReply(); }));
        pumpUntil([&] { return !model.isRendering(); });
        for (int turn = 0; turn < 10; ++turn) QCoreApplication::processEvents();
        EXPECT_TRUE(window.grab().toImage().save(folder() + QStringLiteral("/nilo-plan-%1.png").arg(lookName)));
        model.cancelNiloProposal();
        // The Look tab scrolled to its tilt and watermark.
        window.resize(ShotEditorWindow::kDefaultSize);
        model.setTab(ShotEditorModel::Tab::look);
        window.view().panel().lookTab().watermark().setOn(true);
        for (int turn = 0; turn < 10; ++turn) QCoreApplication::processEvents();
        for (QScrollArea* area : window.view().panel().findChildren<QScrollArea*>())
            if (area->isVisible()) area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        for (int turn = 0; turn < 10; ++turn) QCoreApplication::processEvents();
        EXPECT_TRUE(window.grab().toImage().save(folder() + QStringLiteral("/look-end-%1.png").arg(lookName)));
        model.undo();
    }
    ASSERT_TRUE(window.view().filmstrip());
    EXPECT_EQ(window.view().filmstrip()->tiles().size(), 4u);
}

// Scrolls the side panel until `widget` shows, and lets the window settle.
void showInPanel(ShotEditorWindow& window, QWidget* widget) {
    for (int turn = 0; turn < 10; ++turn) QCoreApplication::processEvents();
    for (QScrollArea* area : window.view().panel().findChildren<QScrollArea*>())
        if (area->isVisible()) area->ensureWidgetVisible(widget, 0, 60);
    for (int turn = 0; turn < 10; ++turn) QCoreApplication::processEvents();
}

TEST(ShotEditorScreens, TheCardsThatTieAShotToItsRecordingsInTwoThemes) {
    ShotLibraryFixture library;
    const ShotPackage open = library.makeShot({.title = "Checkout at 0:42"});
    library.listShots();
    ASSERT_TRUE(drawnScreen({1440, 900}).save(open.originalURL()));
    ShotEditorFixture editor;
    // Two recordings: the one the shot came from, angled high, and a newer one.
    EditorFixture studio;
    Project video = ProjectPackage(studio.folder).load();
    video.id = QUuid::createUuid();
    video.name = QStringLiteral("Checkout flow");
    Look look = video.look();
    look.angles = {.angle = ZoomAngle(AnglePosition::highRight, 0.5), .scope = AngleScope::wholeVideo};
    video.setLook(look);
    for (const QString& name : {QStringLiteral("Checkout flow"), QStringLiteral("Team onboarding")}) {
        Project saved = video;
        if (name != video.name) saved.id = QUuid::createUuid();
        saved.name = name;
        const ProjectPackage package(editor.projectsFolder + u'/' + name + QStringLiteral(".vistrel"));
        QDir().mkpath(package.url);
        package.save(saved);
    }
    ShotStore::modify(open, [&video](Shot& shot) {
        shot.capture.pixelWidth = 1440;
        shot.capture.pixelHeight = 900;
        shot.capture.scale = 2;
        shot.capture.mode = ShotCaptureMode::fromVideo;
        shot.source = ShotSource{.projectID = video.id, .projectName = video.name, .time = 42};
    });
    ShotEditorWindow window(open.url, editor.services(), {.library = library.library.get(), .takeShot = [] {}});
    window.resize(ShotEditorWindow::kDefaultSize);
    window.show();
    ShotEditorModel& model = window.model();
    ASSERT_TRUE(pumpUntil([&] { return model.preview() && !model.isRendering() && model.projects().size() == 2; }));
    for (const double x : {0.3, 0.55}) model.add(ShotAnnotation::step({x, 0.4}, RGBAColor::coral()), ShotEditorModel::Select::no);
    ShotEditorPanel& panel = window.view().panel();
    for (const auto& [lookName, theme] : StudioScreens::looks()) {
        if (lookName != QStringLiteral("midnight") && lookName != QStringLiteral("mono_white")) continue;
        ThemeContext::fix(&window, theme);
        model.setTab(ShotEditorModel::Tab::look);
        showInPanel(window, panel.lookTab().tilt().matchVideo());
        EXPECT_TRUE(window.grab().toImage().save(folder() + QStringLiteral("/card-match-video-%1.png").arg(lookName)));
        showInPanel(window, panel.lookTab().sameLook());
        EXPECT_TRUE(window.grab().toImage().save(folder() + QStringLiteral("/card-same-look-%1.png").arg(lookName)));
        model.setTab(ShotEditorModel::Tab::item);
        showInPanel(window, panel.itemTab().useInGuide());
        EXPECT_TRUE(window.grab().toImage().save(folder() + QStringLiteral("/card-use-in-guide-%1.png").arg(lookName)));
        // Nilo's plan waiting for Apply, marked on the canvas.
        model.setTab(ShotEditorModel::Tab::nilo);
        model.askNilo(QStringLiteral("make it 16:9"));
        ASSERT_TRUE(pumpUntil([&] { return model.niloProposal().has_value(); }));
        pumpUntil([&] { return !model.isRendering(); });
        for (int turn = 0; turn < 10; ++turn) QCoreApplication::processEvents();
        EXPECT_TRUE(window.view().canvas().niloBadge()->isVisible());
        EXPECT_TRUE(window.grab().toImage().save(folder() + QStringLiteral("/canvas-nilo-badge-%1.png").arg(lookName)));
        model.cancelNiloProposal();
        EXPECT_FALSE(window.view().canvas().niloBadge()->isVisible());
    }
}

} // namespace
} // namespace vistrel
