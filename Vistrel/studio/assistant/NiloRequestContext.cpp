#include "Vistrel/studio/assistant/NiloRequestContext.h"

#include "Vistrel/editor/EditorModel.h"

#include "VistrelCore/look/BrandStore.h"

namespace vistrel::NiloRequestContext {

NiloContext make(EditorModel& model, Playhead playhead) {
    const std::optional<double> at =
        playhead == Playhead::included ? std::optional(model.playback().playhead()) : std::nullopt;
    NiloContext context(model.document().project(), model.document().log(), at);
    context.readBrands(BrandStore::inSupportFolder());
    return context;
}

NiloContext refreshed(NiloContext context, EditorModel& model) {
    context.log = model.document().log();
    if (context.brands.empty()) context.readBrands(BrandStore::inSupportFolder());
    return context;
}

Applied apply(const Project& project, const QString& name, const QUuid& entry, EditorModel& model) {
    EditorDocument& document = model.document();
    const Project withLogos = project.copyingLogos(document.package().url, BrandStore::inSupportFolder());
    {
        const EditorDocument::UndoTagScope tag(entry);
        document.edit(name, EditorDocument::retime, [&withLogos](Project& edited) { edited = withLogos; });
    }
    const auto [topRun, total] = document.taggedUndoCounts(entry);
    return {total, total == topRun ? total : 0, document.revision()};
}

} // namespace vistrel::NiloRequestContext
