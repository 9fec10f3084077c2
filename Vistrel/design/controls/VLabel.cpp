#include "Vistrel/design/controls/VLabel.h"

#include "Vistrel/design/theme/ThemeContext.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QPainter>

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

} // namespace

VLabel::VLabel(const QString& text, FontRule font, VColor color, QWidget* parent)
    : QWidget(parent), m_text(text), m_font(std::move(font)), m_color(std::move(color)) {
    static const bool installed = [] {
        QAccessible::installFactory(labelFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("label"));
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

void VLabel::setHeading(bool heading) {
    m_heading = heading;
}

QFont VLabel::currentFont() const {
    return m_font(ThemeContext::of(this));
}

QSize VLabel::sizeHint() const {
    const QFontMetricsF metrics(currentFont());
    return {int(std::ceil(metrics.horizontalAdvance(m_text))) + 1, int(std::ceil(metrics.height()))};
}

QSize VLabel::minimumSizeHint() const {
    return {0, sizeHint().height()};
}

bool VLabel::event(QEvent* event) {
    if (event->type() == ThemeContext::themeChangedEvent()) updateGeometry();
    return QWidget::event(event);
}

void VLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFont font = currentFont();
    painter.setFont(font);
    painter.setPen(m_color.color(ThemeContext::of(this).palette));
    const QFontMetricsF metrics(font);
    painter.drawText(QPointF(0, metrics.ascent()), metrics.elidedText(m_text, Qt::ElideRight, width()));
}

} // namespace vistrel
