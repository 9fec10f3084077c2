#pragma once

// The speaker's teleprompter scripts: Markdown files "notes.md", "notes-2.md", "notes-3.md", …
// in the notes folder ("Notes" in Vistrel's data folder). Stateless: every call reads the disk
// afresh. Only a script's write says that it failed; elsewhere an unreadable folder lists as
// empty, an unreadable file reads as empty text, and a failed write leaves things as they were.
// Any thread.

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace vistrel {

class SettingsSuite;

namespace NotesStore {

// The single script of earlier versions, moved into "notes.md" and then removed.
inline const QString legacyScriptKey = QStringLiteral("teleprompter.script");
inline const QString baseFileName = QStringLiteral("notes.md");

struct Entry {
    QString url; // absolute path of the script file
    QString title;
    bool operator==(const Entry&) const = default;
};

// A recording whose transcript can seed a script.
struct Recording {
    QString url; // the project package
    QString name;
    QDateTime date; // the project's last change
    bool operator==(const Recording&) const = default;
};

// The notes folder, created when missing.
QString folder();
QString baseFile();

// Creates "notes.md" from the legacy setting when it does not exist yet; the setting is removed
// once the file is there. `settings` null: the standard suite.
void ensureNotesFile(SettingsSuite* settings = nullptr);
// Seeds "notes.md", then the scripts: "notes.md", then "notes-N.md" by N, then any other
// "notes*.md" in folder order.
std::vector<Entry> list(SettingsSuite* settings = nullptr);
// The same scripts without making an empty "notes.md" (a legacy script still moves into it): the
// base script is listed as it will read once made, by its first save or the next list(). For the
// launch, which then waits for no write to the disk.
std::vector<Entry> listWithoutSeeding(SettingsSuite* settings = nullptr);
// The first free "notes-N.md" (N from 2), created empty so the name is taken at once.
QString newFileURL();
// The first non-blank line without emphasis markers and heading or list marks, at most 32
// characters; "Untitled" when nothing is left.
QString title(const QString& text);
// Empties "notes.md"; moves any other script to the Trash.
void trash(const QString& url);
// Reads a script; an unreadable file is empty text.
QString read(const QString& url);
// Writes a script atomically; why it failed, if it did, with the file before it left as it was.
std::optional<QString> write(const QString& url, const QString& text);

// The `limit` most recently changed projects of the projects root with a transcript that has a
// word left, newest first. Loads every project: call it off the main thread.
std::vector<Recording> recordings(int limit);
// The transcript's kept words (not deleted, not fillers) as a script, one paragraph per pause
// (2.5 s, or 1.2 s after a sentence's end, or a sentence's end after 80 words); none when the
// project cannot be read or no word is kept.
std::optional<QString> script(const QString& packageURL);

} // namespace NotesStore
} // namespace vistrel
