#include "Vistrel/design/controls/VSectionHeader.h"

#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemeStore.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VLinkButton.h"

#include <QHBoxLayout>

namespace vistrel {

VSectionHeader::VSectionHeader(const QString& title, const QString& subtitle, const Action& action, QWidget* trailing,
                               QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("section.header"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    // The title's face follows the store's theme for windows outside the main one.
    title_ = new VLabel(title, [](const ResolvedTheme&) {
        return ThemeFonts::font(ThemeStore::shared().resolved(true).style.displayFont, 15, QFont::DemiBold);
    }, VColor::text, this);
    title_->setObjectName(QStringLiteral("section.title"));
    title_->setHeading(true);
    row->addWidget(title_, 0, Qt::AlignBottom);
    setSubtitle(subtitle);
    row->addStretch(1);
    row->addSpacing(8);
    if (trailing) row->addWidget(trailing, 0, Qt::AlignVCenter);
    if (!action.title.isEmpty() && action.run) {
        action_ = new VLinkButton(action.title, this);
        action_->setObjectName(action.identifier.isEmpty() ? QStringLiteral("section.action") : action.identifier);
        connect(action_, &QAbstractButton::clicked, this, action.run);
        row->addWidget(action_, 0, Qt::AlignBottom);
    }
}

void VSectionHeader::setSubtitle(const QString& subtitle) {
    if (!subtitle_) {
        if (subtitle.isEmpty()) return;
        subtitle_ = new VLabel(subtitle, [](const ResolvedTheme&) {
            return ThemeFonts::font(ThemeFonts::Family::system, 12);
        }, VColor::muted, this);
        subtitle_->setObjectName(QStringLiteral("section.subtitle"));
        static_cast<QHBoxLayout*>(layout())->insertWidget(1, subtitle_, 0, Qt::AlignBottom);
        return;
    }
    subtitle_->setText(subtitle);
    subtitle_->setVisible(!subtitle.isEmpty());
}

} // namespace vistrel
