#pragma once

#include <QTimer>
#include <QWidget>

#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace vistrel {

class EditorModel;

// What floats above the timeline: the running job's strip (progress, title, Cancel) and the
// model's one-line message with its dismiss button, which goes away by itself 5 s after it came.
class StatusOverlay final : public QWidget {
    Q_OBJECT
public:
    static constexpr int messageSeconds = 5;

    explicit StatusOverlay(EditorModel& model, QWidget* parent = nullptr);

    QWidget* jobStrip() const { return job_; }
    QWidget* messageBanner() const { return banner_; }
    QProgressBar* progressBar() const { return progress_; }
    QLabel* messageLabel() const { return message_; }
    // The progress as the accessibility value reads it: a whole percentage.
    static QString percentText(double progress);

protected:
    bool event(QEvent* event) override;

private:
    void refresh();
    void expire();

    EditorModel& model_;
    QWidget* job_;
    QProgressBar* progress_;
    QLabel* jobTitle_;
    QWidget* banner_;
    QLabel* message_;
    QPushButton* dismiss_;
    // The message whose 5 s are running.
    std::optional<QString> timed_;
    QTimer expiry_;
};

} // namespace vistrel
