#pragma once

#include "Vistrel/platform/LanguageModel.h"

#include <QUrl>

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>

namespace vistrel {

class SettingsSuite;

// A language model server the user runs on this computer, answering the OpenAI-style chat API
// ("/v1/models", "/v1/chat/completions") at the address in Settings › Assistant. Nothing is
// asked at start-up: the first request probes the server's model list, and the answer is kept
// a while (a missing server is asked again soon, since the user may start it any time). The
// settings are read at every use, so a changed address or model counts at once. Requests go to
// an address off this computer only when the user confirmed its host; prompts to such a host have
// personal data and secret values masked before they leave. Safe on any thread; requests block the calling
// thread, so they are made from workers.
class LocalModelServer final : public LanguageModel {
public:
    explicit LocalModelServer(std::shared_ptr<SettingsSuite> settings);

    bool available() const override;
    Reply respond(const Request& request) override;
    bool answered() const override;
    QString modelName() const override;
    QString remoteHost() const override;
    Models models() const override;

    // How long a probe may take.
    static constexpr std::chrono::milliseconds probeTimeout{2000};

private:
    struct Target {
        QUrl base;
        QString wanted; // the model the settings name; empty for the server's first
    };
    struct Probe {
        Target target;
        QString model; // the model that answers; empty when none does
        std::chrono::steady_clock::time_point at;
    };

    std::optional<Target> target() const;
    // The model to ask at `target`, probing when the last probe there is stale.
    QString probedModel(const Target& target) const;
    void forget() const;

    std::shared_ptr<SettingsSuite> settings_;
    mutable std::mutex mutex_;
    mutable std::optional<Probe> probe_;
};

} // namespace vistrel
