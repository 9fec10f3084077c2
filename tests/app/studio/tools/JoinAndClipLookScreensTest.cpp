// Pictures of the join card with two seams, the add-recording sheet with a project chosen, and
// the clip look card with a look on the first clip, in a dark and a light theme, written for
// review by eye.

#include "../StudioScreens.h"
#include "../StudioFixture.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/sheets/AddRecordingSheet.h"
#include "Vistrel/studio/tools/ClipLookCard.h"
#include "Vistrel/studio/tools/JoinCard.h"
#include "Vistrel/studio/window/StudioPanelArea.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/app/studio/tools/PanelHost.h"
#include "tests/core/project/StoreTestEnvironment.h"

#include "VistrelCore/library/Wallpaper.h"
#include "VistrelCore/project/ProjectStore.h"

#include <QPainter>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

class JoinAndClipLookScreensTest : public storetest::StoreTest {};

TEST_F(JoinAndClipLookScreensTest, TheCardsAndTheSheetInADarkAndALightTheme) {
    EditorFixture fixture;
    for (const QString& name : {QStringLiteral("Product tour"), QStringLiteral("Weekly demo")}) {
        Project other = fixture.project;
        other.name = name;
        ProjectPackage(ProjectStore::createPackage(name, projectsFolder())).save(other);
    }
    std::unique_ptr<EditorModel> model = fixture.open();
    model->document().edit(QStringLiteral("Screens"), EditorDocument::retime, [](Project& project) {
        project.timeline.splits = {2.0};
        project.timeline.joins = {JoinPoint(3.0, JoinPoint::Transition::cut),
                                  JoinPoint(6.5, JoinPoint::Transition::fade)};
        project.timeline.setLookSegment(
            LookSegment(TimeRange(0, 1.999), Background::wallpaper(Wallpaper::all().at(5).id), 0.12));
    });
    model->playback().seek(0.5);
    for (const auto& [look, theme] : StudioScreens::looks()) {
        if (look != QStringLiteral("midnight") && look != QStringLiteral("mono_white")) continue;
        PanelHost join(new JoinCard(*model));
        EXPECT_TRUE(StudioScreens::save(StudioScreens::render(&join, theme, StudioPanelArea::panelWidth),
                                        QStringLiteral("join-card-") + look));
        PanelHost clipLook(new ClipLookCard(*model));
        EXPECT_TRUE(StudioScreens::save(StudioScreens::render(&clipLook, theme, StudioPanelArea::panelWidth),
                                        QStringLiteral("clip-look-card-") + look));
        AddRecordingSheet sheet(*model, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return sheet.projects().size() == 2; }));
        sheet.choose({JoiningJob::Source::Kind::project, sheet.projects().front().url});
        EXPECT_TRUE(StudioScreens::save(StudioScreens::render(&sheet, theme), QStringLiteral("join-sheet-") + look));
    }
}

} // namespace
} // namespace vistrel
