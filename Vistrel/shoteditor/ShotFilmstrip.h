#pragma once

#include "VistrelCore/shots/ShotListing.h"

#include <QWidget>

#include <functional>
#include <vector>

class QAbstractButton;
class QHBoxLayout;

namespace vistrel {

class ShotEditorModel;
class ShotLibrary;

// The band along the foot of the window: the 24 newest readable shots of the library (the open
// one marked), each a click away in this window, and a tile that takes a new shot. Damaged
// packages never take one of the places.
class ShotFilmstrip final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxShots = 24;

    ShotFilmstrip(ShotEditorModel& model, ShotLibrary& library, std::function<void()> takeShot,
                  QWidget* parent = nullptr);

    // The listings shown, newest first.
    static std::vector<ShotListing> entries(const std::vector<ShotListing>& listings);
    // "Settings · 10:42" today, "Settings · Tue" before.
    static QString caption(const Shot& shot, const QDateTime& now);
    enum class Tile { open, other };
    enum class Source { screen, video };
    // What a tile says after its title: "Open, yesterday" for the shot shown, "3 days ago, from
    // a video" for another one taken from a recording.
    static QString tileValue(const QDateTime& created, const QDateTime& now, Tile tile, Source source);
    const std::vector<QAbstractButton*>& tiles() const { return tiles_; }
    QAbstractButton* addTile() const { return add_; }

signals:
    void shotChosen(const QString& packagePath);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuild();

    ShotEditorModel& model_;
    ShotLibrary& library_;
    std::function<void()> takeShot_;
    QHBoxLayout* row_ = nullptr;
    std::vector<QAbstractButton*> tiles_;
    QAbstractButton* add_ = nullptr;
};

} // namespace vistrel
