#include "Vistrel/studio/assistant/SuggestionCard.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/state/StudioState.h"

#include <QHBoxLayout>
#include <QPainter>

namespace vistrel {

SuggestionCard::SuggestionCard(EditorModel& model, StudioState& studio, QWidget* parent)
    : QWidget(parent), model_(model), studio_(studio) {
    setObjectName(QStringLiteral("studio.suggestion"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 10, 10, 10);
    row->setSpacing(8);
    text_ = new VLabel(QString(), VLabel::Options{.size = 13, .overflow = VLabel::Overflow::wrap}, this);
    text_->setObjectName(QStringLiteral("studio.suggestion.text"));
    row->addWidget(text_, 1);
    action_ = new VButton(QString(), VButton::panel(VButton::Kind::primary), this);
    action_->setObjectName(QStringLiteral("studio.suggestion.accept"));
    auto* notNow = new VButton(tr("Not now"), VButton::panel(), this);
    notNow->setObjectName(QStringLiteral("studio.suggestion.dismiss"));
    row->addWidget(action_, 0, Qt::AlignVCenter);
    row->addWidget(notNow, 0, Qt::AlignVCenter);
    connect(action_, &QAbstractButton::clicked, this, [this] {
        if (suggestion_) studio_.assistant().accept(*suggestion_, model_);
    });
    connect(notNow, &QAbstractButton::clicked, this, [this] {
        if (suggestion_) studio_.assistant().dismissSuggestion(suggestion_->id);
    });
    connect(&model_.document(), &EditorDocument::projectChanged, this, &SuggestionCard::refresh);
    connect(&model_.clearance(), &CameraClearanceCheck::changed, this, &SuggestionCard::refresh);
    connect(&studio_.assistant(), &NiloAssistant::changed, this, &SuggestionCard::refresh);
    refresh();
}

void SuggestionCard::refresh() {
    NiloAssistant& assistant = studio_.assistant();
    const bool busy = assistant.working() || assistant.pending() || model_.document().editingBlocked();
    const std::optional<StudioSuggestion> next = busy ? std::nullopt : assistant.currentSuggestion(model_);
    if (next == suggestion_ && isVisible() == next.has_value()) return;
    suggestion_ = next;
    setVisible(next.has_value());
    if (next) {
        text_->setText(next->text);
        action_->setText(next->actionTitle);
        action_->setToolTip(tr("Ask Nilo: “%1”. You'll see a preview first.").arg(next->request));
    }
    emit resized();
}

bool SuggestionCard::event(QEvent* event) {
    if (event->type() == ThemeContext::themeChangedEvent()) update();
    return QWidget::event(event);
}

void SuggestionCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ResolvedTheme& theme = ThemeContext::of(this);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = ThemeMetrics::radius(theme, 12);
    const QPainterPath shape = ThemePainting::rounded(box, radius);
    ThemePainting::hardShadow(painter, shape, theme);
    painter.fillPath(shape, VColor::card.color(theme.palette));
    ThemePainting::strokeInside(painter, box, radius, QPen(VColor::gold.opacity(0.6).color(theme.palette), 1));
}

} // namespace vistrel
