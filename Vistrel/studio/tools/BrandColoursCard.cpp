#include "Vistrel/studio/tools/BrandColoursCard.h"

#include "Vistrel/design/controls/NamedActionsAccessible.h"
#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VColorWell.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/tools/FollowEditor.h"

#include <QAction>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vistrel {

BrandColoursCard::BrandColoursCard(EditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    auto* column = PanelParts::column(this, 10);
    row_ = new QHBoxLayout;
    row_->setSpacing(8);
    column->addLayout(row_);
    VButton::Options addLook = VButton::panel();
    addLook.symbol = QStringLiteral("plus");
    add_ = new VButton({}, addLook, this);
    add_->setObjectName(QStringLiteral("brand.addColour"));
    add_->setToolTip(tr("Add a brand colour"));
    add_->setAccessibleName(tr("Add a brand colour"));
    row_->addWidget(add_);
    row_->addStretch(1);
    column->addWidget(PanelParts::hint(
        tr("Used for the Brand shortcut style and the Vistrel spark. The first two colours matter most."), this));
    useForCaptions_ = new VButton(tr("Use for caption highlights"), VButton::panel(), this);
    useForCaptions_->setObjectName(QStringLiteral("brand.useForCaptions"));
    column->addWidget(useForCaptions_, 0, Qt::AlignLeft);

    connect(add_, &QAbstractButton::clicked, this, [this] {
        editBrand([](BrandKit& brand) { brand.colors.push_back(addedColour(brand.colors.size())); });
    });
    connect(useForCaptions_, &QAbstractButton::clicked, this, [this] {
        const std::optional<RGBAColor> primary = model_.document().project().look().brand.primaryColor();
        if (!primary) return;
        model_.document().edit(tr("Caption highlight"),
                               [&primary](Project& project) { project.captions.highlightColor = *primary; });
    });
    followEditor(this, model_, [this] { refresh(); });
}

RGBAColor BrandColoursCard::addedColour(std::size_t existing) {
    return RGBAColor::parse(existing == 0 ? QStringLiteral("#6C3BFF") : QStringLiteral("#FFC24B"));
}

void BrandColoursCard::editBrand(const std::function<void(BrandKit&)>& change, bool mergedDrag) {
    model_.edits().editLook(tr("Change look"), [&change](Look& look) { change(look.brand); }, mergedDrag);
}

void BrandColoursCard::removeColour(std::size_t index) {
    editBrand([index](BrandKit& brand) {
        if (index < brand.colors.size()) brand.colors.erase(brand.colors.begin() + static_cast<std::ptrdiff_t>(index));
    });
}

// The swatches are made again only when the number of colours changes, so an open colour dialog
// keeps its swatch while a pick is merged in.
void BrandColoursCard::showSwatches(const std::vector<RGBAColor>& colours) {
    if (swatches_.size() != colours.size()) {
        row_->removeWidget(add_);
        PanelParts::clear(row_);
        swatches_.clear();
        for (std::size_t i = 0; i < colours.size(); ++i) {
            const QString title = i == 0 ? tr("Primary") : tr("Colour %1").arg(i + 1);
            auto* swatch = new VColorWell(title);
            swatch->setTitleShown(false);
            swatch->setColor(colours[i]);
            swatch->setObjectName(QStringLiteral("brand.colour"));
            swatch->setToolTip(i == 0 ? tr("Primary brand colour (right-click to remove)")
                                      : tr("Brand colour %1 (right-click to remove)").arg(i + 1));
            auto* remove = new QAction(tr("Remove colour"), swatch);
            connect(remove, &QAction::triggered, this, [this, i] { removeColour(i); });
            swatch->addAction(remove);
            swatch->setContextMenuPolicy(Qt::ActionsContextMenu);
            exposeNamedActions(swatch);
            connect(swatch, &VColorWell::colorEdited, this, [this, i](const RGBAColor& colour) {
                editBrand([i, colour](BrandKit& brand) {
                    if (i < brand.colors.size()) brand.colors[i] = colour;
                }, true);
            });
            row_->addWidget(swatch);
            swatches_.push_back(swatch);
        }
        row_->addWidget(add_);
        row_->addStretch(1);
    }
    for (std::size_t i = 0; i < colours.size(); ++i)
        swatches_[i]->setColor(colours[i]);
}

void BrandColoursCard::refresh() {
    const Project& project = model_.document().project();
    const BrandKit& brand = project.look().brand;
    showSwatches(brand.colors);
    add_->setVisible(brand.colors.size() < kMaxAdded);
    const std::optional<RGBAColor> primary = brand.primaryColor();
    useForCaptions_->setVisible(primary.has_value());
    useForCaptions_->setEnabled(primary && !(*primary == project.captions.highlightColor));
}

} // namespace vistrel
