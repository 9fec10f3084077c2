#include "Vistrel/shoteditor/ShotEditorView.h"

#include "Vistrel/design/controls/EditorBanner.h"
#include "Vistrel/design/controls/PanelSurface.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/shoteditor/ShotCanvas.h"
#include "Vistrel/shoteditor/ShotEditorKeyMonitor.h"
#include "Vistrel/shoteditor/ShotEditorModel.h"
#include "Vistrel/shoteditor/ShotEditorPanel.h"
#include "Vistrel/shoteditor/ShotEditorToast.h"
#include "Vistrel/shoteditor/ShotEditorTopBar.h"
#include "Vistrel/shoteditor/ShotFilmstrip.h"
#include "Vistrel/shoteditor/ShotToolRail.h"
#include "Vistrel/shotlibrary/ShotLibrary.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace vistrel {

namespace {
QWidget* divider(Qt::Orientation orientation, QWidget* parent) {
    auto* line = new PanelSurface({.fill = VColor::line, .outline = VColor::clear, .radius = 0}, parent);
    if (orientation == Qt::Vertical)
        line->setFixedWidth(1);
    else
        line->setFixedHeight(1);
    return line;
}
} // namespace

ShotEditorView::ShotEditorView(const QString& packagePath, ShotEditorServices services,
                               const ShotEditorContext& context, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("shot.editor.view"));
    const std::shared_ptr<SettingsSuite> settings = services.settings;
    model_ = std::make_unique<ShotEditorModel>(packagePath, std::move(services));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    topBar_ = new ShotEditorTopBar(*model_, {.showHub = context.showHub, .pins = context.pins, .settings = settings}, this);
    column->addWidget(topBar_);

    const VColor tint = VColor::gold;
    readOnly_ = new EditorBanner(QStringLiteral("lock.fill"), tint, {tr("Try again")}, this);
    readOnly_->setObjectName(QStringLiteral("shot.readOnly"));
    connect(readOnly_, &EditorBanner::buttonClicked, this, [this] {
        if (!model_->isClosed()) model_->loadShot();
    });
    conflict_ = new EditorBanner(QStringLiteral("exclamationmark.triangle.fill"), tint, {tr("Keep mine"), tr("Load theirs")}, this);
    conflict_->setObjectName(QStringLiteral("shot.conflict"));
    conflict_->setText(tr("shot.json was changed outside the editor while you were editing."));
    connect(conflict_, &EditorBanner::buttonClicked, this, [this](int index) {
        if (index == 0)
            model_->keepMine();
        else
            model_->loadTheirs();
    });
    saveError_ = new EditorBanner(QStringLiteral("exclamationmark.triangle.fill"), tint, {tr("Try again")}, this);
    saveError_->setObjectName(QStringLiteral("shot.saveError"));
    connect(saveError_, &EditorBanner::buttonClicked, this, [this] { model_->save(ShotEditorModel::Force::no); });
    for (EditorBanner* banner : {readOnly_, conflict_, saveError_}) column->addWidget(banner);

    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    rail_ = new ShotToolRail(*model_, this);
    rail_->setFixedWidth(ShotToolRail::kWidth);
    row->addWidget(rail_);
    row->addWidget(divider(Qt::Vertical, this));
    canvasArea_ = new QWidget(this);
    canvasArea_->setMinimumWidth(kMinCanvasWidth);
    auto* canvasLayout = new QVBoxLayout(canvasArea_);
    canvasLayout->setContentsMargins(0, 0, 0, 0);
    canvas_ = new ShotCanvas(*model_, canvasArea_);
    canvas_->setMinimumSize(0, 0);
    canvasLayout->addWidget(canvas_);
    toast_ = new ShotEditorToast(*model_, canvasArea_);
    canvasArea_->installEventFilter(this);
    row->addWidget(canvasArea_, 1);
    row->addWidget(divider(Qt::Vertical, this));
    panel_ = new ShotEditorPanel(*model_, ShotEditorPanel::Options{.brands = model_->brandStore()}, this);
    panel_->setFixedWidth(kPanelWidth);
    row->addWidget(panel_);
    column->addLayout(row, 1);

    if (context.library) {
        column->addWidget(divider(Qt::Horizontal, this));
        filmstrip_ = new ShotFilmstrip(*model_, *context.library, context.takeShot, this);
        filmstrip_->setFixedHeight(kFilmstripHeight);
        connect(filmstrip_, &ShotFilmstrip::shotChosen, this, &ShotEditorView::shotChosen);
        column->addWidget(filmstrip_);
        // The library is not told of changes inside a shot's folder: the Hub's card and the
        // filmstrip show the marks once they are saved.
        connect(model_.get(), &ShotEditorModel::saved, context.library, &ShotLibrary::reload);
    }

    keys_ = new ShotEditorKeyMonitor(this, *model_, this);
    connect(keys_, &ShotEditorKeyMonitor::exportRequested, topBar_, &ShotEditorTopBar::showExport);
    connect(model_.get(), &ShotEditorModel::changed, this, &ShotEditorView::refresh);
    connect(model_.get(), &ShotEditorModel::messageChanged, this, &ShotEditorView::refresh);
    refresh();
}

ShotEditorView::~ShotEditorView() {
    // The parts that draw the model go before it.
    delete keys_;
    delete filmstrip_;
    delete panel_;
    delete canvasArea_;
    delete rail_;
    delete topBar_;
}

EditorBanner* ShotEditorView::banner() const {
    for (EditorBanner* banner : {readOnly_, conflict_, saveError_})
        if (!banner->isHidden()) return banner;
    return nullptr;
}

void ShotEditorView::refresh() {
    const std::optional<QString> reason = model_->readOnlyReason();
    readOnly_->setVisible(reason.has_value());
    if (reason) readOnly_->setText(*reason);
    readOnly_->buttons().front()->setVisible(model_->loadError().has_value());
    conflict_->setVisible(!reason && model_->externalConflict());
    const std::optional<QString>& saveError = model_->saveError();
    saveError_->setVisible(!reason && !model_->externalConflict() && saveError.has_value());
    if (saveError) saveError_->setText(*saveError);
    if (QWidget* window = this->window(); window && window != this) window->setWindowTitle(model_->shot().title);
}

bool ShotEditorView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == canvasArea_ && event->type() == QEvent::Resize) toast_->place();
    return QWidget::eventFilter(watched, event);
}

void ShotEditorView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), VColor::window.color(ThemeContext::of(this).palette));
}

} // namespace vistrel
