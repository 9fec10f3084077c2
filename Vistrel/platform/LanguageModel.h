#pragma once

#include <QJsonObject>
#include <QString>

#include <chrono>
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
    };
    struct Reply {
        enum class Kind { answer, none, timedOut, failed };
        Kind kind = Kind::none;
        // The answer, or why it failed.
        QString text;
    };

    virtual ~LanguageModel() = default;
    // Whether a model is installed and ready on this computer.
    virtual bool available() const = 0;
    virtual Reply respond(const Request& request) = 0;
};

} // namespace vistrel
