// The first launch's welcome tour in the real application on a private desktop, started in
// Japanese and Chinese by the desktop's LANG and LANGUAGE: Continue twice reaches the try-it step,
// and at every step the window answers a screen reader within a second, keeps its main thread
// mostly idle, and says nothing in English but names. After the tour, the errors a user meets
// say what went wrong in the language: a recording script of the wrong shape on the Hub's Scripts
// page, a damaged video chosen in the Hub's import dialog, and an export from the Studio into a
// "folder" that is a file. Pictures of each step are written under the build folder
// ("screenshots/languages/").

#include "VistrelCore/project/ProjectStore.h"
#include "tests/app/services/LanguageTexts.h"
#include "tests/app/support/ForeignWords.h"
#include "tests/app/support/SharedSampleVideo.h"
#include "tests/support/AtspiReader.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/LaunchedApp.h"
#include "tests/support/SyntheticInput.h"
#include "tests/support/TestPaths.h"
#include "tests/support/X11Windows.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <X11/keysym.h>
#include <pwd.h>
#include <unistd.h>

namespace vistrel {
namespace {

struct Language {
    const char* code;  // the application's
    const char* lang;  // the desktop's LANG
    const char* spoken; // and its LANGUAGE
};

// The main thread's processor time in seconds, read from /proc (its task has the process's id;
// the workers that measure an export or draw thumbnails are other tasks).
double processorSeconds(qint64 pid) {
    QFile file(QStringLiteral("/proc/%1/task/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly)) return 0;
    const QByteArray stat = file.readAll();
    // The fields after the command's name, which is in brackets and may hold spaces.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13) return 0;
    return (fields[11].toDouble() + fields[12].toDouble()) / double(::sysconf(_SC_CLK_TCK));
}

class TourLanguagesRigTest : public ::testing::TestWithParam<Language> {
protected:
    QString code() const { return QString::fromLatin1(GetParam().code); }
    // The tour's text in the language, as the application's own translation has it.
    static QString text(const char* context, const char* english) {
        return QCoreApplication::translate(context, english);
    }

    DesktopRig rig{DesktopRig::Options{.sound = false, .accessibility = true, .windowManager = true}};
    QTemporaryDir home;
    LaunchedApp app{rig, home.path(),
                    LaunchedApp::Options{.uiTesting = std::nullopt,
                                         .projects = home.filePath(QStringLiteral("Projects")),
                                         .variables = {{QStringLiteral("LANG"), QString::fromLatin1(GetParam().lang)},
                                                       {QStringLiteral("LANGUAGE"), QString::fromLatin1(GetParam().spoken)},
                                                       {QStringLiteral("LC_ALL"), QString()},
                                                       {QStringLiteral("LC_MESSAGES"), QString()}}}};
};

TEST_P(TourLanguagesRigTest, EveryStepAnswersAtOnceInTheLanguage) {
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(rig.switchAccessibilityOn());
    // A script whose step has two actions, waiting in the Scripts folder.
    ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("Projects/Scripts"))));
    QFile script(home.filePath(QStringLiteral("Projects/Scripts/bad.json")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(R"({"steps": [{"click": "Save", "wait": 1}]})");
    script.close();
    const LanguageTexts language(code());
    const QString title = text("vistrel::OnboardingSheet", "Welcome to Vistrel");
    const QString next = text("vistrel::OnboardingSheet", "Continue");
    ASSERT_NE(next, QStringLiteral("Continue")) << "no translation loaded for " << code().toStdString();
    ASSERT_TRUE(app.launch(QStringLiteral("Vistrel"), 30000)) << "the app never showed a window";
    const qint64 pid = app.process().processId();
    const AtspiReader tour(pid, [&](const AtspiReader::Element& e) { return e.name == title; });
    const auto button = [](const QString& name) {
        return [name](const AtspiReader::Element& e) { return e.role == QStringLiteral("push button") && e.name == name; };
    };
    const auto shows = [&](const AtspiReader::Match& match) {
        for (const AtspiReader::Element& element : tour.elements())
            if (match(element)) return true;
        return false;
    };
    if (!pollUntil([&] { return shows(button(next)); }, 60000)) {
        QStringList lines;
        for (const AtspiReader::Element& element : AtspiReader(pid).elements(300)) lines << element.line();
        FAIL() << "the tour never opened by itself; the app shows:\n" << lines.join(u'\n').toStdString();
    }

    testing::ForeignWords foreign;
    // The greeting names the user as the system knows them, in capitals.
    if (const passwd* user = ::getpwuid(::getuid())) {
        foreign.allowUserContent(QString::fromLocal8Bit(user->pw_name));
        foreign.allowUserContent(QString::fromLocal8Bit(user->pw_name).toUpper());
    }
    // Japanese writes a web page "Web ページ"; the command line is "CLI" in every language.
    foreign.allowName(QStringLiteral("Web"));
    foreign.allowName(QStringLiteral("CLI"));
    // The file dialogs name sizes in the system's units and kinds of file by their formats.
    for (const char* name : {"KiB", "MiB", "QuickTime", "MPEG-4"}) foreign.allowName(QString::fromLatin1(name));
    const QString folder = testpaths::build(u"/screenshots/languages");
    QDir().mkpath(folder);
    // The script's keys and file name are written as they are in every language.
    for (const char* name : {"open", "wait", "click", "hover", "type", "key", "scroll", "bad.json"})
        foreign.allowName(QString::fromLatin1(name));
    foreign.allowUserContent(QStringLiteral("bad"));
    // The Hub's formats are named by the sites they are made for.
    for (const char* site : {"Reels", "Shorts", "TikTok", "YouTube", "LinkedIn", "Instagram"})
        foreign.allowName(QString::fromLatin1(site));
    const auto check = [&](const QString& where, const AtspiReader::Match& arrived,
                           const AtspiReader& window) {
        const auto showsIn = [&] {
            for (const AtspiReader::Element& element : window.elements())
                if (arrived(element)) return true;
            return false;
        };
        ASSERT_TRUE(pollUntil(showsIn, 20000)) << where.toStdString() << " never showed";
        // A screen reader's reading of the whole window, answered within a second (the best of
        // three, so that a busy machine's one slow turn is not taken for the app's).
        qint64 best = std::numeric_limits<qint64>::max();
        std::vector<AtspiReader::Element> read;
        for (int attempt = 0; attempt < 3; ++attempt) {
            QElapsedTimer timer;
            timer.start();
            read = window.elements();
            best = std::min(best, timer.elapsed());
        }
        EXPECT_LT(best, 1000) << where.toStdString() << ": the window took " << best << " ms to answer";
        // Left alone, a settled step leaves the processor to others.
        const double before = processorSeconds(pid);
        QThread::msleep(2000);
        const double share = (processorSeconds(pid) - before) / 2.0;
        EXPECT_LT(share, 0.5) << where.toStdString() << ": the app keeps " << share * 100 << " % of a core busy";
        for (const AtspiReader::Element& element : read)
            for (const QString& words : {element.name, element.description})
                if (const QStringList english = foreign.englishWords(words); !english.isEmpty())
                    ADD_FAILURE() << where.toStdString() << ": English \"" << words.toStdString() << "\" ("
                                  << english.join(u' ').toStdString() << ") in " << element.line().toStdString();
        EXPECT_TRUE(X11Windows(rig.display()).grabScreen().save(
            QStringLiteral("%1/%2-launched-%3.png").arg(folder, code(), where)));
    };
    check(QStringLiteral("tour-welcome"), button(next), tour);
    ASSERT_TRUE(tour.perform(button(next), QStringLiteral("Press")));
    check(QStringLiteral("tour-permissions"), button(text("vistrel::OnboardingSheet", "Back")), tour);
    ASSERT_TRUE(tour.perform(button(next), QStringLiteral("Press")));
    const QString finish = text("vistrel::OnboardingSheet", "Start using Vistrel");
    check(QStringLiteral("tour-try-it"), button(finish), tour);
    // The step's last button still closes the tour.
    ASSERT_TRUE(tour.perform(button(finish), QStringLiteral("Press")));
    EXPECT_TRUE(pollUntil([&] { return !shows(button(finish)); }, 20000)) << "the tour stayed open";

    // The Scripts page names the bad script and what is wrong with it, in the language.
    const AtspiReader hub(pid, [](const AtspiReader::Element& e) { return e.name == QStringLiteral("Vistrel"); });
    const QString scripts = text("vistrel::HubModel", "Scripts");
    ASSERT_TRUE(hub.perform(button(scripts), QStringLiteral("Press"))) << "no " << scripts.toStdString() << " page";
    check(QStringLiteral("hub-bad-script"),
          [](const AtspiReader::Element& e) { return e.name.contains(QStringLiteral("bad.json")); }, hub);

    // The files the user picks below: a "video" of random bytes, a real one, and a text file
    // typed as if it were a folder.
    const QString damaged = home.filePath(QStringLiteral("screen.mp4"));
    QFile noise(damaged);
    ASSERT_TRUE(noise.open(QIODevice::WriteOnly));
    QRandomGenerator bytes(126);
    for (int i = 0; i < 64 * 1024 / 4; ++i) {
        const quint32 word = bytes.generate();
        noise.write(reinterpret_cast<const char*>(&word), sizeof word);
    }
    noise.close();
    const QString movie = home.filePath(QStringLiteral("demo.mov"));
    writeSharedSampleVideo(movie);
    QFile notes(home.filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("not a folder\n");
    notes.close();
    for (const char* name : {"screen.mp4", "demo.mov", "demo.mp4", "notes.txt"}) foreign.allowName(QString::fromLatin1(name));
    for (const char* name : {"screen", "demo", "notes"}) foreign.allowUserContent(QString::fromLatin1(name));
    // The file dialogs show the home folder's path and what it holds as they are.
    foreign.allowUserContent(home.path());
    for (const QString& entry : QDir(home.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) foreign.allowUserContent(entry);

    SyntheticInput input(rig.display());
    const auto elementIn = [](const AtspiReader& window, const AtspiReader::Match& match) {
        std::optional<AtspiReader::Element> found;
        pollUntil(
            [&] {
                for (const AtspiReader::Element& element : window.elements())
                    if (match(element)) return bool(found = element);
                return false;
            },
            20000);
        return found;
    };
    // A path typed into the file dialog's name field, as a user types it. The first Return may
    // only close the list of completions the field opened, so it is pressed until the dialog goes.
    const auto typeIntoDialog = [&](const QString& title, const QString& path) {
        const AtspiReader dialog(pid, [title](const AtspiReader::Element& e) { return e.name == title; });
        // The name field, clicked as a user clicks it before typing.
        const auto isField = [](const AtspiReader::Element& e) { return e.role == QStringLiteral("text"); };
        const auto field = elementIn(dialog, isField);
        ASSERT_TRUE(field) << "the dialog “" << title.toStdString() << "” has no name field";
        input.moveTo(field->rect.center());
        input.click();
        ASSERT_TRUE(elementIn(dialog, [&](const AtspiReader::Element& e) {
            return isField(e) && e.states.contains(QStringLiteral("focused"));
        })) << "the name field of “" << title.toStdString() << "” never took the keyboard";
        check(title == text("QFileDialog", "Save As") ? QStringLiteral("dialog-save") : QStringLiteral("dialog-import"),
              [](const AtspiReader::Element& e) { return e.role == QStringLiteral("text"); }, dialog);
        input.keys({XK_Control_L, XK_a});
        input.type(path);
        for (int press = 0; press < 3 && app.waitForWindow(title, 0); ++press) {
            input.keys({XK_Return});
            pollUntil([&] { return !app.waitForWindow(title, 0); }, 5000);
        }
        ASSERT_FALSE(app.waitForWindow(title, 0)) << "the dialog “" << title.toStdString() << "” stayed open";
    };
    // The Hub's Import video › Import video file… (the menu's first item), then a file picked in
    // the dialog.
    const auto importThrough = [&](const QString& path) {
        const auto importButton = elementIn(hub, button(text("vistrel::HubView", "Import video")));
        ASSERT_TRUE(importButton) << "no Import video button";
        const X11Windows screen(rig.display());
        input.moveTo(importButton->rect.center());
        input.click();
        // The menu opens under the button (the desktop keeps other pop-ups of its own); its
        // first item is its top half.
        const QPoint under = importButton->rect.bottomLeft() + QPoint(0, 1);
        std::optional<QRect> menu;
        ASSERT_TRUE(pollUntil(
            [&] {
                for (const QRect& popup : screen.popups())
                    if ((popup.topLeft() - under).manhattanLength() <= 8 && popup.height() > 20) return bool(menu = popup);
                return false;
            },
            20000))
            << "the Import video button opened no menu";
        input.moveTo(QPoint(menu->center().x(), menu->top() + menu->height() / 4));
        input.click();
        const QString title = text("vistrel::HubDialogs", "Import video file");
        ASSERT_TRUE(app.waitForWindow(title, 20000)) << "no import dialog";
        typeIntoDialog(title, path);
    };
    // What a message must be: the sentence of our own translation around what it names.
    const auto framed = [](const QString& sentence, const QString& shown) {
        for (const QString& part : sentence.split(QStringLiteral("%1")))
            if (!shown.contains(part.trimmed())) return false;
        return true;
    };

    // A damaged video: the Hub says it can't import the user's own file, and makes no project.
    importThrough(damaged);
    if (HasFatalFailure()) return;
    const QString importFailed = text("vistrel::LibraryActions", "Couldn't import: %1");
    const auto toldImport = [&](const AtspiReader::Element& e) {
        return e.name.contains(QStringLiteral("screen.mp4")) && framed(importFailed, e.name);
    };
    check(QStringLiteral("hub-bad-import"), toldImport, hub);
    if (const auto told = elementIn(hub, toldImport)) {
        EXPECT_FALSE(told->name.contains(QStringLiteral("screen.mov"))) << told->name.toStdString();
        EXPECT_FALSE(told->name.contains(u'/')) << "names a path: " << told->name.toStdString();
    }
    EXPECT_TRUE(ProjectStore::listProjectsOrEmpty(home.filePath(QStringLiteral("Projects"))).empty())
        << "the damaged video left a project";

    // A real video opens in the Studio; its export into "notes.txt/demo.mp4" fails, and the
    // Studio says why in the language.
    importThrough(movie);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(app.waitForWindow(QStringLiteral("demo"), 60000)) << "the imported video never opened in the Studio";
    const AtspiReader studio(pid, [](const AtspiReader::Element& e) { return e.name == QStringLiteral("demo"); });
    const QString exportButton = text("vistrel::ExportSplitButton", "Export");
    check(QStringLiteral("studio"), button(exportButton), studio);
    ASSERT_TRUE(studio.perform(button(exportButton), QStringLiteral("Press")));
    const QString sheetTitle = text("vistrel::ExportSheet", "Export");
    const AtspiReader sheet(pid, [&](const AtspiReader::Element& e) { return e.name == sheetTitle && e.role == QStringLiteral("dialog"); });
    const QString start = text("vistrel::ExportSheet", "Export…");
    check(QStringLiteral("export-sheet"), button(start), sheet);
    ASSERT_TRUE(sheet.perform(button(start), QStringLiteral("Press")));
    const QString saveTitle = text("QFileDialog", "Save As");
    ASSERT_TRUE(app.waitForWindow(saveTitle, 20000)) << "the export asked for no file name";
    typeIntoDialog(saveTitle, home.filePath(QStringLiteral("notes.txt/demo.mp4")));
    if (HasFatalFailure()) return;
    // The export's own sentence for a folder that isn't there, in the language.
    const QString noFolder = text("ExportError", "The folder “%1” doesn't exist.").arg(home.filePath(QStringLiteral("notes.txt")));
    check(QStringLiteral("studio-export-failed"), [&](const AtspiReader::Element& e) { return e.name == noFolder; }, studio);
    EXPECT_EQ(notes.size(), 13) << "the failed export touched the file it took for a folder";
    app.quit();
}

INSTANTIATE_TEST_SUITE_P(Languages, TourLanguagesRigTest,
                         ::testing::Values(Language{"ja", "ja_JP.UTF-8", "ja"}, Language{"zh-Hans", "zh_CN.UTF-8", "zh_CN"},
                                           Language{"zh-Hant", "zh_TW.UTF-8", "zh_TW"}),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return QString::fromLatin1(info.param.code).remove(u'-').toStdString();
                         });

} // namespace
} // namespace vistrel
