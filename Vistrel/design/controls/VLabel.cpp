#include "Vistrel/design/controls/VLabel.h"

#include "Vistrel/design/theme/ThemeContext.h"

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
        if (t == QAccessible::Name) return static_cast<VLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* labelFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("vistrel::VLabel")) return new LabelAccessible(static_cast<VLabel*>(object));
    return nullptr;
}

// Lays the text out in lines of `width`; the height of the lines, or -1 when there are none.
double layOut(QTextLayout& layout, int width, double lineSpacing) {
    layout.beginLayout();
    double y = 0;
    int lines = 0;
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(std::max(1, width));
        line.setPosition({0, y});
        y += line.height() + lineSpacing;
        ++lines;
    }
    layout.endLayout();
    return lines == 0 ? -1 : y - lineSpacing;
}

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
    : QWidget(parent), m_text(text), m_font(std::move(font)), m_color(std::move(color)), m_overflow(overflow),
      m_lineSpacing(lineSpacing) {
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
    m_text = text;
    updateGeometry();
    update();
}

void VLabel::setColor(const VColor& color) {
    m_color = color;
    update();
}

void VLabel::setAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    update();
}

void VLabel::setHeading(bool heading) {
    m_heading = heading;
}

QFont VLabel::currentFont() const {
    return m_font(ThemeContext::of(this));
}

QString VLabel::shownText() const {
    if (m_overflow == Overflow::wrap) return m_text;
    return QFontMetricsF(currentFont()).elidedText(m_text, Qt::ElideRight, width());
}

double VLabel::fittedSize(const QString& text, double size, QFont::Weight weight, double minimumScale,
                          double width) {
    const auto widthAt = [&](double at) {
        return QFontMetricsF(ThemeFonts::font(ThemeFonts::Family::system, at, weight)).horizontalAdvance(text);
    };
    const double smallest = size * std::clamp(minimumScale, 0.1, 1.0);
    double at = size;
    while (at - 0.5 >= smallest - 1e-9 && widthAt(at) > width)
        at -= 0.5;
    return widthAt(at) > width ? smallest : at;
}

QSize VLabel::sizeHint() const {
    // The natural width is the text on one line; narrower containers wrap it (height for width).
    const QFontMetricsF metrics(currentFont());
    const int width = int(std::ceil(metrics.horizontalAdvance(m_text))) + 1;
    if (m_overflow == Overflow::wrap) return {width, heightForWidth(width)};
    return {width, int(std::ceil(metrics.height()))};
}

QSize VLabel::minimumSizeHint() const {
    const int lineHeight = int(std::ceil(QFontMetricsF(currentFont()).height()));
    // Wrapping text can go as narrow as its longest word allows.
    if (m_overflow == Overflow::wrap) return {std::min(sizeHint().width(), 40), lineHeight};
    return {0, lineHeight};
}

bool VLabel::hasHeightForWidth() const {
    return m_overflow == Overflow::wrap;
}

int VLabel::heightForWidth(int width) const {
    if (m_overflow != Overflow::wrap) return sizeHint().height();
    const QFont font = currentFont();
    QTextLayout layout(m_text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const double height = layOut(layout, width, m_lineSpacing);
    return int(std::ceil(height < 0 ? QFontMetricsF(font).height() : height));
}

bool VLabel::event(QEvent* event) {
    if (event->type() == ThemeContext::themeChangedEvent()) updateGeometry();
    return QWidget::event(event);
}

void VLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFont font = currentFont();
    painter.setFont(font);
    // Resolved at every paint, so the text follows the theme of whatever window holds it.
    painter.setPen(m_color.color(ThemeContext::of(this).palette));
    if (m_overflow == Overflow::elide) {
        painter.drawText(rect(), int(m_alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, shownText());
        return;
    }
    QTextLayout layout(m_text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setAlignment(m_alignment);
    layout.setTextOption(option);
    layOut(layout, width(), m_lineSpacing);
    layout.draw(&painter, {0, 0});
}

} // namespace vistrel
