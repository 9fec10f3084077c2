#include "Vistrel/studio/assistant/NiloMicButton.h"

#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"

#include <QPainter>

namespace vistrel {

NiloMicButton::NiloMicButton(NiloDictation& dictation, NiloDictation::Field field, std::function<QString()> text,
                             int size, QWidget* parent)
    : QAbstractButton(parent), dictation_(dictation), field_(field), text_(std::move(text)), size_(size) {
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (dictation_.listening())
            dictation_.stop();
        else
            dictation_.start(field_, text_());
    });
    connect(&dictation_, &NiloDictation::stateChanged, this, &NiloMicButton::refresh);
    refresh();
}

QSize NiloMicButton::sizeHint() const {
    return {size_ + 10, size_ + 4};
}

void NiloMicButton::refresh() {
    const QString label = isActive() ? tr("Stop listening") : tr("Speak your request");
    setAccessibleName(label);
    setAccessibleDescription(isActive() ? tr("Listening") : QString());
    setToolTip(isActive() ? label : tr("Speak your request (on this computer, in English)"));
    update();
}

bool NiloMicButton::event(QEvent* event) {
    if (event->type() == ThemeContext::themeChangedEvent()) update();
    return QAbstractButton::event(event);
}

void NiloMicButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ResolvedTheme& theme = ThemeContext::of(this);
    const bool active = isActive();
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.fillPath(ThemePainting::rounded(box, ThemeMetrics::radius(theme, 8)),
                     (active ? VColor::gold : VColor::gold.opacity(0.15)).color(theme.palette));
    const double icon = size_ * 0.62;
    SymbolRegistry::paint(painter, QRectF(box.center().x() - icon / 2, box.center().y() - icon / 2, icon, icon),
                          active ? QStringLiteral("mic.fill") : QStringLiteral("mic"),
                          (active ? VColor::onGold : VColor::gold).color(theme.palette));
}

} // namespace vistrel
