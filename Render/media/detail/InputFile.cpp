#include "Render/media/detail/InputFile.h"
#include "Render/media/VideoLibraries.h"

#include "Render/media/MediaError.h"

#include <QFile>

namespace vistrel::media_detail {

FormatContextPtr openInputFile(const QString& path) {
    requireVideoLibraries();
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVFormatContext* raw = nullptr;
    const QByteArray url = "file:" + QFile::encodeName(path);
    const int opened = avformat_open_input(&raw, url.constData(), nullptr, &options);
    av_dict_free(&options);
    if (opened < 0) throw MediaError::fromCode(QStringLiteral("Opening"), path, opened);
    FormatContextPtr context(raw);
    const int found = avformat_find_stream_info(context.get(), nullptr);
    if (found < 0) throw MediaError::fromCode(QStringLiteral("Reading"), path, found);
    return context;
}

} // namespace vistrel::media_detail
