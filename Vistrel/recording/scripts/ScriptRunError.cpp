#include "Vistrel/recording/scripts/ScriptRunError.h"

#include <QObject>

namespace vistrel {

QString ScriptRunError::description() const {
    switch (kind) {
    case Kind::elementNotFound:
        return QObject::tr("Couldn't find “%1” on screen. Check the label, or add a wait before this step.")
            .arg(detail);
    case Kind::accessibility:
        return QObject::tr(
            "Scripted recordings need Accessibility access. Switch on the desktop's accessibility "
            "support (Settings › Accessibility), then run the script again.");
    case Kind::recorderBusy:
        return QObject::tr("A recording is already in progress.");
    case Kind::recordingDidNotStart:
        // The recorder's reason when it gave one; else where to look, true on X11 and Wayland.
        if (!detail.isEmpty()) return QObject::tr("The recording didn't start: %1").arg(detail);
        return QObject::tr("The recording didn't start. Check that Vistrel may capture the screen in Settings › "
                           "Permissions.");
    case Kind::cancelled:
        return QObject::tr("The script was stopped.");
    case Kind::refusedToOpen:
        return QObject::tr("Scripts don't start programs or launchers: “%1” wasn't opened.").arg(detail);
    case Kind::openFailed:
        return detail;
    }
    return {};
}

} // namespace vistrel
