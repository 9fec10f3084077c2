#pragma once

#include <QWidget>

namespace vistrel {

class AngleCards;
class AutoZoomCard;
class EditorModel;
class ZoomListCard;
class ZoomStyleCard;

// The zoom tool's panel: camera angles, the zoom style, auto-zoom and the list of zooms.
class ZoomPanel final : public QWidget {
    Q_OBJECT
public:
    explicit ZoomPanel(EditorModel& model, QWidget* parent = nullptr);

    AngleCards* angles() const { return angles_; }
    ZoomStyleCard* style() const { return style_; }
    AutoZoomCard* autoZoom() const { return autoZoom_; }
    ZoomListCard* list() const { return list_; }

private:
    AngleCards* angles_;
    ZoomStyleCard* style_;
    AutoZoomCard* autoZoom_;
    ZoomListCard* list_;
};

} // namespace vistrel
