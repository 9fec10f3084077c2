#include "Vistrel/studio/tools/FollowEditor.h"
#include "Vistrel/studio/tools/PrivacyPanel.h"

#include "Vistrel/design/controls/ClockText.h"
#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VPanelHeader.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/tools/ListRowButton.h"

#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vistrel {

PrivacyPanel::PrivacyPanel(EditorModel& model, StudioState& studio, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("studio.tool.panel.privacy"));
    auto* column = PanelParts::column(this, 10);
    column->addWidget(new VPanelHeader(tr("Privacy"), QStringLiteral("eye.slash"), nullptr, this));

    auto* content = new QWidget;
    auto* controls = PanelParts::column(content, 10);
    controls->addWidget(PanelParts::hint(
        tr("Finds emails, keys, card and phone numbers on screen, blurs them and follows them as they move."), content));
    scan_ = new VButton(tr("Scan the video"), VButton::panel(VButton::Kind::prominent, VButton::Width::full), content);
    scan_->setObjectName(QStringLiteral("studio.privacy.scan"));
    controls->addWidget(scan_);
    rows_ = new QWidget(content);
    rowList_ = PanelParts::column(rows_, 2);
    controls->addWidget(rows_);
    column->addWidget(PanelParts::card(std::nullopt, content, this));

    connect(scan_, &QAbstractButton::clicked, this, [&studio] { studio.setSheet(StudioSheet::privacy); });
    followEditor(this, model_, [this] { refresh(); });
}

std::vector<PrivacyMask> PrivacyPanel::ordered(const std::vector<PrivacyMask>& masks) {
    // A NaN start would break the ordering the sort relies on.
    const auto key = [](const PrivacyMask& mask) {
        return std::isnan(mask.range.start) ? std::numeric_limits<double>::infinity() : mask.range.start;
    };
    std::vector<PrivacyMask> list = masks;
    std::stable_sort(list.begin(), list.end(),
                     [&key](const PrivacyMask& a, const PrivacyMask& b) { return key(a) < key(b); });
    return list;
}

QString PrivacyPanel::title(const PrivacyMask& mask, const TimeMap& timeMap) {
    const QString time = clockText(timeMap.outputTime(mask.range.start));
    return mask.label ? tr("%1 at %2").arg(*mask.label, time) : tr("Blur at %1").arg(time);
}

std::vector<ListRowButton*> PrivacyPanel::rows() const {
    std::vector<ListRowButton*> found;
    for (int i = 0; i < rowList_->count(); ++i)
        if (auto* row = qobject_cast<ListRowButton*>(rowList_->itemAt(i)->widget())) found.push_back(row);
    return found;
}

void PrivacyPanel::refresh() {
    PanelParts::clear(rowList_);
    const TimeMap map = model_.document().timeMap();
    const std::optional<Selection>& selection = model_.session().selection();
    const std::vector<PrivacyMask> masks = ordered(model_.document().project().timeline.masks);
    for (const PrivacyMask& mask : masks) {
        auto* state = new VLabel(mask.track ? tr("followed") : tr("blurred"),
                                 {.size = 11.5, .color = VColor::muted, .family = ThemeFonts::Family::mono});
        auto* row = new ListRowButton(QStringLiteral("eye.slash"), VColor::muted, title(mask, map),
                                      selection == Selection::mask(mask.id), state, rows_);
        row->setObjectName(QStringLiteral("studio.privacy.blur"));
        const QUuid id = mask.id;
        const double start = map.outputTime(mask.range.start);
        connect(row, &QAbstractButton::clicked, this, [this, id, start] {
            model_.session().setSelection(Selection::mask(id));
            model_.playback().seek(start);
        });
        rowList_->addWidget(row);
    }
    rows_->setVisible(!masks.empty());
}

} // namespace vistrel
