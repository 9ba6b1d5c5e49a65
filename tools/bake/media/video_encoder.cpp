/*
 * Turns a series of drawn pictures and a tune into the bytes of an MP4 held in memory.
 * `EncodeVideo` adds an H.264 and an AAC track to an `Mp4Writer`, begins the file, then alternates
 * pictures with enough sound to cover them. A frame goes from `NewFrame` through `Fill` to
 * `Write`, which feeds the encoder and hands the packets that come out to the muxer. The order is
 * fixed: tracks, `Begin`, frames, `Finish`.
 */
#include "tools/bake/media/video_encoder.hpp"

#include "engine/video/ffmpeg.hpp"

namespace bake {
namespace {

using engine::ffmpeg::Check;
using engine::ffmpeg::Owned;

constexpr int SOUND_BIT_RATE = 96000;

/// Encodes into a file in memory.
class Mp4Writer {
public:
    Mp4Writer() {
        av_log_set_level(AV_LOG_ERROR);
        Check(avformat_alloc_output_context2(&_file, nullptr, "mp4", nullptr));
        Check(avio_open_dyn_buf(&_file->pb));
    }
    // The writer owns `_file` through a raw pointer, so a copy would free it twice.
    Mp4Writer(const Mp4Writer&) = delete;
    ~Mp4Writer() {
        std::uint8_t* bytes = nullptr;
        avio_close_dyn_buf(_file->pb, &bytes);
        av_free(bytes);
        avformat_free_context(_file);
    }

    /// `configure` describes the frames, and the result is the track's number.
    int AddTrack(AVCodecID id, const std::function<void(AVCodecContext&)>& configure) {
        const AVCodec* encoder = avcodec_find_encoder(id);
        Check(encoder ? 0 : AVERROR_ENCODER_NOT_FOUND);
        AVCodecContext& codec = *_codecs.emplace_back(avcodec_alloc_context3(encoder));
        // MP4 keeps the codec's setup data in the file's header, not in the stream. The flag only
        // counts if it is set before `avcodec_open2`.
        codec.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        configure(codec);
        Check(avcodec_open2(&codec, encoder, nullptr));
        AVStream* stream = avformat_new_stream(_file, nullptr);
        stream->time_base = codec.time_base;
        Check(avcodec_parameters_from_context(stream->codecpar, &codec));
        return stream->index;
    }

    void Begin() { Check(avformat_write_header(_file, nullptr)); }

    /// A frame of that track's form, to fill and `Write`. `time` counts pictures or samples.
    Owned<AVFrame> NewFrame(int track, std::int64_t time) const {
        const AVCodecContext& codec = *_codecs[track];
        Owned<AVFrame> frame(av_frame_alloc());
        // Only a picture track has a width, so this tells the two kinds apart. `frame_size` is
        // known once the encoder is open.
        frame->format = codec.width > 0 ? static_cast<int>(codec.pix_fmt) : static_cast<int>(codec.sample_fmt);
        frame->width = codec.width;
        frame->height = codec.height;
        frame->nb_samples = codec.frame_size;
        frame->ch_layout = codec.ch_layout;
        frame->pts = time;
        Check(av_frame_get_buffer(frame.get(), 0));
        return frame;
    }

    /// None ends the track.
    void Write(int track, const AVFrame* frame) {
        AVCodecContext* codec = _codecs[track].get();
        Check(avcodec_send_frame(codec, frame));
        // One frame may yield no packet or several, so this takes packets until the encoder has
        // none ready.
        for (const Owned<AVPacket> packet(av_packet_alloc()); avcodec_receive_packet(codec, packet.get()) == 0;) {
            // A packet may come without a duration. One unit is one picture or one sample here, so
            // this has to happen before the rescaling, which converts the duration too.
            packet->duration = std::max<std::int64_t>(packet->duration, 1);
            // Writing the header may change the stream's time base from the one that `AddTrack`
            // proposed, so it is read afresh here.
            av_packet_rescale_ts(packet.get(), codec->time_base, _file->streams[track]->time_base);
            packet->stream_index = track;
            Check(av_interleaved_write_frame(_file, packet.get()));
        }
    }

    std::string Finish() {
        // Encoders can hold frames back, and those have to reach the file before the trailer.
        // Track numbers match the indices of `_codecs` because `AddTrack` adds one codec and one
        // stream at a time.
        for (int track = 0; track < std::ssize(_codecs); ++track) {
            Write(track, nullptr);
        }
        Check(av_write_trailer(_file));
        std::uint8_t* bytes = nullptr;
        const int size = avio_get_dyn_buf(_file->pb, &bytes);
        // The buffer still belongs to `_file->pb`, and the destructor frees it, so the result is a
        // copy.
        return {bytes, bytes + size};
    }

private:
    AVFormatContext* _file = nullptr;
    std::vector<Owned<AVCodecContext>> _codecs;
};

void Fill(AVFrame& frame, const Picture& picture) {
    const Owned<SwsContext> scaler(sws_getContext(picture.Width(), picture.Height(), AV_PIX_FMT_RGB32, frame.width,
                                                  frame.height, AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr,
                                                  nullptr));
    const std::uint8_t* const planes[4] = {reinterpret_cast<const std::uint8_t*>(picture.Row(0))};
    // Four bytes a pixel with no padding: the rows have to lie directly behind one another.
    const int strides[4] = {picture.Width() * 4};
    sws_scale(scaler.get(), planes, strides, 0, picture.Height(), frame.data, frame.linesize);
}

/// Past its end the tune starts again.
void Fill(AVFrame& frame, const sound::Channels& tune) {
    for (std::size_t channel = 0; channel < tune.size(); ++channel) {
        auto* samples = reinterpret_cast<float*>(frame.data[channel]);
        for (int index = 0; index < frame.nb_samples; ++index) {
            // With a tune of 1000 samples, a frame at `pts` 2048 starts at sample 48. A channel
            // must not be empty, as its length is the divisor.
            samples[index] = tune[channel][(frame.pts + index) % std::ssize(tune[channel])];
        }
    }
}

} // namespace

std::string EncodeVideo(int frameCount, int frameRate, const sound::Channels& tune,
                        const std::function<Picture(int frame)>& draw) {
    const Picture first = draw(0);
    Mp4Writer writer;
    const int pictures = writer.AddTrack(AV_CODEC_ID_H264, [&](AVCodecContext& codec) {
        codec.width = first.Width();
        codec.height = first.Height();
        codec.pix_fmt = AV_PIX_FMT_YUV420P;
        codec.time_base = {1, frameRate};
        codec.max_b_frames = 0;
    });
    const int sound = writer.AddTrack(AV_CODEC_ID_AAC, [&](AVCodecContext& codec) {
        av_channel_layout_default(&codec.ch_layout, static_cast<int>(tune.size()));
        codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
        codec.sample_rate = sound::SAMPLE_RATE;
        codec.bit_rate = SOUND_BIT_RATE;
        codec.time_base = {1, sound::SAMPLE_RATE};
    });
    writer.Begin();
    std::int64_t sample = 0;
    for (int index = 0; index < frameCount; ++index) {
        const Owned<AVFrame> picture = writer.NewFrame(pictures, index);
        Fill(*picture, index == 0 ? first : draw(index));
        writer.Write(pictures, picture.get());
        // Compares times as whole numbers, so no rounding error builds up. At 44100 samples and 30
        // pictures a second, with sound frames of 1024, picture 0 needs 1470 samples and gets two
        // frames; picture 1 needs 2940 in total and gets one more.
        while (sample * frameRate < std::int64_t{index + 1} * sound::SAMPLE_RATE) {
            const Owned<AVFrame> samples = writer.NewFrame(sound, sample);
            Fill(*samples, tune);
            writer.Write(sound, samples.get());
            sample += samples->nb_samples;
        }
    }
    return writer.Finish();
}

} // namespace bake
