#pragma once

#include "VistrelCore/guides/Guide.h"

#include <QWidget>

#include <optional>

namespace vistrel {

class EditorModel;
class StudioState;
class VButton;
class VLabel;

// The guide tool's panel: what the project's guide holds, the way into the guide editor and a
// rebuild with polished wording, run as the editor's long job.
class GuidePanel final : public QWidget {
    Q_OBJECT
public:
    GuidePanel(EditorModel& model, StudioState& studio, QWidget* parent = nullptr);

    // The count and the first three step titles (without their bold marks) of a guide with
    // steps; otherwise what a guide is, with the number of clicks it would be made from.
    static QString summary(const std::optional<Guide>& guide, int clicks);

    VLabel* summaryText() const { return summary_; }
    VButton* openButton() const { return open_; }
    VButton* polishButton() const { return polish_; }

private:
    void refresh();

    EditorModel& model_;
    VLabel* summary_;
    VButton* open_;
    VButton* polish_;
};

} // namespace vistrel
