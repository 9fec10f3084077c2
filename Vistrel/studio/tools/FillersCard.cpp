#include "Vistrel/studio/tools/FillersCard.h"

#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/tools/FollowEditor.h"

#include "VistrelCore/engine/TranscriptEditor.h"

#include <QVBoxLayout>

#include <algorithm>

namespace vistrel {

FillersCard::FillersCard(EditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    auto* content = new QWidget;
    auto* column = PanelParts::column(content, 8);
    hint_ = PanelParts::hint({}, content);
    column->addWidget(hint_);
    remove_ = new VButton(tr("Remove filler words"), VButton::panel(), content);
    remove_->setObjectName(QStringLiteral("cut.removeFillers"));
    column->addWidget(remove_, 0, Qt::AlignLeft);
    PanelParts::column(this)->addWidget(PanelParts::card(tr("Filler words"), content, this));
    connect(remove_, &QAbstractButton::clicked, this, [this] { model_.edits().removeFillers(); });
    followEditor(this, model_, [this] { refresh(); });
}

int FillersCard::remainingFillers(const Project& project) {
    if (!project.transcript) return 0;
    Transcript transcript = *project.transcript;
    TranscriptEditor::markFillers(transcript);
    return static_cast<int>(std::count_if(transcript.words.begin(), transcript.words.end(),
                                          [](const Transcript::Word& word) { return word.isFiller && !word.deleted; }));
}

void FillersCard::refresh() {
    EditorDocument& document = model_.document();
    const bool transcribed = document.project().transcript.has_value();
    const int count =
        document.derived<int>(QStringLiteral("remainingFillers"), [&document] { return remainingFillers(document.project()); });
    if (!transcribed)
        hint_->setText(tr("Transcribe first to find \u201Cum\u201D and \u201Cuh\u201D."));
    else if (count > 0)
        hint_->setText(tr("%n filler words like \u201Cum\u201D and \u201Cuh\u201D.", nullptr, count));
    else
        hint_->setText(tr("No filler words left."));
    remove_->setEnabled(transcribed);
}

} // namespace vistrel
