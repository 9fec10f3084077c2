#include "Vistrel/recording/panel/PanelText.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"

namespace vistrel {

PanelText::PanelText(const QString& text, double pixelSize, VColor color, QWidget* parent,
                     QFont::Weight weight)
    : QLabel(text, parent), m_size(pixelSize), m_weight(weight), m_color(std::move(color)) {
    setWordWrap(true);
    setTextInteractionFlags(Qt::NoTextInteraction);
    applyTheme();
}

void PanelText::setColor(const VColor& color) {
    m_color = color;
    m_fixed.reset();
    applyTheme();
}

void PanelText::setFixedColor(const QColor& color) {
    m_fixed = color;
    applyTheme();
}

bool PanelText::event(QEvent* event) {
    if (event->type() == ThemeContext::themeChangedEvent() || event->type() == QEvent::ParentChange)
        applyTheme();
    return QLabel::event(event);
}

void PanelText::applyTheme() {
    const ResolvedTheme& theme = ThemeContext::of(this);
    setFont(ThemeFonts::font(ThemeFonts::Family::system, m_size, m_weight));
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, m_fixed.value_or(m_color.color(theme.palette)));
    setPalette(colours);
}

} // namespace vistrel
