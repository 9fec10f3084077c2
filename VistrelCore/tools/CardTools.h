#pragma once

#include "VistrelCore/assistant/NiloTool.h"
#include "VistrelCore/look/CardRemoval.h"
#include "VistrelCore/look/CardStyles.h"

namespace vistrel {

// Applies a brand kit: colours, typeface, logo and the cards' style.
class ApplyBrandTool : public NiloTool {
public:
    static QString name() { return QStringLiteral("apply_brand"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters();
    explicit ApplyBrandTool(const NiloArguments& arguments);
    QString title() const override;
    NiloStepResult run(Project& project, const NiloContext& context) const override;

private:
    std::optional<QString> name_;
};

// Switches on the opening title card.
class AddTitleCardTool : public NiloTool {
public:
    static QString name() { return QStringLiteral("add_title_card"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters();
    explicit AddTitleCardTool(const NiloArguments& arguments);
    QString title() const override;
    NiloStepResult run(Project& project, const NiloContext& context) const override;

private:
    std::optional<QString> text_;
    std::optional<QString> subtitle_;
    std::optional<double> duration_;
};

// Switches on a card at each chapter, finding chapters when the video has none.
class AddChapterCardsTool : public NiloTool {
public:
    static QString name() { return QStringLiteral("add_chapter_cards"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters();
    explicit AddChapterCardsTool(const NiloArguments& arguments);
    QString title() const override;
    NiloStepResult run(Project& project, const NiloContext& context) const override;

private:
    std::optional<ChapterCardMode> mode_;
    std::optional<double> duration_;
};

// Switches on the closing end card.
class AddEndCardTool : public NiloTool {
public:
    static QString name() { return QStringLiteral("add_end_card"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters();
    explicit AddEndCardTool(const NiloArguments& arguments);
    QString title() const override;
    NiloStepResult run(Project& project, const NiloContext& context) const override;

private:
    std::optional<QString> headline_;
    std::optional<QString> subline_;
    std::optional<QString> handle_;
    std::optional<double> duration_;
};

// Switches cards off, keeping their texts and design.
class RemoveCardsTool : public NiloTool {
public:
    static QString name() { return QStringLiteral("remove_cards"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters();
    explicit RemoveCardsTool(const NiloArguments& arguments);
    QString title() const override;
    NiloStepResult run(Project& project, const NiloContext& context) const override;

private:
    CardRemoval which_ = CardRemoval::all;
};

// Gives the project the default kit's cards (all off) when it has none yet.
void ensureCards(Project& project, const NiloContext& context);

} // namespace vistrel
