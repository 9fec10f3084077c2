#pragma once

#include <QUuid>
#include <QWidget>

#include <optional>

class QTextEdit;

namespace vistrel {

class ShotEditorModel;
class ShotMatchCard;
class ShotSwatches;
class VChipGroup;
class VLabel;
class VSlider;

// The selected mark's settings (its text, style and size, its width, its blur or pixelate
// effect, its colour, Duplicate and Delete, as its kind has them), then how steps are numbered.
// Each slider drag is one undo step.
class ShotItemTab final : public QWidget {
    Q_OBJECT
public:
    explicit ShotItemTab(ShotEditorModel& model, QWidget* parent = nullptr);

    // The controls shown for the selection now, by object name.
    QWidget* control(const QString& objectName) const;
    VLabel* heading() const { return heading_; }
    // "Use in Guide", once a recording is listed; the hint before.
    ShotMatchCard* useInGuide() const { return guide_; }
    VLabel* useInGuideHint() const { return guideHint_; }

private:
    void rebuild();
    void refresh();
    void refreshGuide();

    ShotEditorModel& model_;
    VLabel* heading_ = nullptr;
    QWidget* selection_ = nullptr;
    QTextEdit* text_ = nullptr;
    VChipGroup* style_ = nullptr;
    VSlider* size_ = nullptr;
    VSlider* width_ = nullptr;
    VChipGroup* effect_ = nullptr;
    ShotSwatches* swatches_ = nullptr;
    VChipGroup* steps_ = nullptr;
    VLabel* guideHint_ = nullptr;
    ShotMatchCard* guide_ = nullptr;
    // What the selection section was built for.
    std::optional<QUuid> builtFor_;
    QString builtKind_;
};

} // namespace vistrel
