#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

namespace vistrel {

class EditorModel;

// What floats above the timeline while a long job runs: its strip with the progress, the title
// and Cancel. (The editor's messages show in the stage's notice slot.)
class StatusOverlay final : public QWidget {
    Q_OBJECT
public:
    explicit StatusOverlay(EditorModel& model, QWidget* parent = nullptr);

    QWidget* jobStrip() const { return job_; }
    QProgressBar* progressBar() const { return progress_; }
    // The progress as the accessibility value reads it: a whole percentage.
    static QString percentText(double progress);

protected:
    bool event(QEvent* event) override;

private:
    void refresh();

    EditorModel& model_;
    QWidget* job_;
    QProgressBar* progress_;
    QLabel* jobTitle_;
};

} // namespace vistrel
