#include "Render/export/CaptionFiles.h"

#include "VistrelCore/engine/Captions.h"
#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/VistrelError.h"

namespace vistrel::Exporter {

namespace {

std::vector<CaptionLine> captionLines(const Project& project, const std::optional<QString>& language) {
    if (language) {
        if (project.captionTranslations) {
            for (const CaptionTranslation& translation : *project.captionTranslations)
                if (translation.language == *language) return Captions::lines(translation, project.timeMap());
        }
        throw VistrelError::notFound(QStringLiteral("A %1 translation").arg(*language));
    }
    if (!project.transcript) throw VistrelError::notFound(QStringLiteral("A transcript"));
    return Captions::lines(project.transcript->words, project.captions, project.timeMap());
}

} // namespace

void captionText(const Project& project, bool vtt, const std::optional<QString>& language,
                 const QString& destination) {
    const std::vector<CaptionLine> lines = captionLines(project, language);
    const QString text = vtt ? Captions::webVTT(lines) : Captions::srt(lines);
    FileOperations::writeFileAtomically(destination, text.toUtf8());
}

} // namespace vistrel::Exporter
