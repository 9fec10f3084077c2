#include "Vistrel/studio/tools/CropEditor.h"

#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VSlider.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace vistrel {
namespace {

using CropEdges::Edge;

constexpr Edge kEdges[] = {Edge::left, Edge::right, Edge::top, Edge::bottom};

} // namespace

CropEditor::CropEditor(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("studio.crop"));
    auto* column = PanelParts::column(this, 8);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    const QString titles[] = {tr("Left"), tr("Right"), tr("Top"), tr("Bottom")};
    const char* names[] = {"studio.crop.left", "studio.crop.right", "studio.crop.top", "studio.crop.bottom"};
    for (int i = 0; i < 4; ++i) {
        sliders_[i] = new VSlider(titles[i], 0, 0, kMaxMargin, VSlider::percent, this);
        sliders_[i]->setObjectName(QString::fromLatin1(names[i]));
        grid->addWidget(sliders_[i], i / 2, i % 2);
        connect(sliders_[i], &VSlider::valueEdited, this,
                [this, edge = kEdges[i]](double margin) { emit cropEdited(CropEdges::withMargin(crop_, edge, margin)); });
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);
    reset_ = new VButton(tr("Reset crop"), VButton::panel(), this);
    reset_->setObjectName(QStringLiteral("studio.crop.reset"));
    connect(reset_, &QAbstractButton::clicked, this, &CropEditor::resetRequested);
    column->addWidget(reset_, 0, Qt::AlignLeft);
    setCrop(NRect::unit);
}

void CropEditor::setCrop(const NRect& crop) {
    crop_ = crop;
    for (int i = 0; i < 4; ++i) sliders_[i]->setValue(CropEdges::margin(crop, kEdges[i]));
    reset_->setVisible(!(crop == NRect::unit));
}

VSlider* CropEditor::slider(CropEdges::Edge edge) const {
    return sliders_[static_cast<int>(edge)];
}

} // namespace vistrel
