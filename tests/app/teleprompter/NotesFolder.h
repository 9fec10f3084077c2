#pragma once

// A notes folder, projects root and Trash of the test's own: VISTREL_SUPPORT_DIR,
// VISTREL_PROJECTS and XDG_DATA_HOME point into a temporary folder while it lives.

#include "VistrelCore/project/Transcript.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <vector>

namespace vistrel {

struct NotesFolder {
    NotesFolder();
    ~NotesFolder();

    QString notes() const;
    void writeNote(const QString& name, const QString& text) const;

    // A project package in the projects root with these words as its transcript, last changed at `modified`.
    QString makeProject(const QString& name, const std::vector<Transcript::Word>& words, const QDateTime& modified) const;

    QTemporaryDir temp;

private:
    QByteArray saved_[3];
};

} // namespace vistrel
