#include "Vistrel/shoteditor/ShotNiloTab.h"

#include "Vistrel/brands/CatalogNames.h"

#include "Vistrel/design/controls/PanelSurface.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VFlowLayout.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSpinner.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/shoteditor/ShotEditorModel.h"
#include "Vistrel/shoteditor/ShotPrivacyKinds.h"
#include "VistrelCore/planner/ShotRuleBasedPlanner.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vistrel {

namespace {
constexpr double kTallRatio = 1.6;

VLabel* cardText(QWidget* parent) {
    return new VLabel(QString(), {.size = 12.5, .overflow = VLabel::Overflow::wrap, .lineSpacing = 2}, parent);
}

// A rounded card holding one wrapping text.
QWidget* textCard(VLabel*& text, const QString& objectName, QWidget* parent) {
    auto* card = new PanelSurface({.fill = VColor::card, .outline = VColor::line, .radius = 12}, parent);
    card->setObjectName(objectName);
    auto* layout = new QHBoxLayout(card);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(8);
    text = cardText(card);
    layout->addWidget(text, 1);
    return card;
}
} // namespace

// The planner's example requests, which the chips show translated (and send as they are).
[[maybe_unused]] constexpr const char* kExampleTexts[] = {
    QT_TRANSLATE_NOOP("vistrel::ShotNiloTab", "Blur anything private"),
    QT_TRANSLATE_NOOP("vistrel::ShotNiloTab", "Make it a 16:9 social image"),
    QT_TRANSLATE_NOOP("vistrel::ShotNiloTab", "Match my video's look"),
    QT_TRANSLATE_NOOP("vistrel::ShotNiloTab", "Copy all the text"),
    QT_TRANSLATE_NOOP("vistrel::ShotNiloTab", "Make 3 square images from this page"),
};

std::vector<ShotNiloTab::Suggestion> ShotNiloTab::suggestions(const Shot& shot) {
    static const QStringList keys = {QStringLiteral("private"), QStringLiteral("social"), QStringLiteral("match"),
                                     QStringLiteral("text")};
    std::vector<Suggestion> list;
    const QStringList& requests = ShotRuleBasedPlanner::examples();
    for (qsizetype i = 0; i < requests.size() && i < keys.size(); ++i)
        list.push_back({keys[i], requests[i], QCoreApplication::translate("vistrel::ShotNiloTab", requests[i].toUtf8().constData())});
    const NRect crop = shot.crop ? shot.crop->rect : NRect::unit;
    if (crop.height * shot.capture.pixelHeight > shot.capture.pixelWidth * crop.width * kTallRatio) {
        const QString slides = ShotRuleBasedPlanner::slidesExample();
        list.push_back({QStringLiteral("slides"), slides, QCoreApplication::translate("vistrel::ShotNiloTab", slides.toUtf8().constData())});
    }
    return list;
}

QString ShotNiloTab::stepSymbol(const QString& tool) {
    if (tool == u"blur_private" || tool == u"blur_text") return QStringLiteral("eye.slash");
    if (tool == u"add_step") return QStringLiteral("list.number");
    if (tool == u"add_arrow") return QStringLiteral("arrow.up.right");
    if (tool == u"add_text") return QStringLiteral("textformat");
    if (tool == u"set_look" || tool == u"copy_look_from") return QStringLiteral("paintpalette");
    if (tool == u"set_size") return QStringLiteral("rectangle.portrait");
    if (tool == u"crop_to_element") return QStringLiteral("crop");
    if (tool == u"copy_text") return QStringLiteral("doc.text");
    if (tool == u"make_slides") return QStringLiteral("rectangle.split.3x1");
    return QStringLiteral("bolt");
}

ShotNiloTab::ShotNiloTab(ShotEditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("shot.nilo.tab"));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(10);

    QWidget* privacyCard = textCard(privacy_, QStringLiteral("shot.nilo.privacy"), this);
    scanning_ = new VSpinner(14, privacyCard);
    static_cast<QHBoxLayout*>(privacyCard->layout())->insertWidget(0, scanning_, 0, Qt::AlignTop);
    column_->addWidget(privacyCard);
    kinds_ = new ShotPrivacyKinds(model_, this);
    column_->addWidget(kinds_);

    blurAll_ = new QWidget(this);
    auto* blurRow = new QHBoxLayout(blurAll_);
    blurRow->setContentsMargins(0, 0, 0, 0);
    auto* blurButton = new VButton(tr("Blur all"), VButton::Options{VButton::Kind::primary, VButton::Size::compact}, blurAll_);
    blurButton->setObjectName(QStringLiteral("shot.nilo.blurAll"));
    blurButton->setAccessibleName(tr("Blur everything private"));
    connect(blurButton, &QAbstractButton::clicked, this, [this] { model_.blurAllPrivate(); });
    blurRow->addWidget(blurButton);
    blurRow->addStretch(1);
    column_->addWidget(blurAll_);

    chips_ = new QWidget(this);
    chips_->setObjectName(QStringLiteral("shot.nilo.chips"));
    new VFlowLayout(6, chips_);
    column_->addWidget(chips_);

    busy_ = new QWidget(this);
    busy_->setObjectName(QStringLiteral("shot.nilo.busy"));
    auto* busyRow = new QHBoxLayout(busy_);
    busyRow->setContentsMargins(0, 0, 0, 0);
    busyRow->setSpacing(8);
    busyRow->addWidget(new VSpinner(14, busy_));
    busyText_ = new VLabel(QString(), {.size = 12.5, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}, busy_);
    busyRow->addWidget(busyText_, 1);
    column_->addWidget(busy_);

    reply_ = textCard(replyText_, QStringLiteral("shot.nilo.reply"), this);
    column_->addWidget(reply_);

    plan_ = new QWidget(this);
    column_->addWidget(plan_);

    applied_ = new QWidget(this);
    applied_->setObjectName(QStringLiteral("shot.nilo.applied"));
    auto* appliedRow = new QHBoxLayout(applied_);
    appliedRow->setContentsMargins(0, 0, 0, 0);
    appliedRow->setSpacing(8);
    appliedRow->addWidget(new SymbolView(QStringLiteral("checkmark.circle.fill"), 14, VColor::green, applied_));
    appliedText_ = new VLabel(QString(), {.size = 12.5, .overflow = VLabel::Overflow::wrap}, applied_);
    appliedRow->addWidget(appliedText_, 1);
    auto* undo = new VButton(tr("Undo"), VButton::panel(), applied_);
    undo->setObjectName(QStringLiteral("shot.nilo.undo"));
    connect(undo, &QAbstractButton::clicked, this, [this] {
        model_.undo();
        model_.clearNiloApplied();
    });
    appliedRow->addWidget(undo);
    column_->addWidget(applied_);

    connect(&model_, &ShotEditorModel::changed, this, &ShotNiloTab::refresh);
    connect(&model_, &ShotEditorModel::privacyChanged, this, &ShotNiloTab::refresh);
    refresh();
}

QString ShotNiloTab::privacyText() const { return privacy_->text(); }

QWidget* ShotNiloTab::section(const QString& objectName) const { return findChild<QWidget*>(objectName); }

void ShotNiloTab::refresh() {
    const std::vector<ShotEditorModel::PrivacyFinding> open = model_.unblurredFindings();
    const bool scanning = !model_.privacy().has_value();
    scanning_->setVisible(scanning);
    if (scanning)
        privacy_->setText(tr("Checking this shot for anything private…"));
    else if (!open.empty())
        privacy_->setText(model_.privacySummary(open) + (open.size() == 1 ? tr(" Want me to blur it?") : tr(" Want me to blur them?")));
    else if (!model_.privacy()->empty())
        privacy_->setText(tr("Everything private in this shot is blurred."));
    else
        privacy_->setText(tr("Nothing private spotted in this shot. Use the tools on the left, or drag over anything "
                             "you'd rather hide with Blur (B)."));
    blurAll_->setVisible(!open.empty() && !model_.niloProposal());
    rebuildChips();
    const bool chipsOn = !model_.niloBusy() && !model_.isReadOnly();
    for (QWidget* chip : chips_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) chip->setEnabled(chipsOn);
    busy_->setVisible(model_.niloBusy().has_value());
    busyText_->setText(model_.niloBusy().value_or(QString()));
    reply_->setVisible(model_.niloReply().has_value());
    replyText_->setText(model_.niloReply().value_or(QString()));
    rebuildPlan();
    applied_->setVisible(model_.niloApplied().has_value());
    appliedText_->setText(model_.niloApplied().value_or(QString()));
}

void ShotNiloTab::rebuildChips() {
    const std::vector<Suggestion> list = suggestions(model_.shot());
    if (int(list.size()) == chipCount_) return;
    chipCount_ = int(list.size());
    for (QWidget* chip : chips_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) chip->deleteLater();
    for (const Suggestion& suggestion : list) {
        auto* chip = new VButton(suggestion.title, VButton::panel(), chips_);
        chip->setObjectName(QStringLiteral("shot.nilo.chip.") + suggestion.key);
        chip->setToolTip(tr("Ask Nilo: “%1”").arg(suggestion.title));
        chip->setAccessibleDescription(tr("Asks Nilo to plan this for the shot"));
        connect(chip, &QAbstractButton::clicked, this, [this, request = suggestion.request] { model_.askNilo(request); });
        chips_->layout()->addWidget(chip);
    }
}

void ShotNiloTab::rebuildPlan() {
    const std::optional<ShotEditorModel::NiloProposal>& proposal = model_.niloProposal();
    QString key;
    if (proposal) {
        key = proposal->plan.request;
        for (const ShotNiloStepResult& result : proposal->preview.steps) key += u'|' + result.summary;
    }
    if (key == shownPlan_ && (plan_ != nullptr)) {
        plan_->setVisible(proposal.has_value());
        return;
    }
    shownPlan_ = key;
    QWidget* old = plan_;
    auto* card = new PanelSurface({.fill = VColor::card, .outline = VColor::lineWarm, .radius = 12}, this);
    card->setObjectName(QStringLiteral("shot.nilo.plan"));
    card->setAccessibleName(tr("Nilo's plan"));
    delete column_->replaceWidget(old, card); // the old widget's layout item
    old->hide();
    old->deleteLater();
    plan_ = card;
    card->setVisible(proposal.has_value());
    if (!proposal) return;
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(new SymbolView(QStringLiteral("bolt"), 13, VColor::gold, card));
    auto* title = new VLabel(tr("Plan · %n steps", nullptr, int(proposal->plan.steps.size())),
                             {.size = 13, .weight = QFont::DemiBold}, card);
    title->setHeading(true);
    header->addWidget(title, 1);
    header->addWidget(new VLabel(CatalogNames::localizedName(proposal->plan.planner).toUpper(),
                                 {.size = 9.5, .weight = QFont::DemiBold, .color = VColor::gold}, card));
    layout->addLayout(header);
    if (proposal->plan.planner == NiloPlannerKind::builtIn)
        layout->addWidget(new VLabel(tr("Planned by Nilo's built-in rules, on this computer."),
                                     {.size = 11.5, .color = VColor::faint, .overflow = VLabel::Overflow::wrap}, card));
    for (std::size_t i = 0; i < proposal->plan.steps.size(); ++i) {
        const NiloStep& step = proposal->plan.steps[i];
        const ShotNiloStepResult* result = i < proposal->preview.steps.size() ? &proposal->preview.steps[i] : nullptr;
        const bool changed = result && result->status.kind == ShotNiloStepResult::Status::Kind::changed;
        auto* row = new QWidget(card);
        row->setObjectName(QStringLiteral("shot.nilo.step"));
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(9);
        rowLayout->addWidget(new SymbolView(stepSymbol(step.call.tool), 14, changed ? VColor::gold : VColor::faint, row), 0,
                             Qt::AlignTop);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(1);
        texts->addWidget(new VLabel(step.title, {.size = 12.5, .overflow = VLabel::Overflow::wrap}, row));
        if (result && result->summary != step.title + u'.')
            texts->addWidget(new VLabel(result->summary, {.size = 11.5, .color = VColor::faint, .overflow = VLabel::Overflow::wrap}, row));
        rowLayout->addLayout(texts, 1);
        row->setAccessibleName(step.title + (result ? QStringLiteral(", ") + result->summary : QString()));
        layout->addWidget(row);
    }
    for (const QString& note : proposal->plan.notes)
        layout->addWidget(new VLabel(note, {.size = 11.5, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}, card));
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 4, 0, 0);
    buttons->setSpacing(6);
    auto* apply = new VButton(tr("Apply"), VButton::Options{VButton::Kind::primary, VButton::Size::compact}, card);
    apply->setKeyCap(QStringLiteral("Ctrl+Return"));
    apply->setObjectName(QStringLiteral("shot.nilo.apply"));
    apply->setAccessibleName(tr("Apply the plan"));
    apply->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    apply->setEnabled(proposal->preview.hasChanges());
    connect(apply, &QAbstractButton::clicked, this, [this] { model_.applyNiloProposal(); });
    auto* cancel = new VButton(tr("Cancel"), VButton::panel(), card);
    cancel->setObjectName(QStringLiteral("shot.nilo.cancel"));
    connect(cancel, &QAbstractButton::clicked, this, [this] { model_.cancelNiloProposal(); });
    buttons->addWidget(apply);
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    layout->addLayout(buttons);
}

} // namespace vistrel
