#include "Vistrel/studio/tools/LayoutAddButton.h"

#include "Vistrel/design/controls/LayoutGlyph.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/studio/timeline/TimelineTexts.h"

#include <QPainter>

namespace vistrel {
namespace {

constexpr int kGap = 3;
constexpr int kPadding = 5;

} // namespace

LayoutAddButton::LayoutAddButton(LayoutSegment::Layout layout, QWidget* parent)
    : QAbstractButton(parent), layout_(layout), glyph_(new LayoutGlyph(layout, false, false, this)),
      title_(new VLabel(TimelineTexts::layoutName(layout),
                        [this](const ResolvedTheme&) { return ThemeFonts::font(ThemeFonts::Family::system, titleSize_); },
                        VColor::muted, this)) {
    const QString name = TimelineTexts::layoutName(layout);
    setText(name);
    setToolTip(tr("Add “%1” for 5 s at the playhead").arg(name));
    setAccessibleName(tr("Add %1 at the playhead").arg(name));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    title_->setAlignment(Qt::AlignHCenter);
    // Clicks on the glyph and the title belong to the button.
    glyph_->setAttribute(Qt::WA_TransparentForMouseEvents);
    title_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LayoutAddButton::setArrangement(bool cameraFirst, bool vertical) {
    glyph_->setGlyph(layout_, cameraFirst, vertical);
}

QSize LayoutAddButton::sizeHint() const {
    return {LayoutGlyph::kSize.width() + 2 * kPadding,
            kPadding + LayoutGlyph::kSize.height() + kGap + title_->sizeHint().height() + kPadding};
}

QSize LayoutAddButton::minimumSizeHint() const {
    return {LayoutGlyph::kSize.width(), sizeHint().height()};
}

void LayoutAddButton::resizeEvent(QResizeEvent*) {
    glyph_->setGeometry((width() - LayoutGlyph::kSize.width()) / 2, kPadding, LayoutGlyph::kSize.width(),
                        LayoutGlyph::kSize.height());
    // The title takes the largest size from 10 points down to 7 at which it fits.
    const int titleTop = kPadding + LayoutGlyph::kSize.height() + kGap;
    titleSize_ = VLabel::fittedSize(text(), kTitleSize, QFont::Normal, 0.7, width() - 4);
    title_->setGeometry(2, titleTop, width() - 4, height() - titleTop - kPadding + 2);
    title_->update();
}

void LayoutAddButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) painter.setOpacity(ThemeMetrics::kDisabledOpacity);
    const bool lit = underMouse() || hasFocus() || isDown();
    if (!lit) return;
    const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    ThemePainting::face(painter, face, ThemeMetrics::radius(this, 8),
                        ThemeContext::color(this, VColor::violet.opacity(isDown() ? 0.18 : 0.08)),
                        ThemeContext::color(this, hasFocus() ? VColor::violet : VColor::line), 1);
}

} // namespace vistrel
