#include "Vistrel/platform/linux/XdgApplicationLauncher.h"

#include "Vistrel/platform/linux/DesktopEntryFiles.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QProcess>
#include <QStandardPaths>

namespace vistrel {

XdgApplicationLauncher::XdgApplicationLauncher(QStringList dataFolders)
    : dataFolders_(std::move(dataFolders)) {
    if (dataFolders_.isEmpty())
        dataFolders_ = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
}

std::vector<XdgApplicationLauncher::Entry> XdgApplicationLauncher::entries() const {
    std::vector<Entry> result;
    DesktopEntryFiles::forEach(dataFolders_, [&result](const QString& id, const QHash<QString, QString>& values) {
        if (values.value(QStringLiteral("Type")) != u"Application") return;
        if (values.value(QStringLiteral("Hidden")) == u"true") return;
        const QString exec = values.value(QStringLiteral("Exec"));
        if (exec.isEmpty()) return;
        result.push_back({id, values.value(QStringLiteral("Name"), id), exec});
    });
    return result;
}

std::optional<XdgApplicationLauncher::Entry> XdgApplicationLauncher::entry(const QString& id) const {
    for (Entry& candidate : entries())
        if (candidate.id == id) return candidate;
    return std::nullopt;
}

std::optional<ApplicationLauncher::Application> XdgApplicationLauncher::find(const QString& text) {
    const std::vector<Entry> all = entries();
    for (const Entry& candidate : all)
        if (candidate.name.compare(text, Qt::CaseInsensitive) == 0)
            return Application{candidate.id, candidate.name};
    for (const Entry& candidate : all)
        if (candidate.id == text) return Application{candidate.id, candidate.name};
    return std::nullopt;
}

QStringList XdgApplicationLauncher::command(const QString& exec, const std::optional<QUrl>& url) {
    QStringList words;
    QString word;
    bool quoted = false;
    bool started = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            if (c == u'\\' && i + 1 < exec.size()) {
                word += exec[++i];
            } else if (c == u'"') {
                quoted = false;
            } else {
                word += c;
            }
        } else if (c == u'"') {
            quoted = started = true;
        } else if (c == u' ' || c == u'\t') {
            if (started) words << word;
            word.clear();
            started = false;
        } else {
            word += c;
            started = true;
        }
    }
    if (quoted) return {};
    if (started) words << word;

    QStringList result;
    for (const QString& raw : std::as_const(words)) {
        if (raw.size() == 2 && raw[0] == u'%') {
            const QChar code = raw[1];
            if (url && (code == u'u' || code == u'U'))
                result << url->toString(QUrl::FullyEncoded);
            else if (url && (code == u'f' || code == u'F') && url->isLocalFile())
                result << url->toLocalFile();
            else if (code == u'%')
                result << QStringLiteral("%");
            continue;
        }
        // Field codes inside a word are dropped; "%%" is a percent sign.
        QString cleaned;
        for (qsizetype i = 0; i < raw.size(); ++i) {
            if (raw[i] != u'%') {
                cleaned += raw[i];
            } else if (i + 1 < raw.size()) {
                if (raw[++i] == u'%') cleaned += u'%';
            }
        }
        result << cleaned;
    }
    return result;
}

std::optional<QString> XdgApplicationLauncher::launch(const Application& application,
                                                      const std::optional<QUrl>& url) {
    const std::optional<Entry> found = entry(application.id);
    const QStringList words = found ? command(found->exec, url) : QStringList();
    if (words.isEmpty() || words.front().isEmpty())
        return QObject::tr("“%1” couldn't be opened.").arg(application.name);
    if (!QProcess::startDetached(words.front(), words.mid(1)))
        return QObject::tr("“%1” couldn't be opened.").arg(application.name);
    return std::nullopt;
}

void XdgApplicationLauncher::openWithDefault(const QUrl& url, std::function<void()> failed) {
    // xdg-open runs the handler it finds in the foreground and ends unsuccessfully when there is
    // none or it refuses to run (a browser that will not start as this user). It has no parent:
    // a browser still open when Vistrel quits stays open.
    auto* opener = new QProcess;
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer running;
    running.start();
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, running, failed](int code, QProcess::ExitStatus status) {
                         const bool refused = status != QProcess::NormalExit || code != 0;
                         if (refused && running.elapsed() < kRefusalMs && failed) failed();
                         opener->deleteLater();
                     });
    QObject::connect(opener, &QProcess::errorOccurred, opener,
                     [opener, failed](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart) return;
                         if (failed) failed();
                         opener->deleteLater();
                     });
    opener->start(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)});
}

} // namespace vistrel
