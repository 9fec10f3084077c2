#pragma once

// A "vistrel:" link or an opened file, read into what it asks for. Reading never fails: what it
// does not recognise is `ignored`. Requester-supplied texts are kept raw here; the consent
// messages clean them before the user sees them.

#include "VistrelCore/inputs/RecordingScript.h"
#include "VistrelCore/inputs/RemoteControl.h"
#include "VistrelCore/shots/ShotCaptureMode.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace vistrel {

struct UrlRequest {
    enum class Kind {
        ignored,
        start,
        stop,
        toggle, // start when the recorder is idle, else stop: each under its own rules
        discard,
        takeShot,
        pause,
        resume,
        open,
        run,
        openedPreset,  // a .vistrelpreset file
        openedArchive, // a .vistrelproj file
        openedPackage, // a .vistrel package folder
    };

    Kind kind = Kind::ignored;
    bool authorized = false;
    std::optional<QString> caller;
    // start
    std::optional<QString> window;
    bool camera = false;
    bool microphone = false;
    // takeShot: area, window, display or scrolling
    ShotCaptureMode mode = ShotCaptureMode::area;
    // open, run and opened files: a local path
    std::optional<QString> path;

    // Reads the link; a URL of another scheme is an opened file.
    static UrlRequest parse(const QUrl& url);

    // Whether the request needs the token or the user's consent to run.
    bool needsConsent() const;
    // The title of the consent dialog's action button.
    QString actionTitle() const;
    // The consent message of start, stop, discard and take.
    QString consentMessage() const;
    // The consent message of a script run: its name, at most 12 steps, and a line for the rest.
    static QString scriptConsentMessage(const RecordingScript& script);

    // The longest requester text (window name, script name, step) shown in a consent message.
    static constexpr qsizetype kShownTextMaxLength = RemoteControl::kShownTextMaxLength;
    static constexpr int kListedSteps = 12;
};

} // namespace vistrel
