#pragma once

#include "VistrelCore/assistant/NiloTool.h"
#include "VistrelCore/privacy/PIIFinding.h"

#include <set>

namespace vistrel {

// Blurs the private items the privacy scan found, following them as they move.
class PrivacyBlurTool : public NiloTool {
public:
    static QString name() { return QStringLiteral("privacy_blur"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters();
    explicit PrivacyBlurTool(const NiloArguments& arguments);
    QString title() const override;
    std::optional<NiloService> neededService(const Project& project, const NiloContext& context) const override;
    NiloStepResult run(Project& project, const NiloContext& context) const override;
    // Absent means every kind.
    const std::optional<std::set<PIIDetector::Kind>>& kinds() const { return kinds_; }

private:
    std::optional<std::set<PIIDetector::Kind>> kinds_;
};

// Installs the transcript the Studio made on this machine.
class TranscribeTool : public NiloTool {
public:
    static QString name() { return QStringLiteral("transcribe"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters() { return noParameters(); }
    explicit TranscribeTool(const NiloArguments&) {}
    QString title() const override;
    std::optional<NiloService> neededService(const Project& project, const NiloContext& context) const override;
    NiloStepResult run(Project& project, const NiloContext& context) const override;
};

// Installs the written title, description and chapters.
class WriteTitleTool : public NiloTool {
public:
    static QString name() { return QStringLiteral("write_title"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters() { return noParameters(); }
    explicit WriteTitleTool(const NiloArguments&) {}
    QString title() const override;
    std::optional<NiloService> neededService(const Project& project, const NiloContext& context) const override;
    NiloStepResult run(Project& project, const NiloContext& context) const override;
};

// Installs the rebuilt and reworded guide.
class PolishGuideTool : public NiloTool {
public:
    static QString name() { return QStringLiteral("polish_guide"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters() { return noParameters(); }
    explicit PolishGuideTool(const NiloArguments&) {}
    QString title() const override;
    std::optional<NiloService> neededService(const Project& project, const NiloContext& context) const override;
    NiloStepResult run(Project& project, const NiloContext& context) const override;
};

// Asks the Studio to open the voiceover script; changes nothing.
class VoiceoverTool : public NiloTool {
public:
    static QString name() { return QStringLiteral("voiceover"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters() { return noParameters(); }
    explicit VoiceoverTool(const NiloArguments&) {}
    QString title() const override;
    std::optional<NiloService> neededService(const Project&, const NiloContext&) const override {
        return NiloService::voiceover;
    }
    NiloStepResult run(Project& project, const NiloContext& context) const override;
};

// Asks the Studio to find short clips; changes nothing.
class ShortClipsTool : public NiloTool {
public:
    static QString name() { return QStringLiteral("short_clips"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters() { return noParameters(); }
    explicit ShortClipsTool(const NiloArguments&) {}
    QString title() const override;
    std::optional<NiloService> neededService(const Project&, const NiloContext&) const override {
        return NiloService::shortClips;
    }
    NiloStepResult run(Project& project, const NiloContext& context) const override;
};

} // namespace vistrel
