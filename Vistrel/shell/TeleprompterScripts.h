#pragma once

#include "Vistrel/hub/NotesScripts.h"

namespace vistrel {

class Teleprompter;

// The teleprompter's scripts for the Hub: its list and current file, opening a script on its
// panel, a new empty script to write and moving one to the Trash. Main thread.
class TeleprompterScripts : public NotesScripts {
    Q_OBJECT
public:
    explicit TeleprompterScripts(Teleprompter& teleprompter, QObject* parent = nullptr);

    std::vector<Entry> scripts() const override;
    QString currentFile() const override;
    void open(const QString& url) override;
    void create() override;
    void moveToTrash(const QString& url) override;

private:
    Teleprompter& teleprompter_;
};

} // namespace vistrel
