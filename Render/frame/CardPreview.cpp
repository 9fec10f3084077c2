#include "Render/frame/CardPreview.h"

#include "Render/frame/CardRenderer.h"
#include "Render/frame/RenderScene.h"
#include "VistrelCore/look/BrandPreset.h"
#include "VistrelCore/project/Project.h"

#include <QPainter>

#include <algorithm>

namespace vistrel::CardPreview {
namespace {

constexpr double kShortestPreviewSource = 1;  // seconds
constexpr double kPreviewSourceDuration = 10; // seconds
constexpr double kPanelWidening = 10;         // seconds either side, so the panel is fully in

using Type = CardSpan::Kind::Type;

void enable(VideoCards& cards, Type kind) {
    switch (kind) {
    case Type::title:
        cards.title.enabled = true;
        break;
    case Type::chapter:
        cards.chapters.enabled = true;
        break;
    case Type::end:
        cards.end.enabled = true;
        break;
    }
}

} // namespace

std::optional<QImage> render(const Project& project, const QString& packageDir, Type kind, double shortSide) {
    Project copy = project;
    VideoCards cards = copy.cards.value_or(VideoCards());
    enable(cards, kind);
    copy.cards = cards;
    if (kind == Type::chapter && copy.chaptersWithCards().empty()) {
        const double second = std::min(std::max(copy.sourceDuration / 2, 0.6), 5.0);
        copy.meta.chapters = {Chapter(0, QStringLiteral("Intro")),
                              Chapter(second, QStringLiteral("Your chapter"))};
        copy.cards->title.enabled = true;
    }
    if (!(copy.sourceDuration >= kShortestPreviewSource)) copy.sourceDuration = kPreviewSourceDuration;

    const auto scene = RenderScene::make(copy, packageDir, InputLog::empty);
    const auto& spans = scene->cards();
    const auto span =
        std::find_if(spans.begin(), spans.end(), [&](const CardSpan& s) { return s.kind.type == kind; });
    if (span == spans.end()) return std::nullopt;

    const QSize canvas = RenderScene::canvasSize(copy, shortSide);
    const CardRenderer::Context context = CardRenderer::Context::of(*scene, canvas);
    if (span->fullScreen) return CardRenderer::cardImage(*span, context, 1).image;

    QImage picture(canvas, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor::fromRgbF(0.9f, 0.91f, 0.94f, 1));
    CardSpan widened = *span;
    const double start = span->range.start;
    widened.range = {start - kPanelWidening,
                     std::max(span->range.end + kPanelWidening, start - kPanelWidening)};
    CardRenderer::composite(widened, picture, context, start);
    return picture;
}

std::optional<QImage> render(const BrandPreset& brand, const QString& title, double shortSide) {
    Project project(title);
    project.sourceDuration = kPreviewSourceDuration;
    project.applyBrand(brand, brand.logo);
    return render(project, QString(), Type::title, shortSide);
}

} // namespace vistrel::CardPreview
