#include "Vistrel/studio/tools/SelectionCard.h"

#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/editor/editing/OverlayLookup.h"
#include "Vistrel/studio/tools/AnnotationSelectionBody.h"
#include "Vistrel/studio/tools/BlurSelectionBody.h"
#include "Vistrel/studio/tools/LayoutSelectionBody.h"
#include "Vistrel/studio/tools/ZoomSelectionBody.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace vistrel {
namespace {

constexpr int padding = 11;

template <typename Item>
bool holds(const std::vector<Item>& items, const QUuid& id) {
    return std::any_of(items.begin(), items.end(), [&id](const Item& item) { return item.id == id; });
}

VButton* iconButton(const QString& symbol, const VColor& tint, const QString& name, const char* id, QWidget* parent) {
    auto* button = new VButton(QString(), VButton::Options{.kind = VButton::Kind::ghost, .size = VButton::Size::panel,
                                                           .symbol = symbol, .tint = tint},
                               parent);
    button->setObjectName(QString::fromLatin1(id));
    button->setAccessibleName(name);
    button->setToolTip(name);
    return button;
}

} // namespace

SelectionCard::SelectionCard(EditorModel& model, const Selection& selection, QWidget* parent)
    : QWidget(parent), model_(model), selection_(selection) {
    setObjectName(QStringLiteral("studio.selection"));
    const QString kind = title(selection.kind).toLower();
    setAccessibleName(tr("Selected %1").arg(kind));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(padding, padding, padding, padding);
    column_->setSpacing(10);
    auto* header = new QHBoxLayout;
    header->setSpacing(2);
    heading_ = new VLabel(tr("Selected %1").arg(kind), VLabel::Options{.size = 13, .weight = QFont::DemiBold}, this);
    heading_->setHeading(true);
    header->addWidget(heading_, 1);
    delete_ = iconButton(QStringLiteral("trash"), VColor::coral, tr("Delete %1").arg(kind), "studio.selection.delete", this);
    deselect_ = iconButton(QStringLiteral("xmark"), VColor::muted, tr("Deselect"), "studio.selection.deselect", this);
    header->addWidget(delete_);
    header->addWidget(deselect_);
    column_->addLayout(header);

    connect(delete_, &QAbstractButton::clicked, this, [this] { model_.edits().deleteSelection(); });
    connect(deselect_, &QAbstractButton::clicked, this, [this] { model_.session().setSelection(std::nullopt); });
    showBody();
    // Only the coming and going of the item rebuilds the body; its values follow on their own.
    connect(&model_.document(), &EditorDocument::projectChanged, this, [this] {
        if ((body_ != nullptr) != hasBody()) showBody();
    });
}

QString SelectionCard::title(Selection::Kind kind) {
    switch (kind) {
    case Selection::Kind::zoom:
        return tr("Zoom");
    case Selection::Kind::mask:
        return tr("Blur area");
    case Selection::Kind::annotation:
        return tr("Annotation");
    case Selection::Kind::layout:
        return tr("Layout");
    case Selection::Kind::cut:
        return tr("Cut");
    case Selection::Kind::speed:
        break;
    }
    return tr("Speed");
}

bool SelectionCard::hasBody() const {
    const Timeline& timeline = model_.document().project().timeline;
    const QUuid& id = selection_.id;
    switch (selection_.kind) {
    case Selection::Kind::zoom:
        return holds(timeline.zooms, id);
    case Selection::Kind::mask:
        return holds(timeline.masks, id);
    case Selection::Kind::annotation:
        return holds(timeline.annotations, id);
    case Selection::Kind::layout:
        return holds(timeline.layouts, id);
    case Selection::Kind::cut:
    case Selection::Kind::speed:
        break;
    }
    return false;
}

QWidget* SelectionCard::makeBody() {
    if (!hasBody()) return nullptr;
    const QUuid& id = selection_.id;
    switch (selection_.kind) {
    case Selection::Kind::zoom:
        return new ZoomSelectionBody(model_, id);
    case Selection::Kind::mask:
        return new BlurSelectionBody(model_, id);
    case Selection::Kind::annotation:
        return new AnnotationSelectionBody(model_, *OverlayLookup::annotation(model_.document().project(), id));
    case Selection::Kind::layout:
        return new LayoutSelectionBody(model_, id);
    case Selection::Kind::cut:
    case Selection::Kind::speed:
        break;
    }
    return nullptr;
}

void SelectionCard::showBody() {
    PanelParts::clear(column_, 1);
    body_ = makeBody();
    if (body_) column_->addWidget(body_);
}

void SelectionCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    ThemePainting::face(painter, QRectF(rect()), ThemeMetrics::radius(this, 12),
                        ThemeContext::color(this, VColor::violet.opacity(0.12)),
                        ThemeContext::color(this, VColor::violet.opacity(0.6)), 1);
}

} // namespace vistrel
