#pragma once

#include <QCoreApplication>
#include <QSize>
#include <QString>

#include <optional>

namespace vistrel {

class EditorModel;
class Project;

// Saves the frame at the Studio's playhead as a new shot in the Shots folder, as the editor's long
// job: drawn as the finished video shows it, or as the bare recorded screen. The shot records the
// recording and the moment it came from.
class FrameShot {
    Q_DECLARE_TR_FUNCTIONS(FrameShot)
public:
    enum class Mode { screenOnly, withLook };
    static inline const QString modeKey = QStringLiteral("shots.frameMode");

    // "screenOnly" reads as screen only; anything else, and nothing, as with look.
    static Mode storedMode();
    static void storeMode(Mode mode);

    // The size of the frame a mode saves: the recording's own pixels for the screen alone (each
    // side at least 2), else the output canvas whose short side is the recording's, at most 4320.
    static QSize outputSize(const Project& project, Mode mode);
    // "1920 × 1080 px".
    static QString sizeText(const Project& project, Mode mode);
    // What a mode draws, in a sentence.
    static QString modeDescription(Mode mode);

    // Saves the frame in the stored mode (or `mode`, which is then stored); the editor's message
    // reports the saved shot, or the job's failure.
    static void save(EditorModel& model, std::optional<Mode> mode = std::nullopt);
};

} // namespace vistrel
