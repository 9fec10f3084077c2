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
    : QObject(parent), recorder_(recorder), actions_(actions), consent_(consent) {}

QString UrlRequestHandler::normalisedPackagePath(const QString& path) {
    const QString cleaned = QDir::cleanPath(path);
    const QString canonical = QFileInfo(cleaned).canonicalFilePath();
    return canonical.isEmpty() ? cleaned : canonical;
}

void UrlRequestHandler::handle(const QUrl& url) {
    queue_.push_back(url);
    if (!busy_) next();
}

void UrlRequestHandler::next() {
    while (!busy_ && !queue_.empty()) {
        const QUrl url = queue_.front();
        queue_.pop_front();
        busy_ = true;
        answer(UrlRequest::parse(url));
    }
}

// Ends the request in hand and takes the next one.
void UrlRequestHandler::finish() {
    busy_ = false;
    emit requestFinished();
    next();
}

bool UrlRequestHandler::allowed(const UrlRequest& request, const QString& message) {
    return request.authorized || consent_.confirm(message, request.actionTitle());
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
        if (allowed(request, request.consentMessage())) recorder_.stop(StopMethod::remote, [] {});
        break;
    case Kind::toggle:
        toggle(request);
        return; // a start finishes once its window lookup answers
    case Kind::discard:
        if (allowed(request, request.consentMessage())) recorder_.discard();
        break;
    case Kind::takeShot:
        takeShot(request);
        break;
    case Kind::pause:
        if (request.authorized) recorder_.pause();
        break;
    case Kind::resume:
        if (request.authorized) recorder_.resume();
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
        actions_.openArchive(*request.path);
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
    if (text.isEmpty()) {
        // A window target that names nothing records nothing, as an unknown name does.
        actions_.setNotice(tr("Nothing was recorded: the request names no window."));
        return finish();
    }
    actions_.findWindow(text, [this, request](std::optional<quint64> window) {
        if (!window) {
            // The user (or the token holder) asked for one window: recording anything else
            // would capture what nobody agreed to.
            actions_.setNotice(tr("Nothing was recorded: no open window matches “%1”.")
                                    .arg(RemoteControl::cleanedText(*request.window, UrlRequest::kShownTextMaxLength)
                                             .value_or(QString())));
            return finish();
        }
        startWithTarget(request, window);
    });
}

// The recorder's state picks which request this is, and that request's consent applies: a link
// that starts a take asks as a start link does, one that stops it as a stop link does.
void UrlRequestHandler::toggle(UrlRequest request) {
    if (recorder_.isIdle()) {
        request.kind = UrlRequest::Kind::start;
        return start(request);
    }
    request.kind = UrlRequest::Kind::stop;
    // Also cancels a countdown, as the hot key does.
    if (allowed(request, request.consentMessage())) recorder_.toggle(StopMethod::remote);
    finish();
}

void UrlRequestHandler::startWithTarget(const UrlRequest& request, std::optional<quint64> window) {
    if (request.authorized) actions_.showCaptureNotice(ShellActions::CaptureNotice::recording, request.caller);
    if (window) recorder_.setTargetWindow(*window);
    if (request.camera && !recorder_.cameraID()) {
        if (const auto camera = actions_.firstCameraID()) recorder_.setCameraID(*camera);
    }
    if (request.microphone && !recorder_.microphoneID()) {
        if (const auto microphone = actions_.firstMicrophoneID()) recorder_.setMicrophoneID(*microphone);
    }
    recorder_.start([] {});
    finish();
}

void UrlRequestHandler::takeShot(const UrlRequest& request) {
    if (request.authorized) actions_.showCaptureNotice(ShellActions::CaptureNotice::shot, request.caller);
    else if (!consent_.confirm(request.consentMessage(), request.actionTitle())) return;
    actions_.takeShot(request.mode);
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
    actions_.setNotice(tr("That link doesn't point to a Vistrel project."));
}

void UrlRequestHandler::run(const UrlRequest& request) {
    if (!request.path) return finish();
    const QString path = QFileInfo(*request.path).isAbsolute() ? *request.path : QString();
    ScriptFileReader::readAsync(path, this, [this, request](ScriptFileReader::Result result) {
        if (const auto* error = std::get_if<QString>(&result)) {
            actions_.setNotice(request.authorized
                                    ? *error
                                    : tr("A link tried to run a recording script that couldn't be read."));
            return finish();
        }
        const auto& script = std::get<RecordingScript>(result);
        if (request.authorized) {
            actions_.showCaptureNotice(ShellActions::CaptureNotice::script, request.caller);
            actions_.runScript(script);
        } else if (consent_.confirm(UrlRequest::scriptConsentMessage(script), request.actionTitle())) {
            actions_.runScript(script);
        }
        finish();
    });
}

void UrlRequestHandler::importPreset(const QString& path) {
    const auto imported = actions_.importPreset(path);
    if (imported.error) {
        actions_.setNotice(*imported.error);
        return;
    }
    actions_.setNotice(tr("Imported the preset “%1”. Find it in the record panel and Settings › Presets.")
                            .arg(QFileInfo(path).completeBaseName()));
}

void UrlRequestHandler::openPackage(const QString& path) {
    actions_.activate();
    actions_.openEditor(normalisedPackagePath(path));
}

} // namespace vistrel
