#pragma once

#include "Vistrel/hub/RecentRecordings.h"

#include <QAbstractButton>
#include <QImage>
#include <QWidget>

class QLineEdit;
class QVBoxLayout;

namespace vistrel {

class VLabel;

// One recording in the tray's list: its picture, title and "when · length". Clicking opens it;
// dragging hands out its newest export (or the package).
class RecentRecordingRow : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kHeight = 42;

    RecentRecordingRow(LibraryItemRef item, QWidget* parent = nullptr);

    const LibraryItemRef& item() const { return item_; }
    const QImage& thumbnail() const { return thumbnail_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    LibraryItemRef item_;
    QString detail_;
    QImage thumbnail_;
    bool hover_ = false;
    QPoint pressedAt_;
};

// The tray panel's recent recordings: a search field, up to eight rows (the newest first) and a
// line when there is nothing to show. Lists again whenever the library changes.
class RecentRecordingsList : public QWidget {
    Q_OBJECT
public:
    explicit RecentRecordingsList(RecentRecordings& model, QWidget* parent = nullptr);

    QLineEdit* searchField() const { return search_; }
    QList<RecentRecordingRow*> rows() const;
    // The empty line's text; empty while rows are shown or before the first load.
    QString emptyText() const;

signals:
    void openRequested(const QString& packagePath);

private:
    void refresh();

    RecentRecordings& model_;
    QLineEdit* search_;
    VLabel* empty_;
    VLabel* heading_;
    QVBoxLayout* rows_;
};

} // namespace vistrel
