// Edits of a project's cards, and applying a brand kit to its cards and look.

#include "VistrelCore/project/Project.h"

#include "VistrelCore/look/BrandPreset.h"
#include "VistrelCore/look/BrandStore.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cmath>

namespace vistrel {
namespace {

double brandDuration(double seconds, const ClosedRange& range) {
    return std::isfinite(seconds) ? range.clamped(seconds) : range.lower;
}

// Maps logo references to file names inside one package, copying each source file once.
class LogoCopier {
public:
    LogoCopier(const QString& packageFolder, const BrandStore& store)
        : folder_(packageFolder), store_(store) {}

    std::optional<QString> packageReference(const std::optional<QString>& reference) {
        if (!reference || !reference->startsWith(QLatin1Char('/'))) return reference;
        const QString& path = *reference;
        if (!store_.validLogoPath(path)) return reference;
        if (const auto copied = copies_.constFind(path); copied != copies_.constEnd()) return *copied;
        if (!QFileInfo::exists(path)) return reference;

        QString extension = QFileInfo(path).suffix();
        if (extension.isEmpty()) extension = QStringLiteral("png");
        const QString name =
            QStringLiteral("brand-logo-") + uuidText(newId()).left(8) + QLatin1Char('.') + extension;
        if (!QFile::copy(path, QDir(folder_).filePath(name))) return reference;
        copies_.insert(path, name);
        return name;
    }

private:
    QString folder_;
    const BrandStore& store_;
    QHash<QString, QString> copies_;
};

} // namespace

void Project::editCards(const std::function<void(VideoCards&)>& change) {
    VideoCards edited = cards.value_or(VideoCards::defaults());
    change(edited);
    if (edited == VideoCards::defaults())
        cards.reset();
    else
        cards = std::move(edited);
}

void Project::setTitleCard(const std::optional<QString>& text, const std::optional<QString>& subtitle,
                           std::optional<double> duration) {
    VideoCards edited = cards.value_or(VideoCards::defaults());
    edited.title.enabled = true;
    if (text) edited.title.text = *text;
    if (subtitle) edited.title.subtitle = *subtitle;
    if (duration) edited.title.duration = *duration;
    cards = std::move(edited);
}

void Project::setChapterCards(std::optional<ChapterCardMode> mode, std::optional<double> duration) {
    VideoCards edited = cards.value_or(VideoCards::defaults());
    edited.chapters.enabled = true;
    if (mode) edited.chapters.mode = *mode;
    if (duration) edited.chapters.duration = *duration;
    cards = std::move(edited);
}

void Project::setEndCard(const std::optional<QString>& headline, const std::optional<QString>& subline,
                         const std::optional<QString>& handle, std::optional<double> duration) {
    VideoCards edited = cards.value_or(VideoCards::defaults());
    edited.end.enabled = true;
    if (headline) edited.end.headline = *headline;
    if (subline) edited.end.subline = *subline;
    if (handle) edited.end.handle = *handle;
    if (duration) edited.end.duration = *duration;
    cards = std::move(edited);
}

void Project::removeCards(CardRemoval which) {
    editCards([which](VideoCards& edited) { applyRemoval(which, edited); });
}

void Project::applyBrand(const BrandPreset& preset, const std::optional<QString>& logo) {
    updateLook([&](Look& look) {
        std::vector<RGBAColor> colors{preset.primary, preset.secondary};
        for (std::size_t i = 2; i < look.brand.colors.size() && colors.size() < BrandKit::kMaxColors; ++i)
            colors.push_back(look.brand.colors[i]);
        look.brand.colors = std::move(colors);
    });
    if (logo && preset.logoOnVideo) updateLook([&](Look& look) { look.brand.logo = logo; });

    VideoCards edited = cards.value_or(VideoCards::defaults());
    edited.design = preset.cardDesign(logo);
    edited.title.duration = brandDuration(preset.introDuration, BrandPreset::introDurationRange);
    edited.chapters.duration = brandDuration(preset.chapterDuration, BrandPreset::chapterDurationRange);
    edited.chapters.mode = preset.chapterMode;
    edited.end.duration = brandDuration(preset.outroDuration, BrandPreset::outroDurationRange);
    edited.end.headline = preset.endHeadline;
    edited.end.subline = preset.endSubline;
    edited.end.handle = preset.endHandle;
    edited.end.showLogo = preset.endShowLogo;
    cards = std::move(edited);
}

Project Project::copyingLogos(const QString& packageFolder, const BrandStore& store) const {
    Project copy = *this;
    LogoCopier copier(packageFolder, store);
    if (copy.cards) copy.cards->design.logo = copier.packageReference(copy.cards->design.logo);
    copy.updateLook([&](Look& look) { look.brand.logo = copier.packageReference(look.brand.logo); });
    return copy;
}

} // namespace vistrel
