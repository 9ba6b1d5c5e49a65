/*
 * Decodes a video with FFmpeg into RGBA pictures and 16-bit stereo sound, batch by batch. Decode
 * opens the container on its first call and keeps it in a Source between calls; ReadPacket hands
 * each packet to the track it belongs to, and TakePicture or TakeSound converts what comes out and
 * appends it to the batch. Times count on from passStart, which each loop sets to where the last
 * pass ended. Exceptions thrown on the way are caught in Decode and returned as text.
 */
#include "engine/video/video_decoder.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/strings.hpp"
#include "engine/video/ffmpeg.hpp"

namespace engine {
namespace {

using ffmpeg::Check;
using ffmpeg::Owned;

/// Playlists are left out, as they name other files and addresses.
constexpr const char* CONTAINERS = "mov,matroska,ogg,avi,mpegts";
constexpr const char* STALL_MICROSECONDS = "5000000";
constexpr int MOST_PIXELS = 4096 * 2304;
constexpr int CHANNELS = 2;
constexpr double USUAL_PICTURE_TIME = 1.0 / 30;

struct CloseInput {
    void operator()(AVFormatContext* input) const { avformat_close_input(&input); }
};
using Container = std::unique_ptr<AVFormatContext, CloseInput>;

Container OpenContainer(const std::string& url, std::atomic<bool>& isCancelled) {
    av_log_set_level(AV_LOG_QUIET);
    // The scheme is matched in capitals too. Everything else is opened as a local file, even a
    // name that starts with another scheme, as the "file:" prefix below keeps FFmpeg from reading
    // one out of it.
    const bool isWeb = ToLower(url).starts_with("http://") || ToLower(url).starts_with("https://");
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", isWeb ? "http,https,tcp,tls" : "file", 0);
    av_dict_set(&options, "format_whitelist", CONTAINERS, 0);
    av_dict_set(&options, "rw_timeout", STALL_MICROSECONDS, 0);
    av_dict_set(&options, "tls_verify", "1", 0);
    AVFormatContext* opened = avformat_alloc_context();
    // FFmpeg polls this during blocking calls and gives up once it returns non-zero. It keeps the
    // flag's address, so the flag must outlive the container.
    opened->interrupt_callback = {[](void* flag) -> int { return *static_cast<std::atomic<bool>*>(flag); },
                                  &isCancelled};
    const int result = avformat_open_input(&opened, (isWeb ? url : "file:" + url).c_str(), nullptr, &options);
    // On failure FFmpeg has freed the context and set `opened` to null. The options are freed and
    // the container wrapped before the result is checked, so that neither leaks on an error.
    av_dict_free(&options);
    Container container(opened);
    Check(result);
    Check(avformat_find_stream_info(opened, nullptr));
    return container;
}

/// The pictures or the sound of a video.
struct Track {
    const AVStream* stream = nullptr;
    Owned<AVCodecContext> codec;

    /// Stays empty if the video has no such track that can be decoded.
    Track(AVFormatContext& container, AVMediaType type) {
        const AVCodec* decoder = nullptr;
        // A negative index means that there is no such stream or no decoder for it. A stream that
        // is found but cannot be opened is an error instead.
        if (const int index = av_find_best_stream(&container, type, -1, -1, &decoder, 0); index >= 0) {
            stream = container.streams[index];
            codec.reset(avcodec_alloc_context3(decoder));
            Check(avcodec_parameters_to_context(codec.get(), stream->codecpar));
            codec->pkt_timebase = stream->time_base;
            codec->max_pixels = MOST_PIXELS;
            Check(avcodec_open2(codec.get(), decoder, nullptr));
        }
    }

    double Seconds(std::int64_t ticks) const { return static_cast<double>(ticks) * av_q2d(stream->time_base); }
    double TimeOf(const AVFrame& frame) const {
        // Each track counts from its own start. With ticks of 1/90000 s, a start of 126000 and a
        // timestamp of 216000, the frame is at 90000 ticks, or 1 s.
        const std::int64_t start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
        return frame.best_effort_timestamp == AV_NOPTS_VALUE ? 0 : Seconds(frame.best_effort_timestamp - start);
    }
};

} // namespace

struct VideoDecoder::Source {
    // Declared first, so that it exists when the tracks are built from it and is destroyed after
    // them: their streams point into it.
    Container container;
    /// When this pass through the video began, and how far its pictures have come.
    double passStart = 0;
    double reached = passStart;
    Track pictures{*container, AVMEDIA_TYPE_VIDEO};
    Track sound{*container, AVMEDIA_TYPE_AUDIO};
    Owned<AVPacket> packet{av_packet_alloc()};
    Owned<AVFrame> frame{av_frame_alloc()};
    Owned<SwsContext> scaler{};
    Owned<SwrContext> resampler{};

    /// False at the end of the video.
    bool ReadPacket(DecodedVideo& into) {
        av_packet_unref(packet.get());
        const int result = av_read_frame(container.get(), packet.get());
        const bool atEnd = result == AVERROR_EOF;
        Check(atEnd ? 0 : result);
        // At the end both decoders get a null packet, which makes them give out the frames they
        // still hold. One packet may give several frames, so a batch can grow larger than was
        // asked for.
        for (const Track* track : {&pictures, &sound}) {
            if (track->stream && (atEnd || packet->stream_index == track->stream->index)) {
                // A damaged packet is passed over.
                avcodec_send_packet(track->codec.get(), atEnd ? nullptr : packet.get());
                while (avcodec_receive_frame(track->codec.get(), frame.get()) == 0) {
                    track == &pictures ? TakePicture(into) : TakeSound(into);
                }
            }
        }
        return !atEnd;
    }

    void TakePicture(DecodedVideo& into) {
        // The batch's size, not the frame's, so that the pictures still fit one texture if the
        // video changes size midway.
        const Vec2i size = into.size;
        scaler.reset(sws_getCachedContext(scaler.release(), frame->width, frame->height,
                                          static_cast<AVPixelFormat>(frame->format), size.x, size.y, AV_PIX_FMT_RGBA,
                                          SWS_BILINEAR, nullptr, nullptr, nullptr));
        Check(scaler ? 0 : AVERROR_INVALIDDATA);
        const int strides[4] = {size.x * 4};
        const auto bytes = static_cast<std::size_t>(strides[0] * size.y);
        DecodedVideo::Picture picture{passStart + pictures.TimeOf(*frame), {}};
        // The scaler writes in blocks, which may reach past the last row's end.
        picture.pixels.resize(bytes + AV_INPUT_BUFFER_PADDING_SIZE);
        std::uint8_t* const planes[4] = {picture.pixels.data()};
        sws_scale(scaler.get(), frame->data, frame->linesize, 0, frame->height, planes, strides);
        picture.pixels.resize(bytes);
        // A picture without a timestamp would land at the start of the pass. Within a batch it is
        // moved up to the one before it, so that times do not run backwards.
        picture.time = std::max(picture.time, into.pictures.empty() ? 0 : into.pictures.back().time);
        const double length = frame->pkt_duration > 0 ? pictures.Seconds(frame->pkt_duration) : USUAL_PICTURE_TIME;
        // The half length keeps `reached` growing when timestamps stand still: for two pictures
        // both at 1.00 s and 0.04 s long, it goes from 1.00 to 1.04 and then to 1.06.
        reached = std::max(reached + length / 2, picture.time + length);
        into.pictures.push_back(std::move(picture));
    }

    void TakeSound(DecodedVideo& into) {
        const Owned<AVFrame> converted(av_frame_alloc());
        av_channel_layout_default(&converted->ch_layout, CHANNELS);
        converted->format = AV_SAMPLE_FMT_S16;
        converted->sample_rate = Audio::SAMPLE_RATE;
        if (!resampler) {
            resampler.reset(swr_alloc());
        }
        // The resampler sets itself up from the two frames. If the sound's format changes midway
        // the call fails, this frame's sound is dropped, and the next frame builds a new
        // resampler.
        if (swr_convert_frame(resampler.get(), converted.get(), frame.get()) < 0) {
            return resampler.reset();
        }
        // Sound that outlasts the pictures is cut, or it would fall further behind with every loop.
        const double time = sound.TimeOf(*frame);
        // With pictures of 10 s, a frame at 9.99 s keeps at most 0.01 s of sound, and one at 10 s
        // or later keeps none. If the length is unknown, up to a second of each frame is kept.
        const double left = pictures.stream->duration > 0 ? pictures.Seconds(pictures.stream->duration) - time : 1;
        const double count = std::min<double>(converted->nb_samples, std::round(left * Audio::SAMPLE_RATE));
        if (count > 0) {
            const auto* samples = reinterpret_cast<const std::int16_t*>(converted->data[0]);
            into.sounds.push_back({passStart + time, {samples, samples + static_cast<int>(count) * CHANNELS}});
        }
    }
};

VideoDecoder::VideoDecoder(std::string url) : _url(std::move(url)) {}

VideoDecoder::~VideoDecoder() = default;

DecodedVideo VideoDecoder::Decode(std::size_t pictureCount, bool loops) {
    DecodedVideo decoded;
    try {
        if (!_source) {
            _source.reset(new Source{OpenContainer(_url, _isCancelled)});
        }
        Check(_source->pictures.stream ? 0 : AVERROR_STREAM_NOT_FOUND);
        decoded.size = {_source->pictures.stream->codecpar->width, _source->pictures.stream->codecpar->height};
        while (decoded.pictures.size() < pictureCount && !decoded.hasEnded && !_isCancelled) {
            if (!_source->ReadPacket(decoded)) {
                // A pass that gave no picture is an error, as a looping video would otherwise be
                // opened again and again without end.
                Check(_source->reached > _source->passStart ? 0 : AVERROR_INVALIDDATA);
                decoded.hasEnded = !loops;
                if (loops) {
                    // Opened anew, as a seek would miss the sound's lead-in and leave a gap at the seam.
                    _source.reset(new Source{OpenContainer(_url, _isCancelled), _source->reached});
                }
            }
        }
        decoded.reached = _source->reached;
    } catch (const std::exception& fault) {
        decoded.error = fault.what();
    }
    return decoded;
}

} // namespace engine
