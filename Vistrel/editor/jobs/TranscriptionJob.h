#pragma once

#include "Vistrel/editor/jobs/JobControl.h"

#include "VistrelCore/project/Transcript.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include <functional>
#include <memory>

namespace vistrel {

class EditorModel;
class Transcriber;

// Transcribes the narration on this computer and keeps the deletions of the earlier transcript.
class TranscriptionJob {
    Q_DECLARE_TR_FUNCTIONS(TranscriptionJob)
public:
    // Starts it as the model's long job; `then` runs on the main thread when words were found.
    static void start(EditorModel& model, std::function<void()> then = {});

    // The work, on the pool.
    JobCommit operator()(const JobControl& control) const;

private:
    TranscriptionJob(std::shared_ptr<Transcriber> transcriber, QString narration, std::function<void()> then);
    static void commit(EditorModel& model, Transcript fresh, const QLocale& requested,
                       const std::function<void()>& then);

    std::shared_ptr<Transcriber> transcriber_;
    QString narration_;
    QLocale locale_;
    std::function<void()> then_;
};

} // namespace vistrel
