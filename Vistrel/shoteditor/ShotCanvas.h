#pragma once

#include "Vistrel/shoteditor/ShotCanvasGeometry.h"

#include <QLineEdit>
#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <optional>
#include <vector>


namespace vistrel {

class ShotCanvasBars;
class ShotEditorModel;
class ShotMarkElement;

// The open shot over a dark checkerboard, fitted to the view or at the chosen zoom, with the
// feedback of what is being edited drawn over it, and the pointer turned into marks: pressing
// and dragging draws the current tool's mark, picks, moves and resizes marks, drafts the crop
// and copies the text under a rubber band; a click with the text tool on the picture types a
// label in place, which Return, Escape or a click elsewhere ends.
// The picture shown is the model's preview, drawn by the same renderer as copies and exports.
// Every mark is also an invisible, focusable element of its own, so Tab walks the marks and
// assistive technologies can select, delete, duplicate or edit each one.
class ShotCanvas final : public QWidget {
    Q_OBJECT
public:
    explicit ShotCanvas(ShotEditorModel& model, QWidget* parent = nullptr);
    ~ShotCanvas() override;

    // Where the preview is shown, in this widget's coordinates; none before it exists.
    std::optional<QRectF> imageFrame() const;
    // Screen points per point of the shot.
    double scale() const;
    std::optional<ShotCanvasGeometry> geometry() const;
    // The widget point of an image point, for pointing at marks from outside (tests, tours).
    std::optional<QPointF> widgetPoint(NPoint image) const;
    QLineEdit* textField() const { return field_; }
    const std::vector<ShotMarkElement*>& markElements() const { return elements_; }
    // "NILO PREVIEW · NOT APPLIED YET", shown while Nilo's plan waits for Apply.
    QWidget* niloBadge() const { return niloBadge_; }

    QSize sizeHint() const override { return {1000, 700}; }
    QSize minimumSizeHint() const override { return {320, 240}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class DragKind { none, ignored, create, move, resize, arrowEnd, cropMove, cropResize, cropNew, marquee };
    struct Drag {
        DragKind kind = DragKind::none;
        QUuid id;
        NPoint start;
        QPointF startOverlay;
        ShotAnnotation original;
        ShotCanvasGeometry::Handle handle = ShotCanvasGeometry::Handle::topLeft;
        bool head = true;
        NRect cropOriginal;
    };
    struct TextEdit {
        std::optional<QUuid> id;
        NPoint at;
    };

    void beginDrag(QPointF overlay);
    void applyDrag(QPointF overlay);
    void endDrag(QPointF overlay, double travel);
    void editMark(const QUuid& id, const std::function<void(ShotAnnotation&)>& change);
    void beginTextEdit(const ShotAnnotation& mark);
    void openField(const TextEdit& edit);
    void commitTextEdit();
    void placeField();
    void syncElements();
    void updateCursor(QPointF overlay);
    void drawOverlay(QPainter& painter, const ShotCanvasGeometry& geometry) const;
    void placeNiloBadge();
    void drawLiveMark(QPainter& painter, const ShotAnnotation& mark, const ShotCanvasGeometry& geometry) const;
    QPointF toOverlay(QPointF widget) const;

    ShotEditorModel& model_;
    Drag drag_;
    QPointF pressAt_;
    std::optional<QRectF> marquee_;
    std::optional<TextEdit> textEdit_;
    QPointer<QLineEdit> field_;
    std::vector<ShotMarkElement*> elements_;
    bool sizedPreview_ = false;
    ShotCanvasBars* bars_ = nullptr;
    QWidget* niloBadge_ = nullptr;
    // Where a zoomed picture larger than the view is scrolled to (wheel), in points.
    QPointF scroll_;
    // The preview at the size it is shown, made once per preview and size so that repainting
    // during a drag only copies it.
    QImage shown_;
    qint64 shownKey_ = 0;
    bool shownOpaque_ = false;
    // The picture shown with a moving step drawn on it, kept for the next frame.
    mutable QImage layer_;
};

} // namespace vistrel
