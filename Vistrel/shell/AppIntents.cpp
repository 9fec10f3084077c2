#include "Vistrel/shell/AppIntents.h"

#include "Vistrel/shell/ShellActions.h"
#include "Vistrel/shell/ShellRecorder.h"

#include <QPointer>

namespace vistrel {

AppIntents::AppIntents(ShellRecorder& recorder, ShellActions& actions, QObject* parent)
    : QObject(parent), m_recorder(recorder), m_actions(actions) {}

void AppIntents::openHub() {
    m_actions.activate();
    m_actions.showHub();
}

void AppIntents::startRecording(Reply reply) {
    if (!m_recorder.isIdle()) return reply(tr("Vistrel is already recording."));
    QPointer<AppIntents> self(this);
    m_recorder.start([self, reply] {
        if (!self) return;
        ShellRecorder& recorder = self->m_recorder;
        if (recorder.needsScreenPermission())
            return reply(tr("Vistrel needs screen capture permission. Allow it in the desktop settings, then try again."));
        if (recorder.isIdle()) return reply(tr("Vistrel couldn't start recording. Open Vistrel to see why."));
        self->m_actions.showCaptureNotice(ShellActions::CaptureNotice::recording, callerName);
        reply(tr("Recording started."));
    });
}

void AppIntents::stopRecording(Reply reply) {
    using State = ShellRecorder::State;
    switch (m_recorder.state()) {
    case State::countdown:
        m_recorder.cancelCountdown();
        return reply(tr("Recording cancelled."));
    case State::recording:
    case State::paused:
        m_recorder.stop(StopMethod::remote, [reply] { reply(tr("Recording stopped.")); });
        return;
    default:
        return reply(tr("Vistrel isn't recording."));
    }
}

void AppIntents::captureText() { m_actions.captureText(); }

void AppIntents::takeScreenshot(const QString& target) {
    ShotCaptureMode mode = ShotCaptureMode::area;
    if (target == u"window") mode = ShotCaptureMode::window;
    else if (target == u"display") mode = ShotCaptureMode::display;
    m_actions.showCaptureNotice(ShellActions::CaptureNotice::shot, callerName);
    m_actions.takeShot(mode);
}

} // namespace vistrel
