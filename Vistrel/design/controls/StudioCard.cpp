#include "Vistrel/design/controls/StudioCard.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/StudioLook.h"
#include "Vistrel/design/symbols/StudioSymbol.h"
#include "Vistrel/design/controls/StudioText.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace vistrel {

StudioCard::StudioCard(std::optional<QString> title, std::optional<QString> icon, const VColor& fill,
                       QWidget* parent)
    : QWidget(parent), m_fill(fill), m_layout(new QVBoxLayout(this)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    if (title) {
        m_heading = new QWidget(this);
        m_heading->setObjectName(QStringLiteral("studio-card-heading"));
        auto* row = new QHBoxLayout(m_heading);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(6);
        if (icon) row->addWidget(new StudioSymbolView(*icon, 13, VColor::muted, m_heading));
        row->addWidget(
            new StudioText(*title, 13, QFont::DemiBold, VColor::text, StudioText::Overflow::wrap, m_heading),
            1);
        m_heading->setAccessibleName(*title);
        m_layout->addWidget(m_heading);
    }
    // A taller card keeps its content at the top. (Aligning the layout instead would size the
    // content by its size hint and ignore the height its wrapping text needs at this width.)
    m_layout->addStretch(1);
    applyMetrics();
}

void StudioCard::setContent(QWidget* content) {
    if (m_content) m_content->deleteLater();
    m_content = content;
    if (content) m_layout->insertWidget(m_layout->count() - 1, content);
}

void StudioCard::applyMetrics() {
    const int padding = StudioLook::densityScaled(this, 11);
    m_layout->setContentsMargins(padding, padding, padding, padding);
    m_layout->setSpacing(StudioLook::densityScaled(this, 9));
}

bool StudioCard::event(QEvent* event) {
    // The density comes from the window's theme: read again when the card joins a window.
    if (event->type() == ThemeContext::themeChangedEvent() || event->type() == QEvent::ParentChange)
        applyMetrics();
    return QWidget::event(event);
}

void StudioCard::paintEvent(QPaintEvent*) {
    const ResolvedTheme& theme = ThemeContext::of(this);
    const double radius = StudioLook::radius(this, kRadius);
    const QRectF box = rect();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    ThemePainting::materialBacking(painter, ThemePainting::rounded(box, radius), theme,
                                   ThemeContext::reduceTransparency(this));
    const VColor& line = theme.highContrast ? VColor::lineStrong : VColor::line;
    StudioLook::face(painter, box, radius, m_fill.color(theme.palette), line.color(theme.palette),
                     theme.style.outlineWidth);
}

} // namespace vistrel
