#include "Vistrel/brands/BrandSettings.h"

#include "Vistrel/brands/BrandKitEditor.h"
#include "Vistrel/brands/BrandKitListModel.h"
#include "Vistrel/brands/BrandKitRowDelegate.h"
#include "Vistrel/brands/BrandLibrary.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/symbols/SymbolIconEngine.h"
#include "Vistrel/design/theme/VColor.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QListView>
#include <QScrollArea>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace vistrel {
namespace {

QToolButton* listButton(const QString& symbol, const QString& help, const QString& name,
                        const QString& identifier, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(identifier);
    button->setAutoRaise(true);
    button->setIcon(SymbolIconEngine::icon(symbol, VColor::text, button));
    button->setToolTip(help);
    button->setAccessibleName(name);
    return button;
}

} // namespace

BrandSettings::BrandSettings(BrandLibrary& library, QWidget* parent) : QWidget(parent), library_(library) {
    setObjectName(QStringLiteral("settings.brand"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->setChildrenCollapsible(false);

    auto* left = new QWidget(split);
    left->setMinimumWidth(170);
    left->setMaximumWidth(220);
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 6);
    leftColumn->setSpacing(8);
    kits_ = new BrandKitListModel(library_, this);
    list_ = new QListView(left);
    list_->setObjectName(QStringLiteral("settings.brand.kits"));
    list_->setAccessibleName(tr("Brand kits"));
    list_->setModel(kits_);
    list_->setItemDelegate(new BrandKitRowDelegate(list_));
    list_->setUniformItemSizes(true);
    list_->setMouseTracking(true); // the swatch under the pointer shows in colour
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    leftColumn->addWidget(list_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(6, 0, 6, 0);
    buttons->setSpacing(4);
    add_ = listButton(QStringLiteral("plus"), tr("New brand kit"), tr("New brand kit"),
                      QStringLiteral("settings.brand.add"), left);
    duplicate_ = listButton(QStringLiteral("plus.rectangle.on.rectangle"), tr("Duplicate"),
                            tr("Duplicate brand kit"), QStringLiteral("settings.brand.duplicate"), left);
    remove_ = listButton(QStringLiteral("minus.circle"), tr("Delete brand kit"), tr("Delete brand kit"),
                         QStringLiteral("settings.brand.delete"), left);
    buttons->addWidget(add_);
    buttons->addWidget(duplicate_);
    buttons->addWidget(remove_);
    buttons->addStretch(1);
    leftColumn->addLayout(buttons);

    detail_ = new QScrollArea(split);
    detail_->setMinimumWidth(380);
    detail_->setWidgetResizable(true);
    detail_->setFrameShape(QFrame::NoFrame);
    split->addWidget(left);
    split->addWidget(detail_);
    split->setStretchFactor(1, 1);
    split->setSizes({180, 600});
    outer->addWidget(split, 1);

    error_ = new VLabel(
        QString(), VLabel::Options{.size = 11, .color = VColor::coral, .overflow = VLabel::Overflow::wrap},
        this);
    error_->setObjectName(QStringLiteral("settings.brand.error"));
    error_->setContentsMargins(6, 6, 6, 6);
    outer->addWidget(error_);

    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (showingSelection_ || !current.isValid()) return;
        select(current.data(BrandKitListModel::idRole).toString());
    });
    connect(add_, &QAbstractButton::clicked, this, [this] { select(library_.newKit().id); });
    connect(duplicate_, &QAbstractButton::clicked, this, [this] {
        // The copy takes the change the editor still holds.
        if (editor_) editor_->saveNow();
        if (const std::optional<BrandPreset> kit = library_.kit(selection_)) select(library_.newKit(*kit).id);
    });
    connect(remove_, &QAbstractButton::clicked, this, [this] {
        const std::optional<BrandPreset> kit = library_.kit(selection_);
        if (!kit) return;
        // Removing drops the editor's waiting save; a fresh editor then shows what is stored,
        // also for the built-in kit, whose id stays.
        library_.remove(*kit);
        dropEditor();
        selection_.reset();
        select(library_.defaultID());
    });
    connect(&library_, &BrandLibrary::changed, this, [this] {
        showList();
        showButtons();
        if (!editor_ || !library_.kit(editor_->kit().id)) showDetail();
    });
    showList();
    showDetail();
    showButtons();
}

BrandSettings::~BrandSettings() {
    // The editor's last save reloads the library while the pane is still whole; after that the
    // pane no longer follows it.
    if (editor_) editor_->saveNow();
    disconnect(&library_, nullptr, this, nullptr);
}

void BrandSettings::showEvent(QShowEvent* event) {
    // Kits other windows stored show each time the tab appears.
    library_.reload();
    if (!selection_) select(library_.defaultID());
    QWidget::showEvent(event);
}

QString BrandSettings::errorText() const {
    return error_->isHidden() ? QString() : error_->text();
}

void BrandSettings::select(const std::optional<QString>& id) {
    if (id == selection_ && (editor_ || !library_.kit(id))) return;
    selection_ = id;
    showList();
    showDetail();
    showButtons();
}

void BrandSettings::showList() {
    kits_->refresh();
    // The list shows the pane's selection; moving it here is no choice of the user's.
    showingSelection_ = true;
    const QModelIndex current = kits_->index(kits_->row(selection_));
    QItemSelectionModel* selection = list_->selectionModel();
    if (current.isValid())
        selection->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
    else
        selection->clear();
    showingSelection_ = false;
    const std::optional<QString>& error = library_.error();
    error_->setText(error.value_or(QString()));
    error_->setVisible(error.has_value());
}

void BrandSettings::showButtons() {
    duplicate_->setEnabled(selection_.has_value());
    remove_->setEnabled(selection_.has_value());
    const bool builtIn = selection_ == BrandPreset::builtInID();
    const QString help = builtIn ? tr("Reset Vistrel's kit") : tr("Delete brand kit");
    remove_->setToolTip(help);
    remove_->setAccessibleName(help);
}

void BrandSettings::dropEditor() {
    // What the editor still holds for its kit is saved first, while the pane is whole.
    if (editor_) editor_->saveNow();
    editor_ = nullptr;
    delete detail_->takeWidget();
}

void BrandSettings::showDetail() {
    const std::optional<BrandPreset> kit = library_.kit(selection_);
    if (editor_ && kit && editor_->kit().id == kit->id) return;
    dropEditor();
    if (kit) {
        auto* holder = new QWidget;
        auto* column = new QVBoxLayout(holder);
        column->setContentsMargins(16, 16, 16, 16);
        editor_ = new BrandKitEditor(library_, *kit, {}, holder);
        column->addWidget(editor_);
        detail_->setWidget(holder);
        return;
    }
    auto* empty = new VLabel(tr("Choose a brand kit, or add one with +."), VLabel::hint());
    empty->setContentsMargins(20, 20, 20, 20);
    detail_->setWidget(empty);
}

} // namespace vistrel
