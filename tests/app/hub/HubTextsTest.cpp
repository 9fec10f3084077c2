#include "Vistrel/hub/HubModel.h"
#include "Vistrel/hub/LibraryTexts.h"
#include "Vistrel/hub/window/CardGridLayout.h"
#include "Vistrel/hub/window/HubSidebar.h"
#include "Vistrel/library/ProjectThumbnails.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vistrel {
namespace {

TEST(HubTextsTest, DurationsReadMinutesAndSecondsWithoutHours) {
    const std::pair<double, const char*> cases[] = {
        {0, "0:00"},          {-3, "0:00"},         {std::nan(""), "0:00"}, {std::numeric_limits<double>::infinity(), "0:00"},
        {59.9, "0:59"},       {62 * 60 + 5.9, "62:05"}, {3599.9, "59:59"}, {3600, "60:00"},
        {75 * 60 + 3, "75:03"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(LibraryTexts::durationText(seconds), text) << seconds;
}

TEST(HubTextsTest, TheBadgeFollowsTheRecordingStateAndGuide) {
    Project project;
    project.state = RecordingState::recovered;
    EXPECT_EQ(LibraryTexts::badge(project)->text, "Recovered");
    project.state = RecordingState::ready;
    EXPECT_EQ(LibraryTexts::badge(project)->text, "Ready");
    project.guide = Guide();
    EXPECT_EQ(LibraryTexts::badge(project)->text, "Ready") << "a guide without steps";
    project.guide->steps.resize(2);
    EXPECT_EQ(LibraryTexts::badge(project)->text, "Ready · guide");
    project.state = RecordingState::recording;
    EXPECT_FALSE(LibraryTexts::badge(project));
}

TEST(HubTextsTest, TheStorageLineCountsHoursLeftAboveTheReserve) {
    const qint64 gigabyte = 1'000'000'000;
    EXPECT_EQ(HubModel::storageLine(-1, 100, 30).detail, "Storage unknown");
    EXPECT_EQ(HubModel::storageLine(5, 0, 30).used, 0);
    const HubModel::Storage plenty = HubModel::storageLine(100 * gigabyte, 500 * gigabyte, 30);
    EXPECT_TRUE(plenty.detail.endsWith("\n27 h of recording left")) << plenty.detail.toStdString();
    EXPECT_DOUBLE_EQ(plenty.used, 0.8);
    EXPECT_TRUE(HubModel::storageLine(30 * gigabyte, 500 * gigabyte, 60).detail.endsWith("\n4.9 h of recording left"));
    EXPECT_TRUE(HubModel::storageLine(400'000'000, gigabyte, 30).detail.endsWith("\n0.0 h of recording left"));
}

TEST(HubTextsTest, TheStorageBarShowsAtLeastASliver) {
    EXPECT_DOUBLE_EQ(HubSidebar::usedFraction(0.001), 0.02);
    EXPECT_DOUBLE_EQ(HubSidebar::usedFraction(1.7), 1.0);
    EXPECT_EQ(HubSidebar::usedText(0.456), "46 percent of the disk used");
    EXPECT_EQ(HubSidebar::usedText(0.004), "0 percent of the disk used");
}

TEST(HubTextsTest, ThumbnailFramesAreTakenAThirdInAtMostTwoSeconds) {
    EXPECT_DOUBLE_EQ(ProjectThumbnails::frameTime(4.5), 1.5);
    EXPECT_DOUBLE_EQ(ProjectThumbnails::frameTime(60), 2.0);
    EXPECT_DOUBLE_EQ(ProjectThumbnails::frameTime(0), 0);
    EXPECT_DOUBLE_EQ(ProjectThumbnails::frameTime(std::nan("")), 0);
}

TEST(HubTextsTest, TheGridFitsColumnsOfTwoToThreeHundredAndTwentyPoints) {
    const std::pair<int, std::pair<int, int>> cases[] = {
        {150, {1, 150}}, {200, {1, 200}}, {411, {1, 320}}, {412, {2, 200}}, {1000, {4, 241}}, {2000, {9, 211}},
    };
    for (const auto& [width, expected] : cases) EXPECT_EQ(CardGridLayout::columns(width, {}), expected) << width;
}

} // namespace
} // namespace vistrel
