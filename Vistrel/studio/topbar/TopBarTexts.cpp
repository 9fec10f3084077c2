#include "Vistrel/studio/topbar/TopBarTexts.h"

#include "Vistrel/brands/CatalogNames.h"

#include "Vistrel/editor/EditorModel.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

namespace vistrel::TopBarTexts {
namespace {

const QString separator = QStringLiteral(" · ");

QString tr(const char* text) {
    return QCoreApplication::translate("vistrel::TopBarTexts", text);
}

// What the project captured: the capture's own description and its size in pixels.
QString sourceDescription(const Project& project) {
    QStringList parts;
    const QString target = project.capture.targetDescription.trimmed();
    if (!target.isEmpty()) parts << CatalogNames::sourceDescription(target);
    if (project.capture.pixelWidth > 0 && project.capture.pixelHeight > 0)
        parts << QStringLiteral("%1 × %2").arg(project.capture.pixelWidth).arg(project.capture.pixelHeight);
    return parts.join(separator);
}

} // namespace

Inputs read(EditorModel& model) {
    const Project& project = model.document().project();
    Inputs inputs;
    // What the player plays, not what the document claims.
    inputs.durationSeconds = model.playback().playbackDuration();
    inputs.editingBlocked = model.document().editingBlocked();
    inputs.saveFailed = model.sync().saveError().has_value();
    inputs.dirty = model.sync().isDirty();
    inputs.recovered = project.state == RecordingState::recovered;
    inputs.projectName = project.name;
    inputs.displayName = model.document().displayName();
    inputs.sourceDescription = sourceDescription(project);
    return inputs;
}

QString durationText(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    // Clamped in floating point before the conversion: a huge value must not overflow.
    const auto whole = static_cast<long long>(std::min(std::floor(seconds), 1e15));
    return QString::asprintf("%lld:%02lld", whole / 60, whole % 60);
}

SaveState saveState(const Inputs& inputs) {
    if (inputs.editingBlocked) return SaveState::readOnly;
    if (inputs.saveFailed) return SaveState::failed;
    if (inputs.dirty) return SaveState::saving;
    return SaveState::saved;
}

QString saveText(SaveState state) {
    switch (state) {
    case SaveState::readOnly:
        return tr("Read-only");
    case SaveState::failed:
        return tr("Not saved");
    case SaveState::saving:
        return tr("Saving…");
    case SaveState::saved:
        return tr("Saved");
    }
    return {};
}

QString subtitle(const Inputs& inputs) {
    QStringList parts{durationText(inputs.durationSeconds), saveText(saveState(inputs))};
    if (inputs.recovered) parts << tr("Recovered after a crash");
    if (inputs.displayName != inputs.projectName) parts << inputs.projectName;
    return parts.join(separator);
}

QString detail(const Inputs& inputs) {
    QStringList parts;
    for (const QString& part : {subtitle(inputs), inputs.sourceDescription})
        if (!part.isEmpty()) parts << part;
    return parts.join(separator);
}

} // namespace vistrel::TopBarTexts
