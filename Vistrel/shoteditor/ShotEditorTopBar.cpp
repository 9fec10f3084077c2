#include "Vistrel/shoteditor/ShotEditorTopBar.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/shoteditor/ShotEditorModel.h"
#include "Vistrel/shoteditor/ShotExportPopover.h"
#include "Vistrel/shoteditor/ShotVideoSheet.h"
#include "Vistrel/shotlibrary/ShotPins.h"
#include "VistrelCore/support/OutsideText.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace vistrel {

namespace {
VButton* barButton(const QString& label, const QString& symbol, const QString& id, TopBarStyles::ButtonFlags flags,
                   QWidget* parent) {
    auto* button = new VButton(label, VButton::topBar(VButton::TopBarRole::button, symbol), parent);
    button->setObjectName(id);
    button->setTopBarFlags(flags);
    return button;
}
} // namespace

QString ShotEditorTopBar::saveStateText(const ShotEditorModel& model) {
    if (model.isReadOnly()) return tr("Read-only");
    if (model.saveError()) return tr("Not saved");
    if (model.isDirty()) return tr("Saving…");
    return tr("Saved");
}

ShotEditorTopBar::ShotEditorTopBar(ShotEditorModel& model, Actions actions, QWidget* parent)
    : QWidget(parent), model_(model), actions_(std::move(actions)) {
    setObjectName(QStringLiteral("shot.topBar"));
    setAccessibleName(tr("Top bar"));
    setFixedHeight(kHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(10);

    VButton* hub = barButton(tr("Hub"), QStringLiteral("chevron.left"), QStringLiteral("shot.hub"), {}, this);
    hub->setToolTip(tr("Back to Vistrel Hub"));
    hub->setVisible(bool(actions_.showHub));
    connect(hub, &QAbstractButton::clicked, this, [this] {
        if (actions_.showHub) actions_.showHub();
    });
    row->addWidget(hub);

    auto* crumb = new VLabel(tr("Shots"), {.size = 13, .color = VColor::muted}, this);
    row->addWidget(crumb);
    auto* chevron = new SymbolView(QStringLiteral("chevron.right"), 10, VColor::faint, this);
    row->addWidget(chevron);
    title_ = new VButton(QString(), VButton::topBar(VButton::TopBarRole::button), this);
    title_->setObjectName(QStringLiteral("shot.title"));
    title_->setTopBarFlags({.ghost = true});
    title_->setToolTip(tr("Rename"));
    title_->setAccessibleDescription(tr("Renames the shot"));
    title_->setMaximumWidth(320);
    connect(title_, &QAbstractButton::clicked, this, &ShotEditorTopBar::beginRename);
    row->addWidget(title_);
    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("shot.title.field"));
    field_->setPlaceholderText(tr("Title"));
    field_->setMinimumWidth(160);
    field_->setMaximumWidth(320);
    QFont titleFont = field_->font();
    titleFont.setPointSizeF(13);
    titleFont.setWeight(QFont::DemiBold);
    field_->setFont(titleFont);
    field_->hide();
    field_->installEventFilter(this);
    connect(field_, &QLineEdit::returnPressed, this, &ShotEditorTopBar::commitRename);
    row->addWidget(field_);
    status_ = new VLabel(QString(), {.size = 11.5, .color = VColor::faint}, this);
    status_->setObjectName(QStringLiteral("shot.status"));
    row->addWidget(status_);

    auto* history = new QHBoxLayout;
    history->setSpacing(0);
    undo_ = barButton(tr("Undo"), QStringLiteral("arrow.uturn.backward"), QStringLiteral("shot.undo"),
                      {.ghost = true, .iconOnly = true}, this);
    undo_->setToolTip(tr("Undo (Ctrl+Z)"));
    redo_ = barButton(tr("Redo"), QStringLiteral("arrow.uturn.forward"), QStringLiteral("shot.redo"),
                      {.ghost = true, .iconOnly = true}, this);
    redo_->setToolTip(tr("Redo (Ctrl+Shift+Z)"));
    connect(undo_, &QAbstractButton::clicked, this, [this] { model_.undo(); });
    connect(redo_, &QAbstractButton::clicked, this, [this] { model_.redo(); });
    history->addWidget(undo_);
    history->addWidget(redo_);
    row->addLayout(history);
    row->addStretch(1);

    pin_ = barButton(tr("Pin"), QStringLiteral("pin.fill"), QStringLiteral("shot.pin.toggle"), {}, this);
    pin_->setToolTip(tr("Float the shot over every window as a reference (never in screenshots or recordings)"));
    pin_->setVisible(actions_.pins != nullptr);
    connect(pin_, &QAbstractButton::clicked, this, &ShotEditorTopBar::togglePin);
    if (actions_.pins) connect(actions_.pins, &ShotPins::changed, this, &ShotEditorTopBar::refresh);
    row->addWidget(pin_);
    copy_ = barButton(tr("Copy"), QStringLiteral("square.on.square"), QStringLiteral("shot.copy"), {}, this);
    copy_->setToolTip(tr("Copy the finished shot (Ctrl+C)"));
    connect(copy_, &QAbstractButton::clicked, this, [this] { model_.copyShot(); });
    row->addWidget(copy_);
    video_ = barButton(tr("Video"), QStringLiteral("film.stack"), QStringLiteral("shot.makeVideo"), {}, this);
    video_->setToolTip(tr("Make a 5–15 second video of the shot that zooms into its steps"));
    video_->setAccessibleName(tr("Make a video…"));
    connect(video_, &QAbstractButton::clicked, this, &ShotEditorTopBar::makeVideo);
    row->addWidget(video_);
    export_ = new VButton(tr("Export"), VButton::Options{VButton::Kind::primary, VButton::Size::compact}, this);
    export_->setSymbol(QStringLiteral("square.and.arrow.up"));
    export_->setObjectName(QStringLiteral("shot.export"));
    export_->setToolTip(tr("Export PNG, JPEG, WebP or PDF at 1× or 2× (Ctrl+E)"));
    connect(export_, &QAbstractButton::clicked, this, &ShotEditorTopBar::showExport);
    row->addWidget(export_);

    popover_ = new ShotExportPopover(model_, actions_.settings, this);
    connect(&model_, &ShotEditorModel::changed, this, &ShotEditorTopBar::refresh);
    connect(&model_, &ShotEditorModel::messageChanged, this, &ShotEditorTopBar::refresh);
    refresh();
}

void ShotEditorTopBar::makeVideo() {
    if (!model_.original()) return;
    ShotVideoSheet::present(model_.package(), model_.shot(), model_.original(), window());
}

QAbstractButton* ShotEditorTopBar::button(const QString& objectName) const {
    return findChild<QAbstractButton*>(objectName);
}

void ShotEditorTopBar::refresh() {
    const QString title = model_.shot().title;
    title_->setText(title);
    title_->setAccessibleName(tr("Title: %1").arg(title));
    title_->setVisible(!renaming_);
    field_->setVisible(renaming_);
    status_->setText(saveStateText(model_));
    undo_->setEnabled(model_.canUndo());
    redo_->setEnabled(model_.canRedo());
    // Pin, Copy, Video and Export need the captured picture.
    const bool loaded = model_.original().has_value();
    for (VButton* button : {pin_, copy_, video_, export_}) button->setEnabled(loaded);
    if (actions_.pins) {
        const bool pinned = actions_.pins->isPinned(model_.shot().id);
        pin_->setText(pinned ? tr("Unpin") : tr("Pin"));
        pin_->setTopBarFlags({.selected = pinned});
        pin_->setAccessibleDescription(pinned ? tr("Pinned") : tr("Not pinned"));
    }
}

void ShotEditorTopBar::togglePin() {
    if (!actions_.pins) return;
    if (actions_.pins->isPinned(model_.shot().id))
        actions_.pins->unpin(model_.shot().id);
    else
        actions_.pins->pin(model_.package(), model_.shot());
    refresh();
}

void ShotEditorTopBar::beginRename() {
    field_->setText(model_.shot().title);
    renaming_ = true;
    refresh();
    field_->selectAll();
    field_->setFocus(Qt::OtherFocusReason);
}

void ShotEditorTopBar::commitRename() {
    if (!renaming_) return;
    renaming_ = false;
    refresh();
    const QString title = OutsideText::clean(field_->text());
    if (title.isEmpty() || title == model_.shot().title) return;
    model_.edit(tr("Rename"), ShotEditorModel::Merge::never, [&title](Shot& shot) { shot.title = title; });
}

void ShotEditorTopBar::cancelRename() {
    renaming_ = false;
    refresh();
}

bool ShotEditorTopBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field_) {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            cancelRename();
            return true;
        }
        if (event->type() == QEvent::FocusOut) commitRename();
    }
    return QWidget::eventFilter(watched, event);
}

void ShotEditorTopBar::showExport() {
    if (!model_.original()) return;
    popover_->showBelow(export_);
}

void ShotEditorTopBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const ResolvedTheme& theme = ThemeContext::of(this);
    painter.fillRect(rect(), VColor::sidebar.color(theme.palette));
    painter.fillRect(QRectF(0, height() - 1, width(), 1), VColor::line.color(theme.palette));
}

} // namespace vistrel
