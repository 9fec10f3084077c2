// The shot editor on a private desktop, used as a user would: real XTest drags and typing draw
// an arrow, a box, three numbered steps and a label, move and resize the box, crop the shot,
// and Ctrl+Z takes everything back; the exported PNG equals what the canvas shows. The window
// runs in a child process on the rig's display (this binary again, with the child test below),
// which answers questions about its model on its standard output.

#include "ShotEditorFixture.h"

#include "Vistrel/shoteditor/ShotCanvas.h"
#include "Vistrel/shoteditor/ShotEditorView.h"
#include "Vistrel/shoteditor/ShotEditorWindow.h"
#include "Vistrel/shoteditor/ShotToolRail.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/SyntheticInput.h"
#include "tests/support/X11Windows.h"

#include <QAbstractButton>
#include <QDir>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSocketNotifier>
#include <QThread>

#include <gtest/gtest.h>

#include <unistd.h>

namespace vistrel {
namespace {

constexpr std::uint32_t kControl = 0xffe3, kReturn = 0xff0d, kZ = 0x7a;

// ---- The child: the window on the rig's display -----------------------------------------------

QJsonObject describe(ShotEditorWindow& window) {
    ShotEditorModel& model = window.model();
    ShotCanvas& canvas = window.canvas();
    QJsonArray marks;
    for (const ShotAnnotation& mark : model.shot().annotations)
        marks.append(QJsonObject{{"kind", mark.kind.name()},
                                 {"text", mark.text},
                                 {"rect", QJsonArray{mark.rect.x, mark.rect.y, mark.rect.width, mark.rect.height}},
                                 {"from", QJsonArray{mark.from.x, mark.from.y}},
                                 {"to", QJsonArray{mark.to.x, mark.to.y}}});
    QJsonObject tools;
    for (ShotTool tool : kAllShotTools) {
        QAbstractButton* button = window.view().toolRail().button(tool);
        const QPoint centre = button->mapToGlobal(button->rect().center());
        tools[ShotTools::identifier(tool)] = QJsonArray{centre.x(), centre.y()};
    }
    const QRectF frame = canvas.imageFrame().value_or(QRectF());
    const QPointF origin = canvas.mapToGlobal(frame.topLeft().toPoint());
    return {{"marks", marks},
            {"undo", model.undoCount()},
            {"crop", model.shot().crop.has_value()},
            {"tool", ShotTools::identifier(model.tool())},
            {"rendering", model.isRendering()},
            {"frame", QJsonArray{origin.x(), origin.y(), frame.width(), frame.height()}},
            {"tools", tools}};
}

TEST(ShotCanvasRigChild, DISABLED_EditsTheShotItIsGiven) {
    ShotEditorServices services = ShotEditorServices::system(nullptr);
    services.findPrivateData = {};
    const QString exports = qEnvironmentVariable("VISTREL_RIG_EXPORTS");
    services.exportPath = [exports](const QString& name, ShotImaging::ExportFormat) {
        QDir().mkpath(exports);
        return std::optional(QDir(exports).filePath(name));
    };
    ShotEditorWindow window(qEnvironmentVariable("VISTREL_RIG_SHOT"), services);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.setGeometry(40, 40, 1400, 900);
    window.show();
    ASSERT_TRUE(pumpUntil([&] { return window.canvas().imageFrame().has_value(); }, 20000));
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
                pumpUntil([&] { return !window.model().isRendering(); }, 3000);
                std::printf("state %s\n", QJsonDocument(describe(window)).toJson(QJsonDocument::Compact).constData());
            }
            if (line == "export") {
                window.model().setSelection(std::nullopt);
                window.model().exportShot(ShotImaging::ExportFormat::png, 1);
                pumpUntil([&] { return window.model().message().value_or("").startsWith("Exported"); }, 10000);
                pumpUntil([&] { return !window.model().isRendering(); }, 3000);
                const QImage shown = window.canvas().grab().toImage().copy(window.canvas().imageFrame()->toRect());
                shown.save(exports + "/canvas.png");
                const QImage exported = QImageReader(exports + "/Settings page.png").read();
                const bool same = !exported.isNull() && shown.convertToFormat(QImage::Format_RGB32) == exported.convertToFormat(QImage::Format_RGB32);
                std::printf("export %s %dx%d\n", same ? "same" : "differs", exported.width(), exported.height());
            }
            std::fflush(stdout);
        }
    });
    std::printf("shown\n");
    std::fflush(stdout);
    pumpUntil([&] { return quit; }, 240000);
}

// ---- The test: a user at the rig -------------------------------------------------------------

class ShotCanvasRigTest : public ::testing::Test {
protected:
    void SetUp() override {
        QProcessEnvironment env = rig.environment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("VISTREL_RIG_SHOT", fixture.package);
        env.insert("VISTREL_RIG_EXPORTS", fixture.exportFolder);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=ShotCanvasRigChild.DISABLED_EditsTheShotItIsGiven", "--gtest_also_run_disabled_tests"});
        ASSERT_TRUE(child.waitForStarted(10000));
        ASSERT_FALSE(line("shown").isEmpty()) << child.readAllStandardError().toStdString();
    }
    void TearDown() override {
        child.write("quit\n");
        if (!child.waitForFinished(10000)) child.kill();
    }

    // The rest of the child's next line that starts with `word`.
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
        QThread::msleep(250);
        child.write("state\n");
        return QJsonDocument::fromJson(line("state")).object();
    }
    // The screen point of an image point of the shown shot.
    QPoint at(const QJsonObject& s, double x, double y) {
        const QJsonArray f = s["frame"].toArray();
        return QPoint(int(f[0].toDouble() + x * f[2].toDouble()), int(f[1].toDouble() + y * f[3].toDouble()));
    }
    void chooseTool(const QJsonObject& s, const QString& tool) {
        const QJsonArray p = s["tools"].toObject()[tool].toArray();
        input.moveTo(QPoint(p[0].toInt(), p[1].toInt()));
        input.click();
        QThread::msleep(150);
    }
    void drag(QPoint from, QPoint to) {
        input.moveTo(from);
        input.press();
        for (int i = 1; i <= 10; ++i) {
            input.moveTo(from + (to - from) * i / 10);
            QThread::msleep(15);
        }
        input.release();
        QThread::msleep(150);
    }
    void click(QPoint at) {
        input.moveTo(at);
        input.click();
        QThread::msleep(150);
    }

    DesktopRig rig{DesktopRig::Options{.sound = false}};
    ShotEditorFixture fixture{drawnScreen({800, 500})};
    QProcess child;
    SyntheticInput input{rig.display()};
    QByteArray buffered_;
};

QStringList kinds(const QJsonObject& s) {
    QStringList names;
    for (const QJsonValue& mark : s["marks"].toArray()) names << mark["kind"].toString();
    return names;
}

TEST_F(ShotCanvasRigTest, MarksAreDrawnMovedResizedCroppedAndUndoneByAUser) {
    QJsonObject s = state();
    ASSERT_EQ(s["frame"].toArray()[2].toDouble(), 800) << "the 800 × 500 shot shows at 100 %";

    chooseTool(s, "arrow");
    drag(at(s, 0.1, 0.1), at(s, 0.35, 0.3));
    chooseTool(s, "box");
    drag(at(s, 0.5, 0.2), at(s, 0.8, 0.5));
    chooseTool(s, "step");
    for (const double x : {0.2, 0.4, 0.6}) click(at(s, x, 0.75));
    chooseTool(s, "text");
    click(at(s, 0.1, 0.88));
    input.type("Click Save");
    input.keys({kReturn});
    QThread::msleep(200);
    s = state();
    EXPECT_EQ(kinds(s), (QStringList{"arrow", "box", "step", "step", "step", "text"}));
    EXPECT_EQ(s["undo"].toInt(), 6);
    const QJsonArray marks = s["marks"].toArray();
    EXPECT_NEAR(marks[0]["to"][0].toDouble(), 0.35, 0.01);
    EXPECT_NEAR(marks[1]["rect"][2].toDouble(), 0.3, 0.01);
    EXPECT_EQ(marks[5]["text"].toString(), "Click Save");

    // Select: the box is moved by its outline, then its bottom-right handle resizes it.
    chooseTool(s, "select");
    drag(at(s, 0.5, 0.35), at(s, 0.45, 0.3));
    s = state();
    QJsonArray box = s["marks"].toArray()[1].toObject()["rect"].toArray();
    EXPECT_NEAR(box[0].toDouble(), 0.45, 0.01);
    drag(at(s, box[0].toDouble() + box[2].toDouble(), box[1].toDouble() + box[3].toDouble()), at(s, 0.9, 0.6));
    s = state();
    box = s["marks"].toArray()[1].toObject()["rect"].toArray();
    EXPECT_NEAR(box[0].toDouble() + box[2].toDouble(), 0.9, 0.01);
    EXPECT_EQ(s["undo"].toInt(), 8);

    // Crop: the draft's corners pulled in, applied with Return.
    chooseTool(s, "crop");
    drag(at(s, 0, 0), at(s, 0.1, 0.1));
    drag(at(s, 1, 1), at(s, 0.9, 0.9));
    input.keys({kReturn});
    s = state();
    EXPECT_TRUE(s["crop"].toBool());
    EXPECT_EQ(s["tool"].toString(), "select");
    EXPECT_EQ(s["undo"].toInt(), 9);

    // What the canvas shows is what is exported, marks, crop and all.
    child.write("export\n");
    EXPECT_EQ(line("export"), "same 640x400 ");
    X11Windows(rig.display()).grabScreen().save(QDir::tempPath() + "/shoteditor-rig-marks.png");

    // Ctrl+Z, nine times, takes it all back.
    for (int i = 0; i < 9; ++i) {
        input.keys({kControl, kZ});
        QThread::msleep(80);
    }
    s = state();
    EXPECT_TRUE(kinds(s).isEmpty());
    EXPECT_FALSE(s["crop"].toBool());
    EXPECT_EQ(s["undo"].toInt(), 0);
    child.write("export\n");
    EXPECT_EQ(line("export"), "same 800x500 ");
}

} // namespace
} // namespace vistrel
