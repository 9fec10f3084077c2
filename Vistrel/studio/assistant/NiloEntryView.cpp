#include "Vistrel/studio/assistant/NiloEntryView.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VCard.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/assistant/NiloAssistant.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QShortcut>
#include <QVBoxLayout>

namespace vistrel {
namespace {

VLabel* label(const QString& text, double size, QFont::Weight weight, const VColor& color, QWidget* parent) {
    return new VLabel(text, VLabel::Options{.size = size, .weight = weight, .color = color,
                                            .overflow = VLabel::Overflow::wrap}, parent);
}

// The user's words: a violet bubble kept to the right.
class Bubble final : public QWidget {
public:
    Bubble(const QString& text, QWidget* parent) : QWidget(parent) {
        setAccessibleName(NiloEntryView::tr("You: %1").arg(text));
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(padding.width() + 30, padding.height(), padding.width(), padding.height());
        row->addStretch(1);
        text_ = label(text, 13, QFont::Normal, VColor::text, this);
        text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        row->addWidget(text_, 0);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const ResolvedTheme& theme = ThemeContext::of(this);
        const QRectF box = QRectF(text_->geometry()).adjusted(-padding.width(), -padding.height(), padding.width(),
                                                              padding.height());
        painter.fillPath(ThemePainting::rounded(box, ThemeMetrics::radius(theme, 10)),
                         VColor::violet.opacity(0.28).color(theme.palette));
    }

private:
    static constexpr QSize padding{10, 8};
    VLabel* text_;
};

// A status symbol in its colour.
class StatusIcon final : public QWidget {
public:
    StatusIcon(NiloEntryView::StatusMark mark, QWidget* parent) : QWidget(parent), mark_(std::move(mark)) {
        setFixedSize(16, 16);
        setAccessibleName(mark_.text);
        setToolTip(mark_.text);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const ResolvedTheme& theme = ThemeContext::of(this);
        const VColor& color = mark_.tone == NiloEntryView::StatusMark::Tone::gold    ? VColor::gold
                              : mark_.tone == NiloEntryView::StatusMark::Tone::coral ? VColor::coral
                                                                                      : VColor::muted;
        SymbolRegistry::paint(painter, QRectF(1, 2, 13, 13), mark_.symbol, color.color(theme.palette));
    }

private:
    NiloEntryView::StatusMark mark_;
};

} // namespace

NiloEntryView::NiloEntryView(const NiloEntry& entry, EditorModel& model, NiloAssistant& assistant, QWidget* parent)
    : QWidget(parent), entry_(entry), model_(model), assistant_(assistant) {
    setObjectName(QStringLiteral("studio.nilo.entryView"));
    new QVBoxLayout(this);
    layout()->setContentsMargins(0, 0, 0, 0);
    layout()->setSpacing(6);
    // Undo is offered only while the entry's edit is the newest: follow the history.
    connect(&model_.document(), &EditorDocument::undoStateChanged, this, &NiloEntryView::rebuild);
    rebuild();
}

void NiloEntryView::setEntry(const NiloEntry& entry) {
    if (entry == entry_) return;
    entry_ = entry;
    rebuild();
}

QString NiloEntryView::plannerText(const NiloEntry& entry) {
    if (entry.planner != NiloPlannerKind::onDeviceModel) return tr("Nilo's built-in rules");
    const QString model = entry.model.isEmpty() ? tr("a language model") : entry.model;
    if (!entry.modelHost.isEmpty()) return tr("Planned by %1 on %2").arg(model, entry.modelHost);
    return tr("Planned by %1 on this computer").arg(model);
}

QString NiloEntryView::header(const NiloEntry& entry) {
    using State = NiloEntry::State;
    switch (entry.state) {
    case State::planning:
    case State::proposed:
        if (entry.steps.empty() && entry.state == State::planning) return QStringLiteral("Nilo");
        return tr("Plan") + QStringLiteral(" · ") + tr("%n steps", nullptr, int(entry.steps.size()));
    case State::reply: return QStringLiteral("Nilo");
    case State::done: return entry.automatic ? tr("Done after recording") : tr("Done");
    case State::failed: return tr("Couldn't do that");
    case State::undone: return tr("Undone");
    case State::cancelled: return tr("Not applied");
    }
    return {};
}

NiloEntryView::StatusMark NiloEntryView::statusMark(const NiloEntry& entry, std::size_t step) {
    using Tone = StatusMark::Tone;
    using Kind = NiloStepResult::Status::Kind;
    if (entry.state == NiloEntry::State::undone) return {QStringLiteral("arrow.uturn.backward.circle"), tr("Undone")};
    const bool revealed = static_cast<int>(step) < entry.shown;
    const std::optional<NiloStepResult::Status>& status = entry.steps[step].status;
    if (!status || !revealed) {
        if (entry.state == NiloEntry::State::failed) return {QStringLiteral("minus.circle"), tr("Skipped")};
        return {QStringLiteral("circle.dotted"), tr("Waiting")};
    }
    switch (status->kind) {
    case Kind::needs: return {QStringLiteral("clock"), tr("Will run"), Tone::gold};
    case Kind::failed: return {QStringLiteral("xmark.circle"), tr("Couldn't do this step"), Tone::coral};
    case Kind::unchanged: return {QStringLiteral("minus.circle"), tr("Nothing to change")};
    case Kind::changed:
        return {QStringLiteral("checkmark.circle.fill"),
                entry.state == NiloEntry::State::done ? tr("Done") : tr("Ready"), Tone::gold};
    }
    return {};
}

void NiloEntryView::rebuild() {
    auto* column = static_cast<QVBoxLayout*>(layout());
    while (QLayoutItem* item = column->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    if (entry_.request) column->addWidget(new Bubble(*entry_.request, this));

    const bool proposed = entry_.state == NiloEntry::State::proposed;
    const VCardLook look{.selected = proposed, .fill = VColor::card, .radius = 10, .flat = true};
    auto* card = new VCard(look, std::nullopt, this);
    card->setObjectName(QStringLiteral("studio.nilo.entry"));
    auto* body = new QWidget(card);
    auto* lines = new QVBoxLayout(body);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(5);
    card->setContent(body);
    column->addWidget(card);

    auto* headerRow = new QHBoxLayout();
    headerRow->setSpacing(6);
    VLabel* heading = label(header(entry_).toUpper(), 10, QFont::Medium, VColor::muted, body);
    heading->setHeading(true);
    headerRow->addWidget(heading, 1);
    if (entry_.planner && !entry_.steps.empty() && entry_.automatic) {
        VLabel* badge = label(tr("Always do"), 10.5, QFont::Medium, VColor::muted, body);
        badge->setAccessibleName(tr("Planner: %1").arg(plannerText(entry_)));
        headerRow->addWidget(badge, 0, Qt::AlignRight);
    }
    lines->addLayout(headerRow);
    // Who planned it, on a line of its own: a model's name can be long.
    if (entry_.planner && !entry_.steps.empty() && !entry_.automatic) {
        VLabel* planner = label(plannerText(entry_), 10.5, QFont::Medium, VColor::muted, body);
        planner->setObjectName(QStringLiteral("studio.nilo.planner"));
        planner->setAccessibleName(tr("Planner: %1").arg(plannerText(entry_)));
        planner->setToolTip(*entry_.planner == NiloPlannerKind::onDeviceModel
                                ? tr("The model could use only Nilo's tools")
                                : tr("Planned by Nilo's built-in rules, on this computer"));
        lines->addWidget(planner);
    }

    if (entry_.state == NiloEntry::State::planning && entry_.steps.empty())
        lines->addWidget(label(tr("Making a plan…"), 13, QFont::Normal, VColor::muted, body));

    auto* steps = new QWidget(body);
    steps->setObjectName(proposed ? QStringLiteral("studio.nilo.plan") : QStringLiteral("studio.nilo.steps"));
    auto* stepRows = new QVBoxLayout(steps);
    stepRows->setContentsMargins(0, 0, 0, 0);
    stepRows->setSpacing(4);
    for (std::size_t i = 0; i < entry_.steps.size(); ++i) {
        const NiloEntry::Step& step = entry_.steps[i];
        const bool revealed = static_cast<int>(i) < entry_.shown;
        auto* row = new QHBoxLayout();
        row->setSpacing(6);
        row->addWidget(new StatusIcon(statusMark(entry_, i), steps), 0, Qt::AlignTop);
        auto* texts = new QVBoxLayout();
        texts->setSpacing(1);
        VLabel* title = label(step.title, 13, QFont::Normal, revealed ? VColor::text : VColor::text.opacity(0.35), steps);
        texts->addWidget(title);
        const bool sameAsTitle = step.result == step.title || step.result == step.title + u'.' ||
                                 step.result == step.title + QChar(0x3002);
        if (revealed && step.result && !sameAsTitle)
            texts->addWidget(label(*step.result, 11.5, QFont::Normal, VColor::muted, steps));
        row->addLayout(texts, 1);
        stepRows->addLayout(row);
    }
    if (!entry_.steps.empty()) lines->addWidget(steps);

    for (const QString& note : entry_.notes) lines->addWidget(label(note, 11.5, QFont::Normal, VColor::muted, body));
    if (proposed && entry_.totals) {
        VLabel* totals = label(*entry_.totals, 11.5, QFont::Medium, VColor::gold, body);
        totals->setObjectName(QStringLiteral("studio.nilo.totals"));
        lines->addWidget(totals);
    }
    if (entry_.result) {
        const VColor& tone = entry_.steps.empty()                       ? VColor::text
                             : entry_.state == NiloEntry::State::done ? VColor::gold
                                                                       : VColor::muted;
        VLabel* result = label(*entry_.result, 13, QFont::Normal, tone, body);
        result->setObjectName(QStringLiteral("studio.nilo.result"));
        lines->addWidget(result);
    }

    const QUuid id = entry_.id;
    if (proposed) {
        if (entry_.canAlwaysDo) {
            auto* always = new VToggle(tr("Always do this after recording"), VToggle::Options{VToggle::Label::shown, {}}, body);
            always->setObjectName(QStringLiteral("studio.nilo.alwaysDo"));
            always->setChecked(entry_.alwaysDo);
            connect(always, &QAbstractButton::toggled, this, [this, id](bool on) { assistant_.setAlwaysDo(on, id); });
            lines->addWidget(always);
        }
        auto* actions = new QHBoxLayout();
        actions->setSpacing(6);
        actions->setContentsMargins(0, 2, 0, 0);
        auto* apply = new VButton(tr("Apply"), VButton::panel(VButton::Kind::primary), body);
        apply->setObjectName(QStringLiteral("studio.nilo.apply"));
        apply->setToolTip(tr("Make these changes (Ctrl+Return). One Undo reverses them."));
        auto* applyKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), apply);
        applyKey->setContext(Qt::WindowShortcut);
        connect(applyKey, &QShortcut::activated, apply, &QAbstractButton::click);
        auto* adjust = new VButton(tr("Adjust"), VButton::panel(), body);
        adjust->setObjectName(QStringLiteral("studio.nilo.adjust"));
        adjust->setToolTip(tr("Put the request back in the field to change it"));
        auto* cancel = new VButton(tr("Cancel"), VButton::panel(), body);
        cancel->setObjectName(QStringLiteral("studio.nilo.cancel"));
        cancel->setToolTip(tr("Throw the preview away; nothing changes"));
        connect(apply, &QAbstractButton::clicked, this, [this, id] { assistant_.apply(id, model_); });
        connect(adjust, &QAbstractButton::clicked, this, [this, id] { assistant_.adjust(id, model_); });
        connect(cancel, &QAbstractButton::clicked, this, [this, id] { assistant_.cancel(id, model_); });
        actions->addWidget(apply);
        actions->addWidget(adjust);
        actions->addWidget(cancel);
        actions->addStretch(1);
        lines->addLayout(actions);
    } else if (entry_.canUndo(model_.document())) {
        auto* undo = new VButton(tr("Undo"), VButton::panel(VButton::Kind::primary), body);
        undo->setObjectName(QStringLiteral("studio.nilo.undo"));
        undo->setToolTip(tr("Undo everything this request changed"));
        connect(undo, &QAbstractButton::clicked, this, [this, id] { assistant_.undo(id, model_); });
        auto* row = new QHBoxLayout();
        row->setContentsMargins(0, 2, 0, 0);
        row->addWidget(undo);
        row->addStretch(1);
        lines->addLayout(row);
    } else if (entry_.state == NiloEntry::State::undone) {
        lines->addWidget(label(tr("Undone."), 12, QFont::Normal, VColor::muted, body));
    }
}

} // namespace vistrel
