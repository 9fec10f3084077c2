// Applications named as their desktop entries name them: matched to a window by the class it
// says it starts, the entry's own name, or the program it runs; in the application's language;
// entries that are no regular files, too large, hidden or of no application pass unread.

#include "Vistrel/platform/linux/DesktopEntryFiles.h"
#include "Vistrel/platform/linux/DesktopEntryNames.h"

#include "tests/support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace vistrel {
namespace {

class DesktopEntryNamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folders.isValid());
        for (const char* folder : {"user/applications/acme", "system/applications"})
            ASSERT_TRUE(QDir(folders.path()).mkpath(QString::fromLatin1(folder)));
        entry("system", "chromium", "Type=Application\nName=Chromium Web Browser\nName[ja]=Chromium ウェブ・ブラウザ\n"
                                    "Name[zh_CN]=Chromium 网页浏览器\nName[zh_TW]=Chromium 網頁瀏覽器\nExec=chromium %U\n");
        entry("system", "web", "Type=Application\nName=Web Thing\nStartupWMClass=WebThing2\nExec=webthing\n");
        entry("system", "org.example.Calculator", "Type=Application\nName=Calculator\nExec=calc-app\n");
        entry("system", "editor", "Type=Application\nName=Acme Editor\nExec=env LANG=C \"/opt/acme edit/acme-edit\" %F\n");
        // In a subfolder: the entry's id is "acme-sync".
        entry("user/applications/acme", "sync", "[Desktop Entry]\nType=Application\nName=Acme\\sSync\u0007\u202E!\nExec=acme-sync\n"
                                                "[Desktop Action New]\nName=Not this one\n");
        // The user's hidden entry takes the system's away.
        entry("user", "gone", "Type=Application\nName=Gone\nHidden=true\nExec=gone\n");
        entry("system", "gone", "Type=Application\nName=Still here\nExec=gone\n");
        entry("system", "site", "Type=Link\nName=A web site\nURL=https://example.org\n");
        entry("system", "huge", "Type=Application\nName=Huge\nExec=huge\n" +
                                    QByteArray(DesktopEntryFiles::kMaxEntryBytes, '#'));
        const QByteArray fifo = QFile::encodeName(folders.filePath(QStringLiteral("system/applications/fifo.desktop")));
        ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    }

    void entry(const char* folder, const char* id, const QByteArray& keys) {
        QString path = folders.filePath(QString::fromLatin1(folder));
        if (!path.contains(QStringLiteral("/applications"))) path += QStringLiteral("/applications");
        QFile file(path + u'/' + QString::fromLatin1(id) + QStringLiteral(".desktop"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const QByteArray text = keys.startsWith('[') ? keys : "[Desktop Entry]\n" + keys;
        ASSERT_EQ(file.write(text), text.size());
    }

    QTemporaryDir folders;
};

TEST_F(DesktopEntryNamesTest, NamesTheApplicationOfAWindowAsItsEntryDoes) {
    const DesktopEntryNames names({folders.filePath(QStringLiteral("user")), folders.filePath(QStringLiteral("system"))});
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    struct Case {
        const char* instance;
        const char* className;
        const char* program;
        const char* name;
    };
    const Case cases[] = {
        {"chromium", "Chromium", "chromium", "Chromium Web Browser"}, // the entry named after the class
        {"webthing", "WebThing2", "webthing-bin", "Web Thing"},       // the class it says it starts
        {"calculator", "Calculator", "calc", "Calculator"},           // a reverse domain name
        {"", "", "acme-edit", "Acme Editor"},                         // the program it runs, past env
        {"sync", "Sync", "acme-sync", "Acme Sync !"},                 // outside text, cleaned
        {"gone", "Gone", "gone", ""},
        {"site", "Site", "", ""},
        {"huge", "Huge", "huge", ""},
        {"fifo", "Fifo", "fifo", ""},
        {"yad", "Yad", "yad", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        EXPECT_EQ(names.nameFor(QString::fromUtf8(c.instance), QString::fromUtf8(c.className),
                                QString::fromUtf8(c.program), english),
                  QString::fromUtf8(c.name));
    }
}

TEST_F(DesktopEntryNamesTest, SpeaksTheApplicationsLanguage) {
    const DesktopEntryNames names({folders.filePath(QStringLiteral("system"))});
    const std::pair<QLocale, const char*> cases[] = {
        {QLocale(QLocale::Japanese, QLocale::Japan), "Chromium ウェブ・ブラウザ"},
        {QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China), "Chromium 网页浏览器"},
        {QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan), "Chromium 網頁瀏覽器"},
        {QLocale(QLocale::German, QLocale::Germany), "Chromium Web Browser"},
    };
    for (const auto& [locale, name] : cases)
        EXPECT_EQ(names.nameFor(QStringLiteral("chromium"), QStringLiteral("Chromium"), QString(), locale),
                  QString::fromUtf8(name))
            << locale.name().toStdString();
}

} // namespace
} // namespace vistrel
