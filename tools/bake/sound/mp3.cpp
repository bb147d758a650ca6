#include "bake/sound/mp3.h"

#include <lame/lame.h>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace bake::sound {
namespace {

int checked(int result)
{
    if (result < 0)
        throw std::runtime_error("the MP3 encoder failed with error " + std::to_string(result));
    return result;
}

/// Tells decoders to drop `frames` more at each end, by way of the delay and padding in LAME's tag.
void hideEnds(std::string& mp3, unsigned frames)
{
    const std::size_t tag = mp3.find("LAME"), gaps = tag + 21, checksum = tag + 34;
    const auto byte = [&](std::size_t at) -> unsigned { return static_cast<unsigned char>(mp3[at]); };
    const auto store = [&](std::size_t at, int bytes, unsigned value) {
        while (bytes-- > 0)
            mp3[at++] = static_cast<char>(value >> 8 * bytes);
    };
    // Twelve bits of delay, then twelve of padding.
    store(gaps, 3, (byte(gaps) << 16 | byte(gaps + 1) << 8 | byte(gaps + 2)) + (frames << 12 | frames));

    unsigned crc = 0;
    for (std::size_t at = 0; at < checksum; ++at) {
        crc ^= byte(at);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ (crc & 1 ? 0xa001 : 0);
    }
    store(checksum, 2, crc);
}

} // namespace

std::string encodeMp3(const Wave& wave)
{
    // Every LAME encoder rewrites tables that all of them share.
    static std::mutex encoding;
    const std::scoped_lock lock(encoding);

    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), lame_close);
    lame_t lame = encoder.get();
    lame_set_in_samplerate(lame, sampleRate);
    lame_set_out_samplerate(lame, sampleRate);
    lame_set_VBR(lame, vbr_default);
    lame_set_VBR_q(lame, 2);
    checked(lame_init_params(lame));

    const int frames = static_cast<int>(wave.frames.size());
    // The worst case that LAME documents, and as much again for the flush.
    const int room = frames * 5 / 4 + 2 * 7200;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(room));
    int size =
        checked(lame_encode_buffer_interleaved_ieee_float(lame, &wave.frames[0].left, frames, bytes.data(), room));
    size += checked(lame_encode_flush(lame, bytes.data() + size, room - size));
    lame_get_lametag_frame(lame, bytes.data(), bytes.size());
    return {bytes.begin(), bytes.begin() + size};
}

std::string encodeMp3Loop(const Wave& wave)
{
    constexpr int overlap = 1152;
    Wave extended = wave;
    extended.frames.insert(extended.frames.begin(), wave.frames.end() - overlap, wave.frames.end());
    extended.frames.insert(extended.frames.end(), wave.frames.begin(), wave.frames.begin() + overlap);
    std::string mp3 = encodeMp3(extended);
    hideEnds(mp3, overlap);
    return mp3;
}

} // namespace bake::sound
