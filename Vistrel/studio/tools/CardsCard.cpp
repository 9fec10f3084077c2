#include "Vistrel/studio/tools/CardsCard.h"

#include "Vistrel/brands/BrandKitEditor.h"
#include "Vistrel/brands/CardPicture.h"
#include "Vistrel/brands/CardStyleNames.h"
#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VChipGrid.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSlider.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/tools/ChapterList.h"
#include "Vistrel/studio/tools/FollowEditor.h"

#include "Render/frame/CardPreview.h"

#include <QLineEdit>

#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace vistrel {

double CardsCard::previewAspect(const Project& project) {
    return AspectRatios::ratio(project.look().aspect).value_or(project.capture.aspectRatio());
}

CardsCard::CardsCard(EditorModel& model, QWidget* parent)
    : QWidget(parent), model_(model), previewTimer_(new QTimer(this)) {
    auto* column = PanelParts::column(this, 10);
    kind_ = new VChipGrid({{int(CardSpan::Kind::Type::title), tr("Title"), std::nullopt},
                           {int(CardSpan::Kind::Type::chapter), tr("Chapter"), std::nullopt},
                           {int(CardSpan::Kind::Type::end), tr("End"), std::nullopt}},
                          int(shown_), 3, tr("Preview"), this);
    kind_->setObjectName(QStringLiteral("studio.cards.previewKind"));
    column->addWidget(kind_);
    preview_ = new CardPicture(previewAspect(model_.document().project()), this);
    preview_->setMaximumHeight(170);
    column->addWidget(preview_);
    column->addWidget(
        PanelParts::hint(tr("Drawn into every version and format. The title and end cards add their "
                            "time to the video; so do chapter cards set to pause it."),
                         this));
    previewTimer_->setSingleShot(true);
    previewTimer_->setInterval(kPreviewDelayMs);
    connect(previewTimer_, &QTimer::timeout, this, &CardsCard::render);
    connect(kind_, &VChipGrid::chosen, this, [this](const QVariant& value) {
        shown_ = CardSpan::Kind::Type(value.toInt());
        previewTimer_->start();
    });

    column->addWidget(PanelParts::toggleRow(
        tr("Title card"), tr("A card with the video's title before it starts"), title_, this));
    title_->setObjectName(QStringLiteral("studio.cards.title"));
    titleFields_ = new QWidget(this);
    auto* titleColumn = PanelParts::column(titleFields_, 6);
    titleText_ = field({}, tr("Title card text"), tr("Title card"),
                       [](VideoCards& cards, const QString& text) { cards.title.text = text; });
    titleText_->setObjectName(QStringLiteral("studio.cards.titleText"));
    subtitle_ = field(tr("Subtitle (optional)"), tr("Title card subtitle"), tr("Title card"),
                      [](VideoCards& cards, const QString& text) { cards.title.subtitle = text; });
    titleLength_ = length(BrandPreset::introDurationRange, tr("Title card length"),
                          [](VideoCards& cards, double seconds) { cards.title.duration = seconds; });
    titleColumn->addWidget(titleText_);
    titleColumn->addWidget(subtitle_);
    titleColumn->addWidget(titleLength_);
    column->addWidget(titleFields_);

    column->addWidget(PanelParts::toggleRow(
        tr("Chapter cards"), tr("A card at the start of each chapter (scene)"), chapters_, this));
    chapters_->setObjectName(QStringLiteral("studio.cards.chapters"));
    chapterFields_ = new QWidget(this);
    auto* chapterColumn = PanelParts::column(chapterFields_, 6);
    QList<VChipGrid::Option> modes;
    for (const ChapterCardMode mode : kAllChapterCardModes)
        modes.append({int(mode), CardStyleNames::localizedName(mode), std::nullopt});
    chapterMode_ = new VChipGrid(modes, int(ChapterCardMode::overlay), 2, tr("Play"), chapterFields_);
    connect(chapterMode_, &VChipGrid::chosen, this, [this](const QVariant& value) {
        model_.edits().editCards(tr("Chapter cards"), [&](VideoCards& cards) {
            cards.chapters.mode = ChapterCardMode(value.toInt());
        });
    });
    chapterLength_ = length(BrandPreset::chapterDurationRange, tr("Chapter card length"),
                            [](VideoCards& cards, double seconds) { cards.chapters.duration = seconds; });
    chapterList_ = new ChapterList(model_, chapterFields_);
    chapterColumn->addWidget(chapterMode_);
    chapterColumn->addWidget(chapterLength_);
    chapterColumn->addWidget(chapterList_);
    column->addWidget(chapterFields_);

    column->addWidget(
        PanelParts::toggleRow(tr("End card"), tr("A closing card after the video"), end_, this));
    end_->setObjectName(QStringLiteral("studio.cards.end"));
    endFields_ = new QWidget(this);
    auto* endColumn = PanelParts::column(endFields_, 6);
    headline_ = field(tr("Thanks for watching"), tr("End card headline"), tr("End card"),
                      [](VideoCards& cards, const QString& text) { cards.end.headline = text; });
    subline_ = field(tr("Line under it"), tr("End card line"), tr("End card"),
                     [](VideoCards& cards, const QString& text) { cards.end.subline = text; });
    handle_ = field(tr("Web address or @handle"), tr("End card handle"), tr("End card"),
                    [](VideoCards& cards, const QString& text) { cards.end.handle = text; });
    endColumn->addWidget(headline_);
    endColumn->addWidget(subline_);
    endColumn->addWidget(handle_);
    endColumn->addWidget(PanelParts::toggleRow(tr("Show the logo"), {}, endLogo_, endFields_));
    connect(endLogo_, &QAbstractButton::clicked, this, [this](bool on) {
        model_.edits().editCards(tr("End card"), [on](VideoCards& cards) { cards.end.showLogo = on; });
    });
    endLength_ = length(BrandPreset::outroDurationRange, tr("End card length"),
                        [](VideoCards& cards, double seconds) { cards.end.duration = seconds; });
    endColumn->addWidget(endLength_);
    column->addWidget(endFields_);

    connect(title_, &QAbstractButton::clicked, this, [this](bool on) {
        model_.edits().editCards(on ? tr("Add title card") : tr("Remove title card"),
                                 [on](VideoCards& cards) { cards.title.enabled = on; });
    });
    connect(chapters_, &QAbstractButton::clicked, this, [this](bool on) {
        model_.edits().editCards(on ? tr("Add chapter cards") : tr("Remove chapter cards"),
                                 [on](VideoCards& cards) { cards.chapters.enabled = on; });
    });
    connect(end_, &QAbstractButton::clicked, this, [this](bool on) {
        model_.edits().editCards(on ? tr("Add end card") : tr("Remove end card"),
                                 [on](VideoCards& cards) { cards.end.enabled = on; });
    });
    followEditor(this, model_, [this] { refresh(); });
}

VSlider* CardsCard::length(const ClosedRange& range, const QString& step,
                           void (*store)(VideoCards&, double)) {
    auto* slider =
        new VSlider(tr("Length"), range.lower, range.lower, range.upper, &BrandKitEditor::lengthText, this);
    // Three sliders read "Length": a screen reader names the card each one times.
    slider->slider()->setAccessibleName(step);
    connect(slider, &VSlider::valueEdited, this, [this, step, store](double seconds) {
        // Half seconds, as the kits keep them.
        const double rounded = std::round(seconds * 2) / 2;
        model_.edits().editCards(
            step, [&](VideoCards& cards) { store(cards, rounded); }, true);
    });
    return slider;
}

VLabel* CardsCard::chaptersHint() const {
    return chapterList_->emptyText();
}

QLineEdit* CardsCard::field(const QString& placeholder, const QString& name, const QString& step,
                            void (*store)(VideoCards&, const QString&)) {
    auto* edit = new QLineEdit(this);
    edit->setPlaceholderText(placeholder);
    edit->setAccessibleName(name);
    connect(edit, &QLineEdit::textEdited, this, [this, step, store](const QString& text) {
        model_.edits().editCards(
            step, [&](VideoCards& cards) { store(cards, text); }, true);
    });
    return edit;
}

void CardsCard::refresh() {
    const Project& project = model_.document().project();
    const VideoCards cards = project.cards.value_or(VideoCards::defaults());
    title_->setChecked(cards.title.enabled);
    chapters_->setChecked(cards.chapters.enabled);
    end_->setChecked(cards.end.enabled);
    chapterFields_->setVisible(cards.chapters.enabled);
    chapterMode_->setSelection(int(cards.chapters.mode));
    titleLength_->setValue(cards.title.duration);
    chapterLength_->setValue(cards.chapters.duration);
    endLength_->setValue(cards.end.duration);
    endLogo_->setChecked(cards.end.showLogo);
    titleFields_->setVisible(cards.title.enabled);
    endFields_->setVisible(cards.end.enabled);
    const auto show = [](QLineEdit* edit, const QString& text) {
        if (edit->text() != text) edit->setText(text);
    };
    show(titleText_, cards.title.text);
    titleText_->setPlaceholderText(project.titleCardText());
    show(subtitle_, cards.title.subtitle);
    show(headline_, cards.end.headline);
    show(subline_, cards.end.subline);
    show(handle_, cards.end.handle);
    preview_->setAspect(previewAspect(project));
    previewTimer_->start();
}

void CardsCard::render() {
    preview_->render(
        [project = model_.document().project(), package = model_.document().package().url, kind = shown_] {
            return CardPreview::render(project, package, kind, kPreviewShortSide);
        },
        model_.environment().threadPool());
}

} // namespace vistrel
