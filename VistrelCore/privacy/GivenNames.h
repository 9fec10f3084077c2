#pragma once

#include <QStringList>

// The given names the personal-data finder knows: common first names of many languages, in
// Latin letters. Names that are also ordinary English words or places ("Will", "May", "Mark",
// "Grace", "Jordan", "Paris") are left out on purpose: beside a capitalised word at the start of
// a sentence or in a menu they would mark text that names nobody.
namespace vistrel::GivenNames {

const QStringList& all();

} // namespace vistrel::GivenNames
