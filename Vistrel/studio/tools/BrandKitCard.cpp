#include "Vistrel/studio/tools/BrandKitCard.h"

#include "Vistrel/brands/BrandLibrary.h"
#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VChipGrid.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/tools/FollowEditor.h"

#include "VistrelCore/support/PackageFileResolver.h"

#include <QHBoxLayout>
#include <QInputDialog>
#include <QVBoxLayout>

#include <algorithm>

namespace vistrel {
namespace {

// The formats of the video's versions, without the source format, in the order of their stored
// names; 16:9 and 9:16 when none is left.
std::vector<AspectRatio> versionFormats(const Project& project) {
    std::vector<AspectRatio> formats;
    for (const OutputVersion& version : project.versions())
        if (version.aspect != AspectRatio::source &&
            std::find(formats.begin(), formats.end(), version.aspect) == formats.end())
            formats.push_back(version.aspect);
    std::sort(formats.begin(), formats.end(),
              [](AspectRatio a, AspectRatio b) { return enumText(a).compare(enumText(b)) < 0; });
    if (formats.empty()) formats = {AspectRatio::r16x9, AspectRatio::r9x16};
    return formats;
}

} // namespace

BrandKitCard::BrandKitCard(EditorModel& model, BrandLibrary& library, QWidget* parent)
    : QWidget(parent), model_(model), library_(library) {
    auto* column = PanelParts::column(this, 10);
    kitsPlace_ = new QWidget(this);
    PanelParts::column(kitsPlace_, 0);
    column->addWidget(kitsPlace_);
    apply_ = new VButton(tr("Apply"), VButton::panel(VButton::Kind::prominent), this);
    apply_->setObjectName(QStringLiteral("studio.brand.apply"));
    column->addWidget(apply_, 0, Qt::AlignLeft);
    inUse_ = PanelParts::hint({}, this);
    column->addWidget(inUse_);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    edit_ = new VButton(tr("Edit kits…"), VButton::panel(), this);
    edit_->setObjectName(QStringLiteral("studio.brand.editKits"));
    edit_->setVisible(library_.canOpenEditor());
    buttons->addWidget(edit_);
    save_ = new VButton(tr("Save as kit…"), VButton::panel(), this);
    save_->setObjectName(QStringLiteral("studio.brand.save"));
    buttons->addWidget(save_);
    buttons->addStretch(1);
    column->addLayout(buttons);

    connect(apply_, &QAbstractButton::clicked, this, [this] {
        if (const std::optional<BrandPreset> kit = library_.kit(selection())) library_.apply(*kit, model_);
    });
    connect(edit_, &QAbstractButton::clicked, this, [this] { library_.openEditor(); });
    connect(save_, &QAbstractButton::clicked, this, [this] {
        bool accepted = false;
        const QString name = QInputDialog::getText(window(), tr("Save as brand kit"),
                                                   tr("Saves this video's colours, typeface, card styles, "
                                                      "end card and timings as a kit for every video."),
                                                   QLineEdit::Normal, proposedName(), &accepted);
        if (accepted) saveAs(name);
    });
    connect(&library_, &BrandLibrary::changed, this, [this] {
        // A picked kit that is gone gives way to the video's kit or the default one.
        if (chosen_ && !library_.kit(chosen_)) chosen_.reset();
        showKits();
    });
    showKits();
    followEditor(this, model_, [this] { refresh(); });
}

QString BrandKitCard::selection() const {
    if (chosen_) return *chosen_;
    const std::optional<VideoCards>& cards = model_.document().project().cards;
    if (cards && cards->design.kitID) return *cards->design.kitID;
    return library_.defaultID();
}

void BrandKitCard::showKits() {
    QList<VChipGrid::Option> options;
    for (const BrandPreset& kit : library_.kits())
        options.append({kit.id, kit.id == library_.defaultID() ? tr("%1 (default)").arg(kit.name) : kit.name,
                        std::nullopt});
    PanelParts::clear(static_cast<QBoxLayout*>(kitsPlace_->layout()));
    kits_ = new VChipGrid(options, selection(), 2, tr("Kit"), kitsPlace_);
    kits_->setObjectName(QStringLiteral("studio.brand.kit"));
    connect(kits_, &VChipGrid::chosen, this, [this](const QVariant& value) { chosen_ = value.toString(); });
    kitsPlace_->layout()->addWidget(kits_);
}

QString BrandKitCard::proposedName() const {
    const std::optional<VideoCards>& cards = model_.document().project().cards;
    const std::optional<QString> kitName = cards ? cards->design.kitName : std::nullopt;
    return library_.uniqueName(kitName.value_or(model_.document().displayName()));
}

bool BrandKitCard::saveAs(const QString& name) {
    const Project& project = model_.document().project();
    if (!project.cards) return false;
    const QString trimmed = name.trimmed();
    BrandPreset kit(trimmed.isEmpty() ? tr("My brand") : trimmed, project.cards->design, *project.cards);
    // A card logo is a file of the package, named bare: a path in a project file that came from
    // elsewhere must not bring any other picture of this computer into the brand logos.
    if (const std::optional<QString>& logo = project.cards->design.logo; logo && isSinglePathComponent(*logo))
        if (const std::optional<QString> file = resolvePackageFile(model_.document().package().url, *logo)) {
            try {
                kit.logo = library_.store().importLogo(*file);
            } catch (const std::exception&) {
                // The kit is saved without the logo.
            }
        }
    kit.formats = versionFormats(project);
    if (!library_.save(kit)) return false;
    model_.session().setMessage(tr("Saved the “%1” brand kit.").arg(kit.name));
    return true;
}

void BrandKitCard::refresh() {
    const std::optional<VideoCards>& cards = model_.document().project().cards;
    const std::optional<QString> name = cards ? cards->design.kitName : std::nullopt;
    inUse_->setText(
        name ? tr("This video uses “%1”. Changes below are this video's own; the kit stays as it is.")
                   .arg(*name)
             : tr("Apply a kit for its colours, typeface, logo and card styles. Edit kits in Settings › "
                  "Brand."));
    save_->setEnabled(cards.has_value());
    apply_->setEnabled(!model_.document().editingBlocked());
    if (kits_) kits_->setSelection(selection());
}

} // namespace vistrel
