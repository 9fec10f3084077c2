#pragma once

#include "VistrelCore/privacy/PIIDetector.h"
#include "VistrelCore/shottools/ShotNiloTool.h"

#include <optional>

namespace vistrel {

// The shot tools that draw marks. Each appends its marks at the end of the shot's marks (so they
// draw on top) only after every check passed, and throws nothingToDo when there is nothing to mark.

// Blurs what the privacy scan found, or only one kind of it.
class BlurPrivateTool : public ShotNiloTool {
public:
    static QString name() { return QStringLiteral("blur_private"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters();
    explicit BlurPrivateTool(const NiloArguments& arguments);
    QString title() const override;
    std::optional<ShotNiloService> neededService(const ShotNiloContext& context) const override;
    ShotNiloStepResult run(ShotNiloWork& work, const ShotNiloContext& context) const override;

private:
    std::optional<PIIDetector::Kind> kind_;
};

// Blurs every place some text reads.
class BlurTextTool : public ShotNiloTool {
public:
    static QString name() { return QStringLiteral("blur_text"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters();
    explicit BlurTextTool(const NiloArguments& arguments);
    QString title() const override;
    std::optional<ShotNiloService> neededService(const ShotNiloContext& context) const override;
    ShotNiloStepResult run(ShotNiloWork& work, const ShotNiloContext& context) const override;

private:
    QString match_;
};

// Puts the next numbered step beside an element named by its text.
class AddStepTool : public ShotNiloTool {
public:
    static QString name() { return QStringLiteral("add_step"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters();
    explicit AddStepTool(const NiloArguments& arguments);
    QString title() const override;
    std::optional<ShotNiloService> neededService(const ShotNiloContext& context) const override;
    ShotNiloStepResult run(ShotNiloWork& work, const ShotNiloContext& context) const override;

private:
    QString target_;
    std::optional<QString> text_;
};

// Points an arrow at an element named by its text, coming from the roomier side.
class AddArrowTool : public ShotNiloTool {
public:
    static QString name() { return QStringLiteral("add_arrow"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters();
    explicit AddArrowTool(const NiloArguments& arguments);
    QString title() const override;
    std::optional<ShotNiloService> neededService(const ShotNiloContext& context) const override;
    ShotNiloStepResult run(ShotNiloWork& work, const ShotNiloContext& context) const override;

private:
    QString target_;
};

// Adds a text label at the top, the bottom, a corner or the centre of what the shot shows.
class AddTextTool : public ShotNiloTool {
public:
    static QString name() { return QStringLiteral("add_text"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters();
    explicit AddTextTool(const NiloArguments& arguments);
    QString title() const override;
    ShotNiloStepResult run(ShotNiloWork& work, const ShotNiloContext& context) const override;

private:
    QString text_;
    QString position_;
};

} // namespace vistrel
