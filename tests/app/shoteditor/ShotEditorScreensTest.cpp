// Pictures of the shot editor window for review by eye: each tab, in a dark and a light theme,
// at the default and the smallest size, written under the build folder ("screenshots/shoteditor/").

#include "../shotlibrary/ShotLibraryFixture.h"
#include "ShotEditorFixture.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/shoteditor/ShotEditorPanel.h"
#include "Vistrel/shoteditor/ShotEditorView.h"
#include "Vistrel/shoteditor/ShotEditorWindow.h"
#include "Vistrel/shoteditor/ShotFilmstrip.h"
#include "Vistrel/shoteditor/ShotLookTab.h"
#include "Vistrel/shoteditor/ShotWatermarkSection.h"
#include "VistrelCore/look/BrandStore.h"
#include "VistrelCore/shots/ShotStore.h"
#include "tests/app/studio/StudioScreens.h"
#include "support/TestPaths.h"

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

} // namespace
} // namespace vistrel
