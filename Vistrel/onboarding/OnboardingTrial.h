#pragma once

// The welcome tour's three small real tasks: a shot of the display, a five-second take and a
// question to Nilo, and which of them are done. A trial take borrows the recorder: it records
// the main display without camera (and without microphone when that is not allowed) and puts
// the recorder's settings back once the recorder is idle again, also when the tour closed
// meanwhile. Nothing of a trial is stored. Main thread only.
//
// Made through `make`: a running take holds the trial (its finish action and the state watch
// keep a shared pointer), so the settings come back even after the tour's sheet is gone.

#include "Vistrel/capture/CaptureOptions.h"
#include "Vistrel/platform/PermissionProbes.h"
#include "VistrelCore/library/ProjectType.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vistrel {

class RecordingController;

class OnboardingTrial : public QObject, public std::enable_shared_from_this<OnboardingTrial> {
    Q_OBJECT
public:
    static constexpr double kTakeSeconds = 5;

    struct Services {
        // The application's recorder; without one the record task cannot run.
        RecordingController* recorder = nullptr;
        // Takes a shot of the display, with our own windows out of the picture and back when it
        // ends, and answers whether one was saved. Empty where this build takes no shots: the
        // shot task is then left out.
        std::function<void(std::function<void(bool saved)> done)> takeShot;
        // Brings the Hub to the front.
        std::function<void()> showHub;
        // The project library gained a take.
        std::function<void()> libraryChanged;
        // The display a trial take records.
        std::function<std::optional<std::uint32_t>()> mainDisplay;
        // Re-reads a capability.
        std::function<bool(PermissionKind)> isGranted;
        // Built-in and custom project types, for the question to Nilo.
        std::function<std::vector<ProjectType>()> projectTypes;
        // Announcements and the success sound (none by default).
        std::function<void(const QString& text)> announce;
    };

    static std::shared_ptr<OnboardingTrial> make(Services services);
    ~OnboardingTrial() override;

    bool shotDone() const { return shotDone_; }
    bool recordDone() const { return recordDone_; }
    bool niloDone() const { return niloDone_; }
    bool shooting() const { return shooting_; }
    bool recording() const { return recording_; }
    const std::optional<QString>& niloReply() const { return niloReply_; }
    // Whether a trial take borrows the recorder now.
    bool borrowsRecorder() const { return saved_.has_value(); }

    bool canTakeShots() const { return static_cast<bool>(services_.takeShot); }
    RecordingController* recorder() const { return services_.recorder; }

    // Each refuses with the system beep when its task is already under way (or, for the take,
    // the recorder is busy); `ask` refuses an empty request the same way.
    void takeShot();
    void recordTake();
    void ask(const QString& request);

    // The recorder's finish action during a trial take; public for the recorder's sake.
    void finishTake();

    // The answer to a request, from the request parser and the project types.
    static QString answer(const QString& request, const std::vector<ProjectType>& types);

signals:
    void changed();

private:
    explicit OnboardingTrial(Services services);
    void restoreRecorder();
    void announce(const QString& text) const;

    struct Saved {
        CaptureOptions options;
        bool teleprompter = false;
        std::optional<QString> typeID;
    };

    Services services_;
    bool shotDone_ = false;
    bool recordDone_ = false;
    bool niloDone_ = false;
    bool shooting_ = false;
    bool recording_ = false;
    std::optional<QString> niloReply_;
    std::optional<Saved> saved_;
    QMetaObject::Connection idleWatch_;
};

} // namespace vistrel
