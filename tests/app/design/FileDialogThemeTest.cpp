// The application's file dialogs (the Studio's and the shot editor's saves, the Hub's imports and
// copies, the picture choosers) are drawn in the theme of the window they open from, the same
// way: never the desktop's own dialog (which follows the desktop's colours), never a colour of the
// application's palette when their window differs, and never starting in the folder the
// application was started from. Writes a picture of each in the dark and the light theme
// (kit-gallery/file-dialog-*.png).

#include "Vistrel/design/theme/AccessibilityFlags.h"
#include "Vistrel/design/theme/AppStyle.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeStore.h"
#include "Vistrel/exporting/ExportSheet.h"
#include "Vistrel/hub/window/HubDialogs.h"
#include "Vistrel/shoteditor/ShotEditorServices.h"
#include "Vistrel/studio/sheets/PictureFileDialog.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QStyleFactory>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>

namespace vistrel {
namespace {

ResolvedTheme themed(AppTheme theme, MonoStyle mono = MonoStyle::black) {
    ThemeOptions options;
    options.theme = theme;
    options.monoStyle = mono;
    return ResolvedTheme(options, false);
}

class FileDialogThemeTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedStyle_ = QApplication::style()->name();
        savedPalette_ = QApplication::palette();
        AppStyle::install(*static_cast<QApplication*>(QCoreApplication::instance()), store_);
        qunsetenv("VISTREL_EXPORT_DIR");
    }
    void TearDown() override {
        QApplication::setStyle(QStyleFactory::create(savedStyle_));
        QApplication::setPalette(savedPalette_);
    }

    AccessibilityFlags flags_;
    ThemeStore store_{std::make_shared<InMemorySettingsSuite>(), false, flags_};
    QString savedStyle_;
    QPalette savedPalette_;
};

struct Seen {
    bool found = false;
    bool native = true;
    QColor window, base, text;
    QString name; // in the name field
    QString folder;
    QPixmap picture;
};

// Opens a file dialog with `open` and, once it shows, reads it and cancels it.
Seen whileOpen(const std::function<void()>& open) {
    Seen seen;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        poll.stop();
        seen.found = true;
        seen.native = !dialog->testOption(QFileDialog::DontUseNativeDialog);
        seen.window = dialog->palette().color(QPalette::Window);
        seen.base = dialog->palette().color(QPalette::Base);
        seen.text = dialog->palette().color(QPalette::WindowText);
        seen.picture = dialog->grab();
        seen.name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        seen.folder = dialog->directory().absolutePath();
        dialog->reject();
    });
    poll.start();
    open();
    return seen;
}

TEST_F(FileDialogThemeTest, EveryFileDialogIsDrawnInTheThemeOfItsWindow) {
    const ResolvedTheme dark = themed(AppTheme::midnight);
    const ResolvedTheme light = themed(AppTheme::mono, MonoStyle::white);
    const QDir folder(QDir::current().filePath(QStringLiteral("kit-gallery")));
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));

    struct Case {
        const char* name;
        std::function<void(QWidget& window)> open;
    };
    const Case cases[] = {
        {"studio-export",
         [](QWidget& window) {
             ExportSheet::Dialogs::Save save;
             save.proposedName = QStringLiteral("Invoice walkthrough.mp4");
             save.folder = QDir::tempPath();
             save.filter = QStringLiteral("MP4 files (*.mp4)");
             ExportSheet::Dialogs::desktop().chooseFile(&window, save);
         }},
        {"shot-export",
         [](QWidget&) {
             ShotEditorServices::system(nullptr).exportPath(QStringLiteral("Invoice.png"), ShotImaging::ExportFormat::png);
         }},
        {"hub-shot-copy",
         [](QWidget& window) { HubDialogs::desktop().shotCopyDestination(&window, QStringLiteral("Invoice.png")); }},
        {"hub-import", [](QWidget& window) { HubDialogs::desktop().videoToImport(&window); }},
        {"picture", [](QWidget& window) { choosePictureFile(&window, QStringLiteral("Choose a picture")); }},
    };
    for (const auto& [themeName, theme, other] :
         {std::tuple{"dark", dark, light}, std::tuple{"light", light, dark}}) {
        // The application's palette is another theme's: the dialog must take its window's.
        QApplication::setPalette(ThemeContext::palette(other));
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " " + themeName);
            QWidget window;
            ThemeContext::fix(&window, theme);
            window.resize(900, 600);
            window.show();
            window.activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), &window);
            const Seen seen = whileOpen([&] { c.open(window); });
            ASSERT_TRUE(seen.found) << "no file dialog opened";
            EXPECT_FALSE(seen.native) << "the desktop's dialog ignores the theme";
            const QPalette expected = ThemeContext::palette(theme);
            EXPECT_EQ(seen.window, expected.color(QPalette::Window));
            EXPECT_EQ(seen.base, expected.color(QPalette::Base));
            EXPECT_EQ(seen.text, expected.color(QPalette::WindowText));
            EXPECT_FALSE(seen.name.contains(u'/')) << seen.name.toStdString();
            EXPECT_NE(seen.folder, QDir::currentPath()) << "started in the working folder";
            EXPECT_TRUE(seen.picture.save(
                folder.filePath(QStringLiteral("file-dialog-%1-%2.png").arg(QLatin1String(c.name), QLatin1String(themeName)))));
        }
    }
}

} // namespace
} // namespace vistrel
