// A reply of the user's S3-compatible storage: an error page, an upload's id, a listing.

#include "FuzzSupport.h"

#include "VistrelCore/sharing/StorageReplies.h"

using namespace vistrel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString body = StorageReplies::bodyText(fuzz::bytes(data, size));
    StorageReplies::errorMessage(body);
    StorageReplies::xmlValue(QStringLiteral("UploadId"), body);
    StorageReplies::firstCharacters(body, 200);
    return 0;
}
