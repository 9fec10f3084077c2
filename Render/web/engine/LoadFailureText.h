#pragma once

#include "Render/web/engine/FilteringProxy.h"

#include <QString>
#include <QUrl>
#include <QWebEngineLoadingInfo>

#include <optional>

namespace vistrel {

// The reason, as a plain sentence that names the address, why a page did not load: from what the
// filtering proxy met on its way to the host when it met something, else from the engine's own
// error (whose codes are its network library's, e.g. -105 for a name that is not found).
namespace LoadFailureText {

struct Facts {
    QUrl address; // the main frame's address
    std::optional<FilteringProxy::Trouble> trouble;
    QWebEngineLoadingInfo::ErrorDomain domain = QWebEngineLoadingInfo::NoErrorDomain;
    int code = 0;
    QString engineText; // the engine's own words, kept for errors without a sentence here
};

QString reason(const Facts& facts);
// The reason for a host name that has no address.
QString notFound(const QString& host);

} // namespace LoadFailureText
} // namespace vistrel
