// The teleprompter model: its stored settings, the script files it opens, saves, makes and
// removes, stepping and jumping through the script, the pace and time left, whether the voice
// is followed (in the script's own language) and what it says when not, and its part in a take.

#include "Vistrel/teleprompter/Teleprompter.h"

#include "Vistrel/teleprompter/NotesStore.h"
#include "Vistrel/teleprompter/VoiceFollower.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "tests/app/recording/panel/PanelFixture.h"
#include "tests/app/teleprompter/FakeSpeechStream.h"
#include "tests/app/teleprompter/NotesFolder.h"
#include "tests/support/QStringPrinter.h"
#include "core/support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

const QString kThreeParagraphs = "One two three.\n\nFour five six.\n\nSeven eight nine.";

class TeleprompterTest : public ::testing::Test {
protected:
    NotesFolder folder;
    std::shared_ptr<InMemorySettingsSuite> settings = std::make_shared<InMemorySettingsSuite>();
    std::shared_ptr<FakeSpeech> speech = std::make_shared<FakeSpeech>();
    VoiceFollower follower{{.recognizer = [s = speech] { return std::make_unique<FakeSpeechStream>(s); },
                            .installed = [] { return true; }}};

    QString note(const QString& name) const { return folder.notes() + u'/' + name; }
    void withFollower(Teleprompter& model) { model.setHooks({.follower = &follower}); }
};

TEST_F(TeleprompterTest, StoredSettingsFallBackToTheirDefaults) {
    const struct {
        std::optional<QString> follow;
        Teleprompter::Follow expected;
    } cases[] = {{"scroll", Teleprompter::Follow::scroll}, {"manual", Teleprompter::Follow::manual},
                 {"sideways", Teleprompter::Follow::voice}, {std::nullopt, Teleprompter::Follow::voice}};
    for (const auto& c : cases) {
        auto suite = std::make_shared<InMemorySettingsSuite>();
        if (c.follow) suite->setText(Teleprompter::followKey, *c.follow);
        suite->setText(Teleprompter::speedKey, "fast");
        suite->setText(Teleprompter::highlightKey, "teal");
        const Teleprompter model(suite);
        EXPECT_EQ(model.follow(), c.expected);
        EXPECT_EQ(model.speed(), 30);
        EXPECT_EQ(model.opacity(), 0.85);
        EXPECT_EQ(model.highlight(), Teleprompter::Highlight::yellow);
    }
}

TEST_F(TeleprompterTest, AStoredFileThatIsGoneOpensTheBaseScript) {
    folder.writeNote("notes.md", "Base words");
    settings->setText(Teleprompter::fileKey, "notes-7.md");
    const Teleprompter model(settings);
    EXPECT_EQ(model.currentFile(), note("notes.md"));
    EXPECT_EQ(model.script(), "Base words");
    EXPECT_EQ(model.mode(), Teleprompter::Mode::prompt);
}

TEST_F(TeleprompterTest, TypingSavesOnceAfterAPauseAndHidingSavesAtOnce) {
    Teleprompter model(settings);
    model.setScript("a");
    model.setScript("ab");
    model.setScript("abc");
    EXPECT_EQ(NotesStore::read(model.currentFile()), "");
    ASSERT_TRUE(paneltest::waitUntil([&] { return NotesStore::read(model.currentFile()) == "abc"; }, 3000));
    EXPECT_FALSE(model.savePending());

    model.setScript("abcd");
    model.hide();
    EXPECT_EQ(NotesStore::read(model.currentFile()), "abcd");
    EXPECT_FALSE(model.savePending());
}

// Onto a full disk a script's save fails: it is told once however often the typing pauses, the
// file keeps what it held, the script stays open with the words typed, and the save still due
// goes through once there is room.
TEST_F(TeleprompterTest, AScriptThatCannotBeSavedIsToldOnceKeptOpenAndSavedOnceThereIsRoom) {
    const testing::FullDisk disk;
    if (!disk.isMounted()) GTEST_SKIP() << "no right to mount a small file system here";
    qputenv("VISTREL_SUPPORT_DIR", disk.path().toUtf8()); // the fixture puts it back
    folder.writeNote("notes-2.md", "Second script");
    Teleprompter model(settings);
    QStringList reported;
    model.setHooks({.report = [&](const QString& message) { reported.append(message); }});
    model.setScript("First words");
    ASSERT_TRUE(model.saveNow());
    disk.fill();

    int saves = 0; // each save, written or not, names the script anew
    QObject::connect(&model, &Teleprompter::scriptsChanged, [&saves] { ++saves; });
    for (const QString& typed : {QStringLiteral("First words and more"), QStringLiteral("First words and more!")}) {
        const int before = saves;
        model.setScript(typed);
        ASSERT_TRUE(paneltest::waitUntil([&] { return saves > before; }, 3000));
        EXPECT_TRUE(model.savePending());
    }
    EXPECT_EQ(reported, QStringList{"Saving “notes.md” failed: No space left on device. The script stays in the "
                                    "Notes and is saved with your next change."});
    EXPECT_EQ(NotesStore::read(note("notes.md")), "First words");
    model.open(note("notes-2.md"));
    EXPECT_EQ(model.currentFile(), note("notes.md"));
    EXPECT_EQ(model.script(), "First words and more!");

    disk.empty();
    EXPECT_TRUE(model.saveNow());
    EXPECT_FALSE(model.savePending());
    EXPECT_EQ(NotesStore::read(note("notes.md")), "First words and more!");
    model.open(note("notes-2.md"));
    EXPECT_EQ(model.script(), "Second script");
    EXPECT_EQ(reported.size(), 1);
}

TEST_F(TeleprompterTest, OpeningSavesTheOldScriptAndLeavesTheNewOneAlone) {
    folder.writeNote("notes-2.md", "Second script");
    Teleprompter model(settings);
    model.open(model.currentFile()); // the same file: nothing
    model.setScript("Edited base");
    const QDateTime before = QFileInfo(note("notes-2.md")).lastModified();
    QThread::msleep(20);
    model.open(note("notes-2.md"));
    EXPECT_EQ(NotesStore::read(note("notes.md")), "Edited base");
    EXPECT_EQ(model.script(), "Second script");
    EXPECT_FALSE(model.savePending());
    EXPECT_EQ(QFileInfo(note("notes-2.md")).lastModified(), before);
    EXPECT_EQ(settings->text(Teleprompter::fileKey), "notes-2.md");
}

TEST_F(TeleprompterTest, NewScriptsAndTheirModes) {
    folder.writeNote("notes.md", "Some words");
    Teleprompter model(settings);
    ASSERT_EQ(model.mode(), Teleprompter::Mode::prompt);
    model.createScript("Words to read");
    EXPECT_EQ(QFileInfo(model.currentFile()).fileName(), "notes-2.md");
    EXPECT_EQ(model.mode(), Teleprompter::Mode::prompt);
    model.createScript(QString());
    EXPECT_EQ(QFileInfo(model.currentFile()).fileName(), "notes-3.md");
    EXPECT_EQ(model.mode(), Teleprompter::Mode::edit);
    EXPECT_EQ(model.scripts().size(), 3u);
}

TEST_F(TeleprompterTest, RemovingEmptiesTheBaseScriptOrOpensAnother) {
    folder.writeNote("notes.md", "Base");
    folder.writeNote("notes-2.md", "Second");
    folder.writeNote("notes-3.md", "Third");
    Teleprompter model(settings);
    model.open(note("notes-3.md"));
    model.deleteCurrentScript();
    EXPECT_EQ(model.currentFile(), note("notes.md"));
    EXPECT_FALSE(QFileInfo::exists(note("notes-3.md")));

    model.deleteCurrentScript();
    EXPECT_EQ(model.currentFile(), note("notes.md"));
    EXPECT_EQ(model.script(), "");
    EXPECT_EQ(NotesStore::read(note("notes.md")), "");
    EXPECT_EQ(model.mode(), Teleprompter::Mode::edit);
}

TEST_F(TeleprompterTest, ImportedTextReplacesABlankScriptOrBecomesANewOne) {
    Teleprompter model(settings);
    model.importText("First import");
    EXPECT_EQ(model.currentFile(), note("notes.md"));
    model.importText("Second import");
    EXPECT_EQ(QFileInfo(model.currentFile()).fileName(), "notes-2.md");
    EXPECT_EQ(model.script(), "Second import");
    EXPECT_EQ(model.mode(), Teleprompter::Mode::edit);
}

// Only a UTF-8 text file becomes a script: a binary file, another encoding or a file that can't be
// read changes nothing, and the user is told why.
TEST_F(TeleprompterTest, AFileThatIsNotUtf8TextIsNotImportedAndSaysSo) {
    Teleprompter model(settings);
    QStringList reported;
    model.setHooks({.report = [&](const QString& message) { reported.append(message); }});
    model.importText("Kept script");
    const QString kept = model.currentFile();
    const QString dropped = folder.notes() + QStringLiteral("/../import.txt");
    for (const QByteArray& bytes : {QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), QByteArray("caf\xe9 cr\xe8me"),
                                    QByteArray("half \xe2\x82")}) {
        reported.clear();
        QFile file(dropped);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        model.importFile(dropped);
        EXPECT_EQ(model.currentFile(), kept) << bytes.toHex().toStdString();
        EXPECT_EQ(model.script(), "Kept script");
        EXPECT_EQ(reported, QStringList{"“import.txt” can't be read as a script: it isn't UTF-8 text."});
    }
    reported.clear();
    model.importFile(folder.notes() + QStringLiteral("/../missing.txt"));
    EXPECT_EQ(reported, QStringList{"The file “missing.txt” couldn’t be opened because there is no such file."});
    EXPECT_EQ(model.script(), "Kept script");
    // The kept script on the disk, and nothing else.
    ASSERT_TRUE(model.saveNow());
    EXPECT_EQ(QDir(folder.notes()).entryList(QDir::Files), QStringList{"notes.md"});
    EXPECT_EQ(NotesStore::read(kept), "Kept script");

    QFile text(dropped);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly | QIODevice::Truncate));
    text.write("\xef\xbb\xbf" "Caf\xc3\xa9 script");
    text.close();
    model.importFile(dropped);
    EXPECT_EQ(model.script(), QStringLiteral("Caf\u00e9 script"));
}

// A script file is text from outside: what it holds for a terminal or to reorder text goes, and
// its paragraphs stay.
TEST_F(TeleprompterTest, AnImportedFileIsCleanedAndKeepsItsParagraphs) {
    Teleprompter model(settings);
    const QString path = folder.notes() + QStringLiteral("/../hostile.md");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\xef\xbb\xbf" "Welcome\x07 to \x1b[31mthe\x1b[0m tour.\r\n\r\n\r\n\r\n"
               "\x1b]0;owned\x07" "Click \xe2\x80\xae" "Save\xe2\x80\xac now.\nThen close.\n");
    file.close();
    model.importFile(path);
    EXPECT_EQ(model.script(), "Welcome to the tour.\n\nClick Save now.\nThen close.");
}

TEST_F(TeleprompterTest, SteppingThroughParagraphs) {
    folder.writeNote("notes.md", kThreeParagraphs);
    Teleprompter model(settings);
    const struct {
        qsizetype from, by, paragraph, position;
    } cases[] = {{0, -1, 0, -1}, {0, 5, 2, 5}, {2, -1, 1, 2}, {1, 1, 2, 5}};
    for (const auto& c : cases) {
        model.moveParagraph(c.from - model.paragraph());
        const int jumps = model.scrollJump();
        model.moveParagraph(c.by);
        EXPECT_EQ(model.paragraph(), c.paragraph);
        EXPECT_EQ(model.position(), c.position);
        EXPECT_EQ(model.scrollJump(), jumps + 1);
    }
    model.jumpToToken(4); // "five"
    EXPECT_EQ(model.paragraph(), 1);
    EXPECT_EQ(model.position(), 3);
    EXPECT_EQ(model.currentToken(), 4);

    Teleprompter empty(std::make_shared<InMemorySettingsSuite>());
    empty.setScript("");
    const int jumps = empty.scrollJump();
    empty.moveParagraph(1);
    EXPECT_EQ(empty.scrollJump(), jumps);
    EXPECT_EQ(empty.currentToken(), std::nullopt);
}

TEST_F(TeleprompterTest, AShorterScriptPullsThePositionIn) {
    folder.writeNote("notes.md", kThreeParagraphs);
    Teleprompter model(settings);
    model.moveParagraph(2);
    model.jumpToToken(8);
    model.setScript("Just three words");
    EXPECT_EQ(model.position(), 2);
    EXPECT_EQ(model.paragraph(), 0);
}

TEST_F(TeleprompterTest, PaceAndTimeLeft) {
    QString hundred;
    for (int i = 0; i < 130; ++i) hundred += QStringLiteral("word ");
    folder.writeNote("notes.md", hundred);
    Teleprompter model(settings);
    withFollower(model);
    model.beginTake(true, std::nullopt, true);
    model.takeCaptured(); // the first frame is in
    model.setRecorderMicConnected(true);
    ASSERT_TRUE(model.listening());
    const QDateTime start = QDateTime::currentDateTimeUtc();
    model.followerUpdate(0, false, start);
    model.followerUpdate(10, false, start.addSecs(5));
    EXPECT_EQ(model.pace(), 150); // 5 s of samples are too few
    model.followerUpdate(100, false, start.addSecs(20));
    EXPECT_EQ(model.pace(), 220); // 100 words in 20 s, kept at the fastest pace
    EXPECT_NEAR(model.remainingTime(), 29.0 / 220.0 * 60.0, 1e-9);
    model.takeEnded();
}

TEST_F(TeleprompterTest, WhyTheVoiceIsNotFollowed) {
    folder.writeNote("notes.md", kThreeParagraphs);
    Teleprompter model(settings);
    withFollower(model);
    model.show();
    ASSERT_EQ(model.mode(), Teleprompter::Mode::prompt);
    EXPECT_FALSE(model.listening());
    EXPECT_EQ(model.voiceNote(), std::nullopt);

    model.beginTake(false, std::nullopt, false);
    EXPECT_EQ(model.voiceNote(), "This take has no microphone, so the Notes can't hear you. Step with ↓ or Space, or "
                                 "use auto-scroll.");
    model.takeEnded();

    model.beginTake(false, std::nullopt, true);
    EXPECT_EQ(model.voiceNote(), std::nullopt);
    EXPECT_FALSE(model.listening()); // the take's microphone has not started yet
    model.setRecorderMicConnected(true);
    EXPECT_TRUE(model.listening());
    EXPECT_EQ(follower.source(), VoiceFollower::Source::recorder);
    model.setFollow(Teleprompter::Follow::manual);
    EXPECT_FALSE(model.listening());
    EXPECT_EQ(follower.source(), VoiceFollower::Source::none);
    model.takeEnded();

    model.setHooks({.follower = &follower, .microphoneAllowed = [] { return false; }});
    model.setFollow(Teleprompter::Follow::voice);
    model.toggleRehearsal();
    EXPECT_TRUE(model.rehearsing());
    EXPECT_EQ(model.voiceNote(), "Vistrel isn't allowed to use the microphone, so rehearsal can't follow your voice.");
    model.hide();
    EXPECT_FALSE(model.rehearsing());
}

// Whatever the interface's language, the voice is followed in the script's own where this
// computer's recogniser knows it, and the Notes say plainly when it does not.
TEST_F(TeleprompterTest, FollowsTheScriptInItsOwnLanguage) {
    const QLocale interface;
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    folder.writeNote("notes.md", "Welcome to the quarterly update.\n\nFirst we open the dashboard.");
    Teleprompter model(settings);
    model.setHooks({.follower = &follower,
                    .recognises = [](QLocale::Language language) { return language == SpeechStream::systemLanguage(); }});
    model.show();
    model.beginTake(true, std::nullopt, true);
    model.takeCaptured();
    model.setRecorderMicConnected(true);
    EXPECT_TRUE(model.listening()) << "an English script in a Chinese interface";
    EXPECT_EQ(model.voiceNote(), std::nullopt);

    model.setScript("今日はダッシュボードを開きます。\n\n次にプロジェクトを作ります。");
    EXPECT_FALSE(model.listening());
    EXPECT_EQ(follower.source(), VoiceFollower::Source::none);
    EXPECT_EQ(model.voiceNote(), "Speech recognition on this computer doesn't know 日本語, the language of this script, "
                                 "so the Notes can't follow your voice. Step with ↓ or Space, or use auto-scroll.");

    model.setScript("First we open the dashboard.");
    EXPECT_TRUE(model.listening());
    EXPECT_EQ(follower.source(), VoiceFollower::Source::recorder);
    EXPECT_EQ(model.voiceNote(), std::nullopt);
    model.takeEnded();
    QLocale::setDefault(interface);
}

TEST_F(TeleprompterTest, ATakeRewindsAFinishedScriptAndKeepsAHalfReadOne) {
    folder.writeNote("notes.md", kThreeParagraphs);
    Teleprompter model(settings);
    withFollower(model);
    model.moveParagraph(1);
    model.beginTake(true, std::nullopt, true);
    model.takeCaptured(); // the first frame is in
    EXPECT_EQ(model.paragraph(), 1);
    EXPECT_EQ(model.position(), 2);
    model.setRecorderMicConnected(true);
    ASSERT_TRUE(model.listening());
    model.followerUpdate(8, false); // the last word was read
    EXPECT_EQ(model.paragraph(), 2);
    model.takeEnded();
    model.beginTake(true, std::nullopt, true);
    model.takeCaptured(); // the first frame is in
    EXPECT_EQ(model.position(), -1);
    EXPECT_EQ(model.paragraph(), 0);
    model.takeEnded();
}

TEST_F(TeleprompterTest, ATakeWithTheNotesOpenGetsTheScript) {
    const struct {
        const char* label;
        QString script;
        bool shown;
        bool written;
    } cases[] = {{"open with words", "Read **this**", true, true},
                 {"open but blank", "  \n\n ", true, false},
                 {"closed the whole take", "Read this", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QTemporaryDir package;
        Teleprompter model(std::make_shared<InMemorySettingsSuite>());
        model.setScript(c.script);
        model.beginTake(c.shown, std::nullopt, false);
        EXPECT_FALSE(model.isVisible()) << "nothing of ours shows before the take's first frame";
        model.takeCaptured(); // the first frame is in
        EXPECT_EQ(model.isVisible(), c.shown);
        model.close();
        model.endTake(package.path());
        model.takeEnded();
        QThreadPool::globalInstance()->waitForDone();
        const QString file = package.filePath(Teleprompter::scriptFileName);
        EXPECT_EQ(QFileInfo::exists(file), c.written);
        if (c.written) {
            EXPECT_EQ(NotesStore::read(file), c.script);
        }
    }
}

} // namespace
} // namespace vistrel
