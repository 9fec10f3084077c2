// The privacy scan sheet: its kinds, the scan of a take that shows an e-mail address (read by
// this computer's text recogniser), the review, and the blur that hides the address in an
// exported frame.

#include "SheetTestSupport.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/sheets/PrivacyScanSheet.h"

#include "Render/export/FrameImages.h"
#include "VistrelCore/project/ProjectPackage.h"
#include "VistrelCore/support/VistrelError.h"

#include "tests/app/editor/EditorFixture.h"
#include "tests/app/editor/JobMedia.h"
#include "tests/app/studio/StudioFixture.h"
#include "tests/support/QStringPrinter.h"

#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace vistrel {
namespace {

using Kind = PIIDetector::Kind;

constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr int kFps = 5;
constexpr double kSeconds = 3;

// A plain page with a heading and an e-mail address in large type.
QImage pageWithAddress() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(30);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(40, 80), QStringLiteral("Account settings"));
    painter.drawText(QPoint(40, 200), QStringLiteral("ana.lopez@example.com"));
    return image;
}

// The luminance spread of an area: text has a lot, a blur of it little.
double spread(const QImage& image, const QRect& area) {
    double sum = 0, squares = 0;
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const double v = qGray(image.pixel(x, y));
            sum += v;
            squares += v * v;
            ++count;
        }
    const double mean = sum / std::max(count, 1);
    return std::sqrt(std::max(0.0, squares / std::max(count, 1) - mean * mean));
}

class PrivacyScanSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        const ProjectPackage package(fixture.package);
        Project project = package.load();
        JobMedia::writeVideo(package.fileURL(project.media.screen), kWidth, kHeight, kFps, int(kSeconds * kFps),
                             [](int) { return pageWithAddress(); });
        project.sourceDuration = kSeconds;
        project.capture.pixelWidth = kWidth;
        project.capture.pixelHeight = kHeight;
        project.timeline = Timeline();
        project.timeline.masks.clear();
        project.captions.burnIn = false;
        project.cards.reset();
        package.save(project);
        model = std::make_unique<EditorModel>(fixture.package);
        ASSERT_FALSE(model->document().loadError());
    }
    void TearDown() override {
        if (model) model->close();
    }

    StudioFixture fixture;
    std::unique_ptr<EditorModel> model;
};

TEST_F(PrivacyScanSheetTest, KindsStartWithoutMoneyAndNamesAndAnEmptyChoiceCannotScan) {
    PrivacyScanSheet sheet(*model, nullptr, [](auto&&...) { return std::vector<PIIFinding>(); });
    for (const Kind kind : PIIDetector::kAllKinds)
        EXPECT_EQ(sheet.kinds().contains(kind), kind != Kind::money && kind != Kind::name) << int(kind);
    EXPECT_TRUE(sheet.primaryButton()->isEnabled());
    for (const Kind kind : PIIDetector::kAllKinds)
        sheet.setKind(kind, false);
    EXPECT_FALSE(sheet.primaryButton()->isEnabled());
    EXPECT_TRUE(sheet.findChild<QCheckBox*>(QStringLiteral("privacy.kind.email")) != nullptr);
}

TEST_F(PrivacyScanSheetTest, AnUnreadableRecordingIsAnErrorNotACleanResult) {
    PrivacyScanSheet sheet(*model, nullptr, [](auto&&...) -> std::vector<PIIFinding> {
        throw VistrelError::missingMedia(QStringLiteral("screen video"));
    });
    sheet.scan();
    ASSERT_TRUE(pumpUntil([&] { return !sheet.scanning(); }, 10000));
    EXPECT_FALSE(sheet.findings()) << "the kind choice comes back";
    EXPECT_FALSE(sheet.error().isEmpty());
    EXPECT_EQ(sheet.primaryButton()->text(), QStringLiteral("Scan recording"));
}

TEST_F(PrivacyScanSheetTest, FindsTheAddressInTheTakeAndBlursItInTheExport) {
    const Project project = model->document().project();
    const ProjectPackage package = model->document().package();
    const QImage before = Exporter::frameImage(project, package, 360, 1.0);

    PrivacyScanSheet sheet(*model);
    sheet.setAttribute(Qt::WA_DontShowOnScreen);
    sheet.show();
    QTest::keyClick(&sheet, Qt::Key_Return);
    ASSERT_TRUE(sheet.scanning());
    ASSERT_TRUE(pumpUntil([&] { return !sheet.scanning(); }, 120000));
    ASSERT_TRUE(sheet.findings()) << sheet.error().toStdString();
    ASSERT_EQ(sheet.findings()->size(), 1u);
    const PIIFinding& found = sheet.findings()->front();
    EXPECT_EQ(found.kind, Kind::email);
    EXPECT_TRUE(found.maskedText().startsWith(u'a'));
    EXPECT_TRUE(found.maskedText().endsWith(QStringLiteral("@example.com")));
    EXPECT_FALSE(found.maskedText().contains(QStringLiteral("lopez")));
    EXPECT_EQ(sheet.selected().size(), 1u);
    EXPECT_EQ(sheet.primaryButton()->text(), QStringLiteral("Blur 1 item"));
    EXPECT_TRUE(SheetTestSupport::saveInTwoThemes(&sheet, QStringLiteral("privacy-scan-found")));

    sheet.primaryButton()->click();
    EXPECT_FALSE(sheet.isVisible());
    ASSERT_EQ(model->document().project().timeline.masks.size(), 1u);
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Blur sensitive info"));

    // The address's area of the exported frame lost its detail; the heading kept its own.
    const QImage after = Exporter::frameImage(model->document().project(), package, 360, 1.0);
    ASSERT_EQ(before.size(), after.size());
    const double sx = double(before.width()) / kWidth, sy = double(before.height()) / kHeight;
    const auto scaled = [&](QRect r) {
        return QRect(int(r.x() * sx), int(r.y() * sy), int(r.width() * sx), int(r.height() * sy));
    };
    // The frame has the look's padding around the screen; probe areas well inside the lines.
    const QRect address = scaled(QRect(90, 180, 220, 20)).intersected(before.rect());
    const QRect heading = scaled(QRect(60, 58, 160, 20)).intersected(before.rect());
    EXPECT_GT(spread(before, address), 30);
    EXPECT_LT(spread(after, address), spread(before, address) * 0.5);
    EXPECT_NEAR(spread(after, heading), spread(before, heading), 3);
}

TEST_F(PrivacyScanSheetTest, ReviewCountsTicksAndScanAgainKeepsTheKinds) {
    const auto finding = [](double start) {
        return PIIFinding(Kind::email, QStringLiteral("bo@example.com"), TimeRange(start, start + 1),
                          {MaskKeyframe{start, NRect{0.1, 0.1, 0.2, 0.05}}});
    };
    PrivacyScanSheet sheet(*model, nullptr, [&](auto&&...) {
        return std::vector<PIIFinding>{finding(0), finding(1), finding(2)};
    });
    sheet.setKind(Kind::name, true);
    EXPECT_TRUE(SheetTestSupport::saveInTwoThemes(&sheet, QStringLiteral("privacy-scan-kinds")));
    sheet.scan();
    ASSERT_TRUE(pumpUntil([&] { return sheet.findings().has_value(); }, 10000));
    EXPECT_EQ(sheet.primaryButton()->text(), QStringLiteral("Blur 3 items"));
    sheet.setSelected(sheet.findings()->front().id, false);
    EXPECT_EQ(sheet.primaryButton()->text(), QStringLiteral("Blur 2 items"));
    EXPECT_EQ(PrivacyScanSheet::timeSpan(sheet.findings()->at(1), *model), QStringLiteral("0:01–0:02"));
    sheet.scanAgain();
    EXPECT_FALSE(sheet.findings());
    EXPECT_TRUE(sheet.kinds().contains(Kind::name));
}

TEST_F(PrivacyScanSheetTest, ANameSaidInTheNarrationIsListedAtItsTimeAndNeverBlurred) {
    // A recogniser's caseless words; the take is 3 s long.
    Transcript transcript;
    const struct {
        const char* text;
        double start, end;
    } words[] = {{"this", 0.1, 0.4}, {"is", 0.5, 0.7},   {"maria", 1.2, 1.5},
                 {"garcia", 1.6, 1.9}, {"from", 2.0, 2.2}, {"support", 2.3, 2.8}};
    for (const auto& w : words) transcript.words.emplace_back(QString::fromUtf8(w.text), w.start, w.end);
    model->document().edit(QStringLiteral("Transcribe"), [&](Project& project) { project.transcript = transcript; });
    const PIIFinding onScreen(Kind::email, QStringLiteral("bo@example.com"), TimeRange(0, 1),
                              {MaskKeyframe{0, NRect{0.1, 0.1, 0.2, 0.05}}});
    PrivacyScanSheet sheet(*model, nullptr, [&](auto&&...) { return std::vector<PIIFinding>{onScreen}; });

    sheet.scan();
    ASSERT_TRUE(pumpUntil([&] { return sheet.findings().has_value(); }, 10000));
    EXPECT_EQ(sheet.findings()->size(), 1u) << "names are looked for only when asked for";

    sheet.scanAgain();
    sheet.setKind(Kind::name, true);
    sheet.scan();
    ASSERT_TRUE(pumpUntil([&] { return sheet.findings().has_value(); }, 10000));
    ASSERT_EQ(sheet.findings()->size(), 2u);
    const PIIFinding& spoken = sheet.findings()->at(1);
    EXPECT_EQ(spoken.kind, Kind::name);
    EXPECT_EQ(spoken.source, PIIFinding::Source::speech);
    EXPECT_DOUBLE_EQ(spoken.range.start, 1.2);
    EXPECT_EQ(sheet.selected(), QSet<QUuid>{onScreen.id});
    EXPECT_EQ(sheet.primaryButton()->text(), QStringLiteral("Blur 1 item"));

    const QList<QWidget*> rows = sheet.findChildren<QWidget*>(QStringLiteral("privacy.finding"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_NE(rows[0]->findChild<QCheckBox*>(), nullptr);
    EXPECT_EQ(rows[1]->findChild<QCheckBox*>(), nullptr) << "no blur is offered for what is heard";
    QStringList texts;
    for (const VLabel* label : rows[1]->findChildren<VLabel*>()) texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Person's name · said at 0:01"))) << texts.join(u'/').toStdString();
    EXPECT_TRUE(SheetTestSupport::saveInTwoThemes(&sheet, QStringLiteral("privacy-scan-spoken")));

    sheet.blurSelected();
    const std::vector<PrivacyMask>& masks = model->document().project().timeline.masks;
    ASSERT_EQ(masks.size(), 1u);
    EXPECT_EQ(masks.front().label, QStringLiteral("Email address"));
}

} // namespace
} // namespace vistrel
