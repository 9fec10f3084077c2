#include "Vistrel/shoteditor/ShotToolRail.h"

#include "Vistrel/design/controls/PanelSurface.h"
#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/shoteditor/ShotEditorModel.h"
#include "Vistrel/shoteditor/ShotSwatches.h"

#include <QAbstractButton>
#include <QPainter>
#include <QVBoxLayout>

namespace vistrel {

namespace {
// The tool's symbol on a 40 × 32 face (low enough for all ten and the swatches to fit the
// smallest window); the chosen one sits on the accent's tint with an accent symbol.
class ToolButton final : public QAbstractButton {
public:
    ToolButton(ShotTool tool, QWidget* parent) : QAbstractButton(parent), tool_(tool) {
        setCheckable(true);
        setFocusPolicy(Qt::TabFocus);
        setFixedSize(40, 32);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void nextCheckState() override {}
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF face = QRectF(rect()).adjusted(1, 1, -1, -1);
        const double radius = ThemeMetrics::radius(this, 10);
        if (isChecked())
            ThemePainting::face(painter, face, radius, ThemeContext::color(this, VColor::gold.opacity(0.16)),
                                ThemeContext::color(this, VColor::gold.opacity(0.55)), 1);
        else if (underMouse())
            ThemePainting::face(painter, face, radius, ThemeContext::color(this, VColor::card), Qt::transparent, 0);
        const QColor ink = ThemeContext::color(this, isChecked() ? VColor::gold : VColor::muted);
        SymbolRegistry::paint(painter, QRectF(face.center() - QPointF(8, 8), QSizeF(16, 16)), ShotTools::symbol(tool_), ink);
        if (hasFocus()) {
            painter.setPen(QPen(ThemeContext::color(this, VColor::text.opacity(0.9)), 1.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(ThemePainting::rounded(face.adjusted(0.75, 0.75, -0.75, -0.75), radius));
        }
    }
    bool event(QEvent* event) override {
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) update();
        return QAbstractButton::event(event);
    }

private:
    ShotTool tool_;
};

QWidget* rule(QWidget* parent) {
    auto* line = new PanelSurface({.fill = VColor::line, .outline = VColor::clear, .radius = 0}, parent);
    line->setFixedSize(28, 1);
    return line;
}
} // namespace

ShotToolRail::ShotToolRail(ShotEditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("shot.toolRail"));
    setAccessibleName(tr("Tools"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 0, 10);
    column->setSpacing(2);
    for (ShotTool tool : kAllShotTools) {
        if (tool == ShotTools::kFirstOfSecondGroup) {
            column->addSpacing(4);
            column->addWidget(rule(this), 0, Qt::AlignHCenter);
            column->addSpacing(4);
        }
        auto* button = new ToolButton(tool, this);
        button->setObjectName(QStringLiteral("shot.tool.") + ShotTools::identifier(tool));
        button->setToolTip(tr("%1 · %2").arg(ShotTools::title(tool), ShotTools::shortcutLabel(tool)) + u'\n' +
                           ShotTools::hint(tool));
        button->setAccessibleName(ShotTools::title(tool));
        button->setAccessibleDescription(ShotTools::hint(tool));
        connect(button, &QAbstractButton::clicked, this, [this, tool] { model_.setTool(tool); });
        column->addWidget(button, 0, Qt::AlignHCenter);
        buttons_[tool] = button;
    }
    column->addStretch(1);
    swatches_ = new ShotSwatches(model_, Qt::Vertical, this);
    column->addWidget(swatches_, 0, Qt::AlignHCenter);
    connect(&model_, &ShotEditorModel::changed, this, &ShotToolRail::refresh);
    refresh();
}

void ShotToolRail::refresh() {
    for (auto& [tool, button] : buttons_) button->setChecked(tool == model_.tool());
    // The selected mark's colour, else the colour of new marks.
    const ShotAnnotation* mark = model_.annotation(model_.selection());
    swatches_->setCurrent(mark ? mark->color : model_.color());
}

} // namespace vistrel
