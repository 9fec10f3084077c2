#pragma once

#include "Vistrel/design/accessibility/AccessibleHost.h"
#include "Vistrel/studio/timeline/ProposalMarks.h"
#include "Vistrel/studio/timeline/TimelineGeometry.h"

#include <QWidget>

#include <vector>

namespace vistrel {

// The assistant proposal's zoom changes laid over the zoom lane's blocks: zoom time it would
// remove in coral, angles it would change and zooms it would add in gold, each with a dashed
// border. The marks only show: the pointer passes through to the blocks and the lane beneath.
// Each mark is an element of its own for assistive technologies.
class ProposalMarksView final : public QWidget, public AccessibleHost {
public:
    static constexpr double kMinWidth = 4;

    explicit ProposalMarksView(QWidget* parent = nullptr);

    // Blocks' height and top: the marks line up with them.
    void setMarks(const TimelineGeometry& geometry, std::vector<ProposalMark> marks, double height, double top);
    const std::vector<ProposalMark>& marks() const { return marks_; }
    // Where `mark` is drawn, in the view's coordinates.
    QRectF markRect(const ProposalMark& mark) const;

    std::vector<PaintedElement> paintedElements() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double pixelsPerSecond_ = TimelineGeometry::kStartZoom;
    std::vector<ProposalMark> marks_;
    double height_ = 22;
    double top_ = 3;
};

} // namespace vistrel
