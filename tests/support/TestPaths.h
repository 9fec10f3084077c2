#pragma once

#include <QString>
#include <QStringView>

// Where the tests find their fixtures, the build's programs and the folder for their pictures.
// The paths are compiled into one file only, so the tests' other objects do not depend on where
// the tree is checked out and a second checkout reuses the compiler cache for them.
namespace vistrel::testpaths {

QString fixtures(QStringView tail = {});
QString build(QStringView tail = {});
QString app();
QString cli();

} // namespace vistrel::testpaths
