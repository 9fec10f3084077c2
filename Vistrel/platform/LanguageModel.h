#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

namespace vistrel {

// The desktop's on-device language model, which the assistant may ask to plan a request it did
// not understand. Asked from worker threads; an answer never arrives after `timeout`.
class LanguageModel {
public:
    struct Request {
        QString instructions;
        QString prompt;
        // The JSON schema the answer must follow; none for plain text.
        std::optional<QJsonObject> schema;
        double temperature = 0.2;
        std::chrono::milliseconds timeout{8000};
        // Called with the text so far while the answer streams in; none waits for the whole answer.
        std::function<void(const QString& partial)> progress;
        // Polled while waiting: true stops the request, which then fails as cancelled.
        std::function<bool()> cancelled;
    };
    struct Reply {
        enum class Kind { answer, none, timedOut, failed };
        Kind kind = Kind::none;
        // The answer, or why it failed.
        QString text;
    };
    // The models a server offers, or why it could not be asked.
    struct Models {
        QStringList names;
        QString problem;
    };

    virtual ~LanguageModel() = default;
    // Whether a model is installed and ready on this computer.
    virtual bool available() const = 0;
    virtual Reply respond(const Request& request) = 0;
    // Whether the model answered when last asked; never asks, so the user interface may call it
    // to show what waits for a model (available() may have to ask, on a worker).
    virtual bool answered() const { return false; }
    // The name of the model that answers, for "Planned by … on this computer"; empty when unknown.
    virtual QString modelName() const { return {}; }
    // The host it runs on when that is another computer the user chose; empty for this one.
    virtual QString remoteHost() const { return {}; }
    // The models to pick from; a backend with a single fixed model lists nothing.
    virtual Models models() const { return {}; }
};

} // namespace vistrel
