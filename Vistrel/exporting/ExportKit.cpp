#include "Vistrel/exporting/ExportKit.h"

#include "Vistrel/design/controls/VCard.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/symbols/SymbolRegistry.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace vistrel {

// ---- ExportText ------------------------------------------------------------------------------

ExportText::ExportText(const QString& text, double size, QFont::Weight weight, VColor color, QWidget* parent,
                       Face face)
    : QLabel(face == Face::label ? text.toUpper() : text, parent), size_(size), weight_(weight),
      color_(std::move(color)), face_(face) {
    setTextFormat(Qt::PlainText);
    restyle();
}

void ExportText::setColor(const VColor& color) {
    color_ = color;
    restyle();
}

bool ExportText::event(QEvent* event) {
    if (event->type() == ThemeContext::themeChangedEvent() || event->type() == QEvent::ParentChange) restyle();
    return QLabel::event(event);
}

void ExportText::restyle() {
    const ResolvedTheme& theme = ThemeContext::of(this);
    QFont font;
    switch (face_) {
    case Face::system:
        font = ThemeFonts::font(ThemeFonts::Family::system, size_, weight_);
        break;
    case Face::mono:
        font = ThemeFonts::font(ThemeFonts::Family::mono, size_, weight_);
        break;
    case Face::label:
        font = ThemeFonts::labelFont(theme, size_, weight_);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
        break;
    case Face::display:
        font = ThemeFonts::font(theme.style.displayFont, size_, weight_);
        break;
    }
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, color_.color(theme.palette));
    setPalette(palette);
}

QWidget* exportLabel(const QString& text, QWidget* parent, QWidget* trailing) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto* label = new ExportText(text, 10, QFont::DemiBold, VColor::faint, row, ExportText::Face::label);
    label->setAccessibleName(text);
    layout->addWidget(label);
    layout->addStretch(1);
    if (trailing) {
        trailing->setParent(row);
        layout->addWidget(trailing);
    }
    return row;
}

ExportText* exportSubLabel(const QString& text, QWidget* parent) {
    return new ExportText(text, 12, QFont::Normal, VColor::faint, parent);
}

// ---- Glyph and chip -------------------------------------------------------------------------

void paintShapeGlyph(QPainter& painter, const QRectF& box, std::optional<double> ratio, const QColor& color) {
    double w = 16, h = 12;
    if (ratio && *ratio > 0 && std::isfinite(*ratio)) {
        w = *ratio >= 1 ? 16 : 16 * *ratio;
        h = *ratio >= 1 ? 16 / *ratio : 16;
    }
    w = std::max(7.0, w);
    h = std::max(7.0, h);
    const QRectF outline(box.center().x() - w / 2, box.center().y() - h / 2, w, h);
    QPen pen(color, 1.6);
    if (!ratio) pen.setDashPattern({2 / 1.6, 2 / 1.6});
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen);
    painter.drawRoundedRect(outline.adjusted(0.8, 0.8, -0.8, -0.8), 2.5, 2.5);
    painter.restore();
}

namespace {
constexpr double kChipMark = 18;
constexpr double kChipGap = 6;
} // namespace

ExportChip::ExportChip(const QString& title, Mark mark, QWidget* parent)
    : QAbstractButton(parent), mark_(std::move(mark)) {
    setText(title);
    setAccessibleName(title);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ExportChip::setSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    update();
}

QFont ExportChip::chipFont() const {
    return ThemeFonts::font(ThemeFonts::Family::system, 13, QFont::Medium);
}

QSize ExportChip::sizeHint() const {
    const QFontMetricsF metrics(chipFont());
    double width = metrics.horizontalAdvance(text()) + 20;
    if (mark_.kind != Mark::Kind::none) width += kChipMark + kChipGap;
    const double height = std::max(metrics.height(), mark_.kind != Mark::Kind::none ? kChipMark : 0.0) + 14;
    return {int(std::ceil(width)), int(std::ceil(height))};
}

bool ExportChip::event(QEvent* event) {
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave) {
        hover_ = event->type() == QEvent::HoverEnter;
        update();
    }
    return QAbstractButton::event(event);
}

void ExportChip::paintEvent(QPaintEvent*) {
    const ResolvedTheme& theme = ThemeContext::of(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) painter.setOpacity(0.45);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = ThemeMetrics::radius(theme, 10);
    const QPainterPath shape = ThemePainting::rounded(box, radius);
    ThemePainting::materialBacking(painter, shape, theme, ThemeContext::reduceTransparency(this));
    painter.setPen(Qt::NoPen);
    painter.setBrush((hover_ && isEnabled() ? VColor::card2 : VColor::card).color(theme.palette));
    painter.drawPath(shape);
    const bool ringed = selected_ || hasFocus();
    const QPen border = ringed ? QPen(VColor::gold.color(theme.palette), std::max(1.5, theme.style.outlineWidth))
                               : QPen(VColor::line.color(theme.palette), theme.style.outlineWidth);
    ThemePainting::strokeInside(painter, box, radius, border);

    const QColor ink = (selected_ ? VColor::text : VColor::muted).color(theme.palette);
    double x = 10;
    if (mark_.kind != Mark::Kind::none) {
        const QRectF markBox(x, (height() - kChipMark) / 2, kChipMark, kChipMark);
        if (mark_.kind == Mark::Kind::shape)
            paintShapeGlyph(painter, markBox, mark_.ratio, (selected_ ? VColor::gold : VColor::muted).color(theme.palette));
        else
            SymbolRegistry::paint(painter, markBox.adjusted(2, 2, -2, -2), mark_.symbol, ink);
        x += kChipMark + kChipGap;
    }
    painter.setFont(chipFont());
    painter.setPen(ink);
    painter.drawText(QRectF(x, 0, width() - x - 10, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
}

// ---- Cards ----------------------------------------------------------------------------------

namespace {

// The preset's icon tile: white symbol on the look's gradient, or plain in the mono theme.
class PresetTile : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(vistrel::PresetTile)

public:
    PresetTile(ExportPresetLook look, QWidget* parent) : QWidget(parent), look_(std::move(look)) {
        setFixedSize(32, 32);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const ResolvedTheme& theme = ThemeContext::of(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box(rect());
        const double radius = ThemeMetrics::radius(theme, 9);
        QColor ink = Qt::white;
        if (theme.theme() == AppTheme::mono) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(VColor::card2.color(theme.palette));
            painter.drawPath(ThemePainting::rounded(box, radius));
            ThemePainting::strokeInside(painter, box, radius, QPen(VColor::line.color(theme.palette), 1));
            ink = VColor::text.color(theme.palette);
        } else {
            QLinearGradient gradient(box.topLeft(), box.bottomRight());
            const QStringList& colors = look_.colors;
            for (int i = 0; i < colors.size(); ++i)
                gradient.setColorAt(colors.size() == 1 ? 0 : double(i) / (colors.size() - 1), hexColor(colors[i]));
            if (colors.size() == 1) gradient.setColorAt(1, hexColor(colors[0]));
            painter.setPen(Qt::NoPen);
            painter.setBrush(gradient);
            painter.drawPath(ThemePainting::rounded(box, radius));
        }
        SymbolRegistry::paint(painter, box.adjusted(8, 8, -8, -8), look_.symbol, ink);
    }

private:
    ExportPresetLook look_;
};

} // namespace

ExportPresetCard::ExportPresetCard(const ExportPresetLook& look, const QString& summary, QWidget* parent)
    : VCardButton(parent) {
    setRadius(12);
    setToolTip(look.title);
    setAccessibleName(look.title + QStringLiteral(", ") + summary);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(10);
    row->addWidget(new PresetTile(look, this));
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    auto* title = new ExportText(look.title, 13, QFont::DemiBold, VColor::text, this);
    auto* line = new ExportText(summary, 11, QFont::Normal, VColor::faint, this);
    title->setMinimumWidth(10);
    line->setMinimumWidth(10);
    column->addWidget(title);
    column->addWidget(line);
    row->addLayout(column, 1);
    for (QWidget* child : findChildren<QWidget*>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
}

ExportCodecCard::ExportCodecCard(const QString& title, const QString& detail, QWidget* parent)
    : VCardButton(parent) {
    setRadius(12);
    setAccessibleName(title + QStringLiteral(", ") + detail);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(2);
    column->addWidget(new ExportText(title, 13, QFont::DemiBold, VColor::text, this));
    column->addWidget(new ExportText(detail, 12, QFont::Normal, VColor::faint, this));
    for (QWidget* child : findChildren<QWidget*>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
}

ExportEstimateTile::ExportEstimateTile(const QString& label, QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 9, 10, 9);
    column->setSpacing(3);
    column->addWidget(new ExportText(label, 9.5, QFont::DemiBold, VColor::faint, this, ExportText::Face::label));
    value_ = new ExportText(QString(), 16, QFont::DemiBold, VColor::text, this);
    column->addWidget(value_);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ExportEstimateTile::setValue(const QString& value) {
    value_->setText(value);
    setAccessibleName(value);
}

QString ExportEstimateTile::value() const {
    return value_->text();
}

void ExportEstimateTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    VCardLook look;
    look.radius = 10;
    // The tile draws the card itself, without leaving room for a hard shadow outside its box.
    const ResolvedTheme& theme = ThemeContext::of(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = ThemeMetrics::radius(theme, look.radius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(VColor::card.color(theme.palette));
    painter.drawPath(ThemePainting::rounded(box, radius));
    ThemePainting::strokeInside(painter, box, radius, VCard::outlinePen(look, theme));
}

// ---- Progress ---------------------------------------------------------------------------------

ExportProgressBar::ExportProgressBar(double value, QWidget* parent) : QWidget(parent), value_(value) {
    setFixedHeight(6);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ExportProgressBar::setValue(double value) {
    value_ = value;
    update();
}

void ExportProgressBar::paintEvent(QPaintEvent*) {
    const ResolvedTheme& theme = ThemeContext::of(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(VColor::text.opacity(0.12).color(theme.palette));
    painter.drawRoundedRect(QRectF(rect()), 3, 3);
    const double fraction = std::isfinite(value_) ? std::clamp(value_, 0.0, 1.0) : 0;
    if (fraction <= 0) return;
    painter.setBrush(VColor::violet.color(theme.palette));
    painter.drawRoundedRect(QRectF(0, 0, std::max(6.0, width() * fraction), height()), 3, 3);
}

// ---- Key cap and symbols ---------------------------------------------------------------------

ExportKeyCap::ExportKeyCap(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize ExportKeyCap::sizeHint() const {
    const QFontMetricsF metrics(ThemeFonts::font(ThemeFonts::Family::mono, 11, QFont::Medium));
    return {int(std::ceil(metrics.horizontalAdvance(text_))) + 12, int(std::ceil(metrics.height())) + 4};
}

void ExportKeyCap::paintEvent(QPaintEvent*) {
    const ResolvedTheme& theme = ThemeContext::of(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    ThemePainting::strokeInside(painter, QRectF(rect()), 5, QPen(VColor::line.color(theme.palette), 1));
    painter.setFont(ThemeFonts::font(ThemeFonts::Family::mono, 11, QFont::Medium));
    painter.setPen(VColor::faint.color(theme.palette));
    painter.drawText(rect(), Qt::AlignCenter, text_);
}

} // namespace vistrel
