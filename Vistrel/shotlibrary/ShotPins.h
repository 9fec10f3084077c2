#pragma once

#include "Vistrel/platform/InputEventSource.h"
#include "Vistrel/shotlibrary/ShotPin.h"
#include "VistrelCore/shots/Shot.h"
#include "VistrelCore/shots/ShotPackage.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace vistrel {

class PinPanel;

// The shots floating on screen: one record per pinned shot, kept in the pins file ("pins.json"
// in the support folder) and rewritten after every change, and one PinPanel per record. At
// launch restore() opens them again, following a package that was moved inside the Shots
// folder by its shot's id and dropping pins of shots that are gone. A pins file that cannot be
// read as a list of pins is moved aside as "pins.json.corrupt" before anything is written, so
// the user's pins are never lost to an overwrite. While a pin lets clicks through, a watch of the
// desktop's presses (which grabs nothing from other programs) hears a Ctrl-click on it and gives
// the pin its clicks back; a desktop without one has the pin say how else to take them back.
// Main thread only.
class ShotPins : public QObject {
    Q_OBJECT
public:
    // Hears the desktop's presses whichever program they go to; none where a desktop tells no
    // program of the others' input.
    using ClickWatch = std::function<std::unique_ptr<InputEventSource>()>;

    // Reads the pins file at `file`; opens no panel.
    explicit ShotPins(QString file, QObject* parent = nullptr);
    ~ShotPins() override;

    // "pins.json" in the support folder.
    static QString defaultFile();

    const std::map<QUuid, ShotPin>& pins() const { return pins_; }
    bool isPinned(const QUuid& shotID) const { return pins_.count(shotID) > 0; }
    PinPanel* panel(const QUuid& shotID) const;

    // Brings an open pin to the front; otherwise pins the shot (its old record when it has one).
    void pin(const ShotPackage& package, const Shot& shot);
    void unpin(const QUuid& shotID);
    // Shows the shot again after it was edited, when it is pinned.
    void refresh(const ShotPackage& package, const Shot& shot);
    // Once per process: opens the panels of the records whose shots are found.
    void restore(const QString& shotsFolder);
    // A Ctrl-click at `point` (global points) on a click-through pin takes its clicks back.
    void handleCtrlClick(const QPoint& point);
    // Whether any pin lets clicks through now (the click watch runs only then).
    bool anyClickThrough() const;
    // Where Ctrl-clicks on click-through pins are heard; set before restore().
    void setClickWatch(ClickWatch watch);
    bool isWatchingClicks() const { return watching_ != nullptr; }
    // Keeps every pin off the screen while a take on a desktop that would record them runs;
    // they come back where they were once it ends.
    void setHiddenForTake(bool hidden);
    bool isHiddenForTake() const { return hiddenForTake_; }

signals:
    void changed();

private:
    void load();
    void save();
    QByteArray serialized() const;
    void openPanel(const ShotPin& record, const ShotPackage& package, const Shot& shot);
    // Runs the click watch exactly while a pin lets clicks through.
    void updateClickWatch();

    QString file_;
    std::map<QUuid, ShotPin> pins_;
    std::map<QUuid, PinPanel*> panels_;
    // What the file holds as last read or written (no file holds no pins); none when that is not
    // known: a file unread or set aside, or a write that failed.
    std::optional<QByteArray> stored_;
    bool restored_ = false;
    bool hiddenForTake_ = false;
    ClickWatch clickWatch_;
    std::unique_ptr<InputEventSource> watching_;
};

} // namespace vistrel
