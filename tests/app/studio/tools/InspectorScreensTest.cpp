// Pictures of the overlays panel and of the selection inspector for every kind of item, in a
// dark and a light theme at the side panel's width, written for review by eye.

#include "../StudioScreens.h"
#include "../StudioFixture.h"

#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/tools/OverlaysPanel.h"
#include "Vistrel/studio/tools/SelectionCard.h"
#include "Vistrel/studio/window/StudioPanelArea.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/app/studio/tools/PanelHost.h"

#include "VistrelCore/look/props/PropKind.h"
#include "VistrelCore/look/props/PropLibrary.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(InspectorScreensTest, TheOverlaysPanelAndEveryInspectorInADarkAndALightTheme) {
    EditorFixture fixture;
    std::unique_ptr<EditorModel> model = fixture.open();
    ASSERT_TRUE(model);
    Annotation label(Annotation::Kind::text, TimeRange(1, 4), {0.05, 0.05, 0.2, 0.1}, QStringLiteral("Open the menu"),
                     RGBAColor::coral());
    Annotation arrow(Annotation::Kind::arrow, TimeRange(2, 5), {0.5, 0.6, -0.2, -0.15}, QString(), RGBAColor::coral());
    Annotation box(Annotation::Kind::box, TimeRange(8, 11), {0.3, 0.3, 0.3, 0.2}, QString(), RGBAColor::coral());
    PrivacyMask email(TimeRange(2.5, 6), {0.6, 0.1, 0.25, 0.08}, PrivacyMask::Style::pixelate, QStringLiteral("Email"));
    PrivacyMask tracked(TimeRange(9, 12), {0.1, 0.7, 0.2, 0.1}, PrivacyMask::Style::blur);
    tracked.track = std::vector<MaskKeyframe>{{9, tracked.rect}, {10, {0.12, 0.68, 0.2, 0.1}}};
    // One prop of each group, so every group's symbol shows in the list.
    std::vector<Annotation> props;
    for (const PropGroup group : kAllPropGroups) {
        for (const PropKind& kind : PropLibrary::all()) {
            if (kind.group != group) continue;
            Annotation prop(Annotation::Kind::prop, TimeRange(13, 15), {0.4, 0.4, 0.2, 0.1}, QString(), RGBAColor::coral());
            prop.prop = PropStyle(kind.id);
            props.push_back(prop);
            break;
        }
    }
    model->document().edit(QStringLiteral("Screens"), [&](Project& p) {
        p.timeline.annotations = {label, arrow, box};
        p.timeline.annotations.insert(p.timeline.annotations.end(), props.begin(), props.end());
        p.timeline.masks = {email, tracked};
    });
    model->adding().addLayout(LayoutSegment::Layout::pictureInPicture);
    const Selection layout = *model->session().selection();
    model->session().setSelection(Selection::annotation(arrow.id));

    const std::vector<std::pair<QString, Selection>> inspectors = {
        {QStringLiteral("zoom"), Selection::zoom(model->document().project().timeline.zooms.front().id)},
        {QStringLiteral("blur"), Selection::mask(email.id)},
        {QStringLiteral("blur-following"), Selection::mask(tracked.id)},
        {QStringLiteral("label"), Selection::annotation(label.id)},
        {QStringLiteral("arrow"), Selection::annotation(arrow.id)},
        {QStringLiteral("box"), Selection::annotation(box.id)},
        {QStringLiteral("layout"), layout},
        {QStringLiteral("prop"), Selection::annotation(props.front().id)},
        {QStringLiteral("cut"), Selection{Selection::Kind::cut, QUuid::createUuid()}},
    };
    for (const auto& [look, theme] : StudioScreens::looks()) {
        if (look != QStringLiteral("midnight") && look != QStringLiteral("mono_white")) continue;
        {
            PanelHost host(new OverlaysPanel(*model));
            EXPECT_TRUE(StudioScreens::save(StudioScreens::render(&host, theme, StudioPanelArea::panelWidth),
                                            QStringLiteral("overlays-panel-%1").arg(look)));
        }
        for (const auto& [name, selection] : inspectors) {
            PanelHost host(new SelectionCard(*model, selection));
            EXPECT_TRUE(StudioScreens::save(StudioScreens::render(&host, theme, StudioPanelArea::panelWidth),
                                            QStringLiteral("inspector-%1-%2").arg(name, look)))
                << name.toStdString();
        }
    }
}

} // namespace
} // namespace vistrel
