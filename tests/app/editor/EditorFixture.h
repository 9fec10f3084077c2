#pragma once

#include "FakeEditorPreview.h"
#include "FakeNarrationLevels.h"
#include "ManualEditorClock.h"

#include "Vistrel/editor/EditorModel.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace vistrel {

class FileReveal;
class LanguageModel;

// A package in a temporary folder holding the sample recording's project and input log, and
// models opened on it with a manual clock, a counting preview and held narration levels.
struct EditorFixture {
    EditorFixture();

    // Opens a model on the package and runs its first (immediate) preview build.
    std::unique_ptr<EditorModel> open(const QString& folderPath = {});
    QString projectFile() const { return folder + QStringLiteral("/project.json"); }

    QTemporaryDir temp;
    QString folder;
    Project project;
    InputLog log;
    std::shared_ptr<ManualEditorClock> clock = std::make_shared<ManualEditorClock>();
    std::shared_ptr<FakeEditorPreview> preview = std::make_shared<FakeEditorPreview>();
    std::shared_ptr<FakeNarrationLevels> levels = std::make_shared<FakeNarrationLevels>();
    std::shared_ptr<Transcriber> transcriber; // the system's when null
    std::shared_ptr<FileReveal> reveal;        // none when null
    std::shared_ptr<LanguageModel> languageModel; // none when null
};

// Pumps the event loop until `done` holds or `milliseconds` pass; answers `done()`.
bool pumpUntil(const std::function<bool()>& done, int milliseconds = 5000);

// Runs `script` with /bin/sh in `folder`, as another program would; answers its exit code.
int runShell(const QString& script, const QString& folder);

} // namespace vistrel
