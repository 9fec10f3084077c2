#include "Vistrel/platform/linux/secret/SecretServiceKeychain.h"

#include "VistrelCore/lazy/LibraryCheck.h"

#include <QStringDecoder>

// GLib's headers name a member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

namespace vistrel {

namespace {

const SecretSchema* schema() {
    static const SecretSchema value = {"com.vistrel.app",
                                       SECRET_SCHEMA_NONE,
                                       {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                        {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                        {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                       0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return &value;
}

// The failure's own text, for the user; the error is freed.
QString takeMessage(GError* error) {
    QString message = error && error->message ? QString::fromUtf8(error->message) : QStringLiteral("error");
    if (error) g_error_free(error);
    return message;
}

// libsecret opens on first use (cmake/LazyLibraries.cmake); why it cannot, in plain words.
std::optional<QString> libraryMissing() {
    const std::optional<std::string> missing = libraryUnavailableMessage(LibraryUse::keyring);
    if (!missing) return std::nullopt;
    return QString::fromStdString(*missing);
}

} // namespace

std::optional<QString> SecretServiceKeychain::read(const QString& account) {
    if (libraryMissing()) return std::nullopt;
    GError* error = nullptr;
    const QByteArray service = Keychain::service.toUtf8();
    const QByteArray name = account.toUtf8();
    gchar* found = secret_password_lookup_sync(schema(), nullptr, &error, "service", service.constData(), "account",
                                               name.constData(), nullptr);
    if (error) {
        g_error_free(error);
        return std::nullopt;
    }
    if (!found) return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString value = decoder.decode(QByteArrayView(found));
    const bool valid = !decoder.hasError();
    secret_password_free(found);
    if (!valid) return std::nullopt;
    return value;
}

void SecretServiceKeychain::save(const QString& value, const QString& account) {
    if (const std::optional<QString> missing = libraryMissing()) throw Failure(*missing);
    GError* error = nullptr;
    const QByteArray service = Keychain::service.toUtf8();
    const QByteArray name = account.toUtf8();
    const QByteArray label = QStringLiteral("Vistrel: %1").arg(account).toUtf8();
    QByteArray bytes = value.toUtf8();
    const gboolean stored = secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.constData(),
                                                       bytes.constData(), nullptr, &error, "service",
                                                       service.constData(), "account", name.constData(), nullptr);
    bytes.fill('\0');
    if (!stored || error) throw Failure(takeMessage(error));
}

void SecretServiceKeychain::remove(const QString& account) {
    if (libraryMissing()) return;
    GError* error = nullptr;
    const QByteArray service = Keychain::service.toUtf8();
    const QByteArray name = account.toUtf8();
    secret_password_clear_sync(schema(), nullptr, &error, "service", service.constData(), "account", name.constData(),
                               nullptr);
    if (error) g_error_free(error);
}

} // namespace vistrel
