#include "Vistrel/design/controls/VLabel.h"

#include "Vistrel/design/controls/WrappedLines.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

class LabelAccessible final : public QAccessibleWidget {
public:
    explicit LabelAccessible(VLabel* label)
        : QAccessibleWidget(label, label->isHeading() ? QAccessible::Heading : QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        // A name given with setAccessibleName speaks for the label; without one, its text does.
        const auto* label = static_cast<VLabel*>(widget());
        if (t == QAccessible::Name && label->accessibleName().isEmpty()) return label->text();
        if (t == QAccessible::Value) return label->accessibleValue();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* labelFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("vistrel::VLabel")) return new LabelAccessible(static_cast<VLabel*>(object));
    return nullptr;
}

// QTextLayout breaks lines only at its own separator, not at a typed line break.
QString withLineBreaks(const QString& text) { return QString(text).replace(u'\n', QChar::LineSeparator); }

} // namespace

VLabel::Options VLabel::hint() {
    return {.size = 12, .color = VColor::muted, .overflow = Overflow::wrap, .lineSpacing = 2};
}

VLabel::VLabel(const QString& text, const Options& options, QWidget* parent)
    : VLabel(text,
             [family = options.family, size = options.size, weight = options.weight](const ResolvedTheme&) {
                 return ThemeFonts::font(family, size, weight);
             },
             options.color, options.overflow, options.lineSpacing, parent) {}

VLabel::VLabel(const QString& text, FontRule font, VColor color, QWidget* parent)
    : VLabel(text, std::move(font), std::move(color), Overflow::elide, 0, parent) {}

VLabel::VLabel(const QString& text, FontRule font, VColor color, Overflow overflow, double lineSpacing,
               QWidget* parent)
    : QWidget(parent), text_(text), font_(std::move(font)), color_(std::move(color)), overflow_(overflow),
      lineSpacing_(lineSpacing) {
    static const bool installed = [] {
        QAccessible::installFactory(labelFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("label"));
    if (overflow == Overflow::wrap)
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    else
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void VLabel::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    measures_ = {};
    updateGeometry();
    update();
}

void VLabel::setAccessibleValue(const QString& value) {
    accessibleValue_ = value;
}

void VLabel::setColor(const VColor& color) {
    color_ = color;
    update();
}

void VLabel::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    measures_.wrapped.reset(); // laid out with the alignment it had
    update();
}

void VLabel::setWrapping(int lines) {
    overflow_ = Overflow::wrap;
    maximumLines_ = std::max(1, lines);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    measures_ = {};
    updateGeometry();
    update();
}

int VLabel::shownLines(const QTextLayout& layout) const {
    return maximumLines_ > 0 ? std::min(layout.lineCount(), maximumLines_) : layout.lineCount();
}

double VLabel::shownHeight(const QTextLayout& layout, double laidOut) const {
    const int shown = shownLines(layout);
    if (shown == layout.lineCount() || shown == 0) return laidOut;
    const QTextLine last = layout.lineAt(shown - 1);
    return last.y() + last.height();
}

void VLabel::setHeading(bool heading) {
    heading_ = heading;
}

QFont VLabel::currentFont() const {
    return font_(ThemeContext::of(this));
}

QString VLabel::shownText() const {
    if (overflow_ == Overflow::wrap) return text_;
    const QFont font = currentFont();
    // A text that fits is shown whole: no need to shape it again to learn so. (A text of several
    // length variants is eliding's to choose from.)
    if (advance(font) <= width() && !text_.contains(QChar(0x9c))) return text_;
    return QFontMetricsF(font).elidedText(text_, overflow_ == Overflow::elideMiddle ? Qt::ElideMiddle : Qt::ElideRight,
                                          width());
}

double VLabel::fittedSize(const QString& text, double size, QFont::Weight weight, double minimumScale,
                          double width) {
    return fittedSize(
        text, size, [weight](double at) { return ThemeFonts::font(ThemeFonts::Family::system, at, weight); },
        minimumScale, width);
}

double VLabel::fittedSize(const QString& text, double size, const std::function<QFont(double)>& fontAt,
                          double minimumScale, double width) {
    const auto widthAt = [&](double at) { return QFontMetricsF(fontAt(at)).horizontalAdvance(text); };
    const double smallest = size * std::clamp(minimumScale, 0.1, 1.0);
    double at = size;
    while (at - 0.5 >= smallest - 1e-9 && widthAt(at) > width)
        at -= 0.5;
    return widthAt(at) > width ? smallest : at;
}

VLabel::Measures& VLabel::measuresFor(const QFont& font) const {
    if (measures_.font != font) measures_ = {.font = font};
    return measures_;
}

double VLabel::advance(const QFont& font) const {
    Measures& measures = measuresFor(font);
    if (!measures.advance) measures.advance = QFontMetricsF(font).horizontalAdvance(text_);
    return *measures.advance;
}

QSize VLabel::sizeHint() const {
    const QFont font = currentFont();
    Measures& measures = measuresFor(font);
    if (measures.sizeHint) return *measures.sizeHint;
    // The natural width is the text on one line; narrower containers wrap it (height for width).
    const int width = int(std::ceil(advance(font))) + 1;
    measures.sizeHint = overflow_ == Overflow::wrap ? QSize(width, measuredHeight(font, width))
                                                    : QSize(width, int(std::ceil(QFontMetricsF(font).height())));
    return *measures.sizeHint;
}

QSize VLabel::minimumSizeHint() const {
    const int lineHeight = int(std::ceil(QFontMetricsF(currentFont()).height()));
    // Wrapping text can go as narrow as its longest word allows.
    if (overflow_ == Overflow::wrap) return {std::min(sizeHint().width(), 40), lineHeight};
    return {0, lineHeight};
}

bool VLabel::hasHeightForWidth() const {
    return overflow_ == Overflow::wrap;
}

int VLabel::heightForWidth(int width) const {
    if (overflow_ != Overflow::wrap) return sizeHint().height();
    return measuredHeight(currentFont(), width);
}

int VLabel::measuredHeight(const QFont& font, int width) const {
    constexpr std::size_t kKeptWidths = 4;
    std::vector<std::pair<int, int>>& heights = measuresFor(font).heightForWidth;
    for (const auto& [at, height] : heights)
        if (at == width) return height;
    const QTextLayout& layout = wrappedAt(font, width);
    const double laidOut = measures_.wrappedHeight;
    const int height =
        int(std::ceil(laidOut < 0 ? QFontMetricsF(font).height() : shownHeight(layout, laidOut)));
    if (heights.size() == kKeptWidths) heights.erase(heights.begin());
    heights.emplace_back(width, height);
    return height;
}

const QTextLayout& VLabel::wrappedAt(const QFont& font, int width) const {
    Measures& measures = measuresFor(font);
    if (!measures.wrapped) {
        measures.wrapped = std::make_unique<QTextLayout>(withLineBreaks(text_), font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setAlignment(alignment_);
        measures.wrapped->setTextOption(option);
        // Keeps the shaped text after laying it out, for the next width and for painting.
        measures.wrapped->setCacheEnabled(true);
        measures.wrappedWidth = -1;
    }
    if (measures.wrappedWidth != width) {
        measures.wrappedHeight = WrappedLines::layOut(*measures.wrapped, width, lineSpacing_);
        measures.wrappedWidth = width;
    }
    return *measures.wrapped;
}

bool VLabel::event(QEvent* event) {
    if (event->type() == ThemeContext::themeChangedEvent()) {
        measures_ = {};
        updateGeometry();
    }
    return QWidget::event(event);
}

void VLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!isEnabled()) painter.setOpacity(ThemeMetrics::kDisabledOpacity); // dims with a disabled row
    const QFont font = currentFont();
    painter.setFont(font);
    // Resolved at every paint, so the text follows the theme of whatever window holds it.
    painter.setPen(color_.color(ThemeContext::of(this).palette));
    if (overflow_ != Overflow::wrap) {
        painter.drawText(rect(), int(alignment_ & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, shownText());
        return;
    }
    const QTextLayout& layout = wrappedAt(font, width());
    const double laidOut = measures_.wrappedHeight;
    const int shown = shownLines(layout);
    const double top =
        alignment_ & Qt::AlignVCenter ? std::max(0.0, (height() - shownHeight(layout, laidOut)) / 2) : 0;
    if (shown == layout.lineCount()) {
        layout.draw(&painter, {0, top});
        return;
    }
    for (int i = 0; i < shown - 1; ++i)
        layout.lineAt(i).draw(&painter, {0, top});
    // The last line shown holds what is left, shortened.
    const QTextLine last = layout.lineAt(shown - 1);
    const QString rest =
        QFontMetricsF(font).elidedText(text_.mid(last.textStart()).simplified(), Qt::ElideRight, width());
    painter.drawText(QRectF(0, top + last.y(), width(), last.height()),
                     int(alignment_ & Qt::AlignHorizontal_Mask), rest);
}

} // namespace vistrel
