#include "Vistrel/shell/UrlRequestHandler.h"

#include "Vistrel/shell/ConsentPrompt.h"
#include "Vistrel/shell/ScriptFileReader.h"
#include "Vistrel/shell/ShellActions.h"
#include "Vistrel/shell/ShellRecorder.h"
#include "VistrelCore/inputs/RemoteControl.h"

#include <QDir>
#include <QFileInfo>

namespace vistrel {

namespace {

// Long enough for any application name; the text is only matched, never shown raw.
constexpr qsizetype kWindowTextMaxLength = 200;

} // namespace

UrlRequestHandler::UrlRequestHandler(ShellRecorder& recorder, ShellActions& actions, ConsentPrompt& consent,
                                     QObject* parent)
    : QObject(parent), m_recorder(recorder), m_actions(actions), m_consent(consent) {}

QString UrlRequestHandler::normalisedPackagePath(const QString& path) {
    const QString cleaned = QDir::cleanPath(path);
    const QString canonical = QFileInfo(cleaned).canonicalFilePath();
    return canonical.isEmpty() ? cleaned : canonical;
}

void UrlRequestHandler::handle(const QUrl& url) {
    m_queue.push_back(url);
    if (!m_busy) next();
}

void UrlRequestHandler::next() {
    while (!m_busy && !m_queue.empty()) {
        const QUrl url = m_queue.front();
        m_queue.pop_front();
        m_busy = true;
        answer(UrlRequest::parse(url));
    }
}

// Ends the request in hand and takes the next one.
void UrlRequestHandler::finish() {
    m_busy = false;
    emit requestFinished();
    next();
}

bool UrlRequestHandler::allowed(const UrlRequest& request, const QString& message) {
    return request.authorized || m_consent.confirm(message, request.actionTitle());
}

void UrlRequestHandler::answer(const UrlRequest& request) {
    using Kind = UrlRequest::Kind;
    switch (request.kind) {
    case Kind::ignored:
        break;
    case Kind::start:
        start(request);
        return; // finishes once the window lookup answers
    case Kind::stop:
        if (allowed(request, request.consentMessage())) m_recorder.stop(StopMethod::remote, [] {});
        break;
    case Kind::discard:
        if (allowed(request, request.consentMessage())) m_recorder.discard();
        break;
    case Kind::takeShot:
        takeShot(request);
        break;
    case Kind::pause:
        if (request.authorized) m_recorder.pause();
        break;
    case Kind::resume:
        if (request.authorized) m_recorder.resume();
        break;
    case Kind::open:
        open(request);
        break;
    case Kind::run:
        run(request);
        return; // finishes once the script file is read
    case Kind::openedPreset:
        importPreset(*request.path);
        break;
    case Kind::openedArchive:
        m_actions.openArchive(*request.path);
        break;
    case Kind::openedPackage:
        openPackage(*request.path);
        break;
    }
    finish();
}

void UrlRequestHandler::start(const UrlRequest& request) {
    if (!allowed(request, request.consentMessage())) return finish();
    if (!request.window) return startWithTarget(request, std::nullopt);
    const QString text = RemoteControl::cleanedText(*request.window, kWindowTextMaxLength).value_or(QString());
    if (text.isEmpty()) return startWithTarget(request, std::nullopt);
    m_actions.findWindow(text, [this, request](std::optional<quint64> window) {
        if (!window) {
            // The user (or the token holder) asked for one window: recording anything else
            // would capture what nobody agreed to.
            m_actions.setNotice(tr("Nothing was recorded: no open window matches “%1”.")
                                    .arg(RemoteControl::cleanedText(*request.window, UrlRequest::kShownTextMaxLength)
                                             .value_or(QString())));
            return finish();
        }
        startWithTarget(request, window);
    });
}

void UrlRequestHandler::startWithTarget(const UrlRequest& request, std::optional<quint64> window) {
    if (request.authorized) m_actions.showCaptureNotice(ShellActions::CaptureNotice::recording, request.caller);
    if (window) m_recorder.setTargetWindow(*window);
    if (request.camera && !m_recorder.cameraID()) {
        if (const auto camera = m_actions.firstCameraID()) m_recorder.setCameraID(*camera);
    }
    if (request.microphone && !m_recorder.microphoneID()) {
        if (const auto microphone = m_actions.firstMicrophoneID()) m_recorder.setMicrophoneID(*microphone);
    }
    m_recorder.start([] {});
    finish();
}

void UrlRequestHandler::takeShot(const UrlRequest& request) {
    if (request.authorized) m_actions.showCaptureNotice(ShellActions::CaptureNotice::shot, request.caller);
    else if (!m_consent.confirm(request.consentMessage(), request.actionTitle())) return;
    m_actions.takeShot(request.mode);
}

void UrlRequestHandler::open(const UrlRequest& request) {
    if (!request.path) return;
    const QString& path = *request.path;
    const QFileInfo package(path);
    const QFileInfo document(QDir(path).filePath(QStringLiteral("project.json")));
    if (package.isAbsolute() && package.suffix() == u"vistrel" && package.isDir() && document.isFile()) {
        openPackage(path);
        return;
    }
    m_actions.setNotice(tr("That link doesn't point to a Vistrel project."));
}

void UrlRequestHandler::run(const UrlRequest& request) {
    if (!request.path) return finish();
    const QString path = QFileInfo(*request.path).isAbsolute() ? *request.path : QString();
    ScriptFileReader::readAsync(path, this, [this, request](ScriptFileReader::Result result) {
        if (const auto* error = std::get_if<QString>(&result)) {
            m_actions.setNotice(request.authorized
                                    ? *error
                                    : tr("A link tried to run a recording script that couldn't be read."));
            return finish();
        }
        const auto& script = std::get<RecordingScript>(result);
        if (request.authorized) {
            m_actions.showCaptureNotice(ShellActions::CaptureNotice::script, request.caller);
            m_actions.runScript(script);
        } else if (m_consent.confirm(UrlRequest::scriptConsentMessage(script), request.actionTitle())) {
            m_actions.runScript(script);
        }
        finish();
    });
}

void UrlRequestHandler::importPreset(const QString& path) {
    const auto imported = m_actions.importPreset(path);
    if (imported.error) {
        m_actions.setNotice(*imported.error);
        return;
    }
    m_actions.setNotice(tr("Imported the preset “%1”. Find it in the record panel and Settings › Presets.")
                            .arg(QFileInfo(path).completeBaseName()));
}

void UrlRequestHandler::openPackage(const QString& path) {
    m_actions.activate();
    m_actions.openEditor(normalisedPackagePath(path));
}

} // namespace vistrel
