#pragma once

#include "VistrelCore/shottools/ShotNiloTool.h"

#include <QSize>

#include <optional>

namespace vistrel {

// The shot tools that change the look, size or crop, copy the text or cut the shot into
// slides. None adds marks; a tool that changes the look stores it as the shot's own look.

// Changes the wallpaper, padding, frame and shadow round the shot.
class SetShotLookTool : public ShotNiloTool {
public:
    static QString name() { return QStringLiteral("set_look"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters();
    // Refuses a wallpaper no catalogue entry has and a call that changes nothing it knows.
    explicit SetShotLookTool(const NiloArguments& arguments);
    QString title() const override;
    ShotNiloStepResult run(ShotNiloWork& work, const ShotNiloContext& context) const override;

private:
    std::optional<QString> wallpaper_; // as written; "none" in any case means no background
    std::optional<double> padding_;
    std::optional<ShotFrame> frame_;
    std::optional<double> shadow_;
};

// Takes over a video's look (and its 3D angle); the shot keeps its size and watermark.
class CopyLookFromTool : public ShotNiloTool {
public:
    static QString name() { return QStringLiteral("copy_look_from"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters();
    explicit CopyLookFromTool(const NiloArguments& arguments);
    QString title() const override;
    ShotNiloStepResult run(ShotNiloWork& work, const ShotNiloContext& context) const override;

private:
    std::optional<QString> project_;
};

// Gives the exported image a shape.
class SetShotSizeTool : public ShotNiloTool {
public:
    static QString name() { return QStringLiteral("set_size"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters();
    explicit SetShotSizeTool(const NiloArguments& arguments);
    QString title() const override;
    ShotNiloStepResult run(ShotNiloWork& work, const ShotNiloContext& context) const override;

    // The size in points of the image the shot gives with its current look: the visible part,
    // grown by the padding on both sides, then widened or heightened to the look's shape.
    static QSize outputSize(const Shot& shot, const ShotPixelSize& pixelSize);

private:
    ShotSize size_ = ShotSize::automatic;
};

// Crops round an element named by its text, searched over the whole image.
class CropToElementTool : public ShotNiloTool {
public:
    static QString name() { return QStringLiteral("crop_to_element"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters();
    explicit CropToElementTool(const NiloArguments& arguments);
    QString title() const override;
    std::optional<ShotNiloService> neededService(const ShotNiloContext& context) const override;
    ShotNiloStepResult run(ShotNiloWork& work, const ShotNiloContext& context) const override;

private:
    QString target_;
    double padding_ = 60; // points
};

// Puts the text of the visible lines aside for the clipboard.
class CopyTextTool : public ShotNiloTool {
public:
    static QString name() { return QStringLiteral("copy_text"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters();
    explicit CopyTextTool(const NiloArguments&) {}
    QString title() const override;
    std::optional<ShotNiloService> neededService(const ShotNiloContext& context) const override;
    ShotNiloStepResult run(ShotNiloWork& work, const ShotNiloContext& context) const override;
};

// Cuts the visible part into equal slices along its longer side, each a new shot.
class MakeSlidesTool : public ShotNiloTool {
public:
    static QString name() { return QStringLiteral("make_slides"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters();
    explicit MakeSlidesTool(const NiloArguments& arguments);
    QString title() const override;
    ShotNiloStepResult run(ShotNiloWork& work, const ShotNiloContext& context) const override;

private:
    int count_ = 3;
    ShotSize size_ = ShotSize::r1x1;
};

} // namespace vistrel
