#include "Vistrel/studio/topbar/VersionTabs.h"

#include "Vistrel/design/controls/NamedActionsAccessible.h"

#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/studio/topbar/TopBarGroup.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace vistrel {
namespace {

QString menuText(AspectRatio aspect) {
    return aspect == AspectRatio::source ? VersionTabs::tr("Source (the recording's shape)")
                                         : enumText(aspect);
}

} // namespace

VersionTabs::VersionTabs(EditorModel& model, StudioState& studio, QWidget* parent)
    : QWidget(parent), model_(model), studio_(studio) {
    setObjectName(QStringLiteral("studio.versions"));
    setAccessibleName(tr("Versions"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    group_ = new TopBarGroup(2, 2, this);
    outer->addWidget(group_);

    addButton_ = new VButton(tr("Add a version"),
                             VButton::topBar(VButton::TopBarRole::addVersion, QStringLiteral("plus")), group_);
    addButton_->setObjectName(QStringLiteral("studio.version.add"));
    addButton_->setToolTip(
        tr("Add a version: 9:16, 1:1, 4:5, 4:3 or the recording's own shape. The edit is shared; "
           "each version keeps its own framing."));
    addMenu_ = new QMenu(this);
    for (AspectRatio aspect : addableAspects()) {
        QAction* action = addMenu_->addAction(menuText(aspect), this, [this, aspect] { add(aspect); });
        action->setObjectName(QStringLiteral("studio.version.add.") + enumText(aspect));
    }
    connect(addButton_, &QAbstractButton::clicked, this,
            [this] { addMenu_->popup(addButton_->mapToGlobal(QPoint(0, addButton_->height()))); });
    group_->row()->addWidget(addButton_);

    connect(&model_.document(), &EditorDocument::projectChanged, this, &VersionTabs::refresh);
    connect(&model_.sync(), &PackageSync::stateChanged, this, &VersionTabs::refresh);
    rebuild();
}

const std::vector<AspectRatio>& VersionTabs::addableAspects() {
    static const std::vector<AspectRatio> aspects = {AspectRatio::r9x16, AspectRatio::r1x1, AspectRatio::r4x5,
                                                     AspectRatio::r4x3, AspectRatio::source};
    return aspects;
}

QString VersionTabs::signature() const {
    const Project& project = model_.document().project();
    QString text = project.currentVersionID().toString() + (model_.document().editingBlocked() ? u'b' : u'e');
    text += QString::number(project.capture.aspectRatio());
    for (const OutputVersion& version : project.versions())
        text += u'|' + version.id.toString() + enumText(version.aspect) + version.displayName();
    return text;
}

void VersionTabs::refresh() {
    if (signature() != shownSignature_) rebuild();
}

void VersionTabs::rebuild() {
    shownSignature_ = signature();
    // Out of the row at once: a tab that was clicked may still be handling its click, so it is
    // deleted later, but it never shows beside its replacement.
    for (VButton* tab : tabs_) {
        group_->row()->removeWidget(tab);
        tab->hide();
        tab->deleteLater();
    }
    tabs_.clear();
    const Project& project = model_.document().project();
    const std::vector<OutputVersion> versions = project.versions();
    const QUuid current = project.currentVersionID();
    const bool canDelete = versions.size() > 1;
    const bool blocked = model_.document().editingBlocked();
    int index = 0;
    for (const OutputVersion& version : versions) {
        const QString name = version.displayName();
        const bool isCurrent = version.id == current;
        auto* tab = new VButton(name, VButton::topBar(VButton::TopBarRole::versionTab), group_);
        // Marked before anything asks for its accessible interface, which is made once.
        exposeNamedActions(tab);
        tab->setGlyph(version.aspect, project.capture.aspectRatio());
        tab->setOn(isCurrent);
        tab->setEnabled(!blocked);
        tab->setObjectName(QStringLiteral("studio.version.") + name);
        tab->setAccessibleName(tr("%1 version").arg(name));
        tab->setCheckable(true);
        tab->setChecked(isCurrent);
        tab->setToolTip(isCurrent
                            ? tr("The %1 version. Right-click to rename, duplicate or delete it.").arg(name)
                            : tr("Show the %1 version").arg(name));
        tab->setContextMenuPolicy(Qt::CustomContextMenu);
        const QUuid id = version.id;
        connect(tab, &QAbstractButton::clicked, this, [this, tab, id] {
            switchTo(id);
            // The highlight follows the project, not the click.
            tab->setChecked(tab->isOn());
        });
        connect(tab, &QWidget::customContextMenuRequested, this, [this, tab, version, canDelete](QPoint at) {
            QMenu* menu = contextMenu(version, canDelete);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(tab->mapToGlobal(at));
        });
        // The context menu's commands, also as the tab's named accessibility actions. Delete is
        // always listed there, as the menu always shows it; it acts only while another version
        // remains (remove checks), as the menu's greyed item does not.
        tab->addActions(versionActions(version, /*canDelete=*/true, tab));
        group_->row()->insertWidget(index++, tab);
        tabs_.push_back(tab);
    }
    addButton_->setEnabled(!blocked);
    updateGeometry();
}

QList<QAction*> VersionTabs::versionActions(const OutputVersion& version, bool canDelete, QObject* owner) {
    const QUuid id = version.id;
    auto* rename = new QAction(tr("Rename…"), owner);
    connect(rename, &QAction::triggered, this, [this, version] { beginRename(version); });
    auto* copy = new QAction(tr("Duplicate"), owner);
    connect(copy, &QAction::triggered, this, [this, id] { duplicate(id); });
    auto* remove = new QAction(tr("Delete"), owner);
    connect(remove, &QAction::triggered, this, [this, id] { this->remove(id); });
    remove->setEnabled(canDelete);
    return {rename, copy, remove};
}

QMenu* VersionTabs::contextMenu(const OutputVersion& version, bool canDelete) {
    auto* menu = new QMenu(this);
    const QList<QAction*> actions = versionActions(version, canDelete, menu);
    menu->addActions(actions.mid(0, 2));
    menu->addSeparator();
    menu->addAction(actions.back());
    return menu;
}

void VersionTabs::switchTo(const QUuid& id) {
    if (model_.document().project().currentVersionID() == id) return;
    model_.document().edit(tr("Switch version"), [&](Project& project) { project.selectVersion(id); });
}

void VersionTabs::add(AspectRatio aspect) {
    studio_.addVersion(aspect, model_);
}

void VersionTabs::beginRename(const OutputVersion& version) {
    renaming_ = version;
    if (renameDialog_) renameDialog_->deleteLater();
    auto* dialog = new QDialog(window());
    renameDialog_ = dialog;
    dialog->setObjectName(QStringLiteral("studio.version.rename"));
    dialog->setWindowTitle(tr("Rename version"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto* column = new QVBoxLayout(dialog);
    auto* title = new QLabel(QStringLiteral("<b>%1</b>").arg(tr("Rename version")), dialog);
    column->addWidget(title);
    column->addWidget(new QLabel(tr("Leave it empty to name it after its format."), dialog));
    auto* field = new QLineEdit(version.name.value_or(QString()), dialog);
    field->setAccessibleName(tr("Name"));
    field->setPlaceholderText(tr("Name"));
    field->setObjectName(QStringLiteral("studio.version.rename.field"));
    column->addWidget(field);
    auto* buttons = new QDialogButtonBox(dialog);
    QPushButton* rename = buttons->addButton(tr("Rename"), QDialogButtonBox::AcceptRole);
    rename->setDefault(true);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, dialog, [this, field] { commitRename(field->text()); });
    connect(buttons, &QDialogButtonBox::rejected, dialog, [this] { cancelRename(); });
    connect(dialog, &QDialog::finished, this, [this] { renaming_.reset(); });
    dialog->open();
}

void VersionTabs::commitRename(const QString& name) {
    if (renaming_) {
        const QUuid id = renaming_->id;
        model_.document().edit(tr("Rename version"), [&](Project& project) { project.renameVersion(id, name); });
    }
    renaming_.reset();
    if (renameDialog_) renameDialog_->accept();
}

void VersionTabs::cancelRename() {
    renaming_.reset();
    if (renameDialog_) renameDialog_->reject();
}

void VersionTabs::duplicate(const QUuid& id) {
    model_.document().edit(tr("Duplicate version"), [&](Project& project) {
        project.duplicateVersion(id, Project::VersionSelection::selectNew);
    });
}

void VersionTabs::remove(const QUuid& id) {
    if (model_.document().project().versions().size() <= 1) return;
    model_.document().edit(tr("Delete version"), [&](Project& project) { project.deleteVersion(id); });
}

} // namespace vistrel
