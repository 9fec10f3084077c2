#pragma once

#include "VistrelCore/engine/SlowEdges.h"

#include <QWidget>

#include <optional>

namespace vistrel {

class EditorModel;
class VButton;
class VLabel;

// The cut panel's "Start and end" card: Nilo's suggestion to trim a slow start or end, trimming
// at the playhead and resetting the trim.
class TrimCard final : public QWidget {
    Q_OBJECT
public:
    explicit TrimCard(EditorModel& model, QWidget* parent = nullptr);

    // "2.5 s at the start and 12 s at the end": the parts the suggestion trims, as a list.
    static QString summary(const SlowEdges& edges);

    VButton* trimStart() const { return trimStart_; }
    VButton* trimEnd() const { return trimEnd_; }
    VButton* reset() const { return reset_; }
    VButton* trimSlow() const { return trimSlow_; }

private:
    std::optional<SlowEdges> suggestion() const;
    void refresh();

    EditorModel& model_;
    VLabel* hint_;
    VButton* trimSlow_;
    VButton* trimStart_;
    VButton* trimEnd_;
    VButton* reset_;
};

} // namespace vistrel
