#pragma once

// What every PocketSphinx decoder of the process shares: the files of Debian's US English model,
// the one lock under which decoders are made, the handle that frees a decoder, and the samples
// the decoder reads.

#include <pocketsphinx.h>

#include <QString>

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace vistrel::PocketSphinxSetup {

// The acoustic model's folder and the pronunciation dictionary inside a model folder.
QString acousticModel(const QString& modelFolder);
QString dictionary(const QString& modelFolder);

// PocketSphinx's argument parsing and logging keep process-wide state: every decoder of the
// process is configured and made under this one lock.
std::mutex& mutex();

struct DecoderDeleter {
    void operator()(ps_decoder_t* decoder) const { ps_free(decoder); }
};
using Decoder = std::unique_ptr<ps_decoder_t, DecoderDeleter>;

// 16-bit samples from floats in -1...1 (clamped; non-finite ones are silence).
std::vector<std::int16_t> pcm(std::span<const float> samples);

} // namespace vistrel::PocketSphinxSetup
