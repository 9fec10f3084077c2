#include "Vistrel/shell/AppIntents.h"

#include "Vistrel/shell/ShellActions.h"
#include "Vistrel/shell/ShellRecorder.h"

#include <QPointer>

namespace vistrel {

AppIntents::AppIntents(ShellRecorder& recorder, ShellActions& actions, QObject* parent)
    : QObject(parent), recorder_(recorder), actions_(actions) {}

void AppIntents::openHub() {
    actions_.activate();
    actions_.showHub();
}

void AppIntents::startRecording(Reply reply) {
    if (!recorder_.isIdle()) return reply(tr("Vistrel is already recording."));
    QPointer<AppIntents> self(this);
    recorder_.start([self, reply] {
        if (!self) return;
        ShellRecorder& recorder = self->recorder_;
        if (recorder.needsScreenPermission())
            return reply(tr("Vistrel needs screen capture permission. Allow it in the desktop settings, then try again."));
        if (recorder.isIdle()) return reply(tr("Vistrel couldn't start recording. Open Vistrel to see why."));
        self->actions_.showCaptureNotice(ShellActions::CaptureNotice::recording, callerName());
        reply(tr("Recording started."));
    });
}

void AppIntents::stopRecording(Reply reply) {
    using State = ShellRecorder::State;
    switch (recorder_.state()) {
    case State::countdown:
        recorder_.cancelCountdown();
        return reply(tr("Recording cancelled."));
    case State::recording:
    case State::paused:
        recorder_.stop(StopMethod::remote, [reply] { reply(tr("Recording stopped.")); });
        return;
    default:
        return reply(tr("Vistrel isn't recording."));
    }
}

void AppIntents::captureText() { actions_.captureText(); }

void AppIntents::takeScreenshot(const QString& target) {
    ShotCaptureMode mode = ShotCaptureMode::area;
    if (target == u"window") mode = ShotCaptureMode::window;
    else if (target == u"display") mode = ShotCaptureMode::display;
    else if (target == u"web") mode = ShotCaptureMode::web;
    actions_.showCaptureNotice(ShellActions::CaptureNotice::shot, callerName());
    actions_.takeShot(mode);
}

} // namespace vistrel
