#pragma once

// The teleprompter's script and reading settings, shared by the script editors and the
// teleprompter view: the script text (parsed again on every change and saved to the notes file
// 0.6 s after the last change), the scrolling speed and the text size (stored in the standard
// settings at once). Main thread only.

#include "VistrelCore/engine/PromptScript.h"

#include <QObject>
#include <QTimer>

#include <memory>

namespace vistrel {

class SettingsSuite;

class Teleprompter : public QObject {
    Q_OBJECT
public:
    static constexpr double kDefaultSpeed = 30;    // points of text per second
    static constexpr double kDefaultFontSize = 26; // points
    static constexpr int kSaveDelayMs = 600;
    static inline const QString speedKey = QStringLiteral("teleprompter.speed");
    static inline const QString fontSizeKey = QStringLiteral("teleprompter.fontSize");

    // "Vistrel/Notes/notes.md" in the user's data folder.
    static QString defaultNotesFile();

    // Reads the script from `notesFile` (empty when it cannot be read) and the settings.
    Teleprompter(std::shared_ptr<SettingsSuite> settings, QString notesFile, QObject* parent = nullptr);
    ~Teleprompter() override;

    const QString& script() const { return script_; }
    // A different text is parsed again and its save scheduled; the same text changes nothing.
    void setScript(const QString& script);
    const PromptScript& parsed() const { return parsed_; }

    double speed() const { return speed_; }
    void setSpeed(double pointsPerSecond);
    double fontSize() const { return fontSize_; }
    void setFontSize(double points);

    const QString& notesFile() const { return notesFile_; }
    // Writes a pending change now.
    void saveNow();

signals:
    void scriptChanged();
    void speedChanged();
    void fontSizeChanged();

private:
    double readNumber(const QString& key, double fallback) const;

    std::shared_ptr<SettingsSuite> settings_;
    QString notesFile_;
    QString script_;
    PromptScript parsed_;
    double speed_ = kDefaultSpeed;
    double fontSize_ = kDefaultFontSize;
    QTimer save_;
};

} // namespace vistrel
