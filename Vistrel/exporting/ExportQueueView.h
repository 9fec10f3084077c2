#pragma once

// The floating list of the export queue's jobs at the bottom-right corner of a window: progress
// and a cancel button while a job runs, Show in File Manager, Copy and drag-out once its file is
// written, the error's sentence when it failed. Shown only while the queue has jobs.

#include <QPointer>
#include <QTimer>
#include <QUuid>
#include <QWidget>

#include <memory>
#include <vector>

class QVBoxLayout;

namespace vistrel {

class ExportQueue;
class FileReveal;
class VButton;

class ExportQueueView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int panelWidth = 340;
    // How long the panel stays once every job has ended.
    static constexpr int kLingerMs = 8000;

    // Insets from the window's right and bottom edges.
    struct Insets {
        int right = 16;
        int bottom = 16;
    };
    static constexpr Insets hubInsets{16, 16};
    static constexpr Insets editorInsets{356, 300};

    // Lays itself over `window` (its parent) and follows its size. While a window opened over
    // `window` (a sheet) shows a panel of the same queue, this one gives way to it.
    ExportQueueView(ExportQueue& queue, std::shared_ptr<FileReveal> reveal, QWidget* window, Insets insets);
    ~ExportQueueView() override;

    VButton* clearButton() const { return clear_; }
    void setLingerMs(int milliseconds) { linger_.setInterval(milliseconds); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Rebuilds once the current event is done: a row's own button may have caused the change.
    void scheduleRebuild();
    void rebuild();
    void place();
    // Steps aside once the linger has passed, unless the pointer rests on the panel.
    void stepAside();
    // Each job's id and status, to tell when the list changed.
    QString jobStates() const;
    // Whether a shown window over this one holds a panel of the same queue.
    bool covered() const;
    // Tells the other panels of the queue that this one's window came or went.
    void notifyOthers();

    ExportQueue& queue_;
    std::shared_ptr<FileReveal> reveal_;
    Insets insets_;
    QVBoxLayout* rows_ = nullptr;
    VButton* clear_ = nullptr;
    bool rebuildPending_ = false;
    QTimer linger_;
    bool steppedAside_ = false;
    // The jobs and their states the panel stepped aside from; a change shows it again.
    QString shownJobs_;
};

} // namespace vistrel
