#pragma once

#include "VistrelCore/project/PrivacyMask.h"

#include <QUuid>
#include <QWidget>

#include <functional>

class QStackedWidget;

namespace vistrel {

class EditorModel;
class RectEditor;
class VButton;
class VChipGrid;
class VLabel;

// The inspector's settings of a selected blur: its style, its box (moving it by the numbers ends
// any following of the content) and following the content as it moves, as the editor's job.
class BlurSelectionBody final : public QWidget {
    Q_OBJECT
public:
    BlurSelectionBody(EditorModel& model, const QUuid& mask, QWidget* parent = nullptr);

    VChipGrid* style() const { return style_; }
    RectEditor* box() const { return box_; }
    VButton* follow() const { return follow_; }
    VButton* stopFollowing() const { return stop_; }
    VLabel* following() const { return following_; }

private:
    void edit(const std::function<void(PrivacyMask&)>& change);
    void refresh();

    EditorModel& model_;
    QUuid id_;
    VChipGrid* style_;
    RectEditor* box_;
    QStackedWidget* trackRow_;
    VLabel* following_;
    VButton* stop_;
    VButton* follow_;
};

} // namespace vistrel
