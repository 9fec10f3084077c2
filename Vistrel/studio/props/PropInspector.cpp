#include "Vistrel/studio/props/PropInspector.h"

#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VChipGrid.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSlider.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/props/PropEdits.h"
#include "Vistrel/studio/props/PropTextField.h"
#include "Vistrel/studio/tools/FollowEditor.h"

#include "VistrelCore/look/props/PropKind.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <cmath>

namespace vistrel {
namespace {

constexpr double smallestSide = 0.02;

template <typename Choice>
QList<VChipGrid::Option> options(const std::vector<Choice>& choices) {
    QList<VChipGrid::Option> list;
    for (const Choice choice : choices) list.append({static_cast<int>(choice), PropEdits::title(choice), std::nullopt});
    return list;
}

VChipGrid* chips(const QString& label, const QList<VChipGrid::Option>& choices, int columns, const QString& id,
                 QVBoxLayout* column, QWidget* parent) {
    column->addWidget(new VLabel(label, VLabel::Options{.size = 11.5, .weight = QFont::Medium, .color = VColor::muted}, parent));
    auto* grid = new VChipGrid(choices, {}, columns, label, parent);
    grid->setObjectName(id);
    column->addWidget(grid);
    return grid;
}

QString degrees(double value) { return QStringLiteral("%1°").arg(std::llround(value)); }

} // namespace

PropInspector::PropInspector(EditorModel& model, const QUuid& prop, QWidget* parent)
    : QWidget(parent), model_(model), prop_(prop) {
    setObjectName(QStringLiteral("studio.prop.inspector"));
    const std::optional<Annotation> annotation = model_.props().annotation(prop_);
    const PropKind* kind = annotation ? annotation->propKind() : nullptr;
    auto* content = new QWidget;
    QVBoxLayout* column = PanelParts::column(content, 8);
    if (kind && kind->hasText()) {
        text_ = new PropTextField(4, content);
        text_->setObjectName(QStringLiteral("overlay.prop.text"));
        text_->editor()->setAccessibleName(tr("Prop text"));
        column->addWidget(text_);
        connect(text_, &PropTextField::edited, this, [this](const QString& text) { PropEdits::setText(model_, prop_, text); });
    }
    enter_ = chips(tr("Comes in"), options(PropEdits::entrances(kind)), 3, QStringLiteral("overlay.prop.enter"), column, content);
    emphasis_ = chips(tr("Then"), options(PropEdits::emphases()), 3, QStringLiteral("overlay.prop.emphasis"), column, content);
    exit_ = chips(tr("Goes out"), options(PropEdits::exits()), 2, QStringLiteral("overlay.prop.exit"), column, content);
    connect(enter_, &VChipGrid::chosen, this,
            [this](const QVariant& v) { PropEdits::setEnter(model_, prop_, static_cast<PropEnter>(v.toInt())); });
    connect(emphasis_, &VChipGrid::chosen, this,
            [this](const QVariant& v) { PropEdits::setEmphasis(model_, prop_, static_cast<PropEmphasis>(v.toInt())); });
    connect(exit_, &VChipGrid::chosen, this,
            [this](const QVariant& v) { PropEdits::setExit(model_, prop_, static_cast<PropExit>(v.toInt())); });

    turn_ = new VSlider(tr("Turn"), 0, -180, 180, degrees, content);
    turn_->setObjectName(QStringLiteral("overlay.prop.turn"));
    column->addWidget(turn_);
    connect(turn_, &VSlider::valueEdited, this, [this](double value) { PropEdits::setRotation(model_, prop_, value); });

    const std::array<QString, 4> titles{tr("X"), tr("Y"), tr("Width"), tr("Height")};
    for (std::size_t i = 0; i < frame_.size(); ++i) {
        frame_[i] = new VSlider(titles[i], 0, i < 2 ? 0 : smallestSide, 1, VSlider::percent, content);
        column->addWidget(frame_[i]);
        connect(frame_[i], &VSlider::valueEdited, this, [this, i](double value) {
            const std::optional<Annotation> now = model_.props().annotation(prop_);
            if (!now) return;
            NRect rect = now->rect;
            (i == 0 ? rect.x : i == 1 ? rect.y : i == 2 ? rect.width : rect.height) = value;
            PropEdits::setRect(model_, prop_, rect);
        });
    }
    PanelParts::column(this, 0)->addWidget(PanelParts::card(kind ? kind->name : tr("Prop"), content, this));
    followEditor(this, model_, [this] { refresh(); });
}

void PropInspector::refresh() {
    const std::optional<Annotation> annotation = model_.props().annotation(prop_);
    if (!annotation) return;
    const PropStyle style = PropEdits::shownStyle(*annotation);
    if (text_) text_->setText(annotation->text);
    enter_->setSelection(static_cast<int>(style.enter));
    emphasis_->setSelection(static_cast<int>(style.emphasis));
    exit_->setSelection(static_cast<int>(style.exit));
    turn_->setValue(style.rotation);
    const NRect& r = annotation->rect;
    const std::array<double, 4> values{r.x, r.y, r.width, r.height};
    for (std::size_t i = 0; i < frame_.size(); ++i) frame_[i]->setValue(values[i]);
}

} // namespace vistrel
