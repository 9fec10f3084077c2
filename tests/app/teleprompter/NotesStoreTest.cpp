// The notes folder: seeding from the earlier single script, the order of the listing, the next
// free name, titles, removal, and scripts made from the transcripts of earlier recordings.

#include "Vistrel/teleprompter/NotesStore.h"

#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "tests/app/teleprompter/NotesFolder.h"
#include "tests/support/QStringPrinter.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

QStringList names(const std::vector<NotesStore::Entry>& entries) {
    QStringList out;
    for (const NotesStore::Entry& entry : entries) out.append(QFileInfo(entry.url).fileName());
    return out;
}

TEST(NotesStoreTest, FirstListingMakesAnEmptyBaseScript) {
    NotesFolder folder;
    InMemorySettingsSuite settings;
    const auto entries = NotesStore::list(&settings);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].title, "Untitled");
    EXPECT_TRUE(QFileInfo::exists(folder.notes() + "/notes.md"));
}

TEST(NotesStoreTest, LegacyScriptMovesIntoTheBaseScriptOnce) {
    NotesFolder folder;
    InMemorySettingsSuite settings;
    settings.setText(NotesStore::legacyScriptKey, "# Welcome\nSay hello.");
    const auto entries = NotesStore::list(&settings);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].title, "Welcome");
    EXPECT_EQ(NotesStore::read(entries[0].url), "# Welcome\nSay hello.");
    EXPECT_FALSE(settings.text(NotesStore::legacyScriptKey).has_value());
}

// At launch the scripts are listed without writing an empty base script; a legacy script still
// moves into it then, and the base script reads the same either way.
TEST(NotesStoreTest, ListingWithoutSeedingMakesNoEmptyBaseScript) {
    struct Case {
        const char* name;
        std::optional<QString> legacy;
        QString title;
        bool made;
    };
    for (const Case& c : std::vector<Case>{{"fresh", std::nullopt, QStringLiteral("Untitled"), false},
                                           {"legacy", QStringLiteral("# Welcome\nSay hello."), QStringLiteral("Welcome"), true}}) {
        NotesFolder folder;
        InMemorySettingsSuite settings;
        if (c.legacy) settings.setText(NotesStore::legacyScriptKey, *c.legacy);
        const auto entries = NotesStore::listWithoutSeeding(&settings);
        ASSERT_EQ(entries.size(), 1u) << c.name;
        EXPECT_EQ(entries[0].url, NotesStore::baseFile()) << c.name;
        EXPECT_EQ(entries[0].title, c.title) << c.name;
        EXPECT_EQ(QFileInfo::exists(folder.notes() + "/notes.md"), c.made) << c.name;
        EXPECT_EQ(NotesStore::list(&settings), entries) << c.name;
        EXPECT_TRUE(QFileInfo::exists(folder.notes() + "/notes.md")) << c.name;
    }
}

TEST(NotesStoreTest, ListsNumberedScriptsInNumberOrderAndOthersLast) {
    NotesFolder folder;
    for (const char* name : {"notes-10.md", "notes-2.md", "notes.md", "notes-x.md", "notesplan.md", "plan.md", "notes-3.txt"})
        folder.writeNote(name, "text");
    InMemorySettingsSuite settings;
    const QStringList listed = names(NotesStore::list(&settings));
    ASSERT_EQ(listed.size(), 5);
    EXPECT_EQ(listed.mid(0, 3), QStringList({"notes.md", "notes-2.md", "notes-10.md"}));
    EXPECT_TRUE(listed.mid(3).contains("notes-x.md") && listed.mid(3).contains("notesplan.md"));
}

TEST(NotesStoreTest, NewFileTakesTheFirstFreeNumberAtOnce) {
    NotesFolder folder;
    folder.writeNote("notes-2.md", "a");
    folder.writeNote("notes-4.md", "b");
    const QString url = NotesStore::newFileURL();
    EXPECT_EQ(QFileInfo(url).fileName(), "notes-3.md");
    EXPECT_TRUE(QFileInfo::exists(url));
    EXPECT_EQ(QFileInfo(url).size(), 0);
}

TEST(NotesStoreTest, Titles) {
    const struct {
        QString text;
        QString title;
    } cases[] = {
        {"\n\n   \n## **Intro** to ==Cues==  \nmore", "Intro to Cues"},
        {"- - -", "Untitled"},
        {"", "Untitled"},
        {QString(40, u'a'), QString(31, u'a') + QChar(0x2026)},
        {QString(32, u'b'), QString(32, u'b')},
        // Characters as the reader sees them: a flag is one.
        {QString(31, u'c') + QStringLiteral("\U0001F1E9\U0001F1EA"), QString(31, u'c') + QStringLiteral("\U0001F1E9\U0001F1EA")},
        {"\r\n\t* Point one\r\nnext", "Point one"},
    };
    for (const auto& c : cases) EXPECT_EQ(NotesStore::title(c.text), c.title) << c.text.toStdString();
}

TEST(NotesStoreTest, RemovingEmptiesTheBaseScriptAndTrashesOthers) {
    NotesFolder folder;
    folder.writeNote("notes.md", "base");
    folder.writeNote("notes-2.md", "second");
    NotesStore::trash(folder.notes() + "/notes.md");
    NotesStore::trash(folder.notes() + "/notes-2.md");
    EXPECT_EQ(NotesStore::read(folder.notes() + "/notes.md"), "");
    EXPECT_FALSE(QFileInfo::exists(folder.notes() + "/notes-2.md")); // in the Trash of its volume
}

Transcript::Word word(const QString& text, double start, double end, bool deleted = false, bool filler = false) {
    Transcript::Word w(text, start, end);
    w.deleted = deleted;
    w.isFiller = filler;
    return w;
}

TEST(NotesStoreTest, OffersRecordingsWithWordsLeftNewestFirst) {
    NotesFolder folder;
    const QDateTime base = QDateTime::currentDateTimeUtc().addDays(-1);
    for (int i = 0; i < 25; ++i)
        folder.makeProject(QStringLiteral("Take %1").arg(i), {word("hello", 0, 1)}, base.addSecs(i * 60));
    const QString deleted = folder.makeProject("Deleted", {word("gone", 0, 1, true)}, base.addDays(2));
    const QString fillers = folder.makeProject("Fillers", {word("um", 0, 1, false, true)}, base.addDays(3));

    const auto found = NotesStore::recordings(20);
    ASSERT_EQ(found.size(), 20u);
    EXPECT_EQ(found[0].name, "Fillers");
    EXPECT_EQ(found[1].name, "Take 24");
    EXPECT_EQ(found[19].name, "Take 6");
    for (const auto& r : found) EXPECT_NE(r.url, deleted);
    EXPECT_EQ(NotesStore::script(fillers), std::nullopt);
    EXPECT_EQ(NotesStore::script(folder.temp.filePath("missing.vistrel")), std::nullopt);
}

TEST(NotesStoreTest, TranscriptBecomesParagraphsAtPauses) {
    NotesFolder folder;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const struct {
        std::vector<Transcript::Word> words;
        QString script;
    } cases[] = {
        {{word("Hello", 0, 0.4), word("world.", 0.5, 0.9), word("Next", 2.2, 2.5), word("one", 2.6, 2.9)},
         "Hello world.\n\nNext one"},
        {{word("Hello", 0, 0.4), word("world.", 0.5, 0.9), word("Next", 1.8, 2.1), word("one", 2.2, 2.5)},
         "Hello world. Next one"},
        {{word("Hello", 0, 0.4), word("world", 0.5, 0.9), word("Next", 2.2, 2.5)}, "Hello world Next"},
        {{word("Hello", 0, 0.4), word("world", 0.5, 0.9), word("Next", 3.4, 3.5)}, "Hello world\n\nNext"},
        // Sorted by start; fillers and deleted words left out; edges trimmed.
        {{word("two", 1, 1.2), word(" one ", 0, 0.5), word("um", 0.6, 0.7, false, true), word("x", 0.8, 0.9, true)},
         "one two"},
    };
    int n = 0;
    for (const auto& c : cases) {
        const QString url = folder.makeProject(QStringLiteral("P%1").arg(n++), c.words, now);
        EXPECT_EQ(NotesStore::script(url), c.script);
    }
}

TEST(NotesStoreTest, ALongSentenceEndsItsParagraphAfterEightyWords) {
    NotesFolder folder;
    const auto words = [](int sentenceEnd) {
        std::vector<Transcript::Word> out;
        for (int i = 0; i < 90; ++i)
            out.push_back(word(i + 1 == sentenceEnd ? QStringLiteral("end.") : QStringLiteral("w"), i * 0.5, i * 0.5 + 0.4));
        return out;
    };
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QString at81 = *NotesStore::script(folder.makeProject("A", words(81), now));
    const QString at80 = *NotesStore::script(folder.makeProject("B", words(80), now));
    EXPECT_EQ(at81.split("\n\n").size(), 2);
    EXPECT_EQ(at81.split("\n\n")[0].split(' ').size(), 81);
    EXPECT_EQ(at80.split("\n\n").size(), 1);
}

} // namespace
} // namespace vistrel
