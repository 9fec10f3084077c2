#pragma once

#include "Vistrel/exporting/ExportAllBatch.h"
#include "Vistrel/exporting/ExportSheet.h"

#include "Render/export/GuideRenderer.h"

#include <QCoreApplication>
#include <QString>

namespace vistrel {

class EditorModel;
class ExportQueue;

// The guide editor's copy and export commands. Every one covers the whole guide as it is when
// the command runs and does nothing while the project has no guide. Exports run in the export
// queue with their own copies of the guide and the project, so the sheet may close meanwhile.
class GuideCopyExport {
    Q_DECLARE_TR_FUNCTIONS(GuideCopyExport)
public:
    GuideCopyExport(EditorModel& model, ExportQueue* queue, ExportSheet::Dialogs dialogs);

    // Appends "New step" at the playhead's recording time, as an undo step of its own.
    void addStepAtPlayhead();
    // The Markdown without pictures, as plain text.
    void copyMarkdown();
    // The single-page HTML with the step pictures inline, with the same Markdown as plain text;
    // the pictures are drawn one after another off the main thread.
    void copyRichHTML();
    // Asks where to save, then queues the export.
    void exportGuide(GuideRenderer::Format format, QWidget* parent);

    // The guide's title, or the project's name when it has none.
    static QString baseName(const Guide& guide, const QString& projectName);
    static QString proposedName(GuideRenderer::Format format, const QString& name);
    static QString jobTitle(GuideRenderer::Format format, const QString& name);

    // Where the save dialog opens: the folder of the last guide export while it is still there,
    // else the user's Documents (never the folder the app happened to start in).
    static QString startFolder();
    static inline const QString& lastFolderKey = ExportAllBatch::lastDocumentsKey;

private:
    EditorModel& model_;
    ExportQueue* queue_;
    ExportSheet::Dialogs dialogs_;
};

} // namespace vistrel
