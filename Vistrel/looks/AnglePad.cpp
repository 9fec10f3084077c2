#include "Vistrel/looks/AnglePad.h"

#include "Vistrel/design/controls/NamedActionsAccessible.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/looks/AngleTile.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPainter>
#include <QRadialGradient>

namespace vistrel {
namespace {

constexpr double inset = 7;
constexpr double gap = 5;
constexpr double tileDegrees = 22;
constexpr QSizeF tileSize(22, 15);

std::size_t indexOf(AnglePosition position) {
    return static_cast<std::size_t>(AnglePositions::row(position) * 3 + AnglePositions::column(position));
}

} // namespace

class AnglePad::Cell final : public QAbstractButton {
public:
    Cell(AnglePosition position, QWidget* parent) : QAbstractButton(parent), position_(position) {
        setObjectName(QStringLiteral("zoom.angle.") + caseName(position));
        setAccessibleName(AnglePositions::title(position));
        setAccessibleDescription(AnglePositions::summary(position));
        setToolTip(AnglePositions::title(position));
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
        // Checked means chosen, heard as selected; only the pad sets it.
        setCheckable(true);
        exposeCheckedAsChosen(this);
    }
    AnglePosition position() const { return position_; }
    void setOn(bool on) {
        setChecked(on);
        update();
    }

protected:
    void nextCheckState() override {}
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const ResolvedTheme& theme = ThemeContext::of(this);
        const ThemePalette& palette = theme.palette;
        const bool on = isChecked();
        const QRectF face = QRectF(rect()).adjusted(1, 1, -1, -1);
        const double radius = ThemeMetrics::radius(theme, 8);
        if (on) {
            // The glow: a few widening soft rings.
            for (int ring = 3; ring >= 1; --ring)
                painter.fillPath(ThemePainting::rounded(face.adjusted(-ring, -ring, ring, ring), radius + ring),
                                 VColor::gold.opacity(0.25 / (ring + 1)).color(palette));
        }
        painter.fillPath(ThemePainting::rounded(face, radius),
                         on ? VColor::gold.opacity(0.12).color(palette) : VColor::card.color(palette));
        ThemePainting::strokeInside(painter, face, radius,
                                    QPen((on ? VColor::gold : VColor::line).color(palette), 1));
        if (hasFocus())
            ThemePainting::strokeInside(painter, face.adjusted(-1, -1, 1, 1), radius + 1,
                                        QPen(VColor::violet.color(palette), 1.5));
        AngleTile::paint(painter, face, position_, tileSize,
                         on ? AngleTile::Highlight::on : AngleTile::Highlight::off, tileDegrees, theme);
    }

private:
    AnglePosition position_;
};

AnglePad::AnglePad(AnglePosition selected, QWidget* parent) : QWidget(parent), selected_(selected) {
    setObjectName(QStringLiteral("zoom.angle.pad"));
    setAccessibleName(tr("Angle pad: where the viewer stands"));
    setFixedSize(side, side);
    for (AnglePosition position : AnglePositions::allCases) {
        auto* cell = new Cell(position, this);
        cells_.at(indexOf(position)) = cell;
        cell->installEventFilter(this);
        connect(cell, &QAbstractButton::clicked, this, [this, position] { emit picked(position); });
    }
    setSelected(selected);
}

QString AnglePad::caseName(AnglePosition position) {
    static const std::array<const char*, 9> names = {"highLeft", "high",    "highRight", "left",    "flat",
                                                     "right",    "lowLeft", "low",       "lowRight"};
    return QString::fromLatin1(names.at(indexOf(position)));
}

void AnglePad::setSelected(AnglePosition position) {
    selected_ = position;
    for (Cell* cell : cells_)
        cell->setOn(cell->position() == position);
    setAccessibleDescription(AnglePositions::title(position));
}

QAbstractButton* AnglePad::cell(AnglePosition position) const {
    return cells_.at(indexOf(position));
}

bool AnglePad::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    int row = AnglePositions::row(selected_);
    int column = AnglePositions::column(selected_);
    switch (key->key()) {
    case Qt::Key_Left:
        --column;
        break;
    case Qt::Key_Right:
        ++column;
        break;
    case Qt::Key_Up:
        --row;
        break;
    case Qt::Key_Down:
        ++row;
        break;
    default:
        return QWidget::eventFilter(watched, event);
    }
    const AnglePosition target = AnglePositions::at(row, column);
    // At the edge the key passes on.
    if (target == selected_) return false;
    emit picked(target);
    cell(target)->setFocus(Qt::OtherFocusReason);
    return true;
}

void AnglePad::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const double cellSide = (side - 2 * inset - 2 * gap) / 3;
    for (AnglePosition position : AnglePositions::allCases) {
        const double x = inset + AnglePositions::column(position) * (cellSide + gap);
        const double y = inset + AnglePositions::row(position) * (cellSide + gap);
        cell(position)->setGeometry(QRectF(x, y, cellSide, cellSide).toRect());
    }
}

void AnglePad::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ResolvedTheme& theme = ThemeContext::of(this);
    const ThemePalette& palette = theme.palette;
    const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = ThemeMetrics::radius(theme, 14);
    const QPainterPath shape = ThemePainting::rounded(face, radius);
    painter.fillPath(shape, VColor::window.color(palette));
    QRadialGradient glow(face.center(), 70);
    glow.setColorAt(0, VColor::gold.opacity(0.12).color(palette));
    glow.setColorAt(1, Qt::transparent);
    painter.fillPath(shape, glow);
    ThemePainting::strokeInside(painter, face, radius, QPen(VColor::gold.opacity(0.22).color(palette), 1));
}

} // namespace vistrel
