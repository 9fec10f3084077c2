#include "Vistrel/shell/UrlRequest.h"

#include "VistrelCore/inputs/RemoteControl.h"

#include <QFileInfo>
#include <QObject>
#include <QStringList>

namespace vistrel {

namespace {

// Requester text as it may appear in a message: cleaned of control, format and invisible
// characters, on one line, and cut to a readable length.
QString shown(const QString& raw) {
    return RemoteControl::cleanedText(raw, UrlRequest::kShownTextMaxLength).value_or(QString());
}

UrlRequest openedFile(const QUrl& url) {
    UrlRequest request;
    const QString path = url.isLocalFile() ? url.toLocalFile() : QString();
    if (path.isEmpty()) return request;
    const QString suffix = QFileInfo(path).suffix();
    if (suffix == u"vistrelpreset") request.kind = UrlRequest::Kind::openedPreset;
    else if (suffix == u"vistrelproj") request.kind = UrlRequest::Kind::openedArchive;
    else if (suffix == u"vistrel") request.kind = UrlRequest::Kind::openedPackage;
    else return request;
    request.path = path;
    return request;
}

} // namespace

UrlRequest UrlRequest::parse(const QUrl& url) {
    if (url.scheme() != u"vistrel") return openedFile(url);
    UrlRequest request;
    const QString host = url.host(QUrl::FullyDecoded);
    if (host.isEmpty()) return request;
    const QString path = url.path(QUrl::FullyDecoded);
    const auto item = [&](QStringView name) { return RemoteControl::queryValue(url, name); };

    if (host == u"record") {
        if (path == u"/start") request.kind = Kind::start;
        else if (path == u"/stop") request.kind = Kind::stop;
        else if (path == u"/toggle") request.kind = Kind::toggle;
        else if (path == u"/discard") request.kind = Kind::discard;
        else if (path == u"/pause") request.kind = Kind::pause;
        else if (path == u"/resume") request.kind = Kind::resume;
    } else if (host == u"shot") {
        if (path == u"/take") request.kind = Kind::takeShot;
    } else if (host == u"open") {
        request.kind = Kind::open;
    } else if (host == u"run") {
        request.kind = Kind::run;
    }
    if (request.kind == Kind::ignored) return request;

    request.authorized = RemoteControl::isAuthorized(url);
    request.caller = RemoteControl::caller(url);
    request.window = item(u"window");
    request.camera = item(u"camera") == QStringLiteral("1");
    request.microphone = item(u"mic") == QStringLiteral("1");
    const auto mode = enumFromText<ShotCaptureMode>(item(u"mode").value_or(QString()));
    if (mode && (*mode == ShotCaptureMode::area || *mode == ShotCaptureMode::window ||
                 *mode == ShotCaptureMode::display || *mode == ShotCaptureMode::scrolling))
        request.mode = *mode;
    request.path = item(u"path");
    return request;
}

bool UrlRequest::needsConsent() const {
    switch (kind) {
    case Kind::start:
    case Kind::stop:
    case Kind::toggle:
    case Kind::discard:
    case Kind::takeShot:
    case Kind::run:
        return true;
    default:
        return false;
    }
}

QString UrlRequest::actionTitle() const {
    switch (kind) {
    case Kind::start:
        return QObject::tr("Start Recording");
    case Kind::stop:
        return QObject::tr("Stop");
    case Kind::discard:
        return QObject::tr("Discard");
    case Kind::takeShot:
        return QObject::tr("Take Shot");
    case Kind::run:
        return QObject::tr("Run Script");
    default:
        return {};
    }
}

QString UrlRequest::consentMessage() const {
    switch (kind) {
    case Kind::start: {
        QStringList parts{QObject::tr("Another app or a web page wants Vistrel to start recording your screen.")};
        if (window) {
            const QString name = shown(*window);
            parts << (name.isEmpty() ? QObject::tr("It names no window, so nothing would be recorded.")
                                     : QObject::tr("It would record the %1 window.").arg(name));
        }
        if (camera) parts << QObject::tr("Your camera would be turned on.");
        if (microphone) parts << QObject::tr("Your microphone would be recorded.");
        return parts.join(u' ');
    }
    case Kind::stop:
        return QObject::tr("Another app or a web page wants Vistrel to stop the current recording.");
    case Kind::discard:
        return QObject::tr(
            "Another app or a web page wants Vistrel to discard the current recording. It can't be recovered.");
    case Kind::takeShot:
        switch (mode) {
        case ShotCaptureMode::window:
            return QObject::tr("Another app or a web page wants Vistrel to take a screenshot of a window you pick.");
        case ShotCaptureMode::display:
            return QObject::tr("Another app or a web page wants Vistrel to take a screenshot of your display.");
        case ShotCaptureMode::scrolling:
            return QObject::tr(
                "Another app or a web page wants Vistrel to take a scrolling screenshot of an area you pick.");
        default:
            return QObject::tr("Another app or a web page wants Vistrel to take a screenshot of an area you pick.");
        }
    default:
        return {};
    }
}

QString UrlRequest::scriptConsentMessage(const RecordingScript& script) {
    QString message = QObject::tr("Another app or a web page wants Vistrel to run the script “%1”. Vistrel will "
                                  "record your screen and control your mouse and keyboard:")
                          .arg(shown(script.name));
    message += QStringLiteral("\n\n");
    QStringList lines;
    const int listed = std::min<int>(kListedSteps, int(script.steps.size()));
    for (int i = 0; i < listed; ++i)
        lines << QStringLiteral("%1. %2").arg(i + 1).arg(shown(script.steps[size_t(i)].summary()));
    message += lines.join(u'\n');
    const qsizetype more = qsizetype(script.steps.size()) - kListedSteps;
    if (more > 0) message += u'\n' + QObject::tr("…and %n more steps", nullptr, int(more));
    message += QStringLiteral("\n\n") + QObject::tr("Only run scripts you trust.");
    return message;
}

} // namespace vistrel
