// Use in Guide: the shot's numbered steps sent to a project's guide.
#include "Vistrel/shoteditor/ShotEditorModel.h"

#include "Vistrel/library/ShotGuideSender.h"

#include "VistrelCore/shots/StepNumbering.h"

namespace vistrel {

void ShotEditorModel::addStepsToGuide(const QString& projectFolder, const QString& projectName) {
    if (!original_) return;
    if (StepNumbering::steps(shot_.annotations).empty()) {
        setMessage(tr("Add numbered steps (N) first."));
        return;
    }
    const std::weak_ptr<bool> alive = alive_;
    ShotGuideSender::send({{shot_, *original_}}, projectFolder, this, [this, alive, projectName](ShotGuideSender::Outcome outcome) {
        if (alive.expired()) return;
        if (outcome.failure)
            setMessage(tr("Couldn't add the steps: ") + *outcome.failure);
        else
            setMessage(tr("Added %n steps to the guide of “%1”.", nullptr, outcome.added).arg(projectName));
        // The list shows the project as it is now.
        loadProjects();
        emit outputFinished();
    });
}

} // namespace vistrel
