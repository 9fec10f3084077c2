#include "Vistrel/hub/window/OrganizeDetail.h"
#include "Vistrel/hub/window/OrganizeDetailButton.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VFlowLayout.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VTag.h"
#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/library/Organizer.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

namespace vistrel {
namespace {

// A bare symbol that acts: the keep and remove marks beside a suggested tag.
class MarkButton final : public QAbstractButton {
public:
    MarkButton(const QString& symbol, VColor color, QWidget* parent)
        : QAbstractButton(parent), symbol_(symbol), color_(std::move(color)) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
        setFixedSize(16, 16);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor ink = ThemeContext::color(this, isDown() ? color_.opacity(0.6) : color_);
        SymbolRegistry::paint(painter, QRectF(rect()).adjusted(3, 3, -3, -3), symbol_, ink);
        if (hasFocus()) {
            painter.setPen(QPen(ThemeContext::color(this, VColor::gold), 1));
            painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        }
    }

private:
    QString symbol_;
    VColor color_;
};

VLabel* caption(const QString& text, QWidget* parent) {
    return new VLabel(text, {.size = 11, .color = VColor::faint}, parent);
}

} // namespace

OrganizeDetail::OrganizeDetail(Organizer& organizer, OrganizeCardItem item, OrganizeInfo snapshot,
                               QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint), organizer_(organizer), item_(std::move(item)),
      snapshot_(std::move(snapshot)) {
    setObjectName(QStringLiteral("organize.popover"));
    setAccessibleName(tr("Summary and suggested tags"));
    // The press that closes it on its button is not replayed to the button, which would open it again.
    setAttribute(Qt::WA_NoMouseReplay);
    setFixedWidth(kWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    OrganizeDetailButton::follow(organizer_, this, item_.packagePath, [this] { refresh(); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    refresh();
}

void OrganizeDetail::refresh() {
    const std::optional<OrganizeInfo> current = organizer_.info(item_.packagePath);
    if (current) snapshot_ = *current;
    const OrganizeInfo& record = snapshot_;
    if (content_) {
        // Later: the press that asked for this may come from a button inside it.
        layout()->removeWidget(content_);
        content_->setParent(nullptr);
        content_->deleteLater();
    }
    content_ = new QWidget(this);
    layout()->addWidget(content_);
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(12);

    auto* header = new QHBoxLayout;
    header->setSpacing(6);
    header->addWidget(new SymbolView(QStringLiteral("sparkles"), 13, VColor::gold, content_));
    auto* title = new VLabel(tr("Organised on this computer"),
                             {.size = 13, .weight = QFont::DemiBold, .color = VColor::gold}, content_);
    title->setHeading(true);
    header->addWidget(title, 1);
    column->addLayout(header);

    if (const std::optional<QString> summary = organizer_.summary(item_.packagePath)) {
        // A plain label, so the summary can be selected and copied.
        auto* text = new QLabel(*summary, content_);
        text->setObjectName(QStringLiteral("organize.summary"));
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        text->setFont(ThemeFonts::font(ThemeFonts::Family::system, 12.5));
        QPalette palette = text->palette();
        palette.setColor(QPalette::WindowText, ThemeContext::color(this, VColor::text));
        text->setPalette(palette);
        column->addWidget(text);
    } else {
        auto* none = new VLabel(tr("No summary yet."), {.size = 12.5, .color = VColor::muted}, content_);
        none->setObjectName(QStringLiteral("organize.summary.none"));
        column->addWidget(none);
    }

    if (const std::optional<QString> offered = Organizer::offeredName(record, item_.title)) {
        const QString name = *offered;
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        auto* names = new QVBoxLayout;
        names->setSpacing(2);
        names->addWidget(caption(tr("Suggested name"), content_));
        auto* suggested = new VLabel(
            name, {.size = 12.5, .weight = QFont::Medium, .overflow = VLabel::Overflow::wrap}, content_);
        suggested->setObjectName(QStringLiteral("organize.suggestedName"));
        names->addWidget(suggested);
        row->addLayout(names, 1);
        auto* use =
            new VButton(tr("Use"), {.kind = VButton::Kind::ghost, .size = VButton::Size::compact}, content_);
        use->setObjectName(QStringLiteral("organize.useName"));
        use->setAccessibleName(tr("Rename to %1").arg(name));
        connect(use, &QAbstractButton::clicked, this, [this, name] {
            if (item_.useName) {
                item_.useName(name);
                organizer_.nameTaken(item_.packagePath);
            }
            close();
        });
        row->addWidget(use, 0, Qt::AlignVCenter);
        column->addLayout(row);
    }

    const QStringList tags = organizer_.suggestedTags(item_.packagePath, item_.ownTags);
    if (!tags.isEmpty()) {
        column->addWidget(caption(tr("Suggested tags"), content_));
        auto* flow = new QWidget(content_);
        flow->setObjectName(QStringLiteral("organize.tags"));
        new VFlowLayout(6, flow);
        for (const QString& tag : tags) {
            auto* cell = new QWidget(flow);
            auto* row = new QHBoxLayout(cell);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(4);
            row->addWidget(new VTag(tag, VTag::Kind::suggested, cell));
            auto* keep = new MarkButton(QStringLiteral("checkmark"), VColor::green, cell);
            keep->setObjectName(QStringLiteral("organize.tag.accept"));
            keep->setToolTip(tr("Keep as a tag"));
            keep->setAccessibleName(tr("Keep the tag %1").arg(tag));
            connect(keep, &QAbstractButton::clicked, this, [this, tag] {
                item_.ownTags << tag; // it leaves the suggestions at once, before the card is made again
                if (item_.accept) item_.accept(tag);
                refresh();
            });
            row->addWidget(keep);
            auto* remove = new MarkButton(QStringLiteral("xmark"), VColor::muted, cell);
            remove->setObjectName(QStringLiteral("organize.tag.remove"));
            remove->setToolTip(tr("Remove this suggestion"));
            remove->setAccessibleName(tr("Remove the suggested tag %1").arg(tag));
            connect(remove, &QAbstractButton::clicked, this,
                    [this, tag] { organizer_.dismissTag(tag, item_.packagePath); });
            row->addWidget(remove);
            flow->layout()->addWidget(cell);
        }
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        flow->setSizePolicy(policy);
        column->addWidget(flow);
    }

    if (!record.appNames.isEmpty()) {
        auto* apps =
            new VLabel(tr("Apps: %1").arg(record.appNames.join(QStringLiteral(", "))),
                       {.size = 11, .color = VColor::faint, .overflow = VLabel::Overflow::wrap}, content_);
        apps->setObjectName(QStringLiteral("organize.apps"));
        column->addWidget(apps);
    }
    content_->show();
    if (isVisible()) fitHeight();
}

// Wrapped texts and the tags' rows are as tall as the fixed width makes them.
void OrganizeDetail::fitHeight() {
    layout()->activate();
    const int height =
        layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(kWidth) : sizeHint().height();
    setFixedHeight(height);
}

void OrganizeDetail::popUp(QWidget* anchor) {
    fitHeight();
    // Above the button, its arrow side towards it; below when there is no room above.
    QPoint place = anchor->mapToGlobal(QPoint(anchor->width() / 2 - width() / 2, -height() - 4));
    if (const QScreen* screen = anchor->screen()) {
        const QRect area = screen->availableGeometry();
        if (place.y() < area.top()) place.setY(anchor->mapToGlobal(QPoint(0, anchor->height() + 4)).y());
        place.setX(std::clamp(place.x(), area.left(), std::max(area.left(), area.right() - width())));
        place.setY(std::clamp(place.y(), area.top(), std::max(area.top(), area.bottom() - height())));
    }
    move(place);
    show();
    raise();
    activateWindow();
    if (!asked_) {
        asked_ = true;
        organizer_.improveSummary(item_.packagePath, item_.kind);
    }
}

void OrganizeDetail::paintEvent(QPaintEvent*) {
    const ResolvedTheme& theme = ThemeContext::of(this);
    QPainter painter(this);
    painter.fillRect(rect(), VColor::panel.color(theme.palette));
    ThemePainting::strokeInside(painter, QRectF(rect()), 0, QPen(VColor::line.color(theme.palette), 1));
}

} // namespace vistrel
