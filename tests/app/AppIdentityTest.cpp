#include "Vistrel/shell/AppIdentity.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace vistrel {

TEST(AppIdentity, NamesTheApplicationForSettingsAndRuntimeFolders) {
    AppIdentity::apply(*QCoreApplication::instance());
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Vistrel"));
    EXPECT_EQ(QCoreApplication::organizationDomain(), QStringLiteral("vistrel.com"));
}

} // namespace vistrel
