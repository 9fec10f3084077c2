// What the desktop's services report to the user is looked up in the user's language: with a
// translator that marks every text it is asked for, each message shows the mark of its class.

#include "Vistrel/platform/linux/portal/ScreenCastPortal.h"
#include "Vistrel/platform/linux/x11/XcbConnection.h"
#include "VistrelCore/support/UserFacingError.h"

#include "tests/support/QStringPrinter.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

class MarkingTranslator final : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        return QStringLiteral("[%1] %2").arg(QString::fromLatin1(context), QString::fromUtf8(source));
    }
    bool isEmpty() const override { return false; }
};

TEST(DesktopServiceMessages, AreLookedUpInTheUsersLanguage) {
    MarkingTranslator marking;
    ASSERT_TRUE(QCoreApplication::installTranslator(&marking));
    for (const std::uint32_t code : {1u, 2u, 3u}) {
        const std::optional<QString> problem = ScreenCastPortal::responseProblem(code);
        ASSERT_TRUE(problem) << code;
        EXPECT_TRUE(problem->startsWith(QStringLiteral("[ScreenCastPortal] "))) << problem->toStdString();
    }
    QString unreachable;
    try {
        XcbConnection connection(QStringLiteral(":9999"));
    } catch (const UserFacingError& error) {
        unreachable = error.description();
    }
    EXPECT_TRUE(unreachable.startsWith(QStringLiteral("[XcbConnection] "))) << unreachable.toStdString();
    QCoreApplication::removeTranslator(&marking);
}

} // namespace
} // namespace vistrel
