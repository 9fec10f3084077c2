#pragma once

#include "Vistrel/editor/jobs/JobControl.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace vistrel {

class EditorModel;

// Cleans up the narration into the enhanced microphone file, then uses it.
class VoiceEnhancementJob {
    Q_DECLARE_TR_FUNCTIONS(VoiceEnhancementJob)
public:
    static inline const QString enhancedMicrophoneName = QStringLiteral("mic-enhanced.m4a");
    // Whether it is the run a new recording asks for when it opens, or the user's.
    enum class Run { automatic, requested };

    // Starts it as the model's long job.
    static void start(EditorModel& model, Run run);

    // The work, on the pool.
    JobCommit operator()(const JobControl& control) const;

private:
    VoiceEnhancementJob(std::optional<QString> input, QString output, Run run);

    std::optional<QString> input_;
    QString output_;
    Run run_;
};

} // namespace vistrel
