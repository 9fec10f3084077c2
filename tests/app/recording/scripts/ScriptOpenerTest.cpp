// What an "open" step opens, and what it refuses to.

#include "Vistrel/recording/scripts/ScriptOpener.h"

#include "Vistrel/platform/linux/XdgApplicationLauncher.h"
#include "Vistrel/platform/testing/FakeApplicationLauncher.h"
#include "tests/support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

void write(const QString& path, const QByteArray& bytes, bool executable = false) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    if (executable) file.setPermissions(file.permissions() | QFile::ExeOwner);
}

TEST(ScriptOpenerTest, OpensAddressesFilesAndApplications) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString notes = folder.filePath("notes.txt");
    write(notes, "hello");
    FakeApplicationLauncher launcher;
    launcher.installed = {{"org.example.Browser", "Browser"}, {"org.example.Editor", "Text Editor"}};
    ScriptOpener opener(launcher);

    const struct {
        QString target;
        std::optional<QString> app;
        QString opened; // empty: nothing
    } cases[] = {
        {"https://example.com/a?b=c", QString("browser"),
         "launch org.example.Browser https://example.com/a?b=c"},
        {"https://example.com", QString("Missing App"), "default https://example.com"},
        {"http://example.com", std::nullopt, "default http://example.com"},
        {"file://" + notes, std::nullopt, "default file://" + notes},
        {notes, QString("Browser"), "default file://" + notes},
        {"text editor", std::nullopt, "launch org.example.Editor"},
        {"org.example.Editor", std::nullopt, "launch org.example.Editor"},
        {"HTTPS://example.com", std::nullopt, "default https://example.com"}, // schemes ignore case
        {"vistrel://record/start", QString("Browser"), ""},
        {"Nothing Installed", std::nullopt, ""},
        {folder.filePath("missing.txt"), std::nullopt, ""},
    };
    for (const auto& c : cases) {
        launcher.opened.clear();
        EXPECT_FALSE(opener.open(c.target, c.app)) << c.target.toStdString();
        EXPECT_EQ(launcher.opened.join("|"), c.opened) << c.target.toStdString();
    }
}

TEST(ScriptOpenerTest, ATildeIsTheHomeFolder) {
    EXPECT_EQ(ScriptOpener::localPath("~/Documents/a.txt"), QDir::homePath() + "/Documents/a.txt");
    EXPECT_EQ(ScriptOpener::localPath("~"), QDir::homePath());
    EXPECT_EQ(ScriptOpener::localPath("/tmp/../tmp/x"), QString("/tmp/x"));
    EXPECT_FALSE(ScriptOpener::localPath("~other/file"));
    EXPECT_FALSE(ScriptOpener::localPath("relative/file"));
}

TEST(ScriptOpenerTest, ProgramsAndLaunchersAreRefused) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString program = folder.filePath("run-me");
    const QString launcherFile = folder.filePath("evil.DESKTOP");
    write(program, "#!/bin/sh\ntouch /tmp/owned\n", true);
    write(launcherFile, "[Desktop Entry]\nType=Application\nExec=sh -c 'touch /tmp/owned'\n");
    FakeApplicationLauncher launcher;
    ScriptOpener opener(launcher);
    for (const QString& target : {program, launcherFile, "file://" + program, "file://" + launcherFile}) {
        const std::optional<ScriptRunError> error = opener.open(target, std::nullopt);
        ASSERT_TRUE(error) << target.toStdString();
        EXPECT_EQ(error->kind, ScriptRunError::Kind::refusedToOpen);
        EXPECT_TRUE(error->description().contains(target));
    }
    EXPECT_TRUE(launcher.opened.isEmpty());
}

TEST(ScriptOpenerTest, AFailedLaunchEndsTheStepWithItsReason) {
    FakeApplicationLauncher launcher;
    launcher.installed = {{"org.example.Editor", "Editor"}};
    launcher.launchFailure = QString("“Editor” couldn't be opened.");
    const std::optional<ScriptRunError> error = ScriptOpener(launcher).open("Editor", std::nullopt);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->description(), QString("“Editor” couldn't be opened."));
}

TEST(XdgApplicationLauncherTest, FindsApplicationsByNameOrIdentifier) {
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    ASSERT_TRUE(QDir(data.path()).mkpath("applications/sub"));
    write(data.filePath("applications/org.example.Notes.desktop"),
          "[Desktop Entry]\nType=Application\nName=Notes\nName[de]=Notizen\nExec=notes %U\n[Desktop Action "
          "new]\nName=New\n");
    write(data.filePath("applications/sub/tool.desktop"),
          "[Desktop Entry]\nType=Application\nName=Tool\nExec=tool\n");
    write(data.filePath("applications/hidden.desktop"),
          "[Desktop Entry]\nType=Application\nName=Hidden\nHidden=true\nExec=x\n");
    write(data.filePath("applications/link.desktop"),
          "[Desktop Entry]\nType=Link\nName=Link\nURL=https://x\n");
    XdgApplicationLauncher launcher({data.path()});
    EXPECT_EQ(launcher.find("notes"), (ApplicationLauncher::Application{"org.example.Notes", "Notes"}));
    EXPECT_EQ(launcher.find("org.example.Notes"),
              (ApplicationLauncher::Application{"org.example.Notes", "Notes"}));
    EXPECT_EQ(launcher.find("Tool"), (ApplicationLauncher::Application{"sub-tool", "Tool"}));
    EXPECT_FALSE(launcher.find("org.example.notes")) << "identifiers match exactly";
    EXPECT_FALSE(launcher.find("Hidden"));
    EXPECT_FALSE(launcher.find("Link"));
    EXPECT_FALSE(launcher.find("New"));
}

TEST(XdgApplicationLauncherTest, ExecLinesBecomeArgumentsWithoutAShell) {
    const QUrl page("https://example.com/a b");
    const QUrl file = QUrl::fromLocalFile("/tmp/a b.txt");
    const struct {
        QString exec;
        std::optional<QUrl> url;
        QStringList command;
    } cases[] = {
        {"notes %U", page, {"notes", "https://example.com/a%20b"}},
        {"notes %f", file, {"notes", "/tmp/a b.txt"}},
        {"notes %f", page, {"notes"}},
        {"notes %u --new %i %c", std::nullopt, {"notes", "--new"}},
        {R"("/opt/My App/run" --title "a \"quoted\" word" 100%%)",
         std::nullopt,
         {"/opt/My App/run", "--title", R"(a "quoted" word)", "100%"}},
        {"sh -c 'rm -rf ~'; echo", std::nullopt, {"sh", "-c", "'rm", "-rf", "~';", "echo"}},
        {R"(broken "quote)", std::nullopt, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(XdgApplicationLauncher::command(c.exec, c.url), c.command) << c.exec.toStdString();
}

// The desktop's default handler opens a web address through xdg-open, which runs the browser the
// environment names: one that refuses to run is heard of.
TEST(XdgApplicationLauncherTest, ABrowserThatRefusesToRunIsHeardOf) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString refuses = folder.filePath("refuses");
    write(refuses, "#!/bin/sh\necho 'This browser refuses to run here.' >&2\nexit 1\n", true);
    // No display and no desktop: xdg-open turns to the browser named in BROWSER alone.
    const QByteArrayList names{"BROWSER", "DISPLAY", "WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION"};
    std::vector<std::optional<QByteArray>> saved;
    for (const QByteArray& name : names) {
        saved.push_back(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
        qunsetenv(name);
    }
    qputenv("BROWSER", refuses.toUtf8());
    bool heard = false;
    XdgApplicationLauncher().openWithDefault(QUrl("https://example.com/faq"), [&] { heard = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return heard; }, 15000)) << "the refusal went unheard";
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (saved[std::size_t(i)]) qputenv(names[i], *saved[std::size_t(i)]);
        else qunsetenv(names[i]);
    }
}

} // namespace
} // namespace vistrel
