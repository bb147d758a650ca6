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
    int size = checked(lame_encode_buffer_interleaved_ieee_float(lame, &wave.frames[0].left, frames, bytes.data(), room));
    size += checked(lame_encode_flush(lame, bytes.data() + size, room - size));
    lame_get_lametag_frame(lame, bytes.data(), bytes.size());
    return {bytes.begin(), bytes.begin() + size};
}

} // namespace bake::sound
