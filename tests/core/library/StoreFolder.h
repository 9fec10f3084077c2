#pragma once

// A temporary support folder for the store tests, with whole-file helpers.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class StoreFolder {
public:
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return QDir(dir_.path()).filePath(name); }
    bool exists(const QString& name) const { return QFile::exists(file(name)); }

    void write(const QString& name, const QByteArray& data) const {
        QFile out(file(name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(data);
    }

    QByteArray read(const QString& name) const {
        QFile in(file(name));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    // Names of the files beginning with `prefix`.
    QStringList filesStartingWith(const QString& prefix) const {
        return QDir(dir_.path()).entryList({prefix + u'*'}, QDir::Files);
    }

private:
    QTemporaryDir dir_;
};
