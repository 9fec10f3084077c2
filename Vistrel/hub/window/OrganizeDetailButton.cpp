#include "Vistrel/hub/window/OrganizeDetailButton.h"

#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/hub/window/OrganizeDetail.h"
#include "Vistrel/library/Organizer.h"

#include <QPainter>
#include <QTextDocument>

namespace vistrel {

OrganizeDetailButton::OrganizeDetailButton(Organizer& organizer, OrganizeCardItem item, QWidget* parent)
    : QAbstractButton(parent), organizer_(organizer), item_(std::move(item)) {
    setObjectName(QStringLiteral("organize.detail"));
    setAccessibleName(tr("Summary and suggested tags"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setFixedSize(kSide, kSide);
    connect(this, &QAbstractButton::clicked, this, &OrganizeDetailButton::open);
    follow(organizer_, this, item_.packagePath, [this] { refresh(); });
    refresh();
}

void OrganizeDetailButton::follow(Organizer& organizer, QObject* context, const QString& packagePath,
                                  std::function<void()> changed) {
    const auto matches = [key = Organizer::itemKey(packagePath),
                          changed = std::move(changed)](const QString& path) {
        if (Organizer::itemKey(path) == key) changed();
    };
    QObject::connect(&organizer, &Organizer::recordChanged, context,
                     [matches](const QString& path) { matches(path); });
    QObject::connect(&organizer, &Organizer::organized, context,
                     [matches](const OrganizeJob& job) { matches(job.packagePath); });
}

void OrganizeDetailButton::setItem(OrganizeCardItem item) {
    item_ = std::move(item);
    refresh();
}

void OrganizeDetailButton::refresh() {
    const bool known = organizer_.info(item_.packagePath).has_value();
    setVisible(known);
    if (!known) return;
    const std::optional<QString> summary = organizer_.summary(item_.packagePath);
    // The summary is the item's text: never read as markup.
    setToolTip(summary ? Qt::convertFromPlainText(*summary, Qt::WhiteSpaceNormal)
                       : tr("Summary and suggested tags"));
}

OrganizeDetail* OrganizeDetailButton::popover() const {
    return popover_;
}

void OrganizeDetailButton::open() {
    if (popover_ && popover_->isVisible()) {
        popover_->close();
        return;
    }
    const std::optional<OrganizeInfo> record = organizer_.info(item_.packagePath);
    if (!record) return;
    popover_ = new OrganizeDetail(organizer_, item_, *record, this);
    popover_->setAttribute(Qt::WA_DeleteOnClose);
    popover_->popUp(this);
}

void OrganizeDetailButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ThemeContext::color(this, VColor::ink.opacity(isDown() ? 0.9 : 0.75)));
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    const double inset = (kSide - 11) / 2.0;
    SymbolRegistry::paint(painter, QRectF(rect()).adjusted(inset, inset, -inset, -inset),
                          QStringLiteral("sparkles"), ThemeContext::color(this, VColor::gold));
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(ThemeContext::color(this, VColor::gold), 1.5));
        painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

} // namespace vistrel
