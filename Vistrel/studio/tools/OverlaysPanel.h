#pragma once

#include "Vistrel/editor/EditorSelection.h"

#include "VistrelCore/project/Project.h"

#include <QHash>
#include <QString>
#include <QUuid>
#include <QWidget>

#include <vector>

class QVBoxLayout;

namespace vistrel {

class EditorModel;
class VButton;
class VCard;
class VLabel;

// The overlays tool's panel: buttons that add a label, an arrow, a box, a spotlight or a blur at
// the playhead, and every overlay of the video in time order with its time and how many others
// are on screen with it. Choosing one selects it and moves the playhead to its start. It keeps
// nothing: the list is made again from the project at every change.
class OverlaysPanel final : public QWidget {
    Q_OBJECT
public:
    // One row: an annotation or a blur.
    struct Item {
        QUuid id;
        Selection selection;
        QString title;
        QString icon;
        TimeRange range; // recording seconds
    };

    explicit OverlaysPanel(EditorModel& model, QWidget* parent = nullptr);

    // The rows in display order: by start, then end; annotations before blurs where both tie.
    static std::vector<Item> items(const Project& project);
    // For items in display order, how many others each overlaps in time (ranges that only touch
    // do not); one sweep that keeps only the items still running. Absent ids count 0.
    static QHash<QUuid, int> overlapCounts(const std::vector<Item>& items);
    // "0:04–0:07": each time in whole minutes and seconds.
    static QString rangeText(double start, double end);

    // Text, Arrow, Box, Spotlight and Blur.
    const std::vector<VButton*>& addButtons() const { return add_; }
    VCard* listCard() const { return list_; }
    VLabel* hint() const { return hint_; }
    QWidget* rows() const { return rows_; }

private:
    void refresh();

    EditorModel& model_;
    std::vector<VButton*> add_;
    VCard* list_;
    VLabel* hint_;
    QWidget* rows_;
    QVBoxLayout* rowList_;
};

} // namespace vistrel
