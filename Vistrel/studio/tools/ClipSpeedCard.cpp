#include "Vistrel/studio/tools/ClipSpeedCard.h"

#include "Vistrel/design/controls/ClockText.h"
#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VCard.h"
#include "Vistrel/design/controls/VChipGrid.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VListRow.h"
#include "Vistrel/editor/DurationLabel.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/tools/FollowEditor.h"

#include <QLocale>
#include <QVBoxLayout>

#include <algorithm>

namespace vistrel {
namespace {

QList<VChipGrid::Option> speedOptions() {
    QList<VChipGrid::Option> options;
    for (double speed : ClipSpeedCard::speeds)
        options.append({speed, ClipSpeedCard::speedText(speed), std::nullopt});
    return options;
}

} // namespace

ClipSpeedCard::ClipSpeedCard(EditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("cut.clipSpeedCard"));
    auto* content = new QWidget;
    auto* column = PanelParts::column(content, 8);
    hint_ = PanelParts::hint({}, content);
    column->addWidget(hint_);
    chips_ = new VChipGrid(speedOptions(), 1.0, 6, tr("Speed"), content);
    chips_->setObjectName(QStringLiteral("cut.clipSpeed"));
    column->addWidget(chips_);
    rows_ = new QWidget(content);
    rowList_ = PanelParts::column(rows_, 2);
    column->addWidget(rows_);
    card_ = PanelParts::card(tr("Selected clip"), content, this);
    PanelParts::column(this)->addWidget(card_);
    connect(chips_, &VChipGrid::chosen, this, [this](const QVariant& value) {
        model_.timeline().changeSpeed(value.toDouble());
        refresh(); // the chips show the model's answer, also when it refused
    });
    followEditor(this, model_, [this] { refresh(); });
}

QString ClipSpeedCard::speedText(double speed) {
    return QLocale().toString(speed) + QStringLiteral("×");
}

void ClipSpeedCard::refresh() {
    const std::optional<TimeRange>& range = model_.session().rangeSelection();
    const bool isClip = !range || model_.timeline().selectedRangeIsClip();
    PanelParts::setCardTitle(card_, isClip ? tr("Selected clip") : tr("Selected range"));
    if (range)
        hint_->setText(tr("%1–%2 of the video.").arg(clockText(range->start, true), clockText(range->end, true)));
    else
        hint_->setText(tr("Press B to split at the playhead, then click a clip on the Video lane to change its speed or "
                          "delete it."));
    chips_->setVisible(range.has_value());
    if (range) chips_->setSelection(model_.timeline().selectedRangeSpeed().value_or(1.0));

    std::vector<SpeedRange> list = model_.document().project().timeline.speeds;
    std::stable_sort(list.begin(), list.end(),
                     [](const SpeedRange& a, const SpeedRange& b) { return a.range.start < b.range.start; });
    PanelParts::clear(rowList_);
    const TimeMap map = model_.document().timeMap();
    for (const SpeedRange& speed : list) {
        const QString text = QStringLiteral("%1 · %2 · %3")
                                 .arg(speedText(speed.speed), clockText(map.outputTime(speed.range.start)),
                                      tr("%1 of recording").arg(durationLabel(speed.range.end - speed.range.start)));
        auto* normal = new VButton(tr("Normal"), VButton::panel());
        normal->setObjectName(QStringLiteral("cut.speedNormal"));
        auto* row = new VListRow(QStringLiteral("gauge.with.dots.needle.67percent"), VColor::muted, text, false, normal,
                                 rows_);
        row->setObjectName(QStringLiteral("cut.speed"));
        connect(normal, &QAbstractButton::clicked, this, [this, id = speed.id] {
            model_.document().edit(tr("Remove speed"), EditorDocument::retime, [&id](Project& project) {
                std::erase_if(project.timeline.speeds, [&id](const SpeedRange& s) { return s.id == id; });
            });
        });
        rowList_->addWidget(row);
    }
    rows_->setVisible(!list.empty());
}

} // namespace vistrel
