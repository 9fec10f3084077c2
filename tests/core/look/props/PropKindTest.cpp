#include "VistrelCore/look/props/PropLibrary.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

using namespace vistrel;

namespace {

const PropKind& kind(const char* id) {
    const PropKind* found = PropLibrary::kind(QString::fromUtf8(id));
    if (!found) throw std::invalid_argument(id);
    return *found;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

} // namespace

TEST(PropKind, SizeKeepsSixteenByNineProportions) {
    const struct {
        const char* id;
        double aspect;
        double width;
        double height;
    } cases[] = {
        {"step", 16.0 / 9, 0.044, 0.078},
        {"confetti", 16.0 / 9, 0.14, 0.24},
        {"arrow", 9.0 / 16, 0.09, 0.16 * (9.0 / 16) / (16.0 / 9)}, // 0.050625
        {"arrow", 1, 0.09, 0.09},
        {"arrow", 4.0 / 3, 0.09, 0.12},
        // Unusable aspects count as 16:9.
        {"arrow", 0, 0.09, 0.16},
        {"arrow", -1.5, 0.09, 0.16},
        {"arrow", kNaN, 0.09, 0.16},
        {"arrow", kInf, 0.09, 0.16},
        {"arrow", -kInf, 0.09, 0.16},
        // Very wide outputs cap the height.
        {"bracket", 8, 0.03, 0.9},
        {"confetti", 1e300, 0.14, 0.9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " at " << c.aspect);
        const PropKind::Size size = kind(c.id).size(c.aspect);
        EXPECT_DOUBLE_EQ(size.width, c.width);
        EXPECT_DOUBLE_EQ(size.height, c.height);
    }
    EXPECT_DOUBLE_EQ(kind("arrow").size(9.0 / 16).height, 0.050625);

    // A kind without width still gets a usable height.
    PropKind flat = kind("line");
    flat.width = 0;
    EXPECT_EQ(flat.size(1).width, 0);
    EXPECT_DOUBLE_EQ(flat.size(16.0 / 9).height, 0.03);
}

TEST(PropKind, EntrancesThatSuit) {
    const struct {
        const char* id;
        PropEnter enter;
        bool suits;
    } cases[] = {
        {"arrow", PropEnter::type, false},  {"typer", PropEnter::type, true},
        {"here", PropEnter::type, true},    {"box", PropEnter::draw, true},
        {"corners", PropEnter::draw, true}, {"line", PropEnter::draw, true},
        {"under", PropEnter::draw, true},   {"ring", PropEnter::draw, false},
        {"rect", PropEnter::draw, false},   {"ring", PropEnter::pop, true},
        {"arrow", PropEnter::fade, true},   {"blur", PropEnter::slide, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kind(c.id).supportsEnter(c.enter), c.suits)
            << c.id << " " << enumText(c.enter).toStdString();
}

TEST(PropKind, AttachAndPrivacyStyles) {
    using A = PropAttachStyle;
    const struct {
        const char* id;
        A attach;
        bool covers;
    } cases[] = {
        {"box", A::frame, true},     {"strike", A::frame, true},     {"blur", A::frame, true},
        {"marker", A::marker, true}, {"under", A::underline, false}, {"squig", A::underline, false},
        {"step", A::badge, false},   {"arrow", A::pointer, false},   {"tap", A::pointer, false},
        {"ring", A::centred, false}, {"dot", A::centred, false},     {"quote", A::beside, false},
        {"lens", A::beside, false},  {"bubble", A::beside, false},   {"bracket", A::beside, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kind(c.id).attachStyle(), c.attach) << c.id;
        EXPECT_EQ(kind(c.id).coversTarget(), c.covers) << c.id;
    }
    PropKind unknown;
    unknown.id = QStringLiteral("mystery");
    EXPECT_EQ(unknown.attachStyle(), A::beside);

    EXPECT_EQ(kind("blur").privacyStyle(), PrivacyMask::Style::blur);
    EXPECT_EQ(kind("pix").privacyStyle(), PrivacyMask::Style::pixelate);
    EXPECT_EQ(kind("redact").privacyStyle(), PrivacyMask::Style::solid);
    EXPECT_EQ(kind("rect").privacyStyle(), std::nullopt);
    EXPECT_TRUE(kind("redact").isPrivacy());
    EXPECT_FALSE(kind("spot").isPrivacy());
}
