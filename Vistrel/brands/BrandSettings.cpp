#include "Vistrel/brands/BrandSettings.h"

#include "Vistrel/brands/BrandKitEditor.h"
#include "Vistrel/brands/BrandLibrary.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VThemedPreview.h"
#include "Vistrel/design/symbols/SymbolIconEngine.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/VColor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace vistrel {
namespace {

constexpr int kSwatchBar = 9;     // points, each colour
constexpr int kSwatchHeight = 18; // points

// A kit's row; the selected one sits on a soft accent band that reads in every theme.
class KitRow final : public QWidget {
public:
    KitRow(const BrandPreset& kit, bool isDefault, bool selected, QWidget* parent)
        : QWidget(parent), selected_(selected) {
        setObjectName(QStringLiteral("settings.brand.kit"));
        setAccessibleName(isDefault ? BrandSettings::tr("%1, default").arg(kit.name) : kit.name);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(6, 3, 8, 3);
        layout->setSpacing(8);
        auto* swatch = new VThemedPreview(
            [primary = toQColor(kit.primary), secondary = toQColor(kit.secondary)](
                QPainter& painter, const QRectF& box, const QWidget* widget) {
                QPainterPath shape;
                const double radius = ThemeMetrics::radius(widget, 4);
                shape.addRoundedRect(box, radius, radius);
                painter.setClipPath(shape);
                painter.fillRect(QRectF(box.left(), box.top(), box.width() / 2, box.height()), primary);
                painter.fillRect(QRectF(box.center().x(), box.top(), box.width() / 2, box.height()),
                                 secondary);
            },
            this);
        swatch->setFixedSize(2 * kSwatchBar, kSwatchHeight);
        swatch->setActive(selected);
        layout->addWidget(swatch);
        layout->addWidget(new VLabel(kit.name, VLabel::Options{.size = 13}, this), 1);
        if (isDefault) {
            auto* star = new QLabel(this);
            star->setObjectName(QStringLiteral("settings.brand.defaultStar"));
            star->setPixmap(
                SymbolIconEngine::icon(QStringLiteral("star.fill"), VColor::gold, this).pixmap(12, 12));
            star->setToolTip(BrandSettings::tr("Default"));
            star->setAccessibleName(BrandSettings::tr("Default"));
            layout->addWidget(star);
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!selected_) return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double radius = ThemeMetrics::radius(this, 6);
        painter.setPen(Qt::NoPen);
        painter.setBrush(VColor::violet.opacity(0.22).color(ThemeContext::of(this).palette));
        painter.drawRoundedRect(QRectF(rect()).adjusted(2, 1, -2, -1), radius, radius);
    }

private:
    bool selected_;
};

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
    list_ = new QListWidget(left);
    list_->setObjectName(QStringLiteral("settings.brand.kits"));
    list_->setAccessibleName(tr("Brand kits"));
    // The rows draw the selection themselves, so the list's own band stays out of the way.
    QPalette clear = list_->palette();
    clear.setColor(QPalette::Highlight, Qt::transparent);
    list_->setPalette(clear);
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

    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0 || std::size_t(row) >= library_.kits().size()) return;
        // The list is made again by the selection, so not while it is still signalling.
        QMetaObject::invokeMethod(
            this, [this, id = library_.kits()[std::size_t(row)].id] { select(id); }, Qt::QueuedConnection);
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
    const QSignalBlocker quiet(list_);
    list_->clear();
    int selected = -1;
    for (const BrandPreset& kit : library_.kits()) {
        auto* item = new QListWidgetItem(list_);
        item->setData(Qt::UserRole, kit.id);
        const bool isSelected = selection_ == kit.id;
        if (isSelected && selected < 0) selected = list_->count() - 1;
        auto* row = new KitRow(kit, kit.id == library_.defaultID(), isSelected, list_);
        item->setSizeHint(row->sizeHint());
        list_->setItemWidget(item, row);
    }
    list_->setCurrentRow(selected);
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
