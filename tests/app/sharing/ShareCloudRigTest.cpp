// The Vistrel link road on this computer: the sample opened in a Studio window, signed in inside
// the share sheet, rendered by the exporter at 1080p60 with a poster frame and its captions, and
// uploaded in parts to the cloud test service; the hosted link ends on the clipboard.

#include "tests/app/cloud/CloudTestSupport.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/sharing/CloudSignInView.h"
#include "Vistrel/sharing/ShareLinkOptionsForm.h"
#include "Vistrel/sharing/ShareSheet.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/window/StudioWindow.h"

#include "tests/app/editor/EditorFixture.h"
#include "tests/app/studio/StudioFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::CloudRig;

TEST(ShareCloudRigTest, TheSampleIsSharedFromTheStudioAsAHostedLinkWithPosterAndCaptions) {
    StudioFixture fixture;
    CloudRig rig;
    rig.server.partSize = 2 * 1024 * 1024;
    StudioWindow::Options options;
    options.cloud = rig.cloud.get();
    std::unique_ptr<StudioWindow> window(new StudioWindow(fixture.package, std::move(options)));
    window->setAttribute(Qt::WA_DontShowOnScreen);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()) || window->isVisible());
    const auto closeWindow = qScopeGuard([&] {
        window->studio().setSheet(std::nullopt);
        window->close();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    window->model().document().edit(QStringLiteral("Add transcript"), [](Project& p) {
        p.transcript = Transcript{QStringLiteral("en-US"),
                                  {Transcript::Word(QStringLiteral("Welcome"), 0.3, 0.9),
                                   Transcript::Word(QStringLiteral("aboard"), 1.0, 1.6)},
                                  QStringLiteral("test")};
        p.captions.burnIn = false;
    });

    window->studio().setSheet(StudioSheet::share);
    ASSERT_TRUE(pumpUntil([&] { return qobject_cast<ShareSheet*>(window->sheets().current()); }, 5000));
    auto* sheet = qobject_cast<ShareSheet*>(window->sheets().current());
    ASSERT_EQ(sheet->run().destination(), ShareRun::Destination::vistrel);
    ASSERT_TRUE(sheet->signInView()) << "signed out, the sheet asks to sign in";
    const QString email = QStringLiteral("grace@example.com");
    sheet->signInView()->emailField()->setText(email);
    sheet->signInView()->sendCode();
    ASSERT_TRUE(pumpUntil([&] { return sheet->signInView() && sheet->signInView()->codeSent(); }));
    sheet->signInView()->codeField()->setText(rig.server.codeFor(email));
    sheet->signInView()->signIn();
    ASSERT_TRUE(pumpUntil([&] { return !sheet->signInView(); }))
        << sheet->signInView()->error().value_or(QStringLiteral("still signing in")).toStdString();
    ASSERT_TRUE(rig.keychain->items.contains(VistrelCloud::tokenAccount));

    sheet->consentToggle()->setChecked(true);
    sheet->primaryButton()->click();
    ASSERT_TRUE(pumpUntil([&] { return !sheet->run().isBusy(); }, 400000)) << "the share never ended";
    ASSERT_EQ(sheet->run().phase(), ShareRun::Phase::done) << sheet->run().message().toStdString();

    ASSERT_EQ(rig.server.uploads().size(), 1);
    const auto upload = rig.server.uploads().first();
    EXPECT_TRUE(upload.completed);
    EXPECT_GT(upload.parts.size(), 0);
    EXPECT_EQ(upload.received, upload.bytes);
    // The exporter's render, measured before it went up.
    EXPECT_EQ(upload.created.value(QLatin1String("height")).toInt(), 1080);
    EXPECT_NEAR(upload.created.value(QLatin1String("duration")).toDouble(),
                window->model().document().project().timeMap().outputDuration(), 0.2);
    const QImage poster = QImage::fromData(upload.poster, "JPEG");
    ASSERT_FALSE(poster.isNull()) << "the poster is a JPEG";
    EXPECT_EQ(std::min(poster.width(), poster.height()), 720);
    EXPECT_TRUE(upload.captions.startsWith("WEBVTT"));
    EXPECT_TRUE(upload.captions.contains("Welcome") && upload.captions.contains("aboard"));

    const QString link = QStringLiteral("https://watch.vistrel.test/v/") + rig.server.uploads().firstKey();
    EXPECT_EQ(sheet->linkField()->text(), link);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), link);
    EXPECT_TRUE(sheet->run().renderedPath().isEmpty()) << "the render is gone once the link is made";
}

} // namespace
} // namespace vistrel
