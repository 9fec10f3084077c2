#include "Vistrel/studio/tools/FollowEditor.h"
#include "Vistrel/studio/tools/ZoomListCard.h"

#include "Vistrel/design/controls/ClockText.h"
#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VCard.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/tools/ListRowButton.h"

#include <QAction>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vistrel {

ZoomListCard::ZoomListCard(EditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    auto* content = new QWidget;
    auto* column = PanelParts::column(content, 8);
    pausedHint_ = PanelParts::hint(tr("Zooms are paused: they stay here, but none shows in the video."), content);
    column->addWidget(pausedHint_);
    rows_ = new QWidget(content);
    rowList_ = PanelParts::column(rows_, 2);
    column->addWidget(rows_);
    auto* buttons = new QHBoxLayout;
    pause_ = new VButton(tr("Pause all"), VButton::panel(VButton::Kind::ghost, VButton::Width::full), content);
    pause_->setObjectName(QStringLiteral("zoom.pauseAll"));
    delete_ = new VButton(tr("Delete all"), VButton::panel(VButton::Kind::ghost, VButton::Width::full), content);
    delete_->setObjectName(QStringLiteral("zoom.deleteAll"));
    buttons->addWidget(pause_);
    buttons->addWidget(delete_);
    column->addLayout(buttons);
    auto* rebuild = new VButton(tr("Rebuild from clicks"), VButton::panel(VButton::Kind::prominent, VButton::Width::full),
                                content);
    rebuild->setObjectName(QStringLiteral("zoom.rebuild"));
    rebuild->setToolTip(tr("Rebuilds the automatic zooms from your clicks and typing; zooms you added or changed are kept"));
    column->addWidget(rebuild);
    auto* add = new VButton(tr("Add zoom here (Z)"), VButton::panel(VButton::Kind::ghost, VButton::Width::full), content);
    add->setObjectName(QStringLiteral("zoom.add"));
    column->addWidget(add);
    column->addWidget(PanelParts::hint(
        tr("On the Zoom lane, drag a zoom to move it or its edges to resize it. Double-click the lane to add one."),
        content));
    card_ = PanelParts::card(QString(), content, this);
    PanelParts::column(this)->addWidget(card_);

    connect(pause_, &QAbstractButton::clicked, this,
            [this] { model_.edits().setZoomsPaused(!model_.document().project().zoomsPaused.value_or(false)); });
    connect(delete_, &QAbstractButton::clicked, this, &ZoomListCard::confirmDeleteAll);
    connect(rebuild, &QAbstractButton::clicked, this, [this] { model_.edits().regenerateZooms(); });
    connect(add, &QAbstractButton::clicked, this, [this] { model_.adding().addZoom(); });
    followEditor(this, model_, [this] { refresh(); });
}

std::vector<ZoomSegment> ZoomListCard::ordered(const std::vector<ZoomSegment>& zooms) {
    std::vector<ZoomSegment> list = zooms;
    std::stable_sort(list.begin(), list.end(),
                     [](const ZoomSegment& a, const ZoomSegment& b) { return a.range.start < b.range.start; });
    return list;
}

QString ZoomListCard::scaleText(double scale) {
    return QLocale().toString(scale, 'f', 1) + QStringLiteral("×");
}

void ZoomListCard::confirmDeleteAll() {
    const int count = static_cast<int>(model_.document().project().timeline.zooms.size());
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Delete all %n zooms?", nullptr, count),
                                tr("Automatic and manual zooms are removed. Rebuild from clicks brings the automatic "
                                   "ones back."),
                                QMessageBox::Cancel, this);
    box->setObjectName(QStringLiteral("zoom.deleteAll.confirm"));
    box->setText(box->windowTitle());
    box->setInformativeText(tr("Automatic and manual zooms are removed. Rebuild from clicks brings the automatic ones "
                               "back."));
    QPushButton* confirm = box->addButton(tr("Delete all"), QMessageBox::DestructiveRole);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(confirm, &QAbstractButton::clicked, this, [this] { model_.timeline().deleteAllZooms(); });
    box->open();
}

void ZoomListCard::refresh() {
    const Project& project = model_.document().project();
    const bool paused = project.zoomsPaused.value_or(false);
    const std::vector<ZoomSegment> zooms = ordered(project.timeline.zooms);
    QString title = tr("%n zooms", nullptr, static_cast<int>(zooms.size()));
    if (paused) title += QStringLiteral(" · ") + tr("paused");
    PanelParts::setCardTitle(card_, title);
    pausedHint_->setVisible(paused);
    pause_->setText(paused ? tr("Resume all") : tr("Pause all"));
    pause_->setEnabled(paused || !zooms.empty());
    delete_->setEnabled(!zooms.empty());

    PanelParts::clear(rowList_);
    const TimeMap map = model_.document().timeMap();
    const QHash<QUuid, QString> targets = model_.transcript().zoomTargets();
    const std::optional<Selection>& selection = model_.session().selection();
    for (const ZoomSegment& zoom : zooms) {
        const double start = map.outputTime(zoom.range.start);
        const QString time = clockText(start);
        QString text = scaleText(zoom.scale);
        QString spoken = tr("Zoom %1, %2").arg(scaleText(zoom.scale), time);
        if (const auto label = targets.constFind(zoom.id); label != targets.constEnd()) {
            text += QStringLiteral(" · ") + *label;
            spoken += QStringLiteral(", ") + *label;
        }
        auto* trailing = new VLabel(time, {.size = 11.5, .color = VColor::muted, .family = ThemeFonts::Family::mono});
        const bool selected = selection == Selection::zoom(zoom.id);
        auto* row = new ListRowButton(zoom.source == ZoomSegment::Source::autoTyping ? QStringLiteral("keyboard")
                                                                                      : QStringLiteral("plus.magnifyingglass"),
                                      VColor::violet, text, selected, trailing, rows_);
        row->setObjectName(QStringLiteral("zoom.item"));
        row->setAccessibleName(spoken);
        if (paused) {
            auto* faded = new QGraphicsOpacityEffect(row);
            faded->setOpacity(0.55);
            row->setGraphicsEffect(faded);
        }
        const QUuid id = zoom.id;
        connect(row, &QAbstractButton::clicked, this, [this, id, start] {
            model_.session().setSelection(Selection::zoom(id));
            model_.playback().seek(start);
        });
        auto* remove = new QAction(tr("Delete"), row);
        connect(remove, &QAction::triggered, this, [this, id] {
            model_.session().setSelection(Selection::zoom(id));
            model_.edits().deleteSelection();
        });
        row->addAction(remove);
        rowList_->addWidget(row);
    }
    rows_->setVisible(!zooms.empty());
}

} // namespace vistrel
