#include "Vistrel/studio/banners/EditorBanner.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/design/controls/VLabel.h"

#include <QHBoxLayout>
#include <QPainter>

namespace vistrel {

EditorBanner::EditorBanner(const QString& symbol, const VColor& tint, const QStringList& buttons,
                           QWidget* parent)
    : QWidget(parent), m_tint(tint),
      m_text(new VLabel(QString(), {.size = 12.5, .overflow = VLabel::Overflow::wrap}, this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(10);
    row->addWidget(new SymbolView(symbol, 15, tint, this), 0, Qt::AlignVCenter);
    m_text->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    row->addWidget(m_text, 1, Qt::AlignVCenter);
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        auto* button = new VButton(buttons[i], VButton::panel(), this);
        row->addWidget(button, 0, Qt::AlignVCenter);
        m_buttons.append(button);
        connect(button, &QAbstractButton::clicked, this, [this, i] { emit buttonClicked(int(i)); });
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
}

void EditorBanner::setText(const QString& text) {
    if (m_text->text() == text) return;
    m_text->setText(text);
    m_text->updateGeometry();
    setAccessibleName(text);
}

QString EditorBanner::text() const {
    return m_text->text();
}

VButton* EditorBanner::button(const QString& title) const {
    for (VButton* button : m_buttons)
        if (button->text() == title) return button;
    return nullptr;
}

QColor EditorBanner::background() const {
    const ResolvedTheme& theme = ThemeContext::of(this);
    if (ThemeContext::reduceTransparency(this)) return VColor::card.color(theme.palette);
    return m_tint.opacity(0.14).color(theme.palette);
}

bool EditorBanner::drawsBottomLine() const {
    return ThemeContext::of(this).highContrast;
}

void EditorBanner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), background());
    if (drawsBottomLine())
        painter.fillRect(QRect(0, height() - 1, width(), 1),
                         VColor::lineStrong.color(ThemeContext::of(this).palette));
}

} // namespace vistrel
