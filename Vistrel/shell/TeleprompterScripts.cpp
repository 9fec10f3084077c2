#include "Vistrel/shell/TeleprompterScripts.h"

#include "Vistrel/teleprompter/Teleprompter.h"

namespace vistrel {

TeleprompterScripts::TeleprompterScripts(Teleprompter& teleprompter, QObject* parent)
    : NotesScripts(parent), teleprompter_(teleprompter) {
    connect(&teleprompter_, &Teleprompter::scriptsChanged, this, &NotesScripts::changed);
    connect(&teleprompter_, &Teleprompter::scriptChanged, this, &NotesScripts::changed);
}

std::vector<NotesScripts::Entry> TeleprompterScripts::scripts() const {
    std::vector<Entry> entries;
    for (const NotesStore::Entry& entry : teleprompter_.scripts()) entries.push_back({entry.url, entry.title});
    return entries;
}

QString TeleprompterScripts::currentFile() const {
    return teleprompter_.currentFile();
}

void TeleprompterScripts::open(const QString& url) {
    teleprompter_.open(url);
    teleprompter_.show();
}

void TeleprompterScripts::create() {
    teleprompter_.createScript(QString());
    teleprompter_.show();
}

void TeleprompterScripts::moveToTrash(const QString& url) {
    teleprompter_.open(url);
    teleprompter_.deleteCurrentScript();
}

} // namespace vistrel
