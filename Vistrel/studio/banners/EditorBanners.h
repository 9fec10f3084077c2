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

    EditorBanner* blocked() const { return blocked_; }
    EditorBanner* outsideChange() const { return outsideChange_; }
    EditorBanner* saveError() const { return saveError_; }
    EditorBanner* missingMedia() const { return missingMedia_; }
    // The banners showing now, top to bottom.
    QList<EditorBanner*> shown() const;

    static QString outsideChangeText();

signals:
    // The file the user picked for the missing screen recording.
    void recordingChosen(const QString& path);

private:
    void refresh();

    EditorModel& model_;
    FileReveal& reveal_;
    ChooseRecording choose_;
    EditorBanner* blocked_;
    EditorBanner* outsideChange_;
    EditorBanner* saveError_;
    EditorBanner* missingMedia_;
};

} // namespace vistrel
