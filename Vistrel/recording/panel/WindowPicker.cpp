#include "Vistrel/recording/panel/WindowPicker.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QObject>
#include <QPointer>
#include <QRegularExpression>
#include <QThreadPool>

#include <algorithm>
#include <cmath>

namespace vistrel::WindowPicker {

QString Item::label() const {
    return windowName(app, title);
}

QString windowName(const QString& app, const QString& title) {
    QString shown = title.trimmed();
    const QString name = app.trimmed();
    if (!name.isEmpty() && shown.endsWith(name, Qt::CaseInsensitive)) {
        QString rest = shown.chopped(name.size());
        // Only a name set off by a dash is the application's own: "Docs - Chromium", not "MyChromium".
        static const QRegularExpression dash(QStringLiteral("(^|\\s+)[-–—|·]\\s*$"));
        const QRegularExpressionMatch match = dash.match(rest);
        if (match.hasMatch())
            shown = rest.left(match.capturedStart()).trimmed();
        else if (rest.trimmed().isEmpty())
            shown.clear();
    }
    return shown.isEmpty() ? app : app + QStringLiteral(" — ") + shown;
}

std::vector<Item> items(const std::vector<ScreenWindow>& windows, const std::optional<QString>& ownID) {
    std::vector<Item> kept;
    for (const ScreenWindow& window : windows) {
        if (window.frame.width() <= kMinimumWidth || window.frame.height() <= kMinimumHeight) continue;
        const std::optional<QString> bundle =
            window.appID.isEmpty() ? std::nullopt : std::optional<QString>(window.appID);
        if (bundle == ownID) continue;
        kept.push_back({window.id, window.appName.isEmpty() ? QStringLiteral("App") : window.appName,
                        window.title, window.appID});
    }
    std::stable_sort(kept.begin(), kept.end(), [](const Item& a, const Item& b) {
        return QString::localeAwareCompare(a.app.toCaseFolded(), b.app.toCaseFolded()) < 0;
    });
    return kept;
}

std::optional<QString> ownIdentifier() {
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    if (name.isEmpty()) return std::nullopt;
    return name;
}

std::vector<Item> list(ScreenGrabber& grabber) {
    try {
        return items(grabber.windows(), ownIdentifier());
    } catch (const std::exception&) {
        return {};
    }
}

void listAsync(ScreenGrabber& grabber, QObject* context, std::function<void(std::vector<Item>)> done) {
    QPointer<QObject> guard(context);
    QThreadPool::globalInstance()->start([&grabber, guard, done = std::move(done)] {
        std::vector<Item> found = list(grabber);
        if (!guard) return;
        QMetaObject::invokeMethod(
            guard.data(),
            [guard, done, found = std::move(found)] {
                if (guard) done(found);
            },
            Qt::QueuedConnection);
    });
}

std::optional<std::uint32_t> find(const std::vector<Item>& items, const QString& query) {
    for (const Item& item : items) {
        if (item.app.contains(query, Qt::CaseInsensitive) || item.bundleID == query) return item.id;
    }
    return std::nullopt;
}

const QStringList& resizeChoices() {
    static const QStringList choices = {dontResize(), QStringLiteral("1280 × 720"),
                                        QStringLiteral("1440 × 900"), QStringLiteral("1920 × 1080")};
    return choices;
}

const QString& dontResize() {
    static const QString text = QStringLiteral("Don't resize");
    return text;
}

std::optional<QSizeF> sizeOf(const QString& choice) {
    const QStringList pieces = choice.split(QChar(0x00D7), Qt::SkipEmptyParts);
    if (pieces.size() < 2) return std::nullopt;
    const auto number = [](const QString& piece) {
        bool ok = false;
        const double value = piece.trimmed().toDouble(&ok);
        return ok && std::isfinite(value) ? value : 0.0;
    };
    return QSizeF(number(pieces[0]), number(pieces[1]));
}

void resizeWindow(const std::vector<ScreenWindow>& windows, WindowSizer& sizer, const QString& bundleID,
                  const QString& title, double width, double height) {
    if (!std::isfinite(width) || !std::isfinite(height) || width < 1 || height < 1 || width > 16384 ||
        height > 16384)
        return;
    for (const ScreenWindow& window : windows) {
        if (window.appID != bundleID) continue;
        if (!title.isEmpty() && window.title != title) continue;
        sizer.resize(window.id, QSize(int(std::lround(width)), int(std::lround(height))));
        return;
    }
}

} // namespace vistrel::WindowPicker
