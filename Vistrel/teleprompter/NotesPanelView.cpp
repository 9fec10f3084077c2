#include "Vistrel/teleprompter/NotesPanelView.h"

#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/symbols/SymbolIconEngine.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/recording/panel/ScriptTextView.h"
#include "Vistrel/services/Permissions.h"
#include "Vistrel/teleprompter/PromptView.h"
#include "Vistrel/teleprompter/Teleprompter.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

constexpr int kSliderSteps = 100;

const QString kStyle = QStringLiteral(
    "QLabel, QToolButton, QPushButton { color: white; background: transparent; border: none; }"
    "QToolButton, QPushButton { padding: 2px 6px; border-radius: 5px; }"
    "QToolButton:hover, QPushButton:hover { background: rgba(255,255,255,0.12); }"
    "QToolButton:checked, QPushButton:checked { background: rgba(255,255,255,0.22); }"
    "QToolButton:disabled, QPushButton:disabled { color: rgba(255,255,255,0.35); }"
    "QToolButton::menu-indicator { image: none; }"
    "QLabel[role=\"secondary\"] { color: rgba(255,255,255,0.6); }"
    "QPlainTextEdit { color: white; background: transparent; border: none; }"
    "QFrame[role=\"divider\"] { background: rgba(255,255,255,0.16); max-height: 1px; min-height: 1px; }");

QIcon symbol(const QString& name, const QWidget* widget) {
    return SymbolIconEngine::icon(name, VColor::white, widget);
}

QFrame* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setProperty("role", QStringLiteral("divider"));
    return line;
}

QSlider* slider(double minimum, double maximum, int width, QWidget* parent) {
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setRange(int(std::lround(minimum * kSliderSteps)), int(std::lround(maximum * kSliderSteps)));
    s->setFixedWidth(width);
    return s;
}

// The widest and the narrowest the script switcher's title gets, in pixels.
constexpr int kSwitcherTextWidth = 180;
constexpr int kSwitcherShortest = 40;
// The space between the header's parts.
constexpr int kHeaderSpacing = 8;

QToolButton* menuButton(QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

QString followSymbol(Teleprompter::Follow follow) {
    switch (follow) {
    case Teleprompter::Follow::voice: return QStringLiteral("waveform");
    case Teleprompter::Follow::manual: return QStringLiteral("arrow.down.to.line");
    case Teleprompter::Follow::scroll: return QStringLiteral("arrow.down");
    }
    return {};
}

} // namespace

double NotesPanelView::editorFontSize(double fontSize) { return std::clamp(fontSize * 0.6, 13.0, 20.0); }

double NotesPanelView::backgroundOpacity(double opacity, bool reduceTransparency) {
    return reduceTransparency ? std::max(opacity, 0.92) : opacity;
}

double NotesPanelView::materialOpacity(double opacity, bool reduceTransparency) {
    return reduceTransparency ? 0 : opacity * 0.6;
}

QString NotesPanelView::sizeValueText(double fontSize) { return tr("%1 points").arg(qint64(std::floor(fontSize))); }

QString NotesPanelView::opacityValueText(double opacity) {
    return tr("%1 percent").arg(qint64(std::floor(opacity * 100)));
}

NotesPanelView::NotesPanelView(Teleprompter& model, QWidget* parent) : QWidget(parent), model_(model) {
    setMinimumSize(kMinimumSize);
    setStyleSheet(kStyle);
    setAutoFillBackground(false);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    buildTop();
    column->addWidget(findChild<QWidget*>(QStringLiteral("notes.top")));
    column->addWidget(divider(this));
    content_ = new QWidget(this);
    auto* contentLayout = new QVBoxLayout(content_);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    column->addWidget(content_, 1);
    column->addWidget(divider(this));
    buildBottom();
    column->addWidget(findChild<QWidget*>(QStringLiteral("notes.bottom")));

    connect(&model_, &Teleprompter::scriptChanged, this, &NotesPanelView::refresh);
    connect(&model_, &Teleprompter::scriptsChanged, this, &NotesPanelView::refresh);
    connect(&model_, &Teleprompter::recordingsChanged, this, &NotesPanelView::refreshImportMenu);
    connect(&model_, &Teleprompter::settingsChanged, this, &NotesPanelView::refresh);
    connect(&model_, &Teleprompter::followingChanged, this, &NotesPanelView::refresh);
    connect(&model_, &Teleprompter::fontSizeChanged, this, &NotesPanelView::refresh);
    connect(&model_, &Teleprompter::speedChanged, this, &NotesPanelView::refresh);
    refresh();
}

void NotesPanelView::buildTop() {
    auto* top = new QWidget(this);
    top_ = top;
    top->setObjectName(QStringLiteral("notes.top"));
    auto* stack = new QVBoxLayout(top);
    stack->setContentsMargins(30, 7, 12, 7);
    stack->setSpacing(2);
    auto* row = new QHBoxLayout();
    row->setSpacing(kHeaderSpacing);
    auto* title = new QLabel(tr("Notes"), top);
    title_ = title;
    QFont headline = title->font();
    headline.setBold(true);
    title->setFont(headline);
    // Beside the title while the row has room for all of it, else on a line of its own below.
    saved_ = new VLabel(tr("· Saved on this computer"), {.size = 12, .color = VColor::muted}, top);
    saved_->setObjectName(QStringLiteral("notes.saved"));
    auto* titleGroup = titleGroup_ = new QHBoxLayout();
    titleGroup->setSpacing(4);
    titleGroup->addWidget(title);
    titleGroup->addWidget(saved_);
    row->addLayout(titleGroup);

    switcher_ = menuButton(top);
    switcher_->setObjectName(QStringLiteral("notes.switcher"));
    switcher_->setToolTip(tr("Switch between scripts"));
    switcherMenu_ = new QMenu(switcher_);
    switcher_->setMenu(switcherMenu_);
    connect(switcherMenu_, &QMenu::aboutToShow, this, &NotesPanelView::refreshSwitcher);
    row->addWidget(switcher_);
    row->addStretch(1);

    rehearse_ = new QPushButton(top);
    rehearse_->setObjectName(QStringLiteral("notes.rehearse"));
    connect(rehearse_, &QPushButton::clicked, &model_, &Teleprompter::toggleRehearsal);
    row->addWidget(rehearse_);

    modes_ = new QButtonGroup(top);
    auto* modeRow = new QHBoxLayout();
    modeRow->setSpacing(0);
    for (const auto& [label, mode] : {std::pair{tr("Prompt"), Teleprompter::Mode::prompt},
                                      std::pair{tr("Edit"), Teleprompter::Mode::edit}}) {
        auto* segment = new QPushButton(label, top);
        segment->setCheckable(true);
        segment->setFixedWidth(65);
        modes_->addButton(segment, int(mode));
        modeRow->addWidget(segment);
    }
    connect(modes_, &QButtonGroup::idClicked, this,
            [this](int id) { model_.setMode(static_cast<Teleprompter::Mode>(id)); });
    row->addLayout(modeRow);
    stack->addLayout(row);

    // A Wayland desktop draws every window into what it shares: the panel leaves the screen instead.
    auto* caption = new QLabel(Permissions::session() == SessionKind::wayland
                                   ? tr("This panel hides while a display or an area is recorded, so your script "
                                        "stays out of the video.")
                                   : tr("Your script and this panel stay out of Vistrel's recordings."),
                               top);
    caption->setProperty("role", QStringLiteral("secondary"));
    QFont small = caption->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    caption->setFont(small);
    stack->addWidget(caption);
}

void NotesPanelView::buildBottom() {
    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("notes.bottom"));
    auto* row = new QHBoxLayout(bottom);
    row->setContentsMargins(12, 7, 12, 7);
    row->setSpacing(10);

    // While editing: import and emphasis.
    editGroup_ = new QWidget(bottom);
    auto* editRow = new QHBoxLayout(editGroup_);
    editRow->setContentsMargins(0, 0, 0, 0);
    editRow->setSpacing(10);
    import_ = menuButton(editGroup_);
    import_->setObjectName(QStringLiteral("notes.import"));
    import_->setIcon(symbol(QStringLiteral("text.badge.plus"), import_));
    auto* importMenu = new QMenu(import_);
    importMenu->addAction(tr("Paste"), &model_, &Teleprompter::paste);
    importMenu->addAction(tr("Import Text or Markdown File…"), &model_, qOverload<>(&Teleprompter::importFile));
    recordingsMenu_ = importMenu->addMenu(tr("From a Previous Recording"));
    importMenu->addSeparator();
    draft_ = importMenu->addAction(QString(), &model_, &Teleprompter::draftFromBullets);
    connect(importMenu, &QMenu::aboutToShow, this, &NotesPanelView::refreshImportMenu);
    import_->setMenu(importMenu);
    editRow->addWidget(import_);

    auto* emphasis = menuButton(editGroup_);
    emphasis->setText(tr("B  Emphasis"));
    emphasis->setToolTip(
        tr("Bold or highlight the selection (**bold**, ==highlight==). [Cues in brackets] are shown but not read."));
    auto* emphasisMenu = new QMenu(emphasis);
    QAction* bold = emphasisMenu->addAction(tr("Bold"), this, [this] { model_.toggleMarker(QStringLiteral("**")); });
    bold->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    QAction* mark = emphasisMenu->addAction(tr("Highlight"), this, [this] { model_.toggleMarker(QStringLiteral("==")); });
    mark->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    // The shortcuts work while the panel has the keyboard, not only while the menu is open.
    addAction(bold);
    addAction(mark);
    bold->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    mark->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QMenu* colours = emphasisMenu->addMenu(tr("Highlight Colour"));
    auto* colourGroup = new QActionGroup(colours);
    for (const auto& [h, name] : {std::pair{Teleprompter::Highlight::yellow, tr("Yellow")},
                                  std::pair{Teleprompter::Highlight::coral, tr("Coral")},
                                  std::pair{Teleprompter::Highlight::green, tr("Green")},
                                  std::pair{Teleprompter::Highlight::blue, tr("Blue")},
                                  std::pair{Teleprompter::Highlight::violet, tr("Violet")}}) {
        QAction* choice = colours->addAction(name, this, [this, h = h] { model_.setHighlight(h); });
        choice->setCheckable(true);
        choice->setData(int(h));
        colourGroup->addAction(choice);
    }
    connect(colours, &QMenu::aboutToShow, this, [this, colours] {
        for (QAction* a : colours->actions()) a->setChecked(a->data().toInt() == int(model_.highlight()));
    });
    emphasisMenu->addSeparator();
    emphasisMenu->addAction(tr("Clear Emphasis"), &model_, &Teleprompter::clearMarks);
    emphasis->setMenu(emphasisMenu);
    editRow->addWidget(emphasis);
    row->addWidget(editGroup_);

    // While prompting: follow mode and speed.
    promptGroup_ = new QWidget(bottom);
    auto* promptRow = new QHBoxLayout(promptGroup_);
    promptRow->setContentsMargins(0, 0, 0, 0);
    promptRow->setSpacing(10);
    followMenu_ = menuButton(promptGroup_);
    followMenu_->setObjectName(QStringLiteral("notes.follow"));
    auto* followItems = new QMenu(followMenu_);
    auto* followGroup = new QActionGroup(followItems);
    for (Teleprompter::Follow f : {Teleprompter::Follow::voice, Teleprompter::Follow::manual, Teleprompter::Follow::scroll}) {
        QAction* choice = followItems->addAction(Teleprompter::title(f), this, [this, f] { model_.setFollow(f); });
        choice->setCheckable(true);
        choice->setData(int(f));
        followGroup->addAction(choice);
    }
    connect(followItems, &QMenu::aboutToShow, this, [this, followItems] {
        for (QAction* a : followItems->actions())
            if (a->isCheckable()) a->setChecked(a->data().toInt() == int(model_.follow()));
    });
    followItems->addSeparator();
    followItems->addAction(tr("Back to the Start"), &model_, &Teleprompter::backToStart);
    followMenu_->setMenu(followItems);
    promptRow->addWidget(followMenu_);
    speed_ = slider(5, 120, 70, promptGroup_);
    speed_->setToolTip(tr("Scroll speed"));
    speed_->setAccessibleName(tr("Scroll speed"));
    connect(speed_, &QSlider::valueChanged, this, [this](int v) { model_.setSpeed(double(v) / kSliderSteps); });
    promptRow->addWidget(speed_);
    row->addWidget(promptGroup_);
    row->addStretch(1);

    // Always: text size, mirror, opacity, camera.
    auto* sizeGroup = new QWidget(bottom);
    sizeGroup->setToolTip(tr("Text size"));
    auto* sizeRow = new QHBoxLayout(sizeGroup);
    sizeRow->setContentsMargins(0, 0, 0, 0);
    sizeRow->setSpacing(3);
    auto* smallA = new QLabel(QStringLiteral("Aa"), sizeGroup);
    QFont f = smallA->font();
    f.setPointSizeF(f.pointSizeF() * 0.75);
    smallA->setFont(f);
    auto* bigA = new QLabel(QStringLiteral("Aa"), sizeGroup);
    size_ = slider(16, 56, 64, sizeGroup);
    size_->setAccessibleName(tr("Text size"));
    connect(size_, &QSlider::valueChanged, this, [this](int v) { model_.setFontSize(double(v) / kSliderSteps); });
    sizeRow->addWidget(smallA);
    sizeRow->addWidget(size_);
    sizeRow->addWidget(bigA);
    row->addWidget(sizeGroup);

    mirror_ = new QToolButton(bottom);
    mirror_->setCheckable(true);
    mirror_->setIcon(symbol(QStringLiteral("arrow.left.and.right.righttriangle.left.righttriangle.right"), mirror_));
    mirror_->setToolTip(tr("Mirror the text for a beam-splitter teleprompter"));
    mirror_->setAccessibleName(tr("Mirror text"));
    connect(mirror_, &QToolButton::toggled, &model_, &Teleprompter::setMirror);
    row->addWidget(mirror_);

    auto* opacityGroup = new QWidget(bottom);
    opacityGroup->setToolTip(tr("Background opacity"));
    auto* opacityRow = new QHBoxLayout(opacityGroup);
    opacityRow->setContentsMargins(0, 0, 0, 0);
    opacityRow->setSpacing(3);
    auto* opacityIcon = new QLabel(opacityGroup);
    opacityIcon->setPixmap(symbol(QStringLiteral("circle.lefthalf.filled"), opacityIcon).pixmap(14, 14));
    opacity_ = slider(0.35, 1, 54, opacityGroup);
    opacity_->setAccessibleName(tr("Background opacity"));
    connect(opacity_, &QSlider::valueChanged, this, [this](int v) { model_.setOpacity(double(v) / kSliderSteps); });
    opacityRow->addWidget(opacityIcon);
    opacityRow->addWidget(opacity_);
    row->addWidget(opacityGroup);

    auto* camera = new QToolButton(bottom);
    camera->setIcon(symbol(QStringLiteral("web.camera"), camera));
    camera->setAccessibleName(tr("Place under camera"));
    camera->setToolTip(tr("Place under camera: move the Notes to the top centre of the recorded display, so your eyes "
                          "stay near the camera"));
    connect(camera, &QToolButton::clicked, &model_, &Teleprompter::moveToTakeDisplay);
    row->addWidget(camera);
}

void NotesPanelView::rebuildContent() {
    const int mode = int(model_.mode());
    if (mode == shownMode_) return;
    shownMode_ = mode;
    delete editor_; // with its placeholder
    delete prompt_;
    editor_ = nullptr;
    prompt_ = nullptr;
    placeholder_ = nullptr;
    if (model_.mode() == Teleprompter::Mode::prompt) {
        prompt_ = new PromptView(model_, content_);
        content_->layout()->addWidget(prompt_);
        prompt_->setFocus();
        model_.setEditor(nullptr);
        return;
    }
    editor_ = new ScriptTextView([this](const QString& text) { model_.setScript(text); }, content_);
    editor_->setObjectName(QStringLiteral("notes.editor"));
    content_->layout()->addWidget(editor_);
    placeholder_ = new QLabel(tr("Paste your script or notes here. Blank lines separate paragraphs you can step through."),
                              editor_);
    placeholder_->setWordWrap(true);
    placeholder_->setAttribute(Qt::WA_TransparentForMouseEvents);
    placeholder_->setContentsMargins(19, 12, 19, 12);
    placeholder_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    placeholder_->setStyleSheet(QStringLiteral("color: rgba(255,255,255,0.4);"));
    model_.setEditor(editor_);
}

void NotesPanelView::refresh() {
    rebuildContent();
    const double editorSize = editorFontSize(model_.fontSize());
    if (editor_) {
        editor_->sync(model_.script(), editorSize, Teleprompter::color(model_.highlight()));
        placeholder_->setVisible(model_.script().isEmpty());
        QFont font = placeholder_->font();
        font.setPointSizeF(editorSize);
        placeholder_->setFont(font);
        placeholder_->setGeometry(editor_->rect());
    }
    fitSwitcher();
    const bool inTake = model_.isInTake();
    rehearse_->setText(model_.rehearsing() ? tr("Stop") : tr("Rehearse"));
    rehearse_->setIcon(symbol(model_.rehearsing() ? QStringLiteral("stop.fill") : QStringLiteral("mic"), rehearse_));
    rehearse_->setEnabled(!inTake && !model_.parsed().words.empty());
    rehearse_->setToolTip(inTake ? tr("Rehearsal is off while recording; the Notes follow the recording's microphone.")
                                 : tr("Practise with the Notes following your voice. Nothing is recorded."));
    if (QAbstractButton* segment = modes_->button(int(model_.mode()))) segment->setChecked(true);

    const bool editing = model_.mode() == Teleprompter::Mode::edit;
    editGroup_->setVisible(editing);
    promptGroup_->setVisible(!editing);
    import_->setText(model_.drafting() ? tr("Drafting…") : tr("Get script"));
    followMenu_->setText(Teleprompter::title(model_.follow()));
    followMenu_->setIcon(symbol(followSymbol(model_.follow()), followMenu_));
    speed_->setVisible(model_.follow() == Teleprompter::Follow::scroll);
    const QSignalBlocker a(speed_), b(size_), c(opacity_), d(mirror_);
    speed_->setValue(int(std::lround(model_.speed() * kSliderSteps)));
    size_->setValue(int(std::lround(model_.fontSize() * kSliderSteps)));
    size_->setAccessibleDescription(sizeValueText(model_.fontSize()));
    opacity_->setValue(int(std::lround(model_.opacity() * kSliderSteps)));
    opacity_->setAccessibleDescription(opacityValueText(model_.opacity()));
    mirror_->setChecked(model_.mirror());
    refreshSwitcher();
    refreshImportMenu();
    update();
}

void NotesPanelView::refreshSwitcher() {
    switcherMenu_->clear();
    for (const NotesStore::Entry& entry : model_.scripts()) {
        QAction* row = switcherMenu_->addAction(entry.title, this, [this, url = entry.url] { model_.open(url); });
        if (entry.url == model_.currentFile()) row->setIcon(symbol(QStringLiteral("checkmark"), switcher_));
    }
    switcherMenu_->addSeparator();
    switcherMenu_->addAction(tr("New Script"), this, [this] { model_.createScript(QString()); });
    const bool several = model_.scripts().size() >= 2;
    remove_ = switcherMenu_->addAction(several ? tr("Move Script to Trash") : tr("Clear Script"), &model_,
                                       &Teleprompter::deleteCurrentScript);
    remove_->setEnabled(!(model_.script().isEmpty() && !several));
}

void NotesPanelView::refreshImportMenu() {
    recordingsMenu_->clear();
    if (model_.recordings().empty()) {
        recordingsMenu_->addAction(tr("No transcribed recordings yet"))->setEnabled(false);
    } else {
        for (const NotesStore::Recording& recording : model_.recordings()) {
            const QString label = recording.name + QStringLiteral(" — ") +
                                  QLocale().toString(recording.date.toLocalTime().date(), QLocale::ShortFormat);
            recordingsMenu_->addAction(label, this, [this, recording] { model_.importRecording(recording); });
        }
    }
    if (model_.hasLanguageModel()) {
        draft_->setText(tr("Draft from Bullet Points"));
        draft_->setToolTip(tr("Write the selected bullets (or the whole script) out as a script to read aloud, on this "
                              "computer's language model"));
        draft_->setEnabled(model_.canDraft());
    } else {
        draft_->setText(tr("Draft from Bullet Points (needs a language model)"));
        draft_->setToolTip(tr("Needs a language model server on this computer (Settings, Assistant)"));
        draft_->setEnabled(false);
    }
}

void NotesPanelView::fitSwitcher() {
    if (!top_ || !title_ || !rehearse_ || !modes_) return;
    const QString title = NotesStore::title(model_.script());
    switcher_->setAccessibleName(title);
    // What the row holds besides the switcher's text: its margins and spacing, the title, the
    // rehearse button, the mode segments and the switcher's own frame and arrow.
    auto* stack = static_cast<QVBoxLayout*>(top_->layout());
    int used = stack->contentsMargins().left() + stack->contentsMargins().right() + title_->sizeHint().width() +
               rehearse_->sizeHint().width() + 4 * kHeaderSpacing;
    for (const QAbstractButton* segment : modes_->buttons()) used += segment->width();
    const QString before = switcher_->text();
    switcher_->setText(QString());
    used += switcher_->sizeHint().width();
    switcher_->setText(before);
    // The saved note stays whole: it leaves the row when the row can't hold it beside a
    // shortened script name.
    const int savedWidth = titleGroup_->spacing() + saved_->sizeHint().width();
    const bool besideTitle = width() - used - savedWidth >= kSwitcherShortest;
    if (besideTitle != (titleGroup_->indexOf(saved_) >= 0)) {
        if (besideTitle) {
            stack->removeWidget(saved_);
            saved_->setText(tr("· Saved on this computer"));
            titleGroup_->addWidget(saved_);
        } else {
            titleGroup_->removeWidget(saved_);
            // On its own line the note needs no separator from the title.
            saved_->setText(
                tr("· Saved on this computer").remove(QRegularExpression(QStringLiteral("^·\\s*"))));
            stack->insertWidget(1, saved_);
        }
    }
    if (besideTitle) used += savedWidth;
    // The header spans the panel.
    const int room = std::clamp(width() - used, kSwitcherShortest, kSwitcherTextWidth);
    switcher_->setText(switcher_->fontMetrics().elidedText(title, Qt::ElideRight, room));
}

void NotesPanelView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitSwitcher();
}

void NotesPanelView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool reduce = ThemeContext::reduceTransparency(this);
    const double material = materialOpacity(model_.opacity(), reduce);
    if (material > 0) {
        QColor base(ThemeContext::of(this).palette.window);
        base.setAlphaF(float(material));
        painter.fillRect(rect(), base);
    }
    painter.fillRect(rect(), QColor(0, 0, 0, int(std::lround(backgroundOpacity(model_.opacity(), reduce) * 255))));
}

// Dragging anywhere on the background moves the panel.
void NotesPanelView::mousePressEvent(QMouseEvent* event) {
    dragFrom_ = event->globalPosition().toPoint() - window()->frameGeometry().topLeft();
}

void NotesPanelView::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) {
        if (QWindow* handle = window()->windowHandle(); handle && handle->startSystemMove()) return;
        window()->move(event->globalPosition().toPoint() - dragFrom_);
    }
}

} // namespace vistrel
