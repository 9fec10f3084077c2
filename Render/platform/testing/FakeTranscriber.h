#pragma once

#include "Render/platform/Transcriber.h"

#include <atomic>
#include <optional>

namespace vistrel {

// Hears the scripted words in any audio, in the scripted language, or fails with the scripted
// failure; counts its calls.
class FakeTranscriber : public Transcriber {
public:
    explicit FakeTranscriber(std::vector<Transcript::Word> words = {},
                             QString language = QStringLiteral("en-US"))
        : words_(std::move(words)), language_(std::move(language)) {}

    void failWith(const QString& description) { failure_ = description; }
    int calls() const { return calls_; }

    QString engine() const override { return QStringLiteral("Test Speech"); }
    QString language(const QLocale&) const override { return language_; }
    std::vector<Transcript::Word> recognize(std::span<const float>, const QString&, const Progress& progress,
                                            std::stop_token) override {
        ++calls_;
        if (failure_) throw Failure(*failure_);
        if (progress) progress(1);
        return words_;
    }

private:
    std::vector<Transcript::Word> words_;
    QString language_;
    std::optional<QString> failure_;
    std::atomic<int> calls_ = 0;
};

} // namespace vistrel
