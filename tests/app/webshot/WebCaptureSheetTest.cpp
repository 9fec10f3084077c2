#include "Vistrel/webshot/WebCaptureSheet.h"

#include "FakeWebPageRenderer.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VChip.h"
#include "Vistrel/design/controls/VChipGroup.h"
#include "Vistrel/design/controls/VLabel.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "tests/app/studio/StudioScreens.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

struct SheetFixture {
    QTemporaryDir folder;
    FakeWebPageRenderer::Log log;

    WebCaptureModel::Services services() {
        return {.settings = std::make_shared<InMemorySettingsSuite>(),
                .makeRenderer = [this](QString*) { return std::make_unique<FakeWebPageRenderer>(log); },
                .shotsFolder = folder.filePath("Shots")};
    }
};

template <typename T> T* child(QWidget& root, const char* name) {
    return root.findChild<T*>(QString::fromLatin1(name));
}

TEST(WebCaptureSheet, FollowsItsModelWhileACaptureRuns) {
    SheetFixture fixture;
    WebCaptureSheet sheet(fixture.services());
    sheet.show();
    auto* capture = child<VButton>(sheet, "web.capture");
    auto* cancel = child<VButton>(sheet, "web.cancel");
    ASSERT_TRUE(capture && cancel);
    EXPECT_FALSE(capture->isEnabled());
    // Return with nothing typed says what is missing.
    QTest::keyClick(sheet.addressField(), Qt::Key_Return);
    auto* error = child<QWidget>(sheet, "web.error");
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->isVisible());
    EXPECT_EQ(sheet.model().error(), "Enter a web address.");

    // The custom width row shows only for Custom; its stepper moves by 10 and stops at the ends.
    auto* custom = child<QSpinBox>(sheet, "web.width.customValue");
    ASSERT_TRUE(custom);
    EXPECT_FALSE(custom->isVisible());
    child<VChip>(sheet, "web.width.custom")->click();
    EXPECT_TRUE(custom->isVisible());
    custom->setValue(3835);
    custom->stepUp();
    EXPECT_EQ(sheet.model().customWidth(), 3840);

    QTest::keyClicks(sheet.addressField(), "example.com");
    EXPECT_TRUE(capture->isEnabled());
    capture->click();
    ASSERT_EQ(fixture.log.requests.size(), 1u);
    EXPECT_EQ(cancel->text(), "Stop");
    EXPECT_FALSE(sheet.addressField()->isEnabled());
    EXPECT_FALSE(child<VChipGroup>(sheet, "web.page")->isEnabled());
    EXPECT_TRUE(child<QWidget>(sheet, "web.progress")->isVisible());
    // Escape stops the capture and keeps the sheet.
    QTest::keyClick(&sheet, Qt::Key_Escape);
    EXPECT_EQ(fixture.log.cancels, 1);
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(cancel->text(), "Cancel");
    EXPECT_TRUE(sheet.addressField()->isEnabled());
}

// Return in the address field asks the question as the Capture button does, and the question
// stays up for an answer.
TEST(WebCaptureSheet, ReturnOnALocalAddressAsksAndWaitsForTheAnswer) {
    SheetFixture fixture;
    WebCaptureSheet sheet(fixture.services());
    sheet.show();
    sheet.addressField()->setFocus();
    sheet.addressField()->setText("127.0.0.1:3000/page");
    QTest::keyClick(sheet.addressField(), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return sheet.localPrompt() && sheet.localPrompt()->isVisible(); }, 2000));
    QTest::qWait(200);
    ASSERT_TRUE(sheet.localPrompt()) << "the question was answered by the Return that asked it";
    EXPECT_TRUE(sheet.localPrompt()->isVisible());
    EXPECT_TRUE(sheet.model().confirmingLocal());
    EXPECT_TRUE(sheet.isVisible());
}

// A long error sentence under the choices leaves every wrapped text of the sheet whole.
TEST(WebCaptureSheet, AnErrorOfTwoLinesClipsNoText) {
    SheetFixture fixture;
    WebCaptureSheet sheet(fixture.services());
    sheet.show();
    sheet.addressField()->setText("https://shop.example.com/cart");
    sheet.model().capture();
    ASSERT_EQ(fixture.log.requests.size(), 1u);
    fixture.log.done(WebRenderError::of(WebRenderError::Kind::loadFailed,
                                        "the server at shop.example.com:8443 refused the connection."));
    QApplication::processEvents();
    ASSERT_TRUE(sheet.model().error());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            for (const VLabel* label : sheet.findChildren<VLabel*>())
                if (label->isVisible() && label->height() < label->heightForWidth(label->width())) return false;
            return true;
        },
        2000));
    for (const VLabel* label : sheet.findChildren<VLabel*>()) {
        if (label->isVisible()) {
            EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->text().toStdString();
        }
    }
}

TEST(WebCaptureSheet, AsksBeforeALocalAddressAndAnswersEitherWay) {
    SheetFixture fixture;
    WebCaptureSheet sheet(fixture.services());
    sheet.show();
    for (const char* answer : {"web.local.cancel", "web.local.capture"}) {
        sheet.addressField()->setText("localhost:3000");
        sheet.model().capture();
        ASSERT_TRUE(QTest::qWaitFor([&] { return sheet.localPrompt() != nullptr; }, 2000));
        EXPECT_EQ(sheet.localPrompt()->text(), "This address is on your local network. Capture it anyway?");
        sheet.localPrompt()->findChild<QPushButton*>(answer)->click();
        QApplication::processEvents();
        EXPECT_FALSE(sheet.model().confirmingLocal());
    }
    ASSERT_EQ(fixture.log.requests.size(), 1u);
    EXPECT_EQ(fixture.log.requests[0].local, LocalAccess::allowed);
    EXPECT_EQ(fixture.log.requests[0].url, QUrl("https://localhost:3000"));
}

TEST(WebCaptureSheet, PresentShowsOneSheetAtATime) {
    SheetFixture fixture;
    WebCaptureSheet* first = WebCaptureSheet::present(nullptr, fixture.services());
    WebCaptureSheet* again = WebCaptureSheet::present(nullptr, fixture.services());
    EXPECT_EQ(first, again);
    EXPECT_EQ(WebCaptureSheet::current(), first);
    EXPECT_EQ(first->parentWidget(), nullptr); // no host on screen: it stands alone
    first->close();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(WebCaptureSheet::current(), nullptr);
}

TEST(WebCaptureSheet, AnHtmlFileDroppedOnTheSheetIsCaptured) {
    SheetFixture fixture;
    WebCaptureSheet sheet(fixture.services());
    sheet.show();
    const QString page = fixture.folder.filePath("page.html");
    const QString other = fixture.folder.filePath("notes.txt");
    for (const QString& path : {page, other}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<title>x</title>");
    }
    for (const QString& path : {other, page}) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&sheet, &enter);
        EXPECT_EQ(enter.isAccepted(), path == page) << path.toStdString();
        QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&sheet, &drop);
    }
    // Only the page was taken, as a file the user chose: it may not reach the local network.
    ASSERT_EQ(fixture.log.requests.size(), 1u);
    EXPECT_EQ(fixture.log.requests[0].source, WebRenderRequest::Source::file);
    EXPECT_EQ(fixture.log.requests[0].url, QUrl::fromLocalFile(page));
    EXPECT_EQ(fixture.log.requests[0].local, LocalAccess::refused);
    EXPECT_EQ(sheet.model().phase(), WebRenderPhase::loading);
}

// The sheet in a dark and a light theme, idle with an error and with the custom width, and
// while a capture runs, for review by eye.
TEST(WebCaptureSheet, Screenshots) {
    SheetFixture fixture;
    for (const auto& [lookName, theme] : StudioScreens::looks()) {
        if (lookName != u"midnight" && lookName != u"mono_white") continue;
        for (const char* state : {"idle", "running"}) {
            WebCaptureSheet sheet(fixture.services());
            sheet.model().setWidth(WebCaptureModel::Width::custom);
            if (QString(state) == u"idle") {
                sheet.addressField()->setText("ftp://example.com");
                sheet.model().capture();
            } else {
                sheet.addressField()->setText("docs.example.com/guide");
                sheet.model().capture();
                fixture.log.progress(WebRenderPhase::settling);
            }
            const QImage picture = StudioScreens::render(&sheet, theme, 440);
            EXPECT_FALSE(picture.isNull());
            const QString name = QStringLiteral("web-capture-sheet-%1-%2").arg(lookName, state);
            EXPECT_TRUE(StudioScreens::save(picture, name));
            if (qEnvironmentVariableIsSet("VISTREL_WEBSHOT_SCREENS"))
                picture.save(qEnvironmentVariable("VISTREL_WEBSHOT_SCREENS") + u'/' + name + ".png");
            sheet.model().stop();
        }
    }
}

} // namespace
} // namespace vistrel
