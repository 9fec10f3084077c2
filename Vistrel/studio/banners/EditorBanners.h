#pragma once

// The banners above the editor, top to bottom: editing is blocked, the project changed on disk
// while this window had unsaved edits, the last save failed, the screen recording is missing.
// Each shows while its condition holds in the editor model and carries the buttons that resolve
// it. "Locate file…" asks for a movie file and hands the choice on through recordingChosen().

#include <QWidget>

#include <functional>
#include <optional>

namespace vistrel {

class EditorBanner;
class EditorModel;
class FileReveal;

class EditorBanners : public QWidget {
    Q_OBJECT
public:
    // Asks the user for the screen recording; none when cancelled.
    using ChooseRecording = std::function<std::optional<QString>(QWidget* parent)>;

    EditorBanners(EditorModel& model, FileReveal& reveal, QWidget* parent = nullptr);

    // Replaces the file dialog (tests).
    void setChooseRecording(ChooseRecording choose);
    // The modal file dialog for movie files.
    static std::optional<QString> chooseRecordingWithDialog(QWidget* parent);

    EditorBanner* blocked() const { return m_blocked; }
    EditorBanner* outsideChange() const { return m_outsideChange; }
    EditorBanner* saveError() const { return m_saveError; }
    EditorBanner* missingMedia() const { return m_missingMedia; }
    // The banners showing now, top to bottom.
    QList<EditorBanner*> shown() const;

    static QString outsideChangeText();

signals:
    // The file the user picked for the missing screen recording.
    void recordingChosen(const QString& path);

private:
    void refresh();

    EditorModel& m_model;
    FileReveal& m_reveal;
    ChooseRecording m_choose;
    EditorBanner* m_blocked;
    EditorBanner* m_outsideChange;
    EditorBanner* m_saveError;
    EditorBanner* m_missingMedia;
};

} // namespace vistrel
