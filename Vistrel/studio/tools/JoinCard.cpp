#include "Vistrel/studio/tools/FollowEditor.h"
#include "Vistrel/studio/tools/JoinCard.h"

#include "Vistrel/design/controls/ClockText.h"
#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VChipGroup.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/tools/ListRowButton.h"

#include <QVBoxLayout>

namespace vistrel {

using Transition = JoinPoint::Transition;

JoinCard::JoinCard(EditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("cut.joinCard"));
    auto* content = new QWidget;
    auto* column = PanelParts::column(content, 8);
    column->addWidget(PanelParts::hint(tr("Add another recording or a video file before or after this one. Its edits "
                                          "come along, and one Undo takes it out again."),
                                       content));
    VButton::Options options = VButton::panel(VButton::Kind::ghost, VButton::Width::full);
    options.symbol = QStringLiteral("plus.rectangle.on.rectangle");
    add_ = new VButton(tr("Add recording…"), options, content);
    add_->setObjectName(QStringLiteral("studio.join.add"));
    connect(add_, &QAbstractButton::clicked, this, &JoinCard::openSheet);
    column->addWidget(add_);
    seams_ = new QWidget(content);
    seamList_ = PanelParts::column(seams_, 2);
    column->addWidget(seams_);
    PanelParts::column(this)->addWidget(PanelParts::card(tr("Join recordings"), content, this));
    connect(&model_.jobs(), &JobManager::busyChanged, this, &JoinCard::refresh);
    followEditor(this, model_, [this] { refresh(); });
}

void JoinCard::setChooseVideo(AddRecordingSheet::ChooseVideo chooseVideo) {
    chooseVideo_ = std::move(chooseVideo);
}

void JoinCard::openSheet() {
    sheet_ = new AddRecordingSheet(model_, window(), chooseVideo_);
    sheet_->setAttribute(Qt::WA_DeleteOnClose);
    sheet_->open();
}

void JoinCard::refresh() {
    add_->setEnabled(!model_.jobs().busy() && !model_.document().editingBlocked());
    PanelParts::clear(seamList_);
    const TimeMap map = model_.document().timeMap();
    for (const JoinPoint& seam : model_.document().project().timeline.joins) {
        const double at = map.outputTime(seam.time);
        auto* transition = new VChipGroup({{int(Transition::cut), tr("Cut")}, {int(Transition::fade), tr("Fade")}},
                                          int(seam.transition), {});
        transition->setObjectName(QStringLiteral("studio.join.transition"));
        transition->setAccessibleName(tr("Transition"));
        auto* row = new ListRowButton(QStringLiteral("link"), VColor::gold, tr("Join at %1").arg(clockText(at)),
                                      false, transition, seams_);
        row->setObjectName(QStringLiteral("studio.join.seam"));
        row->setToolTip(tr("Jump to where the recordings meet"));
        connect(row, &QAbstractButton::clicked, this, [this, at] { model_.playback().seek(at); });
        connect(transition, &VChipGroup::selectionChanged, this, [this, id = seam.id](const QVariant& value) {
            model_.edits().setJoinTransition(Transition(value.toInt()), id);
        });
        seamList_->addWidget(row);
    }
    seams_->setVisible(!model_.document().project().timeline.joins.empty());
}

} // namespace vistrel
