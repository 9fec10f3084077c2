#include "Vistrel/shoteditor/ShotItemTab.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/shoteditor/ShotEditorModel.h"
#include "Vistrel/shoteditor/ShotMatchCard.h"
#include "Vistrel/shoteditor/ShotPanelParts.h"
#include "Vistrel/shoteditor/ShotSwatches.h"

#include "VistrelCore/shots/StepNumbering.h"

#include <QHBoxLayout>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cmath>

namespace vistrel {

namespace {
using Known = ShotAnnotation::Kind::Known;

double wholeValue(double value) { return std::isfinite(value) ? double(std::lround(value)) : 0; }
QString truncated(double value) { return QString::number(std::isfinite(value) ? qint64(std::trunc(value)) : 0); }
} // namespace

ShotItemTab::ShotItemTab(ShotEditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    using namespace ShotPanelParts;
    setObjectName(QStringLiteral("shot.item.tab"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    heading_ = label(tr("Selected"), this);
    column->addWidget(heading_);
    selection_ = new QWidget(this);
    column->addWidget(selection_);
    column->addWidget(label(tr("Steps"), this));
    steps_ = segment({{int(ShotAnnotation::StepStyle::numbers), QStringLiteral("1 2 3")},
                      {int(ShotAnnotation::StepStyle::letters), QStringLiteral("A B C")},
                      {int(ShotAnnotation::StepStyle::roman), QStringLiteral("I II III")}},
                     QVariant(), QStringLiteral("shot.item.steps"), tr("Step numbers"), this);
    connect(steps_, &VChipGroup::selectionChanged, this,
            [this](const QVariant& value) { model_.setStepStyle(ShotAnnotation::StepStyle(value.toInt())); });
    column->addWidget(steps_);
    guideHint_ = hint(tr("“Use in Guide” sends numbered steps to a recording's guide. Record a video first."), this);
    column->addWidget(guideHint_);
    guide_ = new ShotMatchCard(QStringLiteral("list.number"), QStringLiteral("shot.item.useInGuide"), this);
    connect(guide_, &ShotMatchCard::activated, this, [this] {
        if (const ShotEditorModel::Recording* target = model_.sourceProject())
            model_.addStepsToGuide(target->package.url, target->project.name);
    });
    column->addWidget(guide_);
    connect(&model_, &ShotEditorModel::changed, this, &ShotItemTab::refresh);
    refresh();
}

QWidget* ShotItemTab::control(const QString& objectName) const { return selection_->findChild<QWidget*>(objectName); }

void ShotItemTab::rebuild() {
    using namespace ShotPanelParts;
    text_ = nullptr;
    style_ = nullptr;
    size_ = nullptr;
    width_ = nullptr;
    effect_ = nullptr;
    swatches_ = nullptr;
    QWidget* old = selection_;
    selection_ = new QWidget(this);
    delete static_cast<QVBoxLayout*>(layout())->replaceWidget(old, selection_); // the old widget's layout item
    old->hide();
    old->deleteLater();
    auto* column = new QVBoxLayout(selection_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    const ShotAnnotation* mark = model_.annotation(model_.selection());
    if (!mark) {
        heading_->setText(tr("Selected").toUpper());
        column->addWidget(hint(tr("Nothing selected. Click a mark on the canvas, or press Tab to step through them."), selection_));
        return;
    }
    heading_->setText(tr("Selected · %1").arg(mark->kind.title()).toUpper());
    const QUuid id = mark->id;
    const Known kind = mark->kind.known;
    if (kind == Known::text || kind == Known::step) {
        text_ = new QTextEdit(selection_);
        text_->setObjectName(QStringLiteral("shot.item.text"));
        text_->setAcceptRichText(false);
        text_->setPlaceholderText(kind == Known::step ? tr("What to do in this step") : tr("Text"));
        text_->setAccessibleName(kind == Known::step ? tr("Step instruction") : tr("Text"));
        text_->setFixedHeight(64);
        text_->setPlainText(mark->text);
        connect(text_, &QTextEdit::textChanged, this, [this, id] {
            const QString typed = text_->toPlainText();
            model_.edit(tr("Text"), ShotEditorModel::Merge::allowed, [&](Shot& shot) {
                model_.updateMark(id, shot, [&typed](ShotAnnotation& m) { m.text = typed; });
            });
        });
        column->addWidget(fieldCard(text_, selection_));
        style_ = segment({{int(ShotAnnotation::TextStyle::filled), tr("Filled")},
                          {int(ShotAnnotation::TextStyle::outline), tr("Outline")},
                          {int(ShotAnnotation::TextStyle::plain), tr("Plain")}},
                         QVariant(), QStringLiteral("shot.item.style"), tr("Style"), selection_, [](const QVariant& value) {
                             switch (ShotAnnotation::TextStyle(value.toInt())) {
                             case ShotAnnotation::TextStyle::filled: return QStringLiteral("Filled");
                             case ShotAnnotation::TextStyle::outline: return QStringLiteral("Outline");
                             case ShotAnnotation::TextStyle::plain: return QStringLiteral("Plain");
                             }
                             return QString();
                         });
        connect(style_, &VChipGroup::selectionChanged, this, [this, id](const QVariant& value) {
            const auto style = ShotAnnotation::TextStyle(value.toInt());
            model_.edit(tr("Style"), ShotEditorModel::Merge::never, [&](Shot& shot) {
                model_.updateMark(id, shot, [style](ShotAnnotation& m) { m.textStyle = style; });
            });
        });
        column->addWidget(style_);
        size_ = slider(model_, tr("Size"), 10, 48, truncated, QStringLiteral("shot.item.size"), selection_);
        connect(size_, &VSlider::valueEdited, this, [this, id](double value) {
            const double size = wholeValue(value);
            model_.edit(tr("Size"), ShotEditorModel::Merge::allowed, [&](Shot& shot) {
                model_.updateMark(id, shot, [size](ShotAnnotation& m) { m.fontSize = size; });
            });
        });
        column->addWidget(size_);
    }
    if (kind == Known::arrow || kind == Known::box) {
        width_ = slider(model_, tr("Width"), 1, 16, truncated, QStringLiteral("shot.item.width"), selection_);
        connect(width_, &VSlider::valueEdited, this, [this, id](double value) {
            const double width = wholeValue(value);
            model_.edit(tr("Width"), ShotEditorModel::Merge::allowed, [&](Shot& shot) {
                model_.updateMark(id, shot, [width](ShotAnnotation& m) { m.strokeWidth = width; });
            });
        });
        column->addWidget(width_);
    }
    if (mark->kind.isRedaction()) {
        effect_ = segment({{int(Known::blur), tr("Blur")}, {int(Known::pixelate), tr("Pixelate")}}, QVariant(), QString(),
                          tr("Effect"), selection_);
        effect_->setObjectName(QStringLiteral("shot.item.effect"));
        connect(effect_, &VChipGroup::selectionChanged, this, [this, id](const QVariant& value) {
            const auto known = Known(value.toInt());
            model_.edit(tr("Effect"), ShotEditorModel::Merge::never, [&](Shot& shot) {
                model_.updateMark(id, shot, [known](ShotAnnotation& m) { m.kind = ShotAnnotation::Kind{known, {}}; });
            });
        });
        column->addWidget(effect_);
        column->addWidget(hint(tr("The pixels underneath are replaced in every export, so the original can't be recovered "
                                  "from the file."),
                               selection_));
    }
    if (!mark->kind.isRedaction() && kind != Known::spotlight) {
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        auto* title = new VLabel(tr("Colour"), {.size = 12, .color = VColor::muted}, selection_);
        title->setFixedWidth(70);
        row->addWidget(title);
        swatches_ = new ShotSwatches(model_, Qt::Horizontal, selection_);
        swatches_->setObjectName(QStringLiteral("shot.item.colour"));
        row->addWidget(swatches_);
        row->addStretch(1);
        column->addLayout(row);
    }
    auto* buttons = new QHBoxLayout;
    auto* duplicate = new VButton(tr("Duplicate"), VButton::panel(), selection_);
    duplicate->setKeyCap(QStringLiteral("Ctrl+D"));
    duplicate->setObjectName(QStringLiteral("shot.item.duplicate"));
    connect(duplicate, &QAbstractButton::clicked, this, [this] { model_.duplicateSelection(); });
    auto* remove = new VButton(tr("Delete"), VButton::Options{.kind = VButton::Kind::ghost, .size = VButton::Size::panel,
                                                               .tint = VColor::coral},
                               selection_);
    remove->setKeyCap(QStringLiteral("Del"));
    remove->setObjectName(QStringLiteral("shot.item.delete"));
    connect(remove, &QAbstractButton::clicked, this, [this] { model_.deleteSelection(); });
    buttons->addWidget(duplicate);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    column->addLayout(buttons);
}

void ShotItemTab::refreshGuide() {
    const ShotEditorModel::Recording* target = model_.sourceProject();
    guideHint_->setVisible(!target);
    guide_->setVisible(target != nullptr);
    if (!target) return;
    const int steps = int(StepNumbering::steps(model_.shot().annotations).size());
    guide_->setTexts(tr("Use in Guide"),
                     steps > 0 ? tr("Adds %1 to the guide of “%2”, with this shot.")
                                     .arg(tr("%n steps", nullptr, steps), target->project.name)
                               : tr("Add numbered steps (N); they become the guide's step list, with these titles."));
    guide_->setChoices(ShotPanelParts::recordingChoices(model_,
                                        [this](const ShotEditorModel::Recording& recording) {
                                            model_.addStepsToGuide(recording.package.url, recording.project.name);
                                        }),
                       tr("Use in another project's guide"));
    // Without steps there is nothing to send, to this recording or another.
    guide_->setEnabled(steps > 0);
}

void ShotItemTab::refresh() {
    const ShotAnnotation* mark = model_.annotation(model_.selection());
    const std::optional<QUuid> id = mark ? std::optional(mark->id) : std::nullopt;
    const QString kind = mark ? mark->kind.name() : QString();
    if (id != builtFor_ || kind != builtKind_ || !selection_->layout()) {
        builtFor_ = id;
        builtKind_ = kind;
        rebuild();
    }
    {
        const QSignalBlocker quiet(steps_);
        steps_->setSelection(int(model_.currentStepStyle()));
    }
    refreshGuide();
    if (!mark) return;
    if (text_ && text_->toPlainText() != mark->text) {
        const QSignalBlocker quiet(text_);
        text_->setPlainText(mark->text);
    }
    if (style_) {
        const QSignalBlocker quiet(style_);
        style_->setSelection(int(mark->textStyle));
    }
    if (size_) size_->setValue(mark->fontSize);
    if (width_) width_->setValue(mark->strokeWidth);
    if (effect_) {
        const QSignalBlocker quiet(effect_);
        effect_->setSelection(int(mark->kind.known));
    }
    if (swatches_) swatches_->setCurrent(mark->color);
}

} // namespace vistrel
