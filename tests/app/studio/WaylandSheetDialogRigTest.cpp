// A dialog opened from a Studio sheet on a Wayland desktop (the rig's sway, with its default
// focus that follows the pointer, and weston, whose focus follows clicks), the application started
// as a user starts it: the Save As dialog the export sheet opens stays in front of the sheet while
// the pointer crosses the sheet on its way to the dialog's Save button, and the click on Save
// exports to the file it names.

#include "tests/app/studio/StudioFixture.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/WaylandApp.h"
#include "tests/support/WaylandPointer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

const QSize kOutput(WaylandRig::kWidth, WaylandRig::kHeight);
// The sample project's Studio is titled after its video.
const QString kStudio = QStringLiteral("Create a project in Parq");
// The Studio's Export button, from its top right corner.
const QPoint kExportButtonFromTopRight(-95, 49);
// The sheet's Export… button, from its bottom right corner.
const QPoint kExportFromBottomRight(-108, -30);
// The Save button of the save dialog, from the dialog's bottom right corner.
const QPoint kSaveFromBottomRight(-52, -56);

// Moves the pointer from `from` to `to` a hand's step at a time.
void glide(WaylandPointer& pointer, QPoint from, QPoint to) {
    constexpr int steps = 30;
    for (int step = 0; step <= steps; ++step) {
        pointer.moveTo(from + (to - from) * step / steps);
        QThread::msleep(15);
    }
}

class WaylandSheetDialogRigTest : public testing::TestWithParam<WaylandRig::Compositor> {};

TEST_P(WaylandSheetDialogRigTest, TheSaveDialogOfTheExportSheetStaysInFrontAndTakesTheClickOnSave) {
    const bool tiling = GetParam() == WaylandRig::Compositor::sway;
    // With no first-run tours over the Studio.
    WaylandApp desktop(WaylandRig::Options{.compositor = GetParam(), .desktopPortal = false}, WaylandApp::Content::samples);
    const QString package = desktop.home.filePath(QStringLiteral("Sample.vistrel"));
    copySampleProject(package);
    // Where the save dialog proposes to put the movie: a new account has no such folder yet.
    const QString videos = desktop.home.filePath(QStringLiteral("Videos"));
    ASSERT_FALSE(QFileInfo::exists(videos));
    // As sway starts for a user: the focus follows the pointer into each window it enters.
    if (tiling) {
        ASSERT_TRUE(desktop.rig.swaymsg({QStringLiteral("focus_follows_mouse"), QStringLiteral("yes")}));
    }
    WaylandPointer pointer(desktop.rig);
    ASSERT_TRUE(desktop.launch({package}, kStudio)) << "the Studio never showed";

    // Under sway the Hub put away: the Studio's tile takes the output, its Export button in
    // sight. Weston puts the Studio, the window shown last, in front of the Hub.
    if (tiling) {
        ASSERT_TRUE(desktop.rig.swaymsg({QStringLiteral("[title=\"^Vistrel$\"]"), QStringLiteral("move"), QStringLiteral("scratchpad")}));
    }
    const std::optional<Placed> whole = desktop.waitForWindow(titled(kStudio), 10000, [&](const Placed& placed) {
        return tiling ? placed.rect.width() == kOutput.width() : placed.focused;
    });
    ASSERT_TRUE(whole);
    if (tiling) {
        ASSERT_EQ(whole->rect.width(), kOutput.width()) << describe(*whole);
    }
    ASSERT_TRUE(QRect(QPoint(), kOutput).contains(whole->rect.topRight())) << describe(*whole);
    const QPoint exportButton(whole->rect.right() + kExportButtonFromTopRight.x(), whole->rect.top() + kExportButtonFromTopRight.y());
    ASSERT_TRUE(desktop.waitUntilDrawn(exportButton, 10000));
    QThread::msleep(500);
    pointer.click(exportButton);
    const std::optional<Placed> sheet = desktop.waitForWindow(titled(QStringLiteral("Export")), 10000);
    desktop.keepScreenshot(QStringLiteral("export-sheet"));
    ASSERT_TRUE(sheet) << "the Export button opened no export sheet";
    ASSERT_TRUE(desktop.waitUntilDrawn(sheet->rect.center(), 10000));
    QThread::msleep(1500); // the preview frame and estimates settle

    // Export… starts the export with the first preset: the save dialog opens over the sheet.
    pointer.click(sheet->rect.bottomRight() + kExportFromBottomRight);
    const TitleMatch saveAs = titled(QStringLiteral("Save As"));
    const std::optional<Placed> dialog = desktop.waitForWindow(saveAs, 10000);
    ASSERT_TRUE(dialog) << "no save dialog";
    ASSERT_TRUE(desktop.waitUntilDrawn(dialog->rect.center(), 10000));
    QThread::msleep(500);
    desktop.keepScreenshot(QStringLiteral("save-dialog"));

    // From a part of the sheet the dialog leaves free, across the sheet, to Save.
    const QPoint save = dialog->rect.bottomRight() + kSaveFromBottomRight;
    const QPoint onSheet(sheet->rect.left() + 20, sheet->rect.bottom() - 20);
    ASSERT_FALSE(dialog->rect.contains(onSheet)) << "the dialog covers the whole sheet: " << describe(*dialog);
    glide(pointer, exportButton, onSheet);
    // Where the focus follows clicks, a click on the sheet is what would give it the focus.
    if (!tiling) pointer.click(onSheet);
    QThread::msleep(300);
    glide(pointer, onSheet, save);
    QThread::msleep(500);
    desktop.keepScreenshot(QStringLiteral("save-dialog-pointed"));
    const std::optional<Placed> pointed = desktop.window(saveAs);
    ASSERT_TRUE(pointed);
    EXPECT_TRUE(pointed->focused) << "the save dialog lost the focus to the sheet: " << describe(*pointed);
    pointer.click(save);

    EXPECT_TRUE(desktop.waitUntilGone(saveAs, 10000)) << "the click on Save was lost";
    EXPECT_TRUE(desktop.waitUntilGone(titled(QStringLiteral("Export")), 10000)) << "the sheet stayed after Save";
    desktop.keepScreenshot(QStringLiteral("save-dialog-saved"));
    const QString movie = QDir(videos).filePath(kStudio + QStringLiteral(".mp4"));
    const QDeadlineTimer deadline(120000);
    while (!QFileInfo::exists(movie) && !deadline.hasExpired())
        QThread::msleep(200);
    EXPECT_TRUE(QFileInfo::exists(movie)) << "nothing was exported to " << movie.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Compositors, WaylandSheetDialogRigTest,
                         testing::Values(WaylandRig::Compositor::sway, WaylandRig::Compositor::weston),
                         [](const auto& info) { return std::string(WaylandRig::name(info.param)); });

} // namespace
} // namespace vistrel
