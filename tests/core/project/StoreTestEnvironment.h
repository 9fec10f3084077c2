#pragma once

// Keeps store tests away from the user's folders and settings: the projects root, the support
// folder and the temporary folder point into one temporary directory, and the shared settings
// suite is an in-memory one. Everything is put back afterwards.

#include "VistrelCore/platform/SettingsSuite.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace vistrel::storetest {

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        saveVariable("VISTREL_PROJECTS");
        saveVariable("VISTREL_SUPPORT_DIR");
        saveVariable("TMPDIR");
        qputenv("VISTREL_PROJECTS", QFile::encodeName(projectsFolder()));
        qputenv("VISTREL_SUPPORT_DIR", QFile::encodeName(path("support")));
        QDir().mkpath(path("tmp"));
        qputenv("TMPDIR", QFile::encodeName(path("tmp")));
        settings_ = std::make_shared<InMemorySettingsSuite>();
        installSharedSettingsSuite(settings_);
    }

    void TearDown() override {
        installSharedSettingsSuite(nullptr);
        for (const auto& [name, value] : savedVariables_) {
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        }
    }

    QString path(const QString& relative) const { return root_.path() + u'/' + relative; }
    QString projectsFolder() const { return path("projects"); }

    static void writeBytes(const QString& file, const QByteArray& bytes) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    static QByteArray readBytes(const QString& file) {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly)) return {};
        return in.readAll();
    }

    // Names in a folder, hidden ones included, sorted.
    static QStringList entries(const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }

    std::shared_ptr<InMemorySettingsSuite> settings_;

private:
    void saveVariable(const char* name) {
        savedVariables_.emplace_back(
            name, qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt);
    }

    QTemporaryDir root_;
    std::vector<std::pair<const char*, std::optional<QByteArray>>> savedVariables_;
};

} // namespace vistrel::storetest
