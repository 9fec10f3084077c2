#include "Vistrel/webshot/WebCaptureModel.h"

#include "FakeWebPageRenderer.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "VistrelCore/shots/ShotStore.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

bool waitUntil(const std::function<bool()>& done) {
    const QDeadlineTimer deadline(10000);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

struct Fixture {
    std::shared_ptr<InMemorySettingsSuite> settings = std::make_shared<InMemorySettingsSuite>();
    QTemporaryDir folder;
    FakeWebPageRenderer::Log log;
    std::vector<ShotPackage> taken;
    QStringList opened, notices;
    int closes = 0;

    std::unique_ptr<WebCaptureModel> make(WebCaptureModel::Testing testing = WebCaptureModel::Testing::off,
                                          QString shots = {}) {
        auto model = std::make_unique<WebCaptureModel>(WebCaptureModel::Services{
            .settings = settings,
            .makeRenderer = [this](QString*) { return std::make_unique<FakeWebPageRenderer>(log); },
            .shotsFolder = shots.isEmpty() ? folder.filePath("Shots") : shots,
            .shotTaken = [this](const ShotPackage& package) { taken.push_back(package); },
            .openShot = [this](const QString& path) { opened << path; },
            .notice = [this](const QString& text) { notices << text; },
            .testing = testing,
        });
        model->close = [this] { ++closes; };
        return model;
    }
};

WebPage pageOf(int width, int height, const QString& url, const QString& title = "Docs") {
    WebPage page;
    page.image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    page.image.fill(Qt::white);
    page.title = title;
    page.url = QUrl(url);
    page.scale = 2;
    page.cssWidth = width / 2;
    page.cssHeight = height / 2;
    return page;
}

TEST(WebCaptureModel, SettingsAreReadKeptInRangeAndStored) {
    Fixture fixture;
    auto fresh = fixture.make();
    EXPECT_TRUE(fresh->fullPage());
    EXPECT_FALSE(fresh->dark());
    EXPECT_EQ(fresh->width(), WebCaptureModel::Width::desktop);
    EXPECT_EQ(fresh->customWidth(), 1280);

    const struct {
        const char *fullPage, *width, *customWidth;
        bool wantFullPage;
        WebCaptureModel::Width wantWidth;
        int wantCustom;
    } cases[] = {
        {"maybe", "phone", "100", true, WebCaptureModel::Width::desktop, 320},
        {"false", "custom", "5000", false, WebCaptureModel::Width::custom, 3840},
        {"0", "mobile", "wide", false, WebCaptureModel::Width::mobile, 1280},
    };
    for (const auto& c : cases) {
        fixture.settings->setText(WebCaptureModel::fullPageKey, c.fullPage);
        fixture.settings->setText(WebCaptureModel::widthKey, c.width);
        fixture.settings->setText(WebCaptureModel::customWidthKey, c.customWidth);
        auto model = fixture.make();
        EXPECT_EQ(model->fullPage(), c.wantFullPage) << c.fullPage;
        EXPECT_EQ(model->width(), c.wantWidth) << c.width;
        EXPECT_EQ(model->customWidth(), c.wantCustom) << c.customWidth;
    }
    auto model = fixture.make();
    model->setCustomWidth(5000);
    EXPECT_EQ(model->customWidth(), 3840);
    EXPECT_EQ(fixture.settings->text(WebCaptureModel::customWidthKey), "3840");
    model->setDark(true);
    EXPECT_TRUE(fixture.make()->dark());

    // A custom width equal to a preset is the preset.
    model->setWidth(WebCaptureModel::Width::custom);
    model->setCustomWidth(820);
    EXPECT_EQ(model->options().width, WebCaptureWidth::tablet());
    model->setCustomWidth(1000);
    EXPECT_EQ(model->options().width, WebCaptureWidth::custom(1000));
    EXPECT_EQ(model->options().timeout, 30);
}

TEST(WebCaptureModel, AddressesAreCheckedBeforeAnythingLoads) {
    Fixture fixture;
    auto model = fixture.make();
    const struct {
        const char* typed;
        const char* error;
        const char* confirming;
    } cases[] = {
        {"   ", "Enter a web address.", nullptr},
        {"exa mple.com", "That isn't a web address.", nullptr},
        {"ftp://example.com", "Only http and https pages can be captured (not ftp:).", nullptr},
        {"intranet:8080/app", nullptr, "https://intranet:8080/app"},
        {"192.168.1.1", nullptr, "https://192.168.1.1"},
    };
    for (const auto& c : cases) {
        model->setAddress(c.typed);
        EXPECT_EQ(model->canCapture(), !QString(c.typed).trimmed().isEmpty()) << c.typed;
        model->capture();
        EXPECT_EQ(model->error(), c.error ? std::optional<QString>(c.error) : std::nullopt) << c.typed;
        EXPECT_EQ(model->confirmingLocal(), c.confirming ? std::optional<QUrl>(QUrl(c.confirming)) : std::nullopt) << c.typed;
        model->dismissLocal();
    }
    EXPECT_TRUE(fixture.log.requests.empty());
}

TEST(WebCaptureModel, ALocalAddressIsCapturedOnlyOnceTheUserSaysSo) {
    Fixture fixture;
    auto model = fixture.make();
    // A public-looking name that the renderer finds local asks the question for the same URL.
    model->setAddress("docs.example.com/a");
    model->capture();
    ASSERT_EQ(fixture.log.requests.size(), 1u);
    EXPECT_EQ(fixture.log.requests[0].local, LocalAccess::refused);
    EXPECT_EQ(fixture.log.requests[0].url, QUrl("https://docs.example.com/a"));
    EXPECT_EQ(fixture.log.requests[0].scale, 2);
    fixture.log.done(WebRenderError::of(WebRenderError::Kind::localAddress, "docs.example.com"));
    EXPECT_FALSE(model->running());
    EXPECT_EQ(model->confirmingLocal(), QUrl("https://docs.example.com/a"));
    EXPECT_FALSE(model->error());
    model->confirmLocal();
    ASSERT_EQ(fixture.log.requests.size(), 2u);
    EXPECT_EQ(fixture.log.requests[1].local, LocalAccess::allowed);
    EXPECT_FALSE(model->confirmingLocal());
}

TEST(WebCaptureModel, RenderFailuresBecomeMessagesAndStopIsSilent) {
    using Kind = WebRenderError::Kind;
    const struct {
        WebRenderError error;
        std::optional<QString> message;
    } cases[] = {
        {WebRenderError::of(Kind::cancelled), std::nullopt},
        {WebRenderError::timedOut(30), "The page didn't finish loading within 30 seconds."},
        {WebRenderError::timedOut(0.4), "The page didn't finish loading within 1 second."},
        {WebRenderError::of(Kind::loadFailed, "no route"), "The page couldn't be loaded: no route"},
        {WebRenderError::of(Kind::redirectBlocked, "http://10.0.0.1/"),
         "The page redirected to http://10.0.0.1/, which is on your local network. Nothing was captured."},
        {WebRenderError::of(Kind::snapshotFailed, "no bitmap"), "The page couldn't be drawn: no bitmap"},
        {WebRenderError::of(Kind::unavailable, "no engine"), "The page couldn't be captured: no engine"},
    };
    for (const auto& c : cases) {
        Fixture fixture;
        auto model = fixture.make();
        model->setAddress("example.com");
        model->capture();
        ASSERT_TRUE(model->running());
        fixture.log.progress(WebRenderPhase::settling);
        EXPECT_EQ(model->phase(), WebRenderPhase::settling);
        fixture.log.done(c.error);
        EXPECT_FALSE(model->running());
        EXPECT_EQ(model->error(), c.message) << c.error.description().toStdString();
        EXPECT_EQ(fixture.closes, 0);
    }
    Fixture fixture;
    auto model = fixture.make();
    model->setAddress("example.com");
    model->capture();
    model->stop();
    EXPECT_EQ(fixture.log.cancels, 1);
    EXPECT_FALSE(model->running());
    EXPECT_FALSE(model->error());
    EXPECT_EQ(model->address(), "example.com");
}

TEST(WebCaptureModel, ARenderedPageIsSavedAsAWebShot) {
    Fixture fixture;
    auto model = fixture.make();
    model->setAddress("example.com/start");
    model->setDark(true);
    model->capture();
    model->setFullPage(false); // too late for this capture
    WebPage page = pageOf(800, 600, "https://www.example.com/final", "  Docs\nHome ");
    page.truncated = true;
    fixture.log.done(page);
    ASSERT_TRUE(waitUntil([&] { return !model->running(); }));
    ASSERT_EQ(fixture.taken.size(), 1u);
    EXPECT_EQ(fixture.opened, QStringList{fixture.taken[0].url});
    EXPECT_EQ(fixture.closes, 1);
    EXPECT_EQ(fixture.notices, QStringList{"The page is taller than 20,000 pixels, so the shot stops there."});
    const Shot shot = ShotStore::read(fixture.taken[0]);
    EXPECT_EQ(shot.title, "Docs Home");
    EXPECT_EQ(shot.capture.mode, ShotCaptureMode::web);
    EXPECT_EQ(shot.capture.url, "https://www.example.com/final");
    EXPECT_EQ(shot.capture.pixelWidth, 800);
    EXPECT_EQ(shot.capture.pixelHeight, 600);
    EXPECT_EQ(shot.capture.colorScheme, "dark");
    EXPECT_TRUE(shot.capture.fullPage);
    EXPECT_EQ(QImage(fixture.taken[0].originalURL()).size(), QSize(800, 600));
}

TEST(WebCaptureModel, APageWithoutAWebAddressKeepsTheTypedOne) {
    Fixture fixture;
    auto model = fixture.make(WebCaptureModel::Testing::uiTesting);
    model->setAddress("example.com");
    model->capture();
    // The UI tests render the fixture page with local addresses allowed, after the usual check.
    ASSERT_EQ(fixture.log.requests.size(), 1u);
    EXPECT_EQ(fixture.log.requests[0].source, WebRenderRequest::Source::html);
    EXPECT_EQ(fixture.log.requests[0].html, WebCaptureModel::fixturePage());
    EXPECT_EQ(fixture.log.requests[0].local, LocalAccess::allowed);
    fixture.log.done(pageOf(200, 100, "data:text/html,x", ""));
    ASSERT_TRUE(waitUntil([&] { return !fixture.taken.empty(); }));
    const Shot shot = ShotStore::read(fixture.taken[0]);
    EXPECT_EQ(shot.capture.url, "https://example.com");
    EXPECT_EQ(shot.title, "example.com");
}

// The whole road with the real engine, opened from its library as the application opens it:
// the fixture page that UI tests render, saved as a shot taller than one screen.
TEST(WebCaptureModel, TheEngineLibraryRendersTheFixturePage) {
    Fixture fixture;
    auto model = std::make_unique<WebCaptureModel>(WebCaptureModel::Services{
        .settings = fixture.settings,
        .shotsFolder = fixture.folder.filePath("Shots"),
        .shotTaken = [&](const ShotPackage& package) { fixture.taken.push_back(package); },
        .testing = WebCaptureModel::Testing::uiTesting,
    });
    std::vector<WebRenderPhase> phases;
    QObject::connect(model.get(), &WebCaptureModel::changed, [&] {
        if (model->phase() && (phases.empty() || phases.back() != *model->phase())) phases.push_back(*model->phase());
    });
    model->setAddress("example.com");
    model->capture();
    ASSERT_TRUE(waitUntil([&] { return !model->running(); }));
    ASSERT_FALSE(model->error()) << model->error()->toStdString();
    ASSERT_EQ(fixture.taken.size(), 1u);
    EXPECT_EQ(phases, (std::vector{WebRenderPhase::loading, WebRenderPhase::settling, WebRenderPhase::scrolling,
                                   WebRenderPhase::snapshotting}));
    const Shot shot = ShotStore::read(fixture.taken[0]);
    EXPECT_EQ(shot.title, "Vistrel web fixture");
    const QImage picture(fixture.taken[0].originalURL());
    EXPECT_EQ(picture.width(), 2880);
    EXPECT_GT(picture.height(), 2 * 900); // the whole page, taller than the viewport
    EXPECT_EQ(picture.pixelColor(40, 20), QColor("#d6a53a")); // the gold header on top
    EXPECT_EQ(picture.pixelColor(40, picture.height() - 20), QColor("#f4f1ea"));
}

TEST(WebCaptureModel, AFailedSaveKeepsTheSheetOpenWithItsReason) {
    Fixture fixture;
    // The Shots folder's place is taken by a file.
    const QString blocked = fixture.folder.filePath("not-a-folder");
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    auto model = fixture.make(WebCaptureModel::Testing::off, blocked);
    model->setAddress("example.com");
    model->capture();
    fixture.log.done(pageOf(200, 100, "https://example.com/"));
    ASSERT_TRUE(waitUntil([&] { return !model->running(); }));
    EXPECT_TRUE(model->error().has_value());
    EXPECT_FALSE(model->error()->isEmpty());
    EXPECT_EQ(fixture.closes, 0);
    EXPECT_TRUE(fixture.taken.empty());
    EXPECT_EQ(model->address(), "example.com");
}

} // namespace
} // namespace vistrel
