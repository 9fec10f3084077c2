#include "Render/platform/linux/tesseract/TesseractTextRecognizer.h"
#include "VistrelCore/lazy/LibraryCheck.h"

#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace vistrel {
namespace {

// Tesseract reads best when capitals are some 30 pixels tall; screen text is often half that,
// so small pictures (a cropped region, a small window) are enlarged first.
constexpr double kUpscale = 2;
constexpr int kMaxSideToEnlarge = 1000;

QString utf8Text(tesseract::ResultIterator& it, tesseract::PageIteratorLevel level) {
    const std::unique_ptr<char[]> text(it.GetUTF8Text(level));
    return text ? QString::fromUtf8(text.get()).simplified() : QString();
}

QRectF boxOf(tesseract::ResultIterator& it, tesseract::PageIteratorLevel level, QSizeF size) {
    int left = 0, top = 0, right = 0, bottom = 0;
    if (!it.BoundingBox(level, &left, &top, &right, &bottom)) return {};
    return QRectF(left / size.width(), top / size.height(), (right - left) / size.width(), (bottom - top) / size.height());
}

// Tesseract asks OpenMP for teams of four threads in its recognisers. They compete with the
// workers of our own pools, which give the program its parallelism: on a loaded machine a page
// took thirty times as long. Allowing the calling thread no active parallel
// level makes each of its teams one thread (the setting belongs to the calling thread in newer
// runtimes, so every call sets it). The call is looked up in whichever OpenMP runtime Tesseract
// brought along, so nothing here depends on the compiler's own; without one there is nothing to limit.
void runOpenMPTeamsWithOneThread() {
    using SetLevels = void (*)(int);
    static const auto set = reinterpret_cast<SetLevels>(dlsym(RTLD_DEFAULT, "omp_set_max_active_levels"));
    if (set) set(0);
}

} // namespace

std::shared_ptr<TextRecognizer> TextRecognizer::system() {
    // The engine and its English model hold some 14 MB. Kept for good, an app that read the
    // text of one take (the organiser does, after every take) would hold them from then on;
    // starting again takes about 0.1 s, next to seconds of reading.
    static std::mutex mutex;
    static std::weak_ptr<TextRecognizer> shared;
    const std::lock_guard lock(mutex);
    if (std::shared_ptr<TextRecognizer> held = shared.lock()) return held;
    std::shared_ptr<TextRecognizer> made = TesseractTextRecognizer::make();
    shared = made;
    return made;
}

std::shared_ptr<TesseractTextRecognizer> TesseractTextRecognizer::make() {
    if (!libraryProblemsFor(LibraryUse::textRecognition).empty()) return nullptr;
    auto api = std::make_unique<tesseract::TessBaseAPI>();
    if (api->Init(nullptr, "eng", tesseract::OEM_LSTM_ONLY) != 0) return nullptr;
    api->SetPageSegMode(tesseract::PSM_AUTO);
    return std::shared_ptr<TesseractTextRecognizer>(new TesseractTextRecognizer(std::move(api)));
}

TesseractTextRecognizer::TesseractTextRecognizer(std::unique_ptr<tesseract::TessBaseAPI> api) : api_(std::move(api)) {}

TesseractTextRecognizer::~TesseractTextRecognizer() {
    if (api_) api_->End();
}

std::vector<TextRecognizer::Line> TesseractTextRecognizer::recognize(const QImage& image) {
    if (image.isNull()) return {};
    QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    const int longer = std::max(gray.width(), gray.height());
    if (longer <= kMaxSideToEnlarge)
        gray = gray.scaled(gray.size() * kUpscale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QSizeF size = gray.size();

    runOpenMPTeamsWithOneThread();
    std::lock_guard lock(mutex_);
    api_->SetImage(gray.constBits(), gray.width(), gray.height(), 1, int(gray.bytesPerLine()));
    api_->SetSourceResolution(144);
    std::vector<Line> lines;
    if (api_->Recognize(nullptr) != 0) {
        api_->Clear();
        return lines;
    }
    std::unique_ptr<tesseract::ResultIterator> it(api_->GetIterator());
    if (it) {
        do {
            Line line{utf8Text(*it, tesseract::RIL_TEXTLINE), boxOf(*it, tesseract::RIL_TEXTLINE, size),
                      std::clamp(it->Confidence(tesseract::RIL_TEXTLINE) / 100.0, 0.0, 1.0), {}};
            do {
                const QString word = utf8Text(*it, tesseract::RIL_WORD);
                if (!word.isEmpty()) line.words.push_back({word, boxOf(*it, tesseract::RIL_WORD, size)});
            } while (!it->IsAtFinalElement(tesseract::RIL_TEXTLINE, tesseract::RIL_WORD) && it->Next(tesseract::RIL_WORD));
            if (!line.words.empty()) {
                QStringList words;
                for (const Word& w : line.words) words << w.text;
                line.text = words.join(u' ');
                lines.push_back(std::move(line));
            }
        } while (it->Next(tesseract::RIL_WORD));
    }
    api_->Clear();
    return lines;
}

} // namespace vistrel
