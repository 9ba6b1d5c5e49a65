/*
 * Encodes channels to Ogg Vorbis in memory and decodes sound files from disk, both through
 * libsndfile. For encoding, the library gets callbacks that append to a string, and then the
 * samples in interleaved blocks. Decoding reads all frames in one go and deals them out to
 * separate channels. A handle that reports an error on opening ends either direction with an
 * exception.
 */
#include "tools/bake/sound/ogg.hpp"

#include "tools/bake/oven.hpp"

#include <algorithm>

#include <sndfile.hh>

namespace bake::sound {
namespace {

constexpr double QUALITY = 0.5;
/// The encoder keeps each block that it is given on the stack.
constexpr std::size_t BLOCK_SAMPLES = 4096;

/// An Ogg stream is written front to back, so the position is always the end.
SF_VIRTUAL_IO AppendingToString() {
    const auto size = [](void* bytes) { return static_cast<sf_count_t>(static_cast<std::string*>(bytes)->size()); };
    return {.get_filelen = size,
            .seek = [](sf_count_t offset, int, void*) { return offset; },
            .read = [](void*, sf_count_t, void*) { return sf_count_t{0}; },
            .write =
                [](const void* from, sf_count_t count, void* bytes) {
                    static_cast<std::string*>(bytes)->append(static_cast<const char*>(from),
                                                             static_cast<std::size_t>(count));
                    return count;
                },
            .tell = size};
}

void WriteBlocks(SndfileHandle& file, const Channels& channels) {
    const std::size_t length = channels[0].size();
    // 10000 samples a channel go out as blocks of 4096, 4096 and 1808, each holding twice as many
    // floats in stereo. The first channel sets the length, so the others must not be shorter.
    for (std::size_t start = 0; start < length; start += BLOCK_SAMPLES) {
        Signal block;
        for (std::size_t i = start; i < std::min(start + BLOCK_SAMPLES, length); ++i) {
            for (const Signal& channel : channels) {
                block.push_back(channel[i]);
            }
        }
        file.write(block.data(), static_cast<sf_count_t>(block.size()));
    }
}

} // namespace

std::string EncodeOgg(const Channels& channels) {
    std::string bytes;
    SF_VIRTUAL_IO io = AppendingToString();
    {
        // The inner scope closes the handle before `bytes` is returned, because closing is what
        // writes the last pages of the stream.
        SndfileHandle file(io, &bytes, SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, static_cast<int>(channels.size()),
                           SAMPLE_RATE);
        if (file.error() != 0) {
            throw std::runtime_error(std::string("cannot encode Ogg Vorbis: ") + file.strError());
        }
        double quality = QUALITY;
        // libsndfile takes the quality into account only if it is set before the first write.
        file.command(SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof(quality));
        WriteBlocks(file, channels);
    }
    return bytes;
}

Channels DecodeFile(const std::string& path) {
    SndfileHandle file(path);
    if (file.error() != 0 || file.frames() == 0) {
        throw SourceError(path, "is not a readable sound");
    }
    Signal interleaved(static_cast<std::size_t>(file.frames() * file.channels()));
    file.readf(interleaved.data(), file.frames());
    Channels channels(static_cast<std::size_t>(file.channels()));
    for (std::size_t i = 0; i < interleaved.size(); ++i) {
        // Frames are interleaved: in stereo, samples 0, 2, 4 go to the first channel and 1, 3, 5
        // to the second.
        channels[i % channels.size()].push_back(interleaved[i]);
    }
    return channels;
}

} // namespace bake::sound
