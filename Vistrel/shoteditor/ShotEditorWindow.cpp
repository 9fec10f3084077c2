#include "Vistrel/shoteditor/ShotEditorWindow.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/editor/sync/PackageSync.h"
#include "Vistrel/shoteditor/ShotCanvas.h"
#include "Vistrel/shoteditor/ShotEditorModel.h"
#include "Vistrel/shoteditor/ShotEditorView.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QVBoxLayout>

namespace vistrel {

bool ShotEditorWindow::askCloseWithoutSaving(QWidget* window, const QString& reason) {
    return QMessageBox::warning(window, tr("Close without saving?"),
                                tr("Your latest changes to this shot couldn't be saved. %1").arg(reason),
                                QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Cancel) == QMessageBox::Discard;
}

ShotEditorWindow::ShotEditorWindow(const QString& packagePath, ShotEditorServices services, ShotEditorContext context,
                                   CloseWithoutSaving closeWithoutSaving, QWidget* parent)
    : QWidget(parent), services_(std::move(services)), context_(std::move(context)),
      closeWithoutSaving_(std::move(closeWithoutSaving)) {
    setObjectName(QStringLiteral("shot.editor"));
    setAttribute(Qt::WA_DeleteOnClose);
    ThemeContext::follow(this, ThemeScope::matched);
    resize(kDefaultSize);
    setMinimumSize(kMinimumSize);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    install(packagePath);
}

ShotEditorWindow::~ShotEditorWindow() {
    delete view_; // with the model, before the window goes
    view_ = nullptr;
}

ShotEditorModel& ShotEditorWindow::model() const { return view_->model(); }

ShotCanvas& ShotEditorWindow::canvas() const { return view_->canvas(); }

void ShotEditorWindow::install(const QString& packagePath) {
    view_ = new ShotEditorView(packagePath, services_, context_, this);
    layout()->addWidget(view_);
    // Queued: the switch deletes the view whose filmstrip tile is still inside its click.
    connect(view_, &ShotEditorView::shotChosen, this, [this](const QString& path) { switchTo(path); }, Qt::QueuedConnection);
    setWindowTitle(view_->model().shot().title);
    view_->canvas().setFocus();
}

bool ShotEditorWindow::switchTo(const QString& packagePath) {
    const QString key = PackageSync::canonicalFolder(packagePath);
    const QString current = PackageSync::canonicalFolder(model().package().url);
    if (key == current) return true;
    if (context_.isOpen && context_.isOpen(key)) {
        // Open in another window: that one comes forward, this one keeps its shot.
        if (context_.open) context_.open(key);
        return false;
    }
    // The edits must be on disk before the model that holds them goes; a failed save keeps
    // them here, with the banner saying why.
    ShotEditorModel& shown = model();
    if (!shown.save(ShotEditorModel::Force::yes) && !shown.isReadOnly()) return false;
    shown.close();
    ShotEditorView* old = view_;
    old->hide();
    layout()->removeWidget(old);
    view_ = nullptr;
    delete old;
    install(key);
    return true;
}

void ShotEditorWindow::closeEvent(QCloseEvent* event) {
    ShotEditorModel& shown = model();
    // Edits that couldn't be saved are dropped only when the user says so.
    if (shown.isDirty() && !shown.save(ShotEditorModel::Force::yes) &&
        !closeWithoutSaving_(this, shown.saveError().value_or(shown.readOnlyReason().value_or(QString())))) {
        event->ignore();
        return;
    }
    shown.close();
    event->accept();
}

} // namespace vistrel
