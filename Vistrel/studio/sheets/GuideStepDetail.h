#pragma once

#include <QUuid>
#include <QWidget>

#include <functional>

#include <optional>

class QStackedLayout;

namespace vistrel {

class EditorModel;
class GuideShots;
class GuideShotView;
class GuideTextField;
class VButton;
class VLabel;
class VToggle;
struct GuideStep;

// The guide editor's detail pane for the selected step: its instruction and extra detail, its
// screenshot (with redaction mode, in which each drag blurs a rectangle), the crop toggle, the
// commands that pick its frame and the one that takes its highlight off. Every change is one "Edit guide" edit of the model; typing
// coalesces into one undo step. "Select a step" while no step of the guide is selected.
class GuideStepDetail final : public QWidget {
    Q_OBJECT
public:
    GuideStepDetail(EditorModel& model, GuideShots& shots, QWidget* parent = nullptr);

    void setStep(const std::optional<QUuid>& id);
    const std::optional<QUuid>& step() const { return step_; }
    bool redacting() const;
    void setRedacting(bool redacting);
    // Follows the model's guide; texts being typed are left as they are.
    void refresh();

    GuideTextField* instructionField() const { return instruction_; }
    GuideTextField* detailField() const { return detail_; }
    GuideShotView* shot() const { return shot_; }
    VToggle* cropToggle() const { return crop_; }
    VButton* redactButton() const { return redact_; }
    VButton* removeHighlightButton() const { return unhighlight_; }

    // The width over the height of the picture the step is cut from.
    static double pictureAspect(const GuideStep& step, const EditorModel& model);

signals:
    void redactingChanged(bool redacting);

private:
    QWidget* makeStepPage();
    void editStep(const std::function<void(GuideStep&)>& change, bool coalesce);
    void showShot();

    EditorModel& model_;
    GuideShots& shots_;
    std::optional<QUuid> step_;
    QStackedLayout* pages_;
    VLabel* heading_;
    GuideTextField* instruction_;
    GuideTextField* detail_;
    GuideShotView* shot_;
    VToggle* crop_;
    VButton* redact_;
    VButton* clear_;
    VButton* unhighlight_;
};

} // namespace vistrel
