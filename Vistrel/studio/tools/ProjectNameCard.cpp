#include "Vistrel/studio/tools/ProjectNameCard.h"

#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/tools/PanelFieldFrame.h"
#include "Vistrel/studio/tools/TitleWriter.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace vistrel {
namespace {

constexpr int fieldPadding = 5;
constexpr int descriptionPadding = 4;
constexpr int descriptionHeight = 70;

QLineEdit* lineField(const QString& placeholder, const QString& label) {
    auto* field = new QLineEdit;
    field->setFrame(false);
    field->setPlaceholderText(placeholder);
    field->setAccessibleName(label);
    field->setFont(ThemeFonts::font(ThemeFonts::Family::system, 13));
    return field;
}

} // namespace

ProjectNameCard::ProjectNameCard(EditorModel& model, QWidget* parent) : QWidget(parent), model_(model), alive_(&model) {
    auto* column = PanelParts::column(this, 8);
    name_ = lineField(tr("Project name"), tr("Project name"));
    name_->setObjectName(QStringLiteral("studio.project.name"));
    column->addWidget(new PanelFieldFrame(name_, fieldPadding, this));
    title_ = lineField(tr("Title"), tr("Title"));
    title_->setObjectName(QStringLiteral("studio.project.title"));
    column->addWidget(new PanelFieldFrame(title_, fieldPadding, this));
    description_ = new QPlainTextEdit;
    description_->setObjectName(QStringLiteral("studio.project.description"));
    description_->setAccessibleName(tr("Description"));
    description_->setPlaceholderText(tr("Description"));
    description_->setFrameShape(QFrame::NoFrame);
    description_->setTabChangesFocus(true);
    // The text document takes only a font's first family, not its list.
    QFont font = ThemeFonts::font(ThemeFonts::Family::system, 12);
    font.setFamily(font.families().value(0));
    description_->setFont(font);
    // With the frame's padding its text starts where a line field's does.
    description_->document()->setDocumentMargin(3);
    description_->viewport()->setAutoFillBackground(false);
    auto* descriptionFrame = new PanelFieldFrame(description_, descriptionPadding, this);
    descriptionFrame->setFixedHeight(descriptionHeight);
    column->addWidget(descriptionFrame);
    writer_ = new TitleWriter(model_, this);
    column->addWidget(writer_);

    name_->setText(model_.document().project().name);
    // Return and the loss of focus both end an edit.
    connect(name_, &QLineEdit::editingFinished, this, &ProjectNameCard::commitName);
    connect(title_, &QLineEdit::textEdited, this, [this](const QString& text) {
        model_.document().edit(tr("Title"), EditorDocument::coalescing, [&text](Project& p) { p.meta.title = text; });
        showTitle();
    });
    connect(description_, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = description_->toPlainText();
        if (text == model_.document().project().meta.description) return;
        model_.document().edit(tr("Description"), EditorDocument::coalescing,
                               [&text](Project& p) { p.meta.description = text; });
        showDescription();
    });
    connect(&model_.document(), &EditorDocument::projectChanged, this, &ProjectNameCard::refresh);
    refresh();
}

// The panel closing hides the card: a name still being typed is kept.
void ProjectNameCard::hideEvent(QHideEvent* event) {
    commitName();
    QWidget::hideEvent(event);
}

void ProjectNameCard::commitName() {
    if (!alive_) return;
    const QString& current = model_.document().project().name;
    const QString typed = name_->text().trimmed();
    if (typed.isEmpty()) {
        name_->setText(current);
        return;
    }
    if (typed != current) model_.edits().setName(typed);
    // While the field keeps focus the typed text stays; once it has gone the stored name shows.
    if (!name_->hasFocus()) name_->setText(model_.document().project().name);
}

void ProjectNameCard::refresh() {
    // A name changed elsewhere never overwrites what is being typed.
    if (!name_->hasFocus() && name_->text() != model_.document().project().name)
        name_->setText(model_.document().project().name);
    showTitle();
    showDescription();
}

// A refused edit shows the stored text again at once.
void ProjectNameCard::showTitle() {
    const QString& title = model_.document().project().meta.title;
    if (title_->text() != title) title_->setText(title);
}

void ProjectNameCard::showDescription() {
    const QString& description = model_.document().project().meta.description;
    if (description_->toPlainText() != description) description_->setPlainText(description);
}

} // namespace vistrel
