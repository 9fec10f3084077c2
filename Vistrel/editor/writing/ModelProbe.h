#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace vistrel {

class LanguageModel;

// Asks on a worker whether the language model answers, and tells `context` on the main thread
// (nothing when `context` went away first), so an item waiting for a model comes alive once one
// answers without the window ever waiting. Without a model nothing is asked or told.
void probeLanguageModel(const std::shared_ptr<LanguageModel>& model, QObject* context, std::function<void(bool)> done);

// What the engine lines call the model once it answered: "llama3.2 on this computer" (or on the
// host the user chose); none before, or without a model.
std::optional<QString> answeringModelName(const LanguageModel* model);

} // namespace vistrel
