#include "Vistrel/shoteditor/ShotEditorWindow.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/shoteditor/ShotCanvas.h"
#include "Vistrel/shoteditor/ShotEditorModel.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace vistrel {

namespace {
VButton* button(const QString& text, const QString& id, QWidget* parent, VButton::Kind kind = VButton::Kind::ghost) {
    auto* b = new VButton(text, VButton::Options{kind, VButton::Size::compact}, parent);
    b->setObjectName(id);
    return b;
}
} // namespace

bool ShotEditorWindow::askCloseWithoutSaving(QWidget* window, const QString& reason) {
    return QMessageBox::warning(window, tr("Close without saving?"),
                                tr("Your latest changes to this shot couldn't be saved. %1").arg(reason),
                                QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Cancel) == QMessageBox::Discard;
}

ShotEditorWindow::ShotEditorWindow(const QString& packagePath, ShotEditorServices services,
                                   CloseWithoutSaving closeWithoutSaving, QWidget* parent)
    : QWidget(parent), model_(std::make_unique<ShotEditorModel>(packagePath, std::move(services))),
      closeWithoutSaving_(std::move(closeWithoutSaving)) {
    setObjectName(QStringLiteral("shot.editor"));
    setAttribute(Qt::WA_DeleteOnClose);
    ThemeContext::follow(this, ThemeScope::matched);
    resize(1280, 820);
    setMinimumSize(640, 480);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(12, 8, 12, 8);
    bar->setSpacing(4);
    auto* group = new QButtonGroup(this);
    for (ShotTool tool : kAllShotTools) {
        auto* b = new QToolButton(this);
        b->setText(ShotTools::title(tool));
        b->setCheckable(true);
        b->setToolTip(ShotTools::hint(tool) + QStringLiteral(" (") + ShotTools::shortcutLabel(tool) + u')');
        b->setObjectName(QStringLiteral("shot.tool.") + ShotTools::identifier(tool));
        b->setChecked(tool == model_->tool());
        group->addButton(b);
        connect(b, &QToolButton::clicked, this, [this, tool] { model_->setTool(tool); });
        bar->addWidget(b);
        tools_[tool] = b;
    }
    bar->addStretch();
    undo_ = button(tr("Undo"), QStringLiteral("shotEditor.undo"), this);
    redo_ = button(tr("Redo"), QStringLiteral("shotEditor.redo"), this);
    auto* copy = button(tr("Copy"), QStringLiteral("shotEditor.copy"), this);
    auto* exportPNG = button(tr("Export PNG…"), QStringLiteral("shotEditor.export"), this, VButton::Kind::primary);
    connect(undo_, &QAbstractButton::clicked, this, [this] { model_->undo(); });
    connect(redo_, &QAbstractButton::clicked, this, [this] { model_->redo(); });
    connect(copy, &QAbstractButton::clicked, this, [this] { model_->copyShot(); });
    connect(exportPNG, &QAbstractButton::clicked, this, [this] { model_->exportShot(ShotImaging::ExportFormat::png, 2); });
    saveState_ = new QLabel(this);
    for (QWidget* w : std::initializer_list<QWidget*>{saveState_, undo_, redo_, copy, exportPNG}) bar->addWidget(w);

    conflict_ = new QWidget(this);
    auto* conflictRow = new QHBoxLayout(conflict_);
    conflictRow->setContentsMargins(12, 4, 12, 4);
    conflictRow->addWidget(new QLabel(tr("This shot was changed outside the editor while you had unsaved changes."), conflict_));
    conflictRow->addStretch();
    auto* keep = button(tr("Keep mine"), QStringLiteral("shot.conflict.keep"), conflict_);
    auto* theirs = button(tr("Load theirs"), QStringLiteral("shot.conflict.theirs"), conflict_);
    conflictRow->addWidget(keep);
    conflictRow->addWidget(theirs);
    connect(keep, &QAbstractButton::clicked, this, [this] { model_->keepMine(); });
    connect(theirs, &QAbstractButton::clicked, this, [this] { model_->loadTheirs(); });

    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("shot.message"));
    message_->setContentsMargins(12, 0, 12, 6);

    canvas_ = new ShotCanvas(*model_, this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(bar);
    column->addWidget(conflict_);
    column->addWidget(message_);
    column->addWidget(canvas_, 1);

    // Ctrl+Z and Ctrl+Shift+Z wherever the focus is in the window.
    auto* undoKey = new QAction(this);
    undoKey->setShortcut(QKeySequence::Undo);
    connect(undoKey, &QAction::triggered, this, [this] { model_->undo(); });
    auto* redoKey = new QAction(this);
    redoKey->setShortcuts({QKeySequence::Redo, QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(redoKey, &QAction::triggered, this, [this] { model_->redo(); });
    addActions({undoKey, redoKey});

    connect(model_.get(), &ShotEditorModel::changed, this, &ShotEditorWindow::refresh);
    connect(model_.get(), &ShotEditorModel::messageChanged, this, &ShotEditorWindow::refresh);
    refresh();
    canvas_->setFocus();
}

ShotEditorWindow::~ShotEditorWindow() {
    delete canvas_; // before the model it draws
    canvas_ = nullptr;
}

QAbstractButton* ShotEditorWindow::toolButton(ShotTool tool) const { return tools_.at(tool); }

void ShotEditorWindow::refresh() {
    setWindowTitle(model_->shot().title);
    tools_.at(model_->tool())->setChecked(true);
    undo_->setEnabled(model_->canUndo());
    redo_->setEnabled(model_->canRedo());
    conflict_->setVisible(model_->externalConflict());
    const QString text = model_->saveError().value_or(model_->message().value_or(QString()));
    message_->setText(text);
    message_->setVisible(!text.isEmpty());
    saveState_->setText(model_->isReadOnly() ? tr("Read only") : model_->isDirty() ? tr("Editing…") : tr("Saved"));
}

void ShotEditorWindow::closeEvent(QCloseEvent* event) {
    // Edits that couldn't be saved are dropped only when the user says so.
    if (model_->isDirty() && !model_->save(ShotEditorModel::Force::yes) &&
        !closeWithoutSaving_(this, model_->saveError().value_or(model_->readOnlyReason().value_or(QString())))) {
        event->ignore();
        return;
    }
    model_->close();
    event->accept();
}

} // namespace vistrel
