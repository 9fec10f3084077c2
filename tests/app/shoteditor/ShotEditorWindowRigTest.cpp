// A user at the rig (Xvfb, openbox, XTest) edits a shot in the whole editor window: a box by
// its tool letter and a drag, a rename in place, a tilt and a watermark from the Look tab, a
// Nilo request that blurs the email and numbers a button (one step), exports to PNG and PDF
// from the popover (the files probed), and Ctrl+Z back to the original shot.

#include "ShotEditorFixture.h"

#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/looks/AnglePad.h"
#include "Vistrel/shoteditor/ShotCanvas.h"
#include "Vistrel/shoteditor/ShotEditorPanel.h"
#include "Vistrel/shoteditor/ShotEditorTopBar.h"
#include "Vistrel/shoteditor/ShotEditorView.h"
#include "Vistrel/shoteditor/ShotEditorWindow.h"
#include "Vistrel/shoteditor/ShotExportPopover.h"
#include "Vistrel/shoteditor/ShotLookTab.h"
#include "Vistrel/shoteditor/ShotNiloInput.h"
#include "Vistrel/shoteditor/ShotTiltSection.h"
#include "Vistrel/shoteditor/ShotToolRail.h"
#include "Vistrel/shoteditor/ShotWatermarkSection.h"
#include "VistrelCore/look/BrandStore.h"
#include "VistrelCore/shots/ShotStore.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/SyntheticInput.h"
#include "tests/support/X11Windows.h"

#include <QAbstractButton>
#include <QDir>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QScrollArea>
#include <QSocketNotifier>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

#include <unistd.h>

namespace vistrel {
namespace {

constexpr std::uint32_t kControl = 0xffe3, kReturn = 0xff0d, kE = 0x65, kZ = 0x7a;

// ---- The child: the window on the rig's display -----------------------------------------------

QJsonArray centre(QWidget* widget) {
    if (!widget || !widget->isVisible()) return {};
    const QPoint point = widget->mapToGlobal(widget->rect().center());
    return QJsonArray{point.x(), point.y()};
}

QJsonObject describe(ShotEditorWindow& window, const Shot& original) {
    ShotEditorView& view = window.view();
    ShotEditorModel& model = view.model();
    const Shot& shot = model.shot();
    const QRectF frame = view.canvas().imageFrame().value_or(QRectF());
    const QPointF origin = view.canvas().mapToGlobal(frame.topLeft().toPoint());
    QStringList kinds;
    for (const ShotAnnotation& mark : shot.annotations) kinds << mark.kind.name();
    ShotLookTab& look = view.panel().lookTab();
    return {{"tool", ShotTools::identifier(model.tool())},
            {"undo", model.undoCount()},
            {"title", shot.title},
            {"renaming", view.topBar().titleField()->isVisible() && view.topBar().titleField()->hasFocus()},
            {"marks", kinds.join(u',')},
            {"tilt", shot.look && shot.look->tilt ? enumText(shot.look->tilt->position) : QString()},
            {"watermark", shot.look && shot.look->watermark && shot.look->watermark->enabled},
            {"proposal", model.niloProposal().has_value()},
            {"applied", model.niloApplied().value_or(QString())},
            {"original", shot == original},
            {"popover", view.topBar().exportPopover()->isVisible()},
            {"frame", QJsonArray{origin.x(), origin.y(), frame.width(), frame.height()}},
            {"titleButton", centre(view.topBar().button("shot.title"))},
            {"lookTab", centre(view.panel().tabButton(int(ShotEditorModel::Tab::look)))},
            {"niloTab", centre(view.panel().tabButton(int(ShotEditorModel::Tab::nilo)))},
            {"highTilt", centre(look.tilt().presets()->cell(AnglePosition::high))},
            {"watermarkToggle", centre(look.watermark().toggle())},
            {"niloInput", centre(view.panel().niloInput().field())},
            {"selectTool", centre(view.toolRail().button(ShotTool::select))},
            {"pdf", centre(view.topBar().exportPopover()->findChild<QWidget*>("shot.export.format.PDF"))}};
}

TEST(ShotEditorWindowRigChild, DISABLED_EditsTheShotItIsGiven) {
    ShotEditorFixture fixture; // for its services: private data and text readers answer below
    ShotEditorServices services = fixture.services();
    services.clock = EditorClock::system();
    services.brands = std::make_shared<BrandStore>(fixture.temp.path() + "/Support");
    fixture.findings = {{PIIDetector::Kind::email, "ana@example.com", {0.1, 0.2, 0.3, 0.05}}};
    fixture.textLines = {{"ana@example.com", {0.1, 0.2, 0.3, 0.05}, {{"ana@example.com", {0.1, 0.2, 0.3, 0.05}}}},
                         {"Save", {0.7, 0.8, 0.1, 0.05}, {{"Save", {0.7, 0.8, 0.1, 0.05}}}}};
    const QString exports = qEnvironmentVariable("VISTREL_RIG_EXPORTS");
    services.exportPath = [exports](const QString& name, ShotImaging::ExportFormat) {
        QDir().mkpath(exports);
        return std::optional(QDir(exports).filePath(name));
    };
    const QString package = qEnvironmentVariable("VISTREL_RIG_SHOT");
    const Shot original = ShotStore::read(ShotPackage(package));
    ShotEditorWindow window(package, services);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.setGeometry(40, 40, 1400, 900);
    window.show();
    ASSERT_TRUE(pumpUntil([&] { return window.canvas().imageFrame().has_value() && window.model().privacy(); }, 20000));
    bool quit = false;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            quit = true;
            return;
        }
        pending.append(buffer, n);
        while (pending.contains('\n')) {
            const QByteArray line = pending.left(pending.indexOf('\n')).trimmed();
            pending.remove(0, pending.indexOf('\n') + 1);
            if (line == "quit") quit = true;
            if (line == "state") {
                pumpUntil([&] { return !window.model().isRendering() && !window.model().niloBusy(); }, 5000);
                std::printf("state %s\n", QJsonDocument(describe(window, original)).toJson(QJsonDocument::Compact).constData());
            }
            if (line.startsWith("show ")) {
                ShotLookTab& look = window.view().panel().lookTab();
                QWidget* wanted = line == "show tilt" ? static_cast<QWidget*>(look.tilt().presets())
                                                      : static_cast<QWidget*>(look.watermark().toggle());
                for (QScrollArea* area : window.view().panel().findChildren<QScrollArea*>())
                    if (area->isVisible()) area->ensureWidgetVisible(wanted, 20, 60);
                pumpUntil([] { return false; }, 100);
                std::printf("shown %s\n", line.mid(5).constData());
            }
            std::fflush(stdout);
        }
    });
    std::printf("shown\n");
    std::fflush(stdout);
    pumpUntil([&] { return quit; }, 240000);
}

// ---- The test: a user at the rig -------------------------------------------------------------

class ShotEditorWindowRigTest : public ::testing::Test {
protected:
    void SetUp() override {
        QProcessEnvironment env = rig.environment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("VISTREL_RIG_SHOT", fixture.package);
        env.insert("VISTREL_RIG_EXPORTS", fixture.exportFolder);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=ShotEditorWindowRigChild.DISABLED_EditsTheShotItIsGiven", "--gtest_also_run_disabled_tests"});
        ASSERT_TRUE(child.waitForStarted(10000));
        ASSERT_FALSE(line("shown").isEmpty()) << child.readAllStandardError().toStdString();
    }
    void TearDown() override {
        child.write("quit\n");
        if (!child.waitForFinished(10000)) child.kill();
    }
    QByteArray line(const QByteArray& word) {
        while (true) {
            while (!buffered_.contains('\n'))
                if (!child.waitForReadyRead(30000)) return {};
                else buffered_ += child.readAllStandardOutput();
            const QByteArray next = buffered_.left(buffered_.indexOf('\n'));
            buffered_.remove(0, buffered_.indexOf('\n') + 1);
            if (next.startsWith(word)) return next.mid(word.size()).trimmed() + ' ';
        }
    }
    QJsonObject state() {
        QThread::msleep(300);
        child.write("state\n");
        return QJsonDocument::fromJson(line("state")).object();
    }
    // The window's state once it holds, asked again for up to 20 s: a busy machine is slow to
    // show what a click opened.
    bool stateUntil(const std::function<bool(const QJsonObject&)>& holds) {
        for (int asked = 0; asked < 60; ++asked)
            if (holds(state())) return true;
        return false;
    }
    static QPoint point(const QJsonObject& s, const char* name) {
        const QJsonArray p = s[QLatin1String(name)].toArray();
        return QPoint(p[0].toInt(), p[1].toInt());
    }
    QPoint at(const QJsonObject& s, double x, double y) {
        const QJsonArray f = s["frame"].toArray();
        return QPoint(int(f[0].toDouble() + x * f[2].toDouble()), int(f[1].toDouble() + y * f[3].toDouble()));
    }
    void click(QPoint where) {
        input.moveTo(where);
        input.click();
        QThread::msleep(200);
    }
    void drag(QPoint from, QPoint to) {
        input.moveTo(from);
        input.press();
        for (int i = 1; i <= 10; ++i) {
            input.moveTo(from + (to - from) * i / 10);
            QThread::msleep(15);
        }
        input.release();
        QThread::msleep(200);
    }

    DesktopRig rig{DesktopRig::Options{.sound = false, .windowManager = true}};
    ShotEditorFixture fixture{drawnScreen({800, 500})};
    QProcess child;
    SyntheticInput input{rig.display()};
    QByteArray buffered_;
};

TEST_F(ShotEditorWindowRigTest, AUserAnnotatesRenamesLooksAsksNiloExportsAndUndoesItAll) {
    QJsonObject s = state();
    ASSERT_FALSE(s["frame"].toArray().isEmpty());
    click(at(s, 0.5, 0.5)); // the canvas has the keys
    input.type("r");
    s = state();
    EXPECT_EQ(s["tool"].toString(), "box");
    drag(at(s, 0.5, 0.2), at(s, 0.8, 0.5));
    s = state();
    EXPECT_EQ(s["marks"].toString(), "box");

    click(point(s, "titleButton"));
    ASSERT_TRUE(stateUntil([](const QJsonObject& now) { return now["renaming"].toBool(); }))
        << "the title never opened for typing";
    input.keys({kControl, 0x61}); // Ctrl+A, then the new title over it
    input.type("Checkout");
    input.keys({kReturn});
    s = state();
    EXPECT_EQ(s["title"].toString(), "Checkout");

    click(point(s, "lookTab"));
    child.write("show tilt\n");
    line("shown tilt");
    s = state();
    click(point(s, "highTilt"));
    child.write("show watermark\n");
    line("shown watermark");
    s = state();
    click(point(s, "watermarkToggle"));
    s = state();
    EXPECT_EQ(s["tilt"].toString(), "high");
    EXPECT_TRUE(s["watermark"].toBool());

    click(point(s, "niloTab"));
    s = state();
    click(point(s, "niloInput"));
    input.type("blur the email and number Save");
    input.keys({kReturn});
    s = state();
    ASSERT_TRUE(s["proposal"].toBool());
    const int before = s["undo"].toInt();
    input.keys({kControl, kReturn});
    s = state();
    EXPECT_EQ(s["undo"].toInt(), before + 1) << "the plan is one step";
    EXPECT_EQ(s["marks"].toString(), "box,blur,step");
    EXPECT_EQ(s["applied"].toString(), "Applied. One Undo reverses it.");

    // Export from the popover: Ctrl+E (also from the Nilo box), Return for PNG; Ctrl+E, PDF, Return.
    input.keys({kControl, kE});
    s = state();
    ASSERT_TRUE(s["popover"].toBool());
    input.keys({kReturn});
    QThread::msleep(1500);
    input.keys({kControl, kE});
    s = state();
    click(point(s, "pdf"));
    input.keys({kReturn});
    QThread::msleep(1500);
    X11Windows(rig.display()).grabScreen().save(QDir::tempPath() + "/shotwindow-rig.png");
    EXPECT_EQ(state()["marks"].toString(), "box,blur,step") << "nothing more was drawn on the way";
    const QImage png = QImageReader(QDir(fixture.exportFolder).filePath("Checkout@2x.png")).read();
    EXPECT_EQ(png.width(), 1600) << "2× the 800-point shot";
    QFile pdf(QDir(fixture.exportFolder).filePath("Checkout@2x.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << QDir(fixture.exportFolder).entryList().join(", ").toStdString();
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 1) << "one page";

    // Ctrl+Z back to the shot as it was, once the canvas has the keys again.
    click(point(s, "selectTool"));
    click(at(s, 0.3, 0.6));
    s = state();
    for (int i = s["undo"].toInt(); i > 0; --i) {
        input.keys({kControl, kZ});
        QThread::msleep(80);
    }
    s = state();
    EXPECT_EQ(s["undo"].toInt(), 0);
    EXPECT_TRUE(s["original"].toBool());
}

} // namespace
} // namespace vistrel
