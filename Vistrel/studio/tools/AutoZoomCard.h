#pragma once

#include <QWidget>

class QSpinBox;

namespace vistrel {

class EditorModel;
class VToggle;

// The zoom panel's "Auto-zoom" card: zooms on clicks on or off, and how many clicks it takes.
class AutoZoomCard final : public QWidget {
    Q_OBJECT
public:
    explicit AutoZoomCard(EditorModel& model, QWidget* parent = nullptr);

    VToggle* onClicks() const { return onClicks_; }
    QSpinBox* clicks() const { return clicks_; }

private:
    void refresh();

    EditorModel& model_;
    VToggle* onClicks_;
    QSpinBox* clicks_;
};

} // namespace vistrel
