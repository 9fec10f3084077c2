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
        : m_words(std::move(words)), m_language(std::move(language)) {}

    void failWith(const QString& description) { m_failure = description; }
    int calls() const { return m_calls; }

    QString engine() const override { return QStringLiteral("Test Speech"); }
    QString language(const QLocale&) const override { return m_language; }
    std::vector<Transcript::Word> recognize(std::span<const float>, const QString&, const Progress& progress,
                                            std::stop_token) override {
        ++m_calls;
        if (m_failure) throw Failure(*m_failure);
        if (progress) progress(1);
        return m_words;
    }

private:
    std::vector<Transcript::Word> m_words;
    QString m_language;
    std::optional<QString> m_failure;
    std::atomic<int> m_calls = 0;
};

} // namespace vistrel
