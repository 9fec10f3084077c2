// Counted texts read "1 pause" and "2 pauses": the English plural forms come from the app's own
// translation, looked up under each widget's real context.

#include "Vistrel/hub/window/HubSidebar.h"
#include "Vistrel/recording/panel/RecordPanel.h"
#include "Vistrel/studio/assistant/NiloQuickRequests.h"
#include "Vistrel/studio/timeline/TimelineControls.h"
#include "Vistrel/studio/tools/FillersCard.h"
#include "Vistrel/studio/tools/KeysPanel.h"
#include "Vistrel/studio/tools/PausesCard.h"
#include "Vistrel/studio/tools/ZoomListCard.h"

#include "Vistrel/studio/assistant/NiloQuickRequests.h"
#include "tests/support/QStringPrinter.h"

#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/project/Project.h"

#include <gtest/gtest.h>

using namespace vistrel;

TEST(AppTranslations, CountedTextsTakeTheSingularForOne) {
    const std::vector<std::tuple<QString, QString, QString>> cases = {
        {PausesCard::tr("%n pauses", nullptr, 1), PausesCard::tr("%n pauses", nullptr, 3), "1 pause|3 pauses"},
        {TimelineControls::tr("%n cuts", nullptr, 1), TimelineControls::tr("%n cuts", nullptr, 2), "1 cut|2 cuts"},
        {TimelineControls::tr("%n pauses", nullptr, 1), TimelineControls::tr("%n pauses", nullptr, 0), "1 pause|0 pauses"},
        {ZoomListCard::tr("%n zooms", nullptr, 1), ZoomListCard::tr("%n zooms", nullptr, 12), "1 zoom|12 zooms"},
        {KeysPanel::tr("%n shortcuts in this take appear on the video as you press them.", nullptr, 1),
         KeysPanel::tr("%n shortcuts in this take appear on the video as you press them.", nullptr, 2),
         "1 shortcut in this take appears on the video as you press it.|"
         "2 shortcuts in this take appear on the video as you press them."},
        {FillersCard::tr("%n filler words like \u201Cum\u201D and \u201Cuh\u201D.", nullptr, 1),
         FillersCard::tr("%n filler words like \u201Cum\u201D and \u201Cuh\u201D.", nullptr, 4),
         QString::fromUtf8("1 filler word like \u201Cum\u201D or \u201Cuh\u201D.|4 filler words like \u201Cum\u201D and \u201Cuh\u201D.")},
    };
    for (const auto& [one, many, expected] : cases) EXPECT_EQ(one + '|' + many, expected);
}

TEST(AppTranslations, CountedTextsBuiltOutsideWidgetsTakeTheSingularForOne) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Project project;
    project.sourceDuration = 30;
    project.timeline.zooms.emplace_back();
    project.timeline.zooms.front().source = ZoomSegment::Source::autoClick;
    project.meta.chapters.emplace_back();
    InputLog log;
    log.clicks.emplace_back();
    EXPECT_EQ(NiloQuickRequests::takeSummary(project, log, project.timeMap()),
              "This take has 1 zoom on your clicks and 1 scene.");
    EXPECT_EQ(RecordPanel::takeLimitLabel(60) + '|' + RecordPanel::takeLimitLabel(300), "1 minute|5 minutes");
    HubNavRow row(QStringLiteral("folder"), QStringLiteral("Projects"));
    row.setCount(1);
    EXPECT_EQ(row.accessibleDescription(), "1 item");
}
