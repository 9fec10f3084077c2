#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace vistrel {

class EditorModel;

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

    // Saves the frame in the stored mode (or `mode`, which is then stored); the editor's message
    // reports the saved shot, or the job's failure.
    static void save(EditorModel& model, std::optional<Mode> mode = std::nullopt);
};

} // namespace vistrel
