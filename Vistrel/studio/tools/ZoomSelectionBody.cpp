#include "Vistrel/studio/tools/FollowEditor.h"
#include "Vistrel/studio/tools/ZoomSelectionBody.h"

#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VChipGrid.h"
#include "Vistrel/design/controls/VSlider.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/looks/AngleTile.h"
#include "Vistrel/studio/tools/ZoomListCard.h"

#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace vistrel {
namespace {

enum FocusChoice { followCursor = 0, fixedPoint = 1 };

// The zoom's camera angle as one line that edits nothing: a small tile, "Angle" and the
// position's title, in gold when the screen is tilted. One element for assistive technologies.
class AngleRow final : public QWidget {
public:
    explicit AngleRow(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("studio.selection.angle"));
        setFixedHeight(20);
    }
    void showAngle(AnglePosition position) {
        position_ = position;
        setAccessibleName(ZoomSelectionBody::tr("Angle: %1").arg(AnglePositions::title(position)));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const ResolvedTheme& theme = ThemeContext::of(this);
        const bool flat = AnglePositions::isFlat(position_);
        const QSizeF tile(16, 11);
        AngleTile::paint(painter, QRectF(0, (height() - tile.height()) / 2, tile.width(), tile.height()), position_, tile,
                         flat ? AngleTile::Highlight::off : AngleTile::Highlight::on, 18, theme);
        const QRectF text(tile.width() + 8, 0, width() - tile.width() - 8, height());
        painter.setFont(ThemeFonts::labelFont(theme, 13));
        painter.setPen(VColor::text.color(theme.palette));
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, ZoomSelectionBody::tr("Angle"));
        painter.setFont(ThemeFonts::labelFont(theme, 12.5, QFont::Medium));
        painter.setPen((flat ? VColor::muted : VColor::gold).color(theme.palette));
        painter.drawText(text, Qt::AlignRight | Qt::AlignVCenter, AnglePositions::title(position_));
    }

private:
    AnglePosition position_ = AnglePosition::flat;
};

VSlider* slider(const QString& title, double minimum, double maximum, VSlider::Format format, const char* name,
                QWidget* parent) {
    auto* made = new VSlider(title, minimum, minimum, maximum, std::move(format), parent);
    made->setObjectName(QString::fromLatin1(name));
    return made;
}

} // namespace

ZoomSelectionBody::ZoomSelectionBody(EditorModel& model, const QUuid& zoom, QWidget* parent)
    : QWidget(parent), model_(model), id_(zoom) {
    auto* column = PanelParts::column(this, 10);
    depth_ = slider(tr("Depth"), 1.1, 4.0, ZoomListCard::scaleText, "studio.selection.depth", this);
    column->addWidget(depth_);
    focus_ = PanelParts::labelledChips(
        tr("Focus"), {{followCursor, tr("Follow cursor"), std::nullopt}, {fixedPoint, tr("Fixed point"), std::nullopt}}, 2,
        column, this);
    focus_->setObjectName(QStringLiteral("studio.selection.focus"));
    focusX_ = slider(tr("Focus X"), 0, 1, VSlider::percent, "studio.selection.focusX", this);
    focusY_ = slider(tr("Focus Y"), 0, 1, VSlider::percent, "studio.selection.focusY", this);
    column->addWidget(focusX_);
    column->addWidget(focusY_);
    auto* angle = new AngleRow(this);
    angle_ = angle;
    column->addWidget(angle_);

    connect(depth_, &VSlider::valueEdited, this,
            [this](double scale) { edit(Steps::joined, [scale](ZoomSegment& zoom) { zoom.scale = scale; }); });
    connect(focus_, &VChipGrid::chosen, this, [this](const QVariant& value) {
        if (value.toInt() == followCursor) {
            edit(Steps::separate, [](ZoomSegment& zoom) { zoom.focus = ZoomSegment::Focus::followCursor(); });
            return;
        }
        const InputLog& log = model_.document().log();
        edit(Steps::separate, [&log](ZoomSegment& zoom) {
            // Where the pointer was as the zoom begins; the middle without a recorded pointer.
            zoom.focus = ZoomSegment::Focus::fixed(log.cursorPosition(zoom.range.start).value_or(NPoint::center));
        });
    });
    const auto moveFocus = [this](std::optional<double> x, std::optional<double> y) {
        edit(Steps::joined, [x, y](ZoomSegment& zoom) {
            const NPoint now = zoom.focus.fixedPoint.value_or(NPoint::center);
            zoom.focus = ZoomSegment::Focus::fixed({x.value_or(now.x), y.value_or(now.y)});
        });
    };
    connect(focusX_, &VSlider::valueEdited, this, [moveFocus](double x) { moveFocus(x, std::nullopt); });
    connect(focusY_, &VSlider::valueEdited, this, [moveFocus](double y) { moveFocus(std::nullopt, y); });
    followEditor(this, model_, [this] { refresh(); });
}

void ZoomSelectionBody::edit(Steps steps, const std::function<void(ZoomSegment&)>& change) {
    model_.document().edit(tr("Edit zoom"), steps == Steps::joined ? EditorDocument::coalescing : EditorDocument::noFlags,
                           [this, &change](Project& project) { ItemAdding::updateZoom(project, id_, change); });
}

void ZoomSelectionBody::refresh() {
    const Project& project = model_.document().project();
    const auto zoom = std::find_if(project.timeline.zooms.begin(), project.timeline.zooms.end(),
                                   [this](const ZoomSegment& z) { return z.id == id_; });
    if (zoom == project.timeline.zooms.end()) return;
    depth_->setValue(zoom->scale);
    const bool fixed = !zoom->focus.isFollowingCursor();
    focus_->setSelection(fixed ? fixedPoint : followCursor);
    focusX_->setVisible(fixed);
    focusY_->setVisible(fixed);
    if (fixed) {
        focusX_->setValue(zoom->focus.fixedPoint->x);
        focusY_->setValue(zoom->focus.fixedPoint->y);
    }
    static_cast<AngleRow*>(angle_)->showAngle(project.zoomAngle(*zoom).position);
}

} // namespace vistrel
