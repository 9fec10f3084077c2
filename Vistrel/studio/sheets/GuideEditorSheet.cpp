#include "Vistrel/studio/sheets/GuideEditorSheet.h"

#include "Vistrel/editor/writing/ModelProbe.h"
#include "Vistrel/platform/LanguageModel.h"

#include "Vistrel/design/controls/DestructiveAlert.h"
#include "Vistrel/design/controls/ReturnKeyButton.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/editor/jobs/GuideJob.h"
#include "Vistrel/exporting/ExportQueueView.h"
#include "Vistrel/studio/sheets/GuideCopyExport.h"
#include "Vistrel/studio/sheets/GuideShots.h"
#include "Vistrel/studio/sheets/GuideStepDetail.h"
#include "Vistrel/studio/sheets/GuideSteps.h"
#include "Vistrel/studio/shortcuts/ProjectUndoKeys.h"

#include "VistrelCore/guides/BrowserAccessibility.h"
#include "VistrelCore/guides/GuideBuilder.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace vistrel {

namespace {

constexpr QSize kThumb(92, 58);
constexpr int kBadge = 22;
constexpr int kGap = 10;

// A hairline across the sheet in the theme's line colour.
class Divider final : public QWidget {
public:
    explicit Divider(QWidget* parent) : QWidget(parent) { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), ThemeContext::color(this, VColor::line)); }
};

// A flat text field for the header: no frame, the font at `size`.
QLineEdit* headerField(const QString& placeholder, double size, QFont::Weight weight, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setPlaceholderText(placeholder);
    field->setFrame(false);
    QFont font = field->font();
    font.setPixelSize(int(size));
    font.setWeight(weight);
    field->setFont(font);
    return field;
}

void setTextKeepingCursor(QLineEdit* field, const QString& text) {
    if (field->text() == text) return;
    field->blockSignals(true);
    field->setText(text);
    field->blockSignals(false);
}

// A row's picture: the number badge and the thumbnail (or a neutral tile while there is none).
QPixmap rowPicture(int number, const QImage& shot, const QWidget* theme, qreal dpr) {
    QPixmap pixmap(QSize(kBadge + kGap + kThumb.width(), kThumb.height()) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ThemeContext::color(theme, VColor::gold));
    painter.drawEllipse(QRectF(0, 0, kBadge, kBadge));
    QFont font = theme->font();
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(ThemeContext::color(theme, VColor::onGold));
    painter.drawText(QRectF(0, 0, kBadge, kBadge), Qt::AlignCenter, QString::number(number));
    const QRectF box(kBadge + kGap, 0, kThumb.width(), kThumb.height());
    QRectF picture = box;
    if (!shot.isNull()) {
        QSizeF size = shot.size();
        size.scale(box.size(), Qt::KeepAspectRatio);
        picture = QRectF(box.topLeft(), size);
    }
    QPainterPath shape;
    shape.addRoundedRect(picture, 4, 4);
    painter.setClipPath(shape);
    if (shot.isNull())
        painter.fillRect(picture, ThemeContext::color(theme, VColor::text.opacity(0.08)));
    else
        painter.drawImage(picture, shot);
    return pixmap;
}

QString plainTitle(QString title) {
    return title.remove(QStringLiteral("**"));
}

} // namespace

GuideEditorSheet::GuideEditorSheet(EditorModel& model, ExportQueue* queue, QWidget* parent,
                                   ExportSheet::Dialogs dialogs)
    : QDialog(parent), model_(model), shots_(std::make_unique<GuideShots>(model)),
      commands_(std::make_unique<GuideCopyExport>(model, queue, std::move(dialogs))) {
    setObjectName(QStringLiteral("guide.sheet"));
    setWindowTitle(tr("Guide"));
    setMinimumSize(900, 620);
    resize(1060, 720);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(makeHeader());
    // The note keeps to the header's margins: the label draws over its whole rectangle.
    browserNoteRow_ = new QWidget(this);
    auto* noteRow = new QHBoxLayout(browserNoteRow_);
    noteRow->setContentsMargins(16, 0, 16, 10);
    browserNote_ = new VLabel(QString(), {.size = 12, .color = VColor::muted, .overflow = VLabel::Overflow::wrap},
                              browserNoteRow_);
    browserNote_->setObjectName(QStringLiteral("guide.browserNote"));
    noteRow->addWidget(browserNote_);
    column->addWidget(browserNoteRow_);
    column->addWidget(new Divider(this));
    content_ = new QStackedWidget(this);
    content_->addWidget(makeEmptyState());
    content_->addWidget(makeSteps());
    column->addWidget(content_, 1);
    column->addWidget(new Divider(this));
    column->addWidget(makeBar());
    connect(&model_.document(), &EditorDocument::projectChanged, this, &GuideEditorSheet::refresh);
    connect(shots_.get(), &GuideShots::shotChanged, this, &GuideEditorSheet::refreshThumbnail);
    ProjectUndoKeys::install(this, model_.document());
    // The sheet covers the Studio's export list: its exports show in a list of its own, above the bar.
    if (queue) new ExportQueueView(*queue, model_.environment().reveal, this, ExportQueueView::Insets{16, 84});
    ThemeContext::follow(this, ThemeScope::matched);
    refresh();
}

GuideEditorSheet::~GuideEditorSheet() = default;

QString GuideEditorSheet::polishEngineName(const LanguageModel* model) {
    return answeringModelName(model).value_or(tr("Built-in heuristics"));
}

QWidget* GuideEditorSheet::makeHeader() {
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(16, 16, 16, 16);
    auto* fields = new QVBoxLayout;
    fields->setSpacing(4);
    title_ = headerField(tr("Guide title"), 22, QFont::DemiBold, header);
    title_->setAccessibleName(tr("Guide title"));
    intro_ = headerField(tr("Introduction (optional)"), 13, QFont::Normal, header);
    intro_->setAccessibleName(tr("Introduction"));
    connect(title_, &QLineEdit::textEdited, this,
            [this](const QString& text) { editGuide([&text](Guide& g) { g.title = text; }, true); });
    connect(intro_, &QLineEdit::textEdited, this,
            [this](const QString& text) { editGuide([&text](Guide& g) { g.intro = text; }, true); });
    fields->addWidget(title_);
    fields->addWidget(intro_);
    row->addLayout(fields, 1);

    auto* rebuild = new VButton(tr("Rebuild"), VButton::Options{.kind = VButton::Kind::ghost, .size = VButton::Size::panel,
                                                                .symbol = QStringLiteral("arrow.triangle.2.circlepath")},
                                header);
    rebuild->setObjectName(QStringLiteral("guide.rebuild"));
    rebuild->setAccessibleName(tr("Rebuild guide"));
    auto* menu = new QMenu(rebuild);
    menu->addAction(tr("Rebuild from clicks"), this, [this] { this->rebuild(GuideJob::Wording::asClicked); });
    const std::shared_ptr<LanguageModel>& writer = model_.environment().languageModel;
    polish_ = menu->addAction(tr("Rebuild and polish wording (%1)").arg(polishEngineName(writer.get())), this,
                              [this] { this->rebuild(GuideJob::Wording::polished); });
    // The item names the model once one answers; asking never holds the sheet up.
    probeLanguageModel(writer, polish_, [this, writer](bool) {
        polish_->setText(tr("Rebuild and polish wording (%1)").arg(polishEngineName(writer.get())));
    });
    connect(rebuild, &QAbstractButton::clicked, this,
            [rebuild, menu] { menu->popup(rebuild->mapToGlobal(QPoint(0, rebuild->height()))); });
    row->addWidget(rebuild, 0, Qt::AlignTop);
    return header;
}

QWidget* GuideEditorSheet::makeEmptyState() {
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    column->setSpacing(14);
    column->addStretch(1);
    column->addWidget(new SymbolView(QStringLiteral("list.number"), 44, VColor::muted, page), 0, Qt::AlignHCenter);
    emptyTitle_ = new VLabel(QString(), {.size = 17, .weight = QFont::DemiBold}, page);
    emptyTitle_->setObjectName(QStringLiteral("guide.emptyTitle"));
    emptyTitle_->setHeading(true);
    emptyTitle_->setAlignment(Qt::AlignCenter);
    column->addWidget(emptyTitle_);
    emptyText_ = new VLabel(QString(), {.size = 13, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}, page);
    emptyText_->setObjectName(QStringLiteral("guide.emptyText"));
    emptyText_->setAlignment(Qt::AlignCenter);
    column->addWidget(emptyText_);
    build_ = new VButton(tr("Build guide from clicks"), VButton::Kind::primary, page);
    build_->setObjectName(QStringLiteral("guide.build"));
    // The first build polishes the wording when a language model answered.
    connect(build_, &QAbstractButton::clicked, this, [this] {
        const std::shared_ptr<LanguageModel>& writer = model_.environment().languageModel;
        GuideJob::start(model_, writer && writer->answered() ? GuideJob::Wording::polished : GuideJob::Wording::asClicked);
    });
    column->addWidget(build_, 0, Qt::AlignHCenter);
    // Without clicks the steps come from frames the user picks.
    addFromShot_ = new VButton(tr("Add step at playhead"), VButton::Kind::primary, page);
    addFromShot_->setObjectName(QStringLiteral("guide.addFromShot"));
    connect(addFromShot_, &QAbstractButton::clicked, this, [this] { commands_->addStepAtPlayhead(); });
    column->addWidget(addFromShot_, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return page;
}

void GuideEditorSheet::refreshEmptyState() {
    const InputLog& log = model_.document().log();
    const bool clicks = !log.clicks.empty();
    build_->setVisible(clicks);
    addFromShot_->setVisible(!clicks);
    if (clicks) {
        emptyTitle_->setText(tr("No steps yet"));
        emptyText_->setText(tr("Vistrel turns each click in your recording into a step with a screenshot.\n"
                               "Recordings made with Accessibility permission get named steps like “Click Save”."));
        return;
    }
    const QString fromShots = tr("Make the steps from shots instead: move the playhead to each moment to show and "
                                 "choose Add step at playhead.");
    if (log.pressesUnreadable) {
        emptyTitle_->setText(tr("This recording has no clicks"));
        emptyText_->setText(tr("This desktop didn't let Vistrel read the mouse and keyboard while you recorded, so "
                               "no clicks were saved to make steps from.") +
                            u'\n' + fromShots + u'\n' +
                            tr("To record clicks in your next takes, add your account to the “input” group "
                               "(sudo usermod -aG input $USER), then log out and back in."));
    } else {
        emptyTitle_->setText(tr("No clicks in this recording"));
        emptyText_->setText(tr("Steps are made from the clicks in a recording, and this one has none.") + u'\n' +
                            fromShots);
    }
}

QWidget* GuideEditorSheet::makeSteps() {
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->setChildrenCollapsible(false);
    list_ = new QListWidget(split);
    list_->setObjectName(QStringLiteral("guide.steps"));
    list_->setAccessibleName(tr("Steps"));
    list_->setMinimumWidth(320);
    list_->setIconSize(QSize(kBadge + kGap + kThumb.width(), kThumb.height()));
    list_->setSpacing(4);
    list_->setWordWrap(true);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setDragDropMode(QAbstractItemView::InternalMove);
    list_->setDefaultDropAction(Qt::MoveAction);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list_, &QWidget::customContextMenuRequested, this, &GuideEditorSheet::showListMenu);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0) return;
        detail_->setStep(QUuid(list_->item(row)->data(Qt::UserRole).toString()));
    });
    connect(list_->model(), &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int start, int, const QModelIndex&, int row) {
                const int to = row > start ? row - 1 : row;
                // The list already shows the new order; the edit rebuilds it from the guide afterwards.
                QTimer::singleShot(0, this, [this, start, to] { moveStep(start, to); });
            });
    auto* remove = new QAction(tr("Delete step"), list_);
    remove->setShortcut(QKeySequence::Delete);
    remove->setShortcutContext(Qt::WidgetShortcut);
    connect(remove, &QAction::triggered, this, [this] { deleteStep(list_->currentRow()); });
    list_->addAction(remove);
    // The step's menu from the keyboard: the Menu key and Shift+F10.
    auto* stepMenu = new QAction(tr("Step actions"), list_);
    stepMenu->setShortcuts({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    stepMenu->setShortcutContext(Qt::WidgetShortcut);
    connect(stepMenu, &QAction::triggered, this, [this] {
        if (QListWidgetItem* item = list_->currentItem()) showListMenu(list_->visualItemRect(item).center());
    });
    list_->addAction(stepMenu);
    detail_ = new GuideStepDetail(model_, *shots_, split);
    split->addWidget(list_);
    split->addWidget(detail_);
    split->setSizes({380, 680});
    return split;
}

QWidget* GuideEditorSheet::makeBar() {
    bar_ = new QWidget(this);
    bar_->setObjectName(QStringLiteral("guide.bar"));
    auto* row = new QHBoxLayout(bar_);
    row->setContentsMargins(14, 14, 14, 14);
    row->setSpacing(8);
    auto* add = new VButton(tr("Add step at playhead"), VButton::Kind::ghost, bar_);
    connect(add, &QAbstractButton::clicked, this, [this] { commands_->addStepAtPlayhead(); });
    row->addWidget(add);
    row->addStretch(1);
    const auto menuButton = [this](const QString& title, QMenu*& menu) {
        auto* button = new VButton(title, VButton::Options{.kind = VButton::Kind::ghost, .symbol = {}}, bar_);
        menu = new QMenu(button);
        connect(button, &QAbstractButton::clicked, button,
                [button, menu] { menu->popup(button->mapToGlobal(QPoint(0, -menu->sizeHint().height()))); });
        return button;
    };
    QMenu* copy = nullptr;
    row->addWidget(menuButton(tr("Copy"), copy));
    copy->setObjectName(QStringLiteral("guide.copyMenu"));
    copy->addAction(tr("Markdown (Notion, GitHub)"), this, [this] { commands_->copyMarkdown(); });
    copy->addAction(tr("Rich HTML (Confluence, Google Docs)"), this, [this] { commands_->copyRichHTML(); });
    QMenu* exports = nullptr;
    row->addWidget(menuButton(tr("Export"), exports));
    exports->setObjectName(QStringLiteral("guide.exportMenu"));
    using Format = GuideRenderer::Format;
    const auto exportAs = [this](Format format) { return [this, format] { commands_->exportGuide(format, this); }; };
    exports->addAction(tr("Markdown folder…"), this, exportAs(Format::markdown));
    exports->addAction(tr("HTML page…"), this, exportAs(Format::html));
    exports->addAction(tr("PDF…"), this, exportAs(Format::pdf));
    exports->addSeparator();
    exports->addAction(tr("Interactive demo (HTML)…"), this, exportAs(Format::interactive));
    auto* done = new VButton(tr("Done"), VButton::Kind::primary, bar_);
    done->setObjectName(QStringLiteral("guide.done"));
    connect(done, &QAbstractButton::clicked, this, &QDialog::accept);
    row->addWidget(done);
    new ReturnKeyButton(this, done);
    return bar_;
}

void GuideEditorSheet::refresh() {
    const std::optional<Guide>& guide = model_.document().project().guide;
    setTextKeepingCursor(title_, guide ? guide->title : QString());
    setTextKeepingCursor(intro_, guide ? guide->intro : QString());
    bar_->setEnabled(guide.has_value());
    const std::optional<QString> browser = BrowserAccessibility::unreadBrowser(model_.document().log().clicks);
    browserNote_->setText(browser ? BrowserAccessibility::note(*browser) : QString());
    browserNoteRow_->setVisible(browser.has_value());
    const bool steps = guide && !guide->steps.empty();
    content_->setCurrentIndex(steps ? 1 : 0);
    refreshEmptyState();
    refreshRows();
    // The first step is selected when the list comes on screen with nothing selected.
    if (steps && !listShown_ && list_->currentRow() < 0) list_->setCurrentRow(0);
    listShown_ = steps;
    detail_->refresh();
}

void GuideEditorSheet::refreshRows() {
    const std::optional<Guide>& guide = model_.document().project().guide;
    const std::vector<GuideStep> none;
    const std::vector<GuideStep>& steps = guide ? guide->steps : none;
    const std::optional<QUuid> selected = detail_->step();
    const TimeMap map = model_.document().timeMap();
    list_->blockSignals(true);
    while (list_->count() > int(steps.size()))
        delete list_->takeItem(list_->count() - 1);
    for (int i = 0; i < int(steps.size()); ++i) {
        const GuideStep& step = steps[size_t(i)];
        QListWidgetItem* item = i < list_->count() ? list_->item(i) : new QListWidgetItem(list_);
        item->setData(Qt::UserRole, step.id.toString());
        item->setText(plainTitle(step.title) + u'\n' + GuideSteps::timeLabel(step, map));
        item->setData(Qt::AccessibleTextRole, tr("Step %1").arg(i + 1));
        item->setData(Qt::AccessibleDescriptionRole, plainTitle(step.title));
        item->setIcon(rowPicture(i + 1, shots_->image(step.id), this, devicePixelRatioF()));
        shots_->request(step, i + 1);
    }
    int current = -1;
    for (int i = 0; selected && i < list_->count(); ++i)
        if (list_->item(i)->data(Qt::UserRole).toString() == selected->toString()) current = i;
    list_->setCurrentRow(current);
    list_->blockSignals(false);
}

void GuideEditorSheet::refreshThumbnail(const QUuid& id) {
    for (int i = 0; i < list_->count(); ++i)
        if (list_->item(i)->data(Qt::UserRole).toString() == id.toString())
            list_->item(i)->setIcon(rowPicture(i + 1, shots_->image(id), this, devicePixelRatioF()));
}

void GuideEditorSheet::showListMenu(const QPoint& at) {
    const int row = list_->indexAt(at).row();
    if (row < 0) return;
    QMenu menu(this);
    QAction* merge = menu.addAction(tr("Merge with next"), this, [this, row] { mergeWithNext(row); });
    merge->setEnabled(row + 1 < list_->count());
    menu.addAction(tr("Delete step"), this, [this, row] { deleteStep(row); });
    menu.exec(list_->viewport()->mapToGlobal(at));
}

void GuideEditorSheet::rebuild(GuideJob::Wording wording) {
    const EditorDocument& document = model_.document();
    if (const std::optional<Guide>& guide = document.project().guide) {
        const int changes = GuideSteps::lostChanges(*guide, GuideBuilder::guide(document.log(), document.project()));
        if (changes > 0 && !askDestructive(this, tr("Rebuild the guide from the clicks?"),
                                           tr("Your %n changes to the steps will be replaced.", nullptr, changes),
                                           tr("Rebuild")))
            return;
    }
    GuideJob::start(model_, wording);
}

void GuideEditorSheet::mergeWithNext(int row) {
    if (row < 0 || row + 1 >= list_->count()) return;
    editGuide([row](Guide& guide) { GuideSteps::mergeWithNext(guide, row); }, false);
}

void GuideEditorSheet::deleteStep(int row) {
    if (row < 0 || row >= list_->count()) return;
    const QUuid id(list_->item(row)->data(Qt::UserRole).toString());
    editGuide([&id](Guide& guide) { GuideSteps::remove(guide, id); }, false);
}

void GuideEditorSheet::moveStep(int from, int to) {
    editGuide([from, to](Guide& guide) { GuideSteps::move(guide, from, to); }, false);
    // A refused edit leaves the guide as it was: show its order again.
    refreshRows();
}

void GuideEditorSheet::editGuide(const std::function<void(Guide&)>& change, bool coalesce) {
    model_.edits().editGuide(tr("Edit guide"), change, coalesce);
}

void GuideEditorSheet::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && detail_->redacting()) {
        detail_->setRedacting(false);
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace vistrel
