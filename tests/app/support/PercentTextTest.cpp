#include "Vistrel/studio/stage/CropOverlay.h"
#include "Vistrel/studio/window/StatusOverlay.h"
#include "Vistrel/support/PercentText.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <limits>

namespace vistrel {
namespace {

// Every percentage a screen reader hears is written the one way its locale writes it.
TEST(PercentText, WritesAWholePercentageAsTheLocaleDoes) {
    const struct {
        const char* locale;
        double fraction;
        QString text;
    } rows[] = {
        {"en_US", 0.125, QStringLiteral("13%")},
        {"en_GB", 1, QStringLiteral("100%")},
        {"fr_FR", 0.2, QStringLiteral("20\u00A0%")},
        {"de_DE", 0.5, QStringLiteral("50\u00A0%")},
        {"ja_JP", 0.075, QStringLiteral("8%")},
        {"en_US", -0.005, QStringLiteral("-1%")}, // halves away from zero
        {"en_US", std::numeric_limits<double>::quiet_NaN(), QStringLiteral("0%")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.locale);
        EXPECT_EQ(fractionPercentText(row.fraction, QLocale(QString::fromLatin1(row.locale))), row.text);
    }
}

TEST(PercentText, TheCropBoxAndTheJobsProgressReadPerCentAlike) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(CropOverlay::accessibleValue({0.125, 0, 0.75, 1}), "Left 13%, top 0%, width 75%, height 100%");
    EXPECT_EQ(StatusOverlay::percentText(0.456), "46%");
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(CropOverlay::accessibleValue({0.125, 0, 0.75, 1}),
              QStringLiteral("Left 13\u00A0%, top 0\u00A0%, width 75\u00A0%, height 100\u00A0%"));
    QLocale::setDefault(before);
}

} // namespace
} // namespace vistrel
