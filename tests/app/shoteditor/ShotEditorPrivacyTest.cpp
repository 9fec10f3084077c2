// The privacy scan of the shot editor model: the real readers find an e-mail, a phone number and
// a face on a fixture, "Blur all private" covers them as one undo step, coverage and kinds.

#include "ShotEditorFixture.h"
#include "support/DrawnFace.h"

#include "VistrelCore/support/FileOperations.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using K = PIIDetector::Kind;

// A contact card: a drawn portrait with an e-mail address above it and a phone number below.
QImage contactCard() {
    QImage image = drawnFace().scaled(960, 720, Qt::KeepAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(26);
    painter.setFont(font);
    painter.setPen(QColor(0x20, 0x24, 0x30));
    painter.drawText(QPointF(12, 48), QStringLiteral("ana@example.com"));
    painter.drawText(QPointF(12, 680), QStringLiteral("+44 20 7946 0958"));
    return image;
}

TEST(ShotEditorPrivacy, TheSystemReadersFindAnEmailAPhoneAndAFaceAndOneStepBlursThem) {
    ShotEditorFixture fixture(contactCard());
    ShotEditorServices services = fixture.services();
    services.findPrivateData = ShotEditorServices::system(nullptr).findPrivateData;
    auto model = std::make_unique<ShotEditorModel>(fixture.package, services);
    ASSERT_TRUE(pumpUntil([&] { return model->privacy().has_value(); }, 60000));
    std::set<K> kinds;
    for (const auto& finding : *model->privacy()) kinds.insert(finding.kind);
    EXPECT_TRUE(kinds.contains(K::email));
    EXPECT_TRUE(kinds.contains(K::phone));
    EXPECT_TRUE(kinds.contains(K::face));
    const auto open = model->unblurredFindings();
    ASSERT_GE(open.size(), 3u);
    const int steps = model->undoCount();
    model->blurAllPrivate();
    EXPECT_EQ(model->undoCount(), steps + 1);
    EXPECT_EQ(model->shot().annotations.size(), open.size());
    EXPECT_TRUE(model->unblurredFindings().empty());
    EXPECT_TRUE(model->message().value_or("").startsWith(QString("Blurred %1 items").arg(open.size())));
    model->setMessage(std::nullopt);
    model->blurAllPrivate(); // nothing left: no step, no message
    EXPECT_EQ(model->undoCount(), steps + 1);
    EXPECT_FALSE(model->message());
    model->undo();
    EXPECT_TRUE(model->shot().annotations.empty());
    EXPECT_EQ(model->unblurredFindings().size(), open.size());
}

TEST(ShotEditorPrivacy, ARedactionCoversAFindingWithinTwoThousandths) {
    ShotEditorFixture fixture;
    fixture.findings = {{K::email, "ana@example.com", {0.2, 0.2, 0.3, 0.05}}};
    std::unique_ptr<ShotEditorModel> model = fixture.open();
    ASSERT_EQ(model->unblurredFindings().size(), 1u);
    struct Case {
        ShotAnnotation::Kind::Known kind;
        double inset;
        bool covers;
    };
    for (const Case& c : {Case{ShotAnnotation::Kind::Known::blur, 0, true}, Case{ShotAnnotation::Kind::Known::blur, 0.001, true},
                          Case{ShotAnnotation::Kind::Known::blur, 0.003, false},
                          Case{ShotAnnotation::Kind::Known::pixelate, 0, true}, Case{ShotAnnotation::Kind::Known::box, -0.05, false},
                          Case{ShotAnnotation::Kind::Known::highlight, -0.05, false}}) {
        model->edit("Marks", ShotEditorModel::Merge::never, [&](Shot& shot) {
            shot.annotations = {ShotAnnotation::mark(c.kind, {0.2 + c.inset, 0.2 + c.inset, 0.3 - 2 * c.inset, 0.05 - 2 * c.inset})};
        });
        EXPECT_EQ(model->unblurredFindings().empty(), c.covers) << int(c.kind) << " inset " << c.inset;
    }
}

TEST(ShotEditorPrivacy, KindsAreStoredAndAStaleScanIsDropped) {
    ShotEditorFixture fixture;
    fixture.settings->setText(ShotEditorModel::privacyKindsKey, "[\"email\", \"nonsense\"]");
    fixture.findings = {{K::email, "ana@example.com", {0.1, 0.1, 0.2, 0.05}}, {K::ip, "10.0.0.1", {0.1, 0.3, 0.2, 0.05}}};
    std::unique_ptr<ShotEditorModel> model = fixture.open();
    EXPECT_EQ(model->privacyKinds(), PIIDetector::Kinds{K::email});
    ASSERT_EQ(model->privacy()->size(), 1u);
    model->setPrivacyKinds({K::email, K::ip});
    EXPECT_EQ(fixture.settings->text(ShotEditorModel::privacyKindsKey).value_or(""), "[\"email\",\"ip\"]");
    EXPECT_FALSE(model->privacy()); // scanning again
    ASSERT_TRUE(pumpUntil([&] { return model->privacy().has_value(); }));
    EXPECT_EQ(model->privacy()->size(), 2u);
    EXPECT_EQ(model->privacySummary(*model->privacy()), "This shot shows an email and an IP address.");
    // Without a stored choice: no IP addresses, names or money.
    ShotEditorFixture plain;
    EXPECT_EQ(plain.open()->privacyKinds(), (PIIDetector::Kinds{K::email, K::phone, K::card, K::secret, K::iban, K::face}));
}

TEST(ShotEditorPrivacy, AScanWithoutAPictureEndsWithNothingFound) {
    ShotEditorFixture fixture;
    FileOperations::writeFileAtomically(fixture.package + "/original.png", "not a picture");
    std::unique_ptr<ShotEditorModel> model = fixture.open();
    ASSERT_TRUE(pumpUntil([&] { return model->privacy().has_value(); }));
    EXPECT_TRUE(model->privacy()->empty());
    EXPECT_TRUE(model->loadError());
}

} // namespace
} // namespace vistrel
