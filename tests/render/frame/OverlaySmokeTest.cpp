#include "StageTestSupport.h"

#include "Render/frame/CaptionArtwork.h"
#include "Render/frame/CardPreview.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using namespace testing;

// Leaves a picture of every caption style and card style beside the test binary for a reviewer.
TEST(OverlaySmoke, EveryCaptionAndCardStyle) {
    const QString dir = renderedFramesDir();
    for (const auto& entry : kEnumTexts<CaptionSettings::Style>) {
        CaptionArtwork::Request request;
        request.text = QStringLiteral("Open the settings and press Save to keep your work");
        request.style = entry.value;
        request.font = CaptionFont::newYork;
        request.fontSize = 40;
        request.accent = RGBAColor::coral();
        request.maxWidth = 700;
        request.word = QStringLiteral("Save");
        if (entry.value == CaptionSettings::Style::typewriter) request.reveal = 30;
        const auto image = CaptionArtwork::image(request);
        ASSERT_TRUE(image) << entry.text;
        image->save(dir + QStringLiteral("/caption-%1.png").arg(QLatin1String(entry.text)));
    }
    for (const TitleCardStyle style :
         {TitleCardStyle::bold, TitleCardStyle::minimal, TitleCardStyle::light}) {
        Project project = fixtureProject();
        project.setTitleCard(QStringLiteral("Shipping a release in five minutes"),
                             QStringLiteral("A short tour"), 3);
        project.setEndCard(QStringLiteral("Thanks for watching"), std::nullopt, QStringLiteral("@vistrel"),
                           4);
        project.editCards([&](VideoCards& cards) {
            cards.design.titleStyle = style;
            cards.title.enabled = true;
        });
        project.meta.chapters = {Chapter(0, QStringLiteral("Setup")), Chapter(4, QStringLiteral("Deploy"))};
        const int n = int(style);
        for (const auto kind :
             {CardSpan::Kind::Type::title, CardSpan::Kind::Type::end, CardSpan::Kind::Type::chapter}) {
            const auto picture = CardPreview::render(project, QString(), kind, 540);
            ASSERT_TRUE(picture);
            picture->save(dir + QStringLiteral("/card-%1-%2.png").arg(n).arg(int(kind)));
        }
    }
}

} // namespace
} // namespace vistrel
