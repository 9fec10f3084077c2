#pragma once

#include <QWidget>

#include <functional>
#include <vector>

class QVBoxLayout;

namespace vistrel {

struct CameraStyle;
class EditorModel;
class LayoutAddButton;
class LayoutTemplateRow;
class ListRowButton;
class VCard;
class VChipGrid;
class VLabel;
class VSlider;

// The layout tool's panel: the layout of the whole video (with the camera's side and share for a
// split screen), layout changes added at the playhead and the list of them, and the built-in
// templates that set format, layout and camera at once. Each change is one named step.
class LayoutPanel final : public QWidget {
    Q_OBJECT
public:
    explicit LayoutPanel(EditorModel& model, QWidget* parent = nullptr);

    VLabel* playheadText() const { return playheadText_; }
    VLabel* noCameraHint() const { return noCameraHint_; }
    VCard* wholeVideo() const { return wholeVideo_; }
    VCard* fromPlayhead() const { return fromPlayhead_; }
    VChipGrid* layouts() const { return layouts_; }
    VChipGrid* cameraSide() const { return cameraSide_; }
    VSlider* cameraShare() const { return cameraShare_; }
    const std::vector<LayoutAddButton*>& addButtons() const { return addButtons_; }
    const std::vector<ListRowButton*>& segmentRows() const { return segmentRows_; }
    const std::vector<LayoutTemplateRow*>& templates() const { return templates_; }

private:
    QWidget* makeWholeVideo();
    QWidget* makeFromPlayhead();
    QWidget* makeTemplates();
    void refresh();
    void showPlayhead();
    void showSegments();
    void editCamera(const std::function<void(CameraStyle&)>& change, bool mergedDrag = false);

    EditorModel& model_;
    VLabel* playheadText_;
    VLabel* noCameraHint_;
    VCard* wholeVideo_;
    VChipGrid* layouts_;
    QVBoxLayout* sidesPlace_ = nullptr;
    std::function<VChipGrid*(bool vertical)> makeSides_;
    VChipGrid* cameraSide_;
    VSlider* cameraShare_;
    bool sidesVertical_ = false;
    VCard* fromPlayhead_;
    std::vector<LayoutAddButton*> addButtons_;
    QVBoxLayout* segmentList_;
    std::vector<ListRowButton*> segmentRows_;
    std::vector<LayoutTemplateRow*> templates_;
};

} // namespace vistrel
