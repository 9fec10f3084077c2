#include "Vistrel/design/controls/VChipGrid.h"

#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/design/controls/VLabel.h"

#include <QFontMetricsF>
#include <QGridLayout>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

constexpr double kIconSize = 16;
constexpr double kIconGap = 4;
constexpr double kSidePadding = 3;
// Titles shrink to this share of their size before they are shortened.
constexpr double kSmallestScale = 0.8;

// The smallest size a title is set at before it is shortened.
double smallestSize(const QString& title) {
    return ThemeFonts::readableSize(title, VGridChip::kTitleSize * kSmallestScale);
}

double verticalPadding(bool hasIcon) {
    return hasIcon ? 9 : 6;
}

QFont titleFont(double size) {
    return ThemeFonts::font(ThemeFonts::Family::system, size, QFont::Medium);
}

} // namespace

VGridChip::VGridChip(const QVariant& value, const QString& title, std::optional<QString> icon,
                       QWidget* parent)
    : QAbstractButton(parent), value_(value), icon_(std::move(icon)) {
    setText(title);
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void VGridChip::setSelected(bool selected) {
    setChecked(selected);
    update();
}

double VGridChip::titleSize() const {
    return VLabel::fittedSize(text(), kTitleSize, QFont::Medium, smallestSize(text()) / kTitleSize,
                              width() - 2 * kSidePadding);
}

QSize VGridChip::sizeHint() const {
    const QFontMetricsF metrics(titleFont(kTitleSize));
    const double height =
        2 * verticalPadding(icon_.has_value()) + metrics.height() + (icon_ ? kIconSize + kIconGap : 0);
    return {int(std::ceil(metrics.horizontalAdvance(text()) + 2 * kSidePadding)), int(std::ceil(height))};
}

QSize VGridChip::minimumSizeHint() const {
    return {10, sizeHint().height()};
}

void VGridChip::paintEvent(QPaintEvent*) {
    const bool selected = isChecked();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) painter.setOpacity(ThemeMetrics::kDisabledOpacity);
    ThemePainting::face(painter, rect(), ThemeMetrics::radius(this, kRadius),
                     ThemeContext::color(this, selected ? VColor::violet.opacity(0.18) : VColor::panel),
                     ThemeContext::color(this, selected ? VColor::violet : VColor::line), 1);
    const QColor ink = ThemeContext::color(this, selected ? VColor::violet : VColor::muted);
    const QFont font = titleFont(titleSize());
    const QFontMetricsF metrics(font);
    const double contentHeight = metrics.height() + (icon_ ? kIconSize + kIconGap : 0);
    double y = (height() - contentHeight) / 2;
    if (icon_) {
        SymbolRegistry::paint(painter, QRectF(width() / 2.0 - kIconSize / 2, y, kIconSize, kIconSize), *icon_,
                              ink);
        y += kIconSize + kIconGap;
    }
    const QRectF line(kSidePadding, y, width() - 2 * kSidePadding, metrics.height());
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(line, Qt::AlignCenter, metrics.elidedText(text(), Qt::ElideRight, line.width()));
    if (hasFocus())
        ThemePainting::face(painter, QRectF(rect()).adjusted(1, 1, -1, -1),
                         ThemeMetrics::radius(this, kRadius) - 1, Qt::transparent,
                         ThemeContext::color(this, VColor::gold), 2);
}

VChipGrid::VChipGrid(const QList<Option>& options, const QVariant& selection, int columns,
                         const QString& label, QWidget* parent)
    : QWidget(parent), selection_(selection) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(5);
    const int count = std::max(1, columns);
    for (int c = 0; c < count; ++c)
        grid->setColumnStretch(c, 1);
    setAccessibleName(label);
    for (qsizetype i = 0; i < options.size(); ++i) {
        const Option& option = options[i];
        auto* chip = new VGridChip(option.value, option.title, option.icon, this);
        chip->setAccessibleName(label.isEmpty() ? option.title : tr("%1: %2").arg(label, option.title));
        chip->setSelected(option.value == selection);
        grid->addWidget(chip, int(i / count), int(i % count));
        chips_.append(chip);
        connect(chip, &QAbstractButton::clicked, this, [this, chip] {
            setSelection(chip->value());
            emit chosen(chip->value());
        });
    }
    // The columns share the width, but none is narrower than its longest title at the smallest
    // size a chip sets it: a long word of one language ("グラデーション") takes room from the short.
    for (int c = 0; c < count; ++c) {
        double longest = 0;
        for (qsizetype i = c; i < chips_.size(); i += count)
            longest = std::max(longest, QFontMetricsF(titleFont(smallestSize(chips_[i]->text())))
                                            .horizontalAdvance(chips_[i]->text()));
        grid->setColumnMinimumWidth(c, int(std::ceil(longest + 2 * kSidePadding)));
    }
}

void VChipGrid::setSelection(const QVariant& value) {
    selection_ = value;
    for (VGridChip* chip : chips_)
        chip->setSelected(chip->value() == value);
}

} // namespace vistrel
