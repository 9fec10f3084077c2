#include "Vistrel/studio/assistant/NiloTab.h"

#include "Vistrel/design/controls/PanelSurface.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VCard.h"
#include "Vistrel/design/controls/VFlowLayout.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/assistant/NiloEntryView.h"
#include "Vistrel/studio/assistant/NiloMicButton.h"
#include "Vistrel/studio/assistant/NiloQuickRequests.h"
#include "Vistrel/studio/shortcuts/FieldUndoFallback.h"
#include "Vistrel/studio/state/StudioState.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace vistrel {
namespace {

constexpr int outerMargin = 12;
constexpr int innerMargin = 10;

} // namespace

NiloTab::NiloTab(EditorModel& model, StudioState& studio, QWidget* parent)
    : QWidget(parent), model_(model), studio_(studio) {
    setObjectName(QStringLiteral("studio.tab.nilo.page"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(outerMargin + innerMargin, outerMargin + innerMargin, outerMargin + innerMargin,
                               outerMargin + innerMargin);
    column->setSpacing(10);

    scroll_ = PanelSurface::scrollArea(this);
    scroll_->setObjectName(QStringLiteral("studio.nilo.history"));
    auto* content = new QWidget(scroll_);
    content->setAutoFillBackground(false);
    history_ = new QVBoxLayout(content);
    history_->setContentsMargins(0, 0, 4, 0);
    history_->setSpacing(8);
    auto* summaryCard = new VCard(VCardLook{.fill = VColor::card, .radius = 10, .flat = true}, std::nullopt, content);
    auto* summaryBody = new QWidget(summaryCard);
    auto* summaryLines = new QVBoxLayout(summaryBody);
    summaryLines->setContentsMargins(0, 0, 0, 0);
    summaryLines->setSpacing(3);
    auto* heading = new VLabel(tr("After recording").toUpper(),
                               VLabel::Options{.size = 10, .weight = QFont::Medium, .color = VColor::muted}, summaryBody);
    heading->setHeading(true);
    summaryLines->addWidget(heading);
    summary_ = new VLabel(QString(), VLabel::Options{.overflow = VLabel::Overflow::wrap, .lineSpacing = 2}, summaryBody);
    summary_->setObjectName(QStringLiteral("studio.nilo.summary"));
    summaryLines->addWidget(summary_);
    summaryCard->setContent(summaryBody);
    history_->addWidget(summaryCard);
    // The chips scroll with the history, under its newest entry, so a proposal keeps the room.
    chips_ = new QWidget(content);
    chips_->setAccessibleName(tr("Quick requests"));
    new VFlowLayout(5, chips_);
    history_->addWidget(chips_);
    history_->addStretch(1);
    scroll_->setWidget(content);
    column->addWidget(scroll_, 1);
    connect(scroll_->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] {
        if (followNewest_) scrollToNewest();
    });
    // The user scrolling on their own stops the following until the next change.
    connect(scroll_->verticalScrollBar(), &QScrollBar::sliderPressed, this, [this] { followNewest_ = false; });

    auto* inputRow = new PanelSurface({.fill = VColor::ink.opacity(0.35), .outline = VColor::lineWarm}, this);
    auto* row = new QHBoxLayout(inputRow);
    row->setContentsMargins(10, 4, 4, 4);
    row->setSpacing(6);
    input_ = new QLineEdit(inputRow);
    input_->setObjectName(QStringLiteral("studio.nilo.input"));
    input_->setAccessibleName(tr("Message Nilo"));
    input_->setPlaceholderText(tr("Tell Nilo what to change"));
    input_->setFrame(false);
    FieldUndoFallback::install(input_);
    input_->setFont(ThemeFonts::font(ThemeFonts::Family::system, 13));
    row->addWidget(input_, 1);
    auto* mic = new NiloMicButton(studio_.assistant().dictation(), NiloDictation::Field::panel,
                                  [this] { return studio_.assistant().draft(); }, 28, inputRow);
    mic->setObjectName(QStringLiteral("studio.nilo.mic"));
    row->addWidget(mic);
    send_ = new VButton(tr("Send"), VButton::topBar(VButton::TopBarRole::button, QStringLiteral("arrow.up")), inputRow);
    send_->setObjectName(QStringLiteral("studio.nilo.send"));
    send_->setTopBarFlags({.iconOnly = true});
    send_->setToolTip(tr("Send to Nilo (Return)"));
    row->addWidget(send_);
    column->addWidget(inputRow);
    notice_ = new VLabel(QString(), VLabel::Options{.size = 11.5, .color = VColor::coral, .overflow = VLabel::Overflow::wrap}, this);
    notice_->setObjectName(QStringLiteral("studio.nilo.dictationNotice"));
    column->addWidget(notice_);
    connect(input_, &QLineEdit::textEdited, &studio_.assistant(), &NiloAssistant::setDraft);
    connect(input_, &QLineEdit::returnPressed, this, &NiloTab::submit);
    connect(send_, &QAbstractButton::clicked, this, &NiloTab::submit);

    auto* footnote = new VLabel(
        tr("Nilo previews every change before it's made, and never exports, uploads or shares by itself."),
        VLabel::Options{.size = 11, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}, this);
    column->addWidget(footnote);

    connect(&studio_.assistant(), &NiloAssistant::changed, this, &NiloTab::refreshHistory);
    connect(&studio_.assistant(), &NiloAssistant::changed, this, &NiloTab::refreshState);
    connect(&studio_.assistant(), &NiloAssistant::draftFocusRequested, this, [this] {
        input_->setFocus(Qt::OtherFocusReason);
        input_->end(false);
    });
    connect(&model_.document(), &EditorDocument::projectChanged, this, &NiloTab::refreshChips);
    connect(&model_.jobs(), &JobManager::busyChanged, this, &NiloTab::refreshState);
    // The package's folder going away (or coming back) blocks editing without a project change.
    connect(&model_.sync(), &PackageSync::stateChanged, this, &NiloTab::refreshState);
    refreshChips();
    refreshHistory();
    refreshState();
    applyTheme();
}

void NiloTab::submit() {
    const QString text = studio_.assistant().draft().isEmpty() ? input_->text() : studio_.assistant().draft();
    studio_.assistant().setDraft(QString());
    input_->clear();
    studio_.assistant().send(text, model_);
}

void NiloTab::refreshChips() {
    summary_->setText(NiloQuickRequests::takeSummary(model_.document().project(), model_.document().log(),
                                                     model_.document().timeMap()));
    QLayout* flow = chips_->layout();
    while (QLayoutItem* item = flow->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const NiloQuickRequests::Quick& quick :
         NiloQuickRequests::quickRequests(model_.document().project(), model_.document().log())) {
        auto* chip = new VButton(quick.title, VButton::topBar(VButton::TopBarRole::chip, quick.icon), chips_);
        chip->setObjectName(QStringLiteral("studio.nilo.quick.") + quick.id);
        chip->setToolTip(tr("Ask Nilo: “%1”").arg(quick.title));
        connect(chip, &QAbstractButton::clicked, this,
                [this, quick] { studio_.assistant().send(quick.request, model_, quick.title); });
        flow->addWidget(chip);
    }
    refreshState();
}

void NiloTab::refreshState() {
    const bool occupied = studio_.assistant().working() || model_.jobs().busy().has_value() ||
                          model_.document().editingBlocked();
    for (QAbstractButton* chip : chips_->findChildren<QAbstractButton*>()) chip->setEnabled(!occupied);
    const std::optional<QString>& notice = studio_.assistant().dictation().notice();
    notice_->setVisible(notice.has_value());
    notice_->setText(notice.value_or(QString()));
    const QString& draft = studio_.assistant().draft();
    if (input_->text() != draft) input_->setText(draft);
    send_->setEnabled(!draft.trimmed().isEmpty());
}

void NiloTab::refreshHistory() {
    const std::vector<NiloEntry>& history = studio_.assistant().history();
    bool newestChanged = false;
    for (std::size_t i = 0; i < history.size(); ++i) {
        if (i < entries_.size()) {
            if (entries_[i]->entry() == history[i]) continue;
            entries_[i]->setEntry(history[i]);
        } else {
            auto* view = new NiloEntryView(history[i], model_, studio_.assistant(), scroll_->widget());
            history_->insertWidget(history_->indexOf(chips_), view);
            entries_.push_back(view);
        }
        newestChanged = newestChanged || i + 1 == history.size();
    }
    if (newestChanged) {
        followNewest_ = true;
        scrollToNewest();
    }
}

// The newest entry's bottom (its buttons) at the bottom of the view, now and again once the
// layout has taken the new rows in (the scroll range changes then).
void NiloTab::scrollToNewest() {
    if (entries_.empty()) return;
    QScrollBar* bar = scroll_->verticalScrollBar();
    bar->setValue(std::clamp(entries_.back()->geometry().bottom() + 4 - scroll_->viewport()->height(), 0,
                             bar->maximum()));
}

void NiloTab::applyTheme() {
    ThemePainting::transparentField(input_, ThemeContext::of(this).palette);
}

bool NiloTab::event(QEvent* event) {
    if (event->type() == ThemeContext::themeChangedEvent()) {
        applyTheme();
        update();
    }
    return QWidget::event(event);
}

void NiloTab::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ResolvedTheme& theme = ThemeContext::of(this);
    painter.fillRect(rect(), VColor::panel.color(theme.palette));
    const QRectF card = QRectF(rect()).adjusted(outerMargin, outerMargin, -outerMargin, -outerMargin);
    const double radius = ThemeMetrics::radius(theme, 12);
    painter.fillPath(ThemePainting::rounded(card, radius), VColor::card2.color(theme.palette));
    ThemePainting::strokeInside(painter, card, radius, QPen(VColor::line.color(theme.palette), theme.style.outlineWidth));
}

} // namespace vistrel
