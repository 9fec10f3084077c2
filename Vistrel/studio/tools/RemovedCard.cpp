#include "Vistrel/studio/tools/FollowEditor.h"
#include "Vistrel/studio/tools/RemovedCard.h"

#include "Vistrel/design/controls/ClockText.h"
#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VCard.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/editor/DurationLabel.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/tools/ListRowButton.h"

#include <QAction>
#include <QVBoxLayout>

#include <algorithm>

namespace vistrel {
namespace {

QString reasonSymbol(Cut::Reason reason) {
    switch (reason) {
    case Cut::Reason::manual:
        return QStringLiteral("scissors");
    case Cut::Reason::transcript:
        return QStringLiteral("text.word.spacing");
    case Cut::Reason::filler:
        return QStringLiteral("text.badge.minus");
    case Cut::Reason::silence:
        return QStringLiteral("pause.circle");
    }
    return QStringLiteral("scissors");
}

} // namespace

RemovedCard::RemovedCard(EditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    auto* content = new QWidget;
    auto* column = PanelParts::column(content, 8);
    empty_ = PanelParts::hint(tr("Nothing removed yet. Drag across the timeline and press Delete, or find pauses."),
                              content);
    column->addWidget(empty_);
    rows_ = new QWidget(content);
    rowList_ = PanelParts::column(rows_, 2);
    column->addWidget(rows_);
    restoreAll_ = new VButton(tr("Restore all"), VButton::panel(), content);
    restoreAll_->setObjectName(QStringLiteral("cut.restoreAll"));
    column->addWidget(restoreAll_, 0, Qt::AlignLeft);
    card_ = PanelParts::card(tr("Removed"), content, this);
    PanelParts::column(this)->addWidget(card_);
    connect(restoreAll_, &QAbstractButton::clicked, this, [this] { model_.edits().restoreCuts(); });
    followEditor(this, model_, [this] { refresh(); });
}

std::vector<Cut> RemovedCard::ordered(const std::vector<Cut>& cuts) {
    std::vector<Cut> list = cuts;
    std::stable_sort(list.begin(), list.end(), [](const Cut& a, const Cut& b) { return a.range.start < b.range.start; });
    return list;
}

QString RemovedCard::title(const std::vector<Cut>& cuts) {
    if (cuts.empty()) return tr("Removed");
    double total = 0;
    for (const Cut& cut : cuts)
        total += cut.range.end - cut.range.start;
    return tr("Removed · %1").arg(durationLabel(total));
}

QString RemovedCard::reasonTitle(Cut::Reason reason) {
    switch (reason) {
    case Cut::Reason::manual:
        return tr("Manual");
    case Cut::Reason::transcript:
        return tr("Transcript");
    case Cut::Reason::filler:
        return tr("Filler");
    case Cut::Reason::silence:
        return tr("Pause");
    }
    return {};
}

void RemovedCard::refresh() {
    const std::vector<Cut> cuts = ordered(model_.document().project().timeline.cuts);
    PanelParts::setCardTitle(card_, title(cuts));
    empty_->setVisible(cuts.empty());
    rows_->setVisible(!cuts.empty());
    restoreAll_->setVisible(!cuts.empty());
    PanelParts::clear(rowList_);
    const TimeMap map = model_.document().timeMap();
    for (const Cut& cut : cuts) {
        const double at = map.outputTime(cut.range.start);
        const QString text = QStringLiteral("%1 · %2 · %3")
                                 .arg(clockText(at, true), durationLabel(cut.range.end - cut.range.start),
                                      reasonTitle(cut.reason));
        auto* restore = new VButton(tr("Restore"), VButton::panel());
        restore->setObjectName(QStringLiteral("cut.restore"));
        auto* row = new ListRowButton(reasonSymbol(cut.reason), VColor::coral, text, false, restore, rows_);
        row->setObjectName(QStringLiteral("cut.removed"));
        row->setToolTip(tr("Click to go to where this was removed"));
        connect(row, &QAbstractButton::clicked, this, [this, at] { model_.playback().seek(at); });
        auto* goThere = new QAction(tr("Go there"), row);
        connect(goThere, &QAction::triggered, this, [this, at] { model_.playback().seek(at); });
        row->addAction(goThere);
        connect(restore, &QAbstractButton::clicked, this, [this, cut] { model_.edits().restoreCut(cut); });
        rowList_->addWidget(row);
    }
}

} // namespace vistrel
