#include "Vistrel/settings/SettingsRows.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/design/theme/ThemeFonts.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vistrel {

VLabel::FontRule SettingsRows::labelFont(double size, QFont::Weight weight) {
    return [size, weight](const ResolvedTheme& theme) { return ThemeFonts::labelFont(theme, size, weight); };
}

VButton* SettingsRows::smallButton(const QString& text, const QString& identifier, QWidget* parent) {
    auto* button = new VButton(
        text, VButton::Options{.kind = VButton::Kind::ghost, .size = VButton::Size::compact}, parent);
    button->setObjectName(identifier);
    return button;
}

QWidget* SettingsRows::switchRow(VToggle* toggle, const QString& title, const QString& subtitle,
                                 QWidget* parent, Subtitle overflow) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(new VLabel(title, labelFont(13, QFont::Medium), VColor::text, row));
    if (!subtitle.isEmpty() && overflow == Subtitle::wrapped)
        texts->addWidget(new VLabel(
            subtitle, VLabel::Options{.size = 11, .color = VColor::muted, .overflow = VLabel::Overflow::wrap},
            row));
    else if (!subtitle.isEmpty())
        texts->addWidget(new VLabel(subtitle, labelFont(11), VColor::muted, row));
    layout->addLayout(texts, 1);
    toggle->setParent(row);
    layout->addWidget(toggle, 0, Qt::AlignVCenter);
    return row;
}

} // namespace vistrel
