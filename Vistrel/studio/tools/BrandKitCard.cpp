#include "Vistrel/studio/tools/BrandKitCard.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VChipGrid.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/tools/PanelParts.h"

#include "VistrelCore/support/PackageFileResolver.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QPointer>
#include <QThreadPool>
#include <QVBoxLayout>

namespace vistrel {

BrandKitCard::BrandKitCard(EditorModel& model, BrandStore store, QWidget* parent)
    : QWidget(parent), model_(model), store_(std::move(store)) {
    auto* column = PanelParts::column(this, 10);
    inUse_ = PanelParts::hint({}, this);
    column->addWidget(inUse_);
    kitsPlace_ = new QWidget(this);
    PanelParts::column(kitsPlace_, 0);
    column->addWidget(kitsPlace_);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    apply_ = new VButton(tr("Apply"), VButton::panel(VButton::Kind::prominent), this);
    apply_->setObjectName(QStringLiteral("studio.brand.apply"));
    buttons->addWidget(apply_);
    save_ = new VButton(tr("Save as kit…"), VButton::panel(), this);
    save_->setObjectName(QStringLiteral("studio.brand.save"));
    buttons->addWidget(save_);
    buttons->addStretch(1);
    column->addLayout(buttons);

    connect(apply_, &QAbstractButton::clicked, this, [this] {
        if (!kits_) return;
        const QString id = kits_->selection().toString();
        for (const BrandPreset& kit : brands_)
            if (kit.id == id) return model_.media().applyBrandKit(kit, store_);
    });
    connect(save_, &QAbstractButton::clicked, this, [this] {
        bool accepted = false;
        const QString name = QInputDialog::getText(window(), tr("Save as kit"), tr("Name of the brand kit:"),
                                                   QLineEdit::Normal, model_.document().project().name, &accepted)
                                 .trimmed();
        if (accepted && !name.isEmpty()) saveAs(name);
    });
    showKits(store_.defaultBrandID());
    PanelParts::follow(this, model_, [this] { refresh(); });
}

void BrandKitCard::showKits(const QString& chosen) {
    brands_ = store_.brands();
    QList<VChipGrid::Option> options;
    for (const BrandPreset& kit : brands_)
        options.append({kit.id, kit.name, std::nullopt});
    PanelParts::clear(static_cast<QBoxLayout*>(kitsPlace_->layout()));
    kits_ = new VChipGrid(options, chosen, 2, tr("Brand kit"), kitsPlace_);
    kits_->setObjectName(QStringLiteral("studio.brand.kit"));
    kitsPlace_->layout()->addWidget(kits_);
}

void BrandKitCard::saveAs(const QString& name) {
    const Project& project = model_.document().project();
    BrandPreset kit(name, project.cards ? project.cards->design : CardDesign{},
                    project.cards.value_or(VideoCards::defaults()));
    const BrandKit& brand = project.look().brand;
    if (const std::optional<RGBAColor> primary = brand.primaryColor()) kit.primary = *primary;
    if (const std::optional<RGBAColor> secondary = brand.secondaryColor()) kit.secondary = *secondary;
    const std::optional<QString> logo =
        brand.logo ? resolvePackageFile(model_.document().package().url, *brand.logo) : std::nullopt;
    kit.logoOnVideo = logo.has_value();
    const QPointer<BrandKitCard> card(this);
    const BrandStore store = store_;
    model_.environment().threadPool().start([card, store, kit, logo]() mutable {
        QString failure;
        try {
            if (logo) kit.logo = store.importLogo(*logo);
            store.save(kit);
        } catch (const std::exception& error) {
            failure = describe(error);
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [card, id = kit.id, name = kit.name, failure] {
                if (!card) return;
                if (!failure.isEmpty()) {
                    card->model_.session().setMessage(tr("Couldn't save the brand kit: %1").arg(failure));
                    return;
                }
                card->showKits(id);
                card->model_.session().setMessage(tr("Saved the brand kit “%1”.").arg(name));
            },
            Qt::QueuedConnection);
    });
}

void BrandKitCard::refresh() {
    const std::optional<VideoCards>& cards = model_.document().project().cards;
    const std::optional<QString> name = cards ? cards->design.kitName : std::nullopt;
    inUse_->setText(name ? tr("This video uses “%1”.").arg(*name) : tr("Apply a saved kit, or keep this video's brand as one."));
}

} // namespace vistrel
