#include "Vistrel/studio/tools/TitleWriter.h"

#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/editor/jobs/TitleJob.h"
#include "Vistrel/editor/writing/ModelProbe.h"

#include <QVBoxLayout>

namespace vistrel {

TitleWriter::TitleWriter(EditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    auto* column = PanelParts::column(this, 4);
    VButton::Options options = VButton::panel();
    options.symbol = QStringLiteral("sparkles");
    button_ = new VButton(tr("Write title and chapters"), options, this);
    button_->setObjectName(QStringLiteral("studio.project.writeTitle"));
    button_->setAccessibleName(button_->text());
    column->addWidget(button_, 0, Qt::AlignLeft);
    const std::shared_ptr<LanguageModel>& writer = model_.environment().languageModel;
    engine_ = PanelParts::hint(tr("Uses %1.").arg(engineName(writer.get())), this);
    column->addWidget(engine_);
    // The line names the model once one answers; asking never holds the panel up.
    probeLanguageModel(writer, engine_, [this, writer](bool) {
        engine_->setText(tr("Uses %1.").arg(engineName(writer.get())));
    });
    connect(button_, &QAbstractButton::clicked, this, [this] { TitleJob::start(model_); });
    connect(&model_.jobs(), &JobManager::busyChanged, this, &TitleWriter::refresh);
    refresh();
}

QString TitleWriter::engineName(const LanguageModel* model) {
    return answeringModelName(model).value_or(tr("Built-in heuristics"));
}

void TitleWriter::refresh() {
    button_->setEnabled(!model_.jobs().busy().has_value());
}

} // namespace vistrel
