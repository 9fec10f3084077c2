#pragma once

namespace vistrel {

class BlockEditing;
class EditorModel;
class StudioState;

// What every lane acts on: the window's editor model, its Studio state and the block gestures.
struct TimelineActions {
    EditorModel& model;
    StudioState& studio;
    BlockEditing& blocks;
};

} // namespace vistrel
