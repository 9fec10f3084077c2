#include "Vistrel/studio/tools/FollowEditor.h"
#include "Vistrel/studio/tools/TrimCard.h"

#include "Vistrel/design/controls/ClockText.h"
#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VFlowLayout.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/editor/DurationLabel.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/support/ListText.h"

#include "VistrelCore/engine/PauseFinder.h"

#include <QVBoxLayout>

namespace vistrel {

TrimCard::TrimCard(EditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    auto* content = new QWidget;
    auto* column = PanelParts::column(content, 8);
    hint_ = PanelParts::hint({}, content);
    column->addWidget(hint_);
    trimSlow_ = new VButton(tr("Trim start and end"), VButton::panel(VButton::Kind::prominent, VButton::Width::full),
                            content);
    trimSlow_->setObjectName(QStringLiteral("cut.trimSlow"));
    column->addWidget(trimSlow_);
    // Side by side where both labels fit the panel, one under the other where they don't (they
    // are long in Japanese): never wider than the panel.
    auto* atPlayhead = new QWidget(content);
    auto* row = new VFlowLayout(6, atPlayhead);
    trimStart_ = new VButton(tr("Trim start here"), VButton::panel(VButton::Kind::ghost), atPlayhead);
    trimStart_->setObjectName(QStringLiteral("cut.trimStart"));
    trimEnd_ = new VButton(tr("Trim end here"), VButton::panel(VButton::Kind::ghost), atPlayhead);
    trimEnd_->setObjectName(QStringLiteral("cut.trimEnd"));
    row->addWidget(trimStart_);
    row->addWidget(trimEnd_);
    column->addWidget(atPlayhead);
    reset_ = new VButton(tr("Reset trim"), VButton::panel(), content);
    reset_->setObjectName(QStringLiteral("cut.resetTrim"));
    column->addWidget(reset_, 0, Qt::AlignLeft);
    PanelParts::column(this)->addWidget(PanelParts::card(tr("Start and end"), content, this));

    connect(trimSlow_, &QAbstractButton::clicked, this, [this] {
        const std::optional<SlowEdges> edges = suggestion();
        if (!edges) return;
        model_.document().edit(tr("Trim start and end"), EditorDocument::retime,
                               [&edges](Project& project) { edges->apply(project.timeline); });
        model_.playback().seek(0);
    });
    connect(trimStart_, &QAbstractButton::clicked, this, [this] {
        model_.edits().setTrimStart(model_.document().sourceTime(model_.playback().playhead()));
        model_.playback().seek(0);
    });
    connect(trimEnd_, &QAbstractButton::clicked, this,
            [this] { model_.edits().setTrimEnd(model_.document().sourceTime(model_.playback().playhead())); });
    connect(reset_, &QAbstractButton::clicked, this, [this] { model_.edits().resetTrim(); });
    followEditor(this, model_, [this] { refresh(); });
}

QString TrimCard::summary(const SlowEdges& edges) {
    QStringList parts;
    if (edges.trimStart) parts.append(tr("%1 at the start").arg(durationLabel(edges.start)));
    if (edges.trimEnd) parts.append(tr("%1 at the end").arg(durationLabel(edges.end)));
    return conjunctionList(parts);
}

std::optional<SlowEdges> TrimCard::suggestion() const {
    EditorDocument& document = model_.document();
    return document.derived<std::optional<SlowEdges>>(
        QStringLiteral("slowEdges"), [&document] { return PauseFinder::slowEdges(document.project(), document.log()); });
}

void TrimCard::refresh() {
    const Project& project = model_.document().project();
    const Timeline& timeline = project.timeline;
    const std::optional<SlowEdges> edges = suggestion();
    if (edges)
        hint_->setText(tr("Nilo suggests trimming %1.").arg(summary(*edges)));
    else
        hint_->setText(tr("Starts at %1 and ends at %2 of the recording.")
                           .arg(clockText(timeline.trimStart, true),
                                clockText(timeline.trimEnd.value_or(project.sourceDuration), true)));
    trimSlow_->setVisible(edges.has_value());
    reset_->setVisible(timeline.trimStart > 0 || timeline.trimEnd.has_value());
}

} // namespace vistrel
