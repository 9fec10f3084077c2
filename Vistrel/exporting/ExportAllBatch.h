#pragma once

// What the export-all sheet shows of its batch once it has started, derived from the queue's
// jobs of the batch (oldest first) on every change.

#include "Vistrel/exporting/ExportQueue.h"

#include <QStringList>

#include <vector>

namespace vistrel::ExportAllBatch {

// True when the batch has jobs and none of them is still running or waiting.
bool allFinished(const std::vector<ExportQueue::Job>& jobs);
// The mean of the running jobs' progress, finished ones counting as 1; 0 without jobs.
double overallProgress(const std::vector<ExportQueue::Job>& jobs);
int finishedCount(const std::vector<ExportQueue::Job>& jobs);
// The written files, in the batch's order.
QStringList donePaths(const std::vector<ExportQueue::Job>& jobs);
// "Exported 3 files." or "Exported 1 of 3 files.".
QString summary(const std::vector<ExportQueue::Job>& jobs);

// The folder the save dialog of a video (MP4, GIF, MOV) starts in: the test override (only under
// the interface tests), else the last folder a video went to, else the desktop's videos folder
// (made if missing), else the home folder.
QString defaultFolder(bool uiTesting);
// The same for a document (a guide, captions): the last folder a document went to, else the
// desktop's documents folder (made if missing).
QString documentsFolder(bool uiTesting);
// Where the last document was saved, kept under this key.
inline const QString lastDocumentsKey = QStringLiteral("guide.lastDirectory");
// The test override VISTREL_EXPORT_DIR, honoured only under the interface tests.
QString folderOverride(bool uiTesting);

} // namespace vistrel::ExportAllBatch
