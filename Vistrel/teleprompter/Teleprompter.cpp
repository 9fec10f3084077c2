#include "Vistrel/teleprompter/Teleprompter.h"

#include "VistrelCore/platform/SettingsSuite.h"
#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/FileSystemError.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cmath>

namespace vistrel {

QString Teleprompter::defaultNotesFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Vistrel/Notes/notes.md");
}

Teleprompter::Teleprompter(std::shared_ptr<SettingsSuite> settings, QString notesFile, QObject* parent)
    : QObject(parent), settings_(std::move(settings)), notesFile_(std::move(notesFile)) {
    try {
        script_ = QString::fromUtf8(FileOperations::readFile(notesFile_));
    } catch (const FileSystemError&) {
        // No notes yet, or nothing a script could be read from: an empty script.
    }
    parsed_ = PromptScript(script_);
    speed_ = readNumber(speedKey, kDefaultSpeed);
    fontSize_ = readNumber(fontSizeKey, kDefaultFontSize);
    save_.setSingleShot(true);
    save_.setInterval(kSaveDelayMs);
    connect(&save_, &QTimer::timeout, this, &Teleprompter::saveNow);
}

Teleprompter::~Teleprompter() {
    if (save_.isActive()) saveNow();
}

void Teleprompter::setScript(const QString& script) {
    if (script == script_) return;
    script_ = script;
    parsed_ = PromptScript(script_);
    save_.start();
    emit scriptChanged();
}

void Teleprompter::setSpeed(double pointsPerSecond) {
    if (!std::isfinite(pointsPerSecond) || pointsPerSecond == speed_) return;
    speed_ = pointsPerSecond;
    if (settings_) settings_->setText(speedKey, QString::number(speed_));
    emit speedChanged();
}

void Teleprompter::setFontSize(double points) {
    if (!std::isfinite(points) || points == fontSize_) return;
    fontSize_ = points;
    if (settings_) settings_->setText(fontSizeKey, QString::number(fontSize_));
    emit fontSizeChanged();
}

void Teleprompter::saveNow() {
    save_.stop();
    if (notesFile_.isEmpty()) return;
    QDir().mkpath(QFileInfo(notesFile_).absolutePath());
    QSaveFile file(notesFile_);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(script_.toUtf8());
    file.commit();
}

double Teleprompter::readNumber(const QString& key, double fallback) const {
    if (!settings_) return fallback;
    bool ok = false;
    const double value = settings_->text(key).value_or(QString()).toDouble(&ok);
    return ok && std::isfinite(value) && value > 0 ? value : fallback;
}

} // namespace vistrel
