#pragma once

#include "Vistrel/hub/RecentRecordings.h"

#include <QAbstractButton>
#include <QImage>
#include <QWidget>

#include <functional>

class QLineEdit;
class QMimeData;
class QScrollArea;
class QVBoxLayout;

namespace vistrel {

class VLabel;

// One row of the tray's lists: a picture (a symbol until it comes), a title and a detail line.
// Clicking opens it; dragging hands out what `drag` makes (a recording's newest export or its
// package, a shot's picture).
class RecentRow : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kHeight = 42;

    // One recording: "when · length"; drags its newest export (or the package).
    static RecentRow* recording(const LibraryItemRef& item, QWidget* parent);
    // One shot: "when · width×height"; drags its finished picture, as a file and as PNG bytes.
    static RecentRow* shot(const ShotListing& listing, QWidget* parent);

    const QString& detail() const { return detail_; }
    void setDetail(const QString& detail);
    const QImage& thumbnail() const { return thumbnail_; }
    // What a drag carries; the caller owns it.
    QMimeData* dragData() const { return drag_(); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    RecentRow(const QString& title, const QString& detail, const QString& symbol, std::function<QMimeData*()> drag,
              QWidget* parent);
    void showThumbnail(const QImage& image);

    QString detail_;
    QString symbol_;
    std::function<QMimeData*()> drag_;
    QImage thumbnail_;
    bool hover_ = false;
    QPoint pressedAt_;
};

// The tray panel's library: a search field, up to eight recordings and eight shots (the newest
// first, each list under its heading; both lists scroll past 320 points) and a line when there is
// nothing to show. Lists again whenever the library changes.
class RecentRecordingsList : public QWidget {
    Q_OBJECT
public:
    explicit RecentRecordingsList(RecentRecordings& model, QWidget* parent = nullptr);

    QLineEdit* searchField() const { return search_; }
    // The recordings' rows and the shots' rows, in the order shown.
    QList<RecentRow*> rows() const;
    QList<RecentRow*> shotRows() const;
    // The empty line's text; empty while rows are shown or before the first load.
    QString emptyText() const;

signals:
    void openRequested(const QString& packagePath);
    void openShotRequested(const QString& packagePath);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    // The lists as tall as their rows, up to the height past which they scroll.
    void fitLists();

    RecentRecordings& model_;
    QLineEdit* search_;
    VLabel* empty_;
    VLabel* heading_;
    QVBoxLayout* rows_;
    VLabel* shotsHeading_;
    QVBoxLayout* shotRows_;
    QScrollArea* scroll_;
};

} // namespace vistrel
