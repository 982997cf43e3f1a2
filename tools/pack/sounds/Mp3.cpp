#include <lame/lame.h>

#include <mutex>

#include "pack/Source.h"
#include "pack/sounds/Synth.h"
#include "platform/Owned.h"

namespace pack {

std::string EncodeMp3(const std::vector<float>& samples) {
    static std::mutex mutex;  // the encoder fills tables that all its instances share
    const std::lock_guard lock(mutex);
    const platform::Owned<lame_global_flags, lame_close> lame(lame_init());
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_out_samplerate(lame.get(), kSampleRate);
    lame_set_brate(lame.get(), 128);
    lame_set_quality(lame.get(), 5);
    if (lame_init_params(lame.get()) < 0) throw Error("the MP3 encoder does not start");

    constexpr size_t kHeadroom = 16384;
    std::string mp3(samples.size() + kHeadroom, '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(mp3.data());
    const int room = static_cast<int>(mp3.size()), frames = static_cast<int>(samples.size() / 2);
    const int body = lame_encode_buffer_interleaved_ieee_float(lame.get(), samples.data(), frames, bytes, room);
    const int tail = body < 0 ? -1 : lame_encode_flush(lame.get(), bytes + body, room - body);
    if (tail < 0) throw Error("the MP3 encoder failed");
    // The first frame tells players how much padding to skip, which is what lets a tune loop without a gap.
    lame_get_lametag_frame(lame.get(), bytes, mp3.size());
    mp3.resize(body + tail);
    return mp3;
}

}  // namespace pack
