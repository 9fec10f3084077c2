#include "Vistrel/recording/scripts/ScriptOpener.h"

#include <QDir>
#include <QFileInfo>

namespace vistrel {

std::optional<QString> ScriptOpener::localPath(const QString& target) {
    QString path = target;
    if (path == u"~" || path.startsWith(u"~/")) path = QDir::homePath() + path.mid(1);
    if (path.contains(QChar(0)) || !QDir::isAbsolutePath(path)) return std::nullopt;
    return QDir::cleanPath(path);
}

bool ScriptOpener::isProgram(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir()) return false;
    return info.isExecutable() || info.suffix().compare(u"desktop", Qt::CaseInsensitive) == 0;
}

std::optional<ScriptRunError> ScriptOpener::open(const QString& target, const std::optional<QString>& app) {
    using Kind = ScriptRunError::Kind;
    const QUrl url(target, QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (url.isValid() && (scheme == u"http" || scheme == u"https" || scheme == u"file")) {
        if (url.isLocalFile() && isProgram(url.toLocalFile()))
            return ScriptRunError{Kind::refusedToOpen, target};
        if (app) {
            if (const auto application = launcher_.find(*app)) {
                if (auto failure = launcher_.launch(*application, url))
                    return ScriptRunError{Kind::openFailed, *failure};
                return std::nullopt;
            }
        }
        launcher_.openWithDefault(url, {});
        return std::nullopt;
    }
    if (const std::optional<QString> path = localPath(target); path && QFileInfo::exists(*path)) {
        if (isProgram(*path)) return ScriptRunError{Kind::refusedToOpen, target};
        launcher_.openWithDefault(QUrl::fromLocalFile(*path), {});
        return std::nullopt;
    }
    if (const auto application = launcher_.find(target)) {
        if (auto failure = launcher_.launch(*application, std::nullopt))
            return ScriptRunError{Kind::openFailed, *failure};
    }
    return std::nullopt;
}

} // namespace vistrel
