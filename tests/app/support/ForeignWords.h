#pragma once

// Tells English words in a text that should be in another language: runs of Latin letters that
// are neither names the application keeps in every language (its own and the assistant's name,
// file formats, key names, units) nor words of the user's own content (project and shot names,
// what was said in a take), which are shown as the user made them.

#include <QJsonValue>
#include <QSet>
#include <QString>
#include <QStringList>

namespace vistrel::testing {

class ForeignWords {
public:
    // With the installed fonts' names and the technical names the settings show.
    ForeignWords();

    // The words of `text` that are English and not names.
    QStringList englishWords(const QString& text) const;

    // Words of the user's own content, allowed as they are.
    void allowUserContent(const QString& text);
    // A name of several words (a font, a voice, a technical name) allowed where it shows whole.
    void allowName(const QString& name);
    // Every string inside a JSON document (a project file, say).
    void allowUserContent(const QJsonValue& value);

private:
    QSet<QString> user_;
    QStringList names_; // longest first
};

} // namespace vistrel::testing
