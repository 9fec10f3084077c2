#pragma once

// A keychain held in memory, for tests; `refuseSaves` makes every save fail as a locked
// keyring would.

#include "Vistrel/platform/Keychain.h"

#include <QHash>

namespace vistrel {

class FakeKeychain final : public Keychain {
public:
    std::optional<QString> read(const QString& account) override {
        ++reads;
        if (!items.contains(account)) return std::nullopt;
        return items.value(account);
    }
    void save(const QString& value, const QString& account) override {
        if (refuseSaves) throw Failure(QStringLiteral("the keyring is locked"));
        items.insert(account, value);
    }
    void remove(const QString& account) override { items.remove(account); }

    QHash<QString, QString> items;
    bool refuseSaves = false;
    int reads = 0;
};

} // namespace vistrel
