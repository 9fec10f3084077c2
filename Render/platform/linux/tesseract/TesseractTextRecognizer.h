#pragma once

#include "Render/platform/TextRecognizer.h"

#include <memory>
#include <mutex>

namespace tesseract {
class TessBaseAPI;
}

namespace vistrel {

// Tesseract with its English data. One engine serves every caller in turn: it keeps state
// between the calls of one recognition.
class TesseractTextRecognizer : public TextRecognizer {
public:
    // Nothing when the engine or its language data cannot be loaded.
    static std::shared_ptr<TesseractTextRecognizer> make();
    ~TesseractTextRecognizer() override;

    std::vector<Line> recognize(const QImage& image) override;

private:
    explicit TesseractTextRecognizer(std::unique_ptr<tesseract::TessBaseAPI> api);
    std::mutex mutex_;
    std::unique_ptr<tesseract::TessBaseAPI> api_;
};

} // namespace vistrel
