#pragma once

// Builds small zip files for tests, including the malformed and hostile ones a real zip tool
// would never write.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/stat.h>
#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace vistrel::ziptest {

struct ZipEntry {
    QString name;          // as stored: "pkg.vistrel/project.json", "../x", "dir/"
    QByteArray content;    // ignored for folders
    mode_t unixMode = 0;   // e.g. S_IFLNK | 0777; 0 leaves libzip's default attributes
};

// Writes `entries` to a new zip at `path`; false when libzip refused.
inline bool writeZip(const QString& path, const std::vector<ZipEntry>& entries) {
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) return false;
    for (const ZipEntry& entry : entries) {
        const QByteArray name = entry.name.toUtf8();
        zip_int64_t index = -1;
        if (entry.name.endsWith(u'/')) {
            index = zip_dir_add(archive, name.constData(), ZIP_FL_ENC_UTF_8);
        } else {
            // libzip reads the buffer at zip_close; the copy lives as long as the archive. An
            // empty entry takes no buffer: libzip would not free one.
            void* data = nullptr;
            if (!entry.content.isEmpty()) {
                data = ::malloc(static_cast<size_t>(entry.content.size()));
                ::memcpy(data, entry.content.constData(), static_cast<size_t>(entry.content.size()));
            }
            zip_source_t* source =
                zip_source_buffer(archive, data, static_cast<zip_uint64_t>(entry.content.size()), data ? 1 : 0);
            index = zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8);
            if (index < 0) zip_source_free(source);
        }
        if (index < 0) {
            zip_discard(archive);
            return false;
        }
        if (entry.unixMode != 0)
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(entry.unixMode) << 16);
    }
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        return false;
    }
    return true;
}

// The entry names of a zip, in archive order; absent when it cannot be opened.
inline std::optional<std::vector<QString>> zipEntryNames(const QString& path) {
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive) return std::nullopt;
    std::vector<QString> names;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t index = 0; index < count; ++index)
        names.push_back(QString::fromUtf8(zip_get_name(archive, static_cast<zip_uint64_t>(index), 0)));
    zip_discard(archive);
    return names;
}

} // namespace vistrel::ziptest
