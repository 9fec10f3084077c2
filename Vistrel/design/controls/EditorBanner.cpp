#include "Vistrel/design/controls/EditorBanner.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/design/theme/ThemeContext.h"

#include <QHBoxLayout>
#include <QPainter>

namespace vistrel {

EditorBanner::EditorBanner(const QString& symbol, const VColor& tint, const QStringList& buttons,
                           QWidget* parent)
    : QWidget(parent), tint_(tint),
      text_(new VLabel(QString(), {.size = 12.5, .overflow = VLabel::Overflow::wrap}, this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(10);
    row->addWidget(new SymbolView(symbol, 15, tint, this), 0, Qt::AlignVCenter);
    text_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    row->addWidget(text_, 1, Qt::AlignVCenter);
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        auto* button = new VButton(buttons[i], VButton::panel(), this);
        row->addWidget(button, 0, Qt::AlignVCenter);
        buttons_.append(button);
        connect(button, &QAbstractButton::clicked, this, [this, i] { emit buttonClicked(int(i)); });
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
}

void EditorBanner::setText(const QString& text) {
    if (text_->text() == text) return;
    text_->setText(text);
    text_->updateGeometry();
    setAccessibleName(text);
}

QString EditorBanner::text() const {
    return text_->text();
}

VButton* EditorBanner::button(const QString& title) const {
    for (VButton* button : buttons_)
        if (button->text() == title) return button;
    return nullptr;
}

QColor EditorBanner::background() const {
    const ResolvedTheme& theme = ThemeContext::of(this);
    if (ThemeContext::reduceTransparency(this)) return VColor::card.color(theme.palette);
    return tint_.opacity(0.14).color(theme.palette);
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
