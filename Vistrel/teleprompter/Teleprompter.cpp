#include "Vistrel/teleprompter/Teleprompter.h"

#include "VistrelCore/platform/SettingsSuite.h"

#include <QDir>
#include <QFile>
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
    : QObject(parent), m_settings(std::move(settings)), m_notesFile(std::move(notesFile)) {
    QFile file(m_notesFile);
    if (file.open(QIODevice::ReadOnly)) m_script = QString::fromUtf8(file.readAll());
    m_parsed = PromptScript(m_script);
    m_speed = readNumber(speedKey, kDefaultSpeed);
    m_fontSize = readNumber(fontSizeKey, kDefaultFontSize);
    m_save.setSingleShot(true);
    m_save.setInterval(kSaveDelayMs);
    connect(&m_save, &QTimer::timeout, this, &Teleprompter::saveNow);
}

Teleprompter::~Teleprompter() {
    if (m_save.isActive()) saveNow();
}

void Teleprompter::setScript(const QString& script) {
    if (script == m_script) return;
    m_script = script;
    m_parsed = PromptScript(m_script);
    m_save.start();
    emit scriptChanged();
}

void Teleprompter::setSpeed(double pointsPerSecond) {
    if (!std::isfinite(pointsPerSecond) || pointsPerSecond == m_speed) return;
    m_speed = pointsPerSecond;
    if (m_settings) m_settings->setText(speedKey, QString::number(m_speed));
    emit speedChanged();
}

void Teleprompter::setFontSize(double points) {
    if (!std::isfinite(points) || points == m_fontSize) return;
    m_fontSize = points;
    if (m_settings) m_settings->setText(fontSizeKey, QString::number(m_fontSize));
    emit fontSizeChanged();
}

void Teleprompter::saveNow() {
    m_save.stop();
    if (m_notesFile.isEmpty()) return;
    QDir().mkpath(QFileInfo(m_notesFile).absolutePath());
    QSaveFile file(m_notesFile);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(m_script.toUtf8());
    file.commit();
}

double Teleprompter::readNumber(const QString& key, double fallback) const {
    if (!m_settings) return fallback;
    bool ok = false;
    const double value = m_settings->text(key).value_or(QString()).toDouble(&ok);
    return ok && std::isfinite(value) && value > 0 ? value : fallback;
}

} // namespace vistrel
