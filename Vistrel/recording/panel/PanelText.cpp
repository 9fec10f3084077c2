#include "Vistrel/recording/panel/PanelText.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"

namespace vistrel {

PanelText::PanelText(const QString& text, double pixelSize, VColor color, QWidget* parent,
                     QFont::Weight weight)
    : QLabel(text, parent), size_(pixelSize), weight_(weight), color_(std::move(color)) {
    setWordWrap(true);
    setTextInteractionFlags(Qt::NoTextInteraction);
    applyTheme();
}

void PanelText::setColor(const VColor& color) {
    color_ = color;
    fixed_.reset();
    applyTheme();
}

void PanelText::setFixedColor(const QColor& color) {
    fixed_ = color;
    applyTheme();
}

bool PanelText::event(QEvent* event) {
    if (event->type() == ThemeContext::themeChangedEvent() || event->type() == QEvent::ParentChange)
        applyTheme();
    return QLabel::event(event);
}

void PanelText::applyTheme() {
    const ResolvedTheme& theme = ThemeContext::of(this);
    setFont(ThemeFonts::font(ThemeFonts::Family::system, size_, weight_));
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, fixed_.value_or(color_.color(theme.palette)));
    setPalette(colours);
}

} // namespace vistrel
