#pragma once

#include "Vistrel/editor/EditorSelection.h"
#include "Vistrel/editor/editing/EditorCommands.h"

#include "VistrelCore/project/Project.h"

#include <QCoreApplication>
#include <QUuid>

namespace vistrel {

// The timeline's block gestures on zooms, layout segments, blurs and overlays: moving or resizing
// a block writes its new recording range, deleting removes the item. A drag runs between
// beginDrag() and endDrag() and makes exactly one undo step, however long it pauses and however
// soon another drag follows. An id the project no longer has changes nothing, so no step is
// recorded.
class BlockEditing final : public EditorCommands {
    Q_DECLARE_TR_FUNCTIONS(BlockEditing)
public:
    explicit BlockEditing(EditorModel& model) : EditorCommands(model) {}

    // Whether a gesture moved the block whole or dragged one of its edges.
    enum class Gesture { move, resize };

    // The smallest recording length a resize leaves an item.
    static constexpr double kMinimumSourceSeconds = 0.1;
    // A prop moved further than this from where it started loses its click.
    static constexpr double kClickDetachSeconds = 1.0;

    void beginDrag();
    // Ends the drag's step; also for a drag cut short (a lost grab, a hidden lane).
    void endDrag();
    // Writes the block's new output range `start`…`end`. `source` is the item's recording range
    // when the gesture began: a prop moved more than kClickDetachSeconds from it leaves its click.
    void commit(Selection item, const TimeRange& source, double start, double end, Gesture gesture);
    // Removes the item, and the selection when it named the item.
    void remove(Selection item);

    // The recording range for an output range, by the rules of a move (the item keeps its
    // recording length) or a resize (at least kMinimumSourceSeconds).
    static TimeRange sourceRange(const TimeMap& map, double sourceDuration, const TimeRange& source, double start,
                                 double end, Gesture gesture);
    // The project changes, by id; the first item with the id is changed, every one is removed.
    static void setRange(Project& project, Selection item, const TimeRange& range, const TimeRange& before,
                         Gesture gesture);
    static void removeItem(Project& project, Selection item);
    // The undo names of a change and of a removal.
    static QString editName(Selection::Kind kind);
    static QString deleteName(Selection::Kind kind);
};

} // namespace vistrel
