// The load-error view and the banners above the editor: what shows for each state of the
// editor model, what their buttons do, and pictures of both for review.

#include "../editor/EditorFixture.h"
#include "StudioScreens.h"

#include "Vistrel/design/controls/EditorBanner.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/platform/testing/FakeFileReveal.h"
#include "Vistrel/studio/banners/EditorBanners.h"
#include "Vistrel/studio/banners/LoadErrorView.h"
#include "VistrelCore/project/ProjectPackage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

void setPadding(EditorModel& model, double padding) {
    model.edits().editLook(QStringLiteral("Change look"), [padding](Look& look) { look.padding = padding; });
}

// Damages project.json; with `backup`, an older good version is kept as the backup first.
void damage(EditorFixture& fixture, bool backup) {
    if (backup) {
        Project older = fixture.project;
        older.name = QStringLiteral("Older");
        ProjectPackage(fixture.folder).save(older);
    } else {
        QFile::remove(fixture.folder + QStringLiteral("/project.json.bak"));
    }
    ASSERT_EQ(runShell(QStringLiteral("printf '{damaged' > project.json"), fixture.folder), 0);
}

QStringList visibleButtons(LoadErrorView& view) {
    QStringList titles;
    for (VButton* b : {view.showButton(), view.tryAgainButton(), view.restoreButton()})
        if (!b->isHidden()) titles << b->text();
    return titles;
}

TEST(LoadErrorView, OffersRestoreOnlyWithABackupAndRestoresIt) {
    for (const bool backup : {false, true}) {
        SCOPED_TRACE(backup);
        EditorFixture fixture;
        damage(fixture, backup);
        const std::unique_ptr<EditorModel> model = fixture.open();
        FakeFileReveal reveal;
        LoadErrorView view(*model, reveal);
        EXPECT_EQ(view.reasonText()->text(), QStringLiteral("project.json is damaged and can't be read."));
        EXPECT_TRUE(view.messageText()->isHidden());
        QStringList expected{QStringLiteral("Show in File Manager"), QStringLiteral("Try again")};
        if (backup) expected << QStringLiteral("Restore previous version");
        EXPECT_EQ(visibleButtons(view), expected);
        EXPECT_EQ(view.restoreButton()->kind(), VButton::Kind::prominent);

        QTest::mouseClick(view.showButton(), Qt::LeftButton);
        EXPECT_EQ(reveal.revealed, QStringList{fixture.folder + QStringLiteral("/project.json")});
        QTest::mouseClick(view.tryAgainButton(), Qt::LeftButton);
        EXPECT_TRUE(model->document().loadError().has_value());
        if (!backup) continue;

        QTest::mouseClick(view.restoreButton(), Qt::LeftButton);
        EXPECT_FALSE(model->document().loadError().has_value());
        EXPECT_EQ(model->document().project().name, fixture.project.name);
        EXPECT_FALSE(QDir(fixture.folder).entryList({QStringLiteral("project.json.damaged-*")}).isEmpty());
        EXPECT_EQ(view.messageText()->text(),
                  QStringLiteral("Restored the previous version of this project."));
        EXPECT_FALSE(view.messageText()->isHidden());
        EXPECT_TRUE(view.reasonText()->text().isEmpty());
    }
}

TEST(LoadErrorView, TryAgainReadsTheRepairedFileAndAClosedModelStays) {
    EditorFixture fixture;
    damage(fixture, false);
    const std::unique_ptr<EditorModel> model = fixture.open();
    FakeFileReveal reveal;
    LoadErrorView view(*model, reveal);
    ProjectPackage(fixture.folder).save(fixture.project);
    model->close();
    QTest::mouseClick(view.tryAgainButton(), Qt::LeftButton);
    EXPECT_TRUE(model->document().loadError().has_value());

    const std::unique_ptr<EditorModel> again = [&] {
        damage(fixture, false);
        return fixture.open();
    }();
    LoadErrorView second(*again, reveal);
    ProjectPackage(fixture.folder).save(fixture.project);
    QTest::mouseClick(second.tryAgainButton(), Qt::LeftButton);
    EXPECT_FALSE(again->document().loadError().has_value());
}

TEST(EditorBanners, EachStateShowsItsBannerInOrder) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    FakeFileReveal reveal;
    EditorBanners banners(*model, reveal);
    EXPECT_TRUE(banners.shown().isEmpty());

    // A failing save with unsaved edits keeps them, and says so.
    setPadding(*model, 0.2);
    QFile::remove(fixture.projectFile());
    QDir(fixture.folder).mkdir(QStringLiteral("project.json"));
    model->sync().save();
    ASSERT_EQ(banners.shown(), QList<EditorBanner*>{banners.saveError()});
    EXPECT_TRUE(banners.saveError()->text().endsWith(QStringLiteral(" Your edits are kept in this window.")));
    EXPECT_TRUE(banners.saveError()->text().startsWith(*model->sync().saveError()));
    EXPECT_EQ(banners.saveError()->tint(), VColor::coral);

    QTest::mouseClick(banners.saveError()->button(QStringLiteral("Show in File Manager")), Qt::LeftButton);
    EXPECT_EQ(reveal.revealed, QStringList{fixture.folder});

    // Try again once the obstacle is gone: the banner leaves with the error.
    QDir(fixture.folder).rmdir(QStringLiteral("project.json"));
    QTest::mouseClick(banners.saveError()->button(QStringLiteral("Try again")), Qt::LeftButton);
    EXPECT_FALSE(model->sync().saveError().has_value());
    EXPECT_TRUE(banners.shown().isEmpty());
}

TEST(EditorBanners, TheOutsideChangeBannerSettlesEitherWay) {
    for (const bool keepMine : {true, false}) {
        SCOPED_TRACE(keepMine);
        EditorFixture fixture;
        const std::unique_ptr<EditorModel> model = fixture.open();
        FakeFileReveal reveal;
        EditorBanners banners(*model, reveal);
        setPadding(*model, 0.3);
        Project theirs = fixture.project;
        theirs.name = QStringLiteral("Theirs");
        QFile out(fixture.temp.path() + QStringLiteral("/outside.json"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(ProjectPackage::encodeSanitized(theirs));
        out.close();
        ASSERT_EQ(runShell(QStringLiteral("mv '%1' project.json").arg(out.fileName()), fixture.folder), 0);
        ASSERT_TRUE(pumpUntil([&] {
            fixture.clock->advance(PackageSync::settleDelaySeconds);
            return model->sync().externalConflict();
        }));
        ASSERT_EQ(banners.shown(), QList<EditorBanner*>{banners.outsideChange()});
        EXPECT_EQ(banners.outsideChange()->text(), EditorBanners::outsideChangeText());
        QTest::mouseClick(banners.outsideChange()->button(keepMine ? QStringLiteral("Keep mine")
                                                                   : QStringLiteral("Load their version")),
                          Qt::LeftButton);
        EXPECT_TRUE(banners.shown().isEmpty());
        EXPECT_EQ(ProjectPackage(fixture.folder).load().name,
                  keepMine ? fixture.project.name : QStringLiteral("Theirs"));
        EXPECT_EQ(model->sync().isDirty(), false);
    }
}

TEST(EditorBanners, BlockedAndMissingMediaTogetherAndTheLocatePanel) {
    EditorFixture fixture;
    damage(fixture, false);
    QFile::remove(fixture.folder + QLatin1Char('/') + fixture.project.media.screen);
    const std::unique_ptr<EditorModel> model = fixture.open();
    FakeFileReveal reveal;
    EditorBanners banners(*model, reveal);
    ASSERT_TRUE(banners.shown().contains(banners.blocked()));
    EXPECT_EQ(banners.blocked()->text(), *model->document().editingBlockedReason());
    QTest::mouseClick(banners.blocked()->button(QStringLiteral("Show in File Manager")), Qt::LeftButton);
    EXPECT_EQ(reveal.revealed, QStringList{fixture.folder});

    // The blocked banner stands above the others; the missing-media banner, when shown, last.
    const QList<EditorBanner*> shown = banners.shown();
    EXPECT_EQ(shown.front(), banners.blocked());
    if (model->playback().mediaError()) {
        EXPECT_EQ(shown.back(), banners.missingMedia());
    }

    std::optional<QString> pick;
    banners.setChooseRecording([&](QWidget*) { return pick; });
    QSignalSpy chosen(&banners, &EditorBanners::recordingChosen);
    banners.missingMedia()->show();
    QTest::mouseClick(banners.missingMedia()->button(QStringLiteral("Locate file…")), Qt::LeftButton);
    EXPECT_EQ(chosen.count(), 0); // cancelled
    pick = QStringLiteral("/tmp/screen.mov");
    QTest::mouseClick(banners.missingMedia()->button(QStringLiteral("Locate file…")), Qt::LeftButton);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toString(), QStringLiteral("/tmp/screen.mov"));
}

TEST(EditorBanner, ReducedTransparencyAndIncreasedContrast) {
    for (const bool reduce : {false, true})
        for (const bool contrast : {false, true}) {
            QWidget host;
            ThemeOptions options;
            const ResolvedTheme theme(options, contrast);
            ThemeContext::fix(&host, theme, reduce);
            auto* banner =
                new EditorBanner(QStringLiteral("film"), VColor::gold, {QStringLiteral("OK")}, &host);
            const QColor expected =
                reduce ? VColor::card.color(theme.palette) : VColor::gold.opacity(0.14).color(theme.palette);
            EXPECT_EQ(banner->background(), expected);
            EXPECT_EQ(banner->drawsBottomLine(), contrast);
        }
}

TEST(EditorBanners, PicturesForReview) {
    for (const auto& [name, theme] : StudioScreens::looks()) {
        SCOPED_TRACE(name.toStdString());
        EditorFixture fixture;
        damage(fixture, true);
        const std::unique_ptr<EditorModel> model = fixture.open();
        FakeFileReveal reveal;
        LoadErrorView view(*model, reveal);
        EXPECT_TRUE(StudioScreens::save(StudioScreens::render(&view, theme, 720),
                                        QStringLiteral("load-error-") + name));

        QWidget stack;
        auto* layout = new QVBoxLayout(&stack);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* banners = new EditorBanners(*model, reveal, &stack);
        layout->addWidget(banners);
        for (EditorBanner* banner : {banners->outsideChange(), banners->saveError(), banners->missingMedia()})
            banner->show();
        banners->outsideChange()->setText(EditorBanners::outsideChangeText());
        banners->saveError()->setText(
            QStringLiteral("Couldn't save your changes: the disk is full. Your edits are "
                           "kept in this window."));
        banners->missingMedia()->setText(QStringLiteral("The screen recording screen.mov is missing."));
        EXPECT_TRUE(StudioScreens::save(StudioScreens::render(&stack, theme, 900),
                                        QStringLiteral("banners-") + name));
    }
}

} // namespace
} // namespace vistrel
