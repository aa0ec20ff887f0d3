// The video decoder on FFmpeg (libavformat, libavcodec, libswscale, libswresample).
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/media/video_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace platform {

namespace {

constexpr int kAudioRate = 44100;
constexpr double kMaxAudioSeconds = 300;

std::string AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {0};
  av_strerror(code, text, sizeof text);
  return text;
}

// FFmpeg's free functions take the address of a pointer and null it; each closer gives them its
// own copy, which is enough because unique_ptr has already let go.
struct FormatCloser {
  void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
struct CodecCloser {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameCloser {
  void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketCloser {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};
using FormatPtr = std::unique_ptr<AVFormatContext, FormatCloser>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecCloser>;
using FramePtr = std::unique_ptr<AVFrame, FrameCloser>;
using PacketPtr = std::unique_ptr<AVPacket, PacketCloser>;

// A downloaded file is read as a plain video file only: playlist and script containers would make
// the demuxer fetch addresses or open other local files named inside it.
constexpr const char* kVideoContainers = "mov,mp4,m4a,3gp,3g2,mj2,matroska,webm";

// Both limits matter: 4096 x 4096 passes the side test but has 16777216 pixels, twice the allowed
// number, while 4096 x 2048 is exactly at the limit and passes.
bool WithinBounds(int width, int height) {
  return width > 0 && height > 0 && width <= VideoDecoder::kMaxSide && height <= VideoDecoder::kMaxSide &&
         int64_t{width} * height <= VideoDecoder::kMaxPixels;
}

std::string SizeRefused(const char* what, int width, int height) {
  return std::string(what) + " " + std::to_string(width) + "x" + std::to_string(height) + " is refused (at most " +
         std::to_string(VideoDecoder::kMaxSide) + " a side and " + std::to_string(VideoDecoder::kMaxPixels) +
         " pixels)";
}

// The sizes the container declares, read from its header before any picture is decoded; a size it
// leaves open (0) is bounded by the decoder.
bool DeclaredSizesFit(const AVFormatContext& format, std::string& error) {
  // Looks at every video stream, not just the one played later, because probing may decode any of
  // them. Only 0 x 0 counts as left open; 0 x 720 is refused.
  for (unsigned i = 0; i < format.nb_streams; ++i) {
    const AVCodecParameters& p = *format.streams[i]->codecpar;
    if (p.codec_type != AVMEDIA_TYPE_VIDEO || (p.width == 0 && p.height == 0)) continue;
    if (!WithinBounds(p.width, p.height)) {
      error = SizeRefused("declared picture size", p.width, p.height);
      return false;
    }
  }
  return true;
}

// Every decoder, the ones that probe the streams included, refuses pictures past the bound, and
// runs on one thread, so it holds a handful of bounded pictures at most.
void BoundDecoder(AVDictionary** options) {
  // This option limits the area alone, so a long thin picture can still pass it; the side limit
  // rests on WithinBounds.
  av_dict_set_int(options, "max_pixels", VideoDecoder::kMaxPixels, 0);
  av_dict_set(options, "threads", "1", 0);
}

// Gives each caller its own demuxer at the start of the file. The order matters: the containers
// are restricted before opening, and the declared sizes are checked before probing, which may
// decode pictures.
FormatPtr OpenFormat(const std::filesystem::path& file, std::string& error) {
  AVFormatContext* raw = nullptr;
  AVDictionary* options = nullptr;
  av_dict_set(&options, "format_whitelist", kVideoContainers, 0);
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  int rc = avformat_open_input(&raw, file.c_str(), nullptr, &options);
  // FFmpeg leaves the options it did not use in the dictionary, so it is freed on success and
  // failure alike.
  av_dict_free(&options);
  if (rc < 0) {
    error = "cannot open the video: " + AvError(rc);
    return nullptr;
  }
  // Ownership starts only here, since a failed avformat_open_input frees the context itself.
  FormatPtr format(raw);
  if (!DeclaredSizesFit(*format, error)) return nullptr;
  // Probing takes an array with one dictionary per stream. They are freed before the result is
  // checked, so the error path leaks none.
  std::vector<AVDictionary*> probing(format->nb_streams, nullptr);
  for (AVDictionary*& d : probing) BoundDecoder(&d);
  rc = avformat_find_stream_info(format.get(), probing.data());
  for (AVDictionary*& d : probing) av_dict_free(&d);
  if (rc < 0) {
    error = "cannot read the video's streams: " + AvError(rc);
    return nullptr;
  }
  return format;
}

CodecPtr OpenCodec(const AVStream* stream, std::string& error) {
  const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
  if (!codec) {
    error = "no decoder for the video's codec";
    return nullptr;
  }
  CodecPtr context(avcodec_alloc_context3(codec));
  // The parameters are copied into the context, which carries the codec's setup data as well as
  // the size; many decoders cannot start without it.
  if (!context || avcodec_parameters_to_context(context.get(), stream->codecpar) < 0) {
    error = "cannot set up the decoder";
    return nullptr;
  }
  AVDictionary* options = nullptr;
  BoundDecoder(&options);
  const int rc = avcodec_open2(context.get(), codec, &options);
  av_dict_free(&options);
  if (rc < 0) {
    error = "cannot open the decoder: " + AvError(rc);
    return nullptr;
  }
  return context;
}

// Pictures are pulled: NextFrame asks the codec for one and feeds it packets until it has one.
// format_ only moves forward, so CountFrames and FirstAudioTrack open the file again rather than
// disturb its position. Open must succeed before pictures are read.
class FfmpegVideoDecoder final : public VideoDecoder {
 public:
  ~FfmpegVideoDecoder() override {
    if (scaler_) sws_freeContext(scaler_);
  }

  // Each step relies on the one before: the stream index selects the codec and is also what
  // CountFrames matches packets against. The first failure leaves its reason in error_.
  bool Open(const std::filesystem::path& file) override {
    file_ = file;
    format_ = OpenFormat(file, error_);
    if (!format_) return false;
    stream_ = av_find_best_stream(format_.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (stream_ < 0) {
      error_ = "the file has no video track";
      return false;
    }
    AVStream* s = format_->streams[stream_];
    // The size the streams were found to have; the bounded decoders leave it unset when they met a
    // larger one.
    if (!SizeFits(s->codecpar->width, s->codecpar->height)) return false;
    codec_ = OpenCodec(s, error_);
    if (!codec_ || !SizeFits(codec_->width, codec_->height)) return false;
    const AVRational rate = av_guess_frame_rate(format_.get(), s, nullptr);
    // An unknown rate, given as 0/0, becomes 25. Others are clamped: 30000/1001 stays about 29.97,
    // while 1000/1 becomes 120.
    frameRate_ = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 25.0;
    frameRate_ = std::clamp(frameRate_, 1.0, 120.0);
    frameCount_ = CountFrames(file);
    if (frameCount_ < 0) return false;
    frame_.reset(av_frame_alloc());
    packet_.reset(av_packet_alloc());
    return frame_ && packet_;
  }

  int frameCount() const override { return frameCount_; }
  int width() const override { return codec_ ? codec_->width : 0; }
  int height() const override { return codec_ ? codec_->height : 0; }
  double frameRate() const override { return frameRate_; }
  const std::string& error() const override { return error_; }

  bool NextFrame(engine::PixelImage* out) override {
    if (!codec_ || ended_) return false;
    while (true) {
      int rc = avcodec_receive_frame(codec_.get(), frame_.get());
      if (rc == 0) {
        // Without an output the picture is decoded and dropped, which still advances by one.
        // Conversion comes before the unref because it reads the frame's own buffers.
        const bool ok = !out || Convert(*out);
        av_frame_unref(frame_.get());
        return ok;
      }
      // Reported only after the flush, once the pictures the codec held back for reordering have
      // all been handed out.
      if (rc == AVERROR_EOF) {
        ended_ = true;
        return false;
      }
      // EAGAIN is no error: the codec needs more input before it can give the next picture.
      if (rc != AVERROR(EAGAIN)) return Broken("cannot decode a picture: " + AvError(rc));
      if (!SendNextPacket()) return false;
    }
  }

  // Uses a local error text, so a silent or unreadable track gives nullopt and leaves error() as
  // it was for the pictures.
  std::optional<engine::PcmClip> FirstAudioTrack() override {
    std::string error;
    FormatPtr format = OpenFormat(file_, error);
    if (!format) return std::nullopt;
    const int index = av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (index < 0) return std::nullopt;
    CodecPtr codec = OpenCodec(format->streams[index], error);
    if (!codec) return std::nullopt;
    SwrContext* swr = nullptr;
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    if (swr_alloc_set_opts2(&swr, &mono, AV_SAMPLE_FMT_S16, kAudioRate, &codec->ch_layout, codec->sample_fmt,
                            codec->sample_rate, 0, nullptr) < 0 ||
        swr_init(swr) < 0) {
      // Covers both failures: the context may be null or allocated but not initialised, and
      // swr_free accepts either.
      swr_free(&swr);
      return std::nullopt;
    }
    engine::PcmClip clip;
    clip.sampleRate = kAudioRate;
    // 44100 x 300 = 13230000 samples, which bounds the memory a long track can take.
    const size_t cap = static_cast<size_t>(kAudioRate * kMaxAudioSeconds);
    PacketPtr packet(av_packet_alloc());
    FramePtr frame(av_frame_alloc());
    auto drain = [&] {
      while (avcodec_receive_frame(codec.get(), frame.get()) == 0) {
        // An upper bound that includes samples the resampler still holds. The clip grows by this
        // much, then shrinks to what was really written: 1024 samples at 48000 Hz become about
        // 941.
        const int room = swr_get_out_samples(swr, frame->nb_samples);
        if (room > 0 && clip.samples.size() < cap) {
          const size_t at = clip.samples.size();
          clip.samples.resize(at + room);
          uint8_t* dst = reinterpret_cast<uint8_t*>(clip.samples.data() + at);
          const int got =
              swr_convert(swr, &dst, room, const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
          // A failed conversion returns a negative number, counted as 0, so the clip goes back to
          // its earlier length.
          clip.samples.resize(at + std::max(got, 0));
        }
        av_frame_unref(frame.get());
      }
    };
    while (av_read_frame(format.get(), packet.get()) >= 0) {
      // Emptying the decoder after each accepted packet keeps it ready for the next one. A packet
      // it rejects is skipped, and the rest of the track is still read.
      if (packet->stream_index == index && avcodec_send_packet(codec.get(), packet.get()) >= 0) drain();
      av_packet_unref(packet.get());
    }
    // A null packet tells the decoder that the input has ended, so the last drain gets the frames
    // it was holding.
    avcodec_send_packet(codec.get(), nullptr);
    drain();
    swr_free(&swr);
    // The cap is tested before a frame is added, so the last one can run past it and is cut here.
    if (clip.samples.size() > cap) clip.samples.resize(cap);
    return clip;
  }

 private:
  // Counts the pictures by reading the packets of a second view of the file: exact for every
  // container, and quick for a clip of a few seconds.
  int CountFrames(const std::filesystem::path& file) {
    std::string error;
    FormatPtr format = OpenFormat(file, error);
    if (!format) {
      error_ = error;
      return -1;
    }
    PacketPtr packet(av_packet_alloc());
    int count = 0;
    while (av_read_frame(format.get(), packet.get()) >= 0) {
      if (packet->stream_index == stream_) ++count;
      av_packet_unref(packet.get());
      // 12000 packets pass; the next one stops the reading, so an overlong file is not read to its
      // end.
      if (count > kMaxFrames) {
        error_ = "the video is too long";
        return -1;
      }
    }
    return count;
  }

  // Called when the codec has asked for input. True means it was given a packet or the end signal,
  // so NextFrame should ask it again; packets of other streams are passed over.
  bool SendNextPacket() {
    while (true) {
      const int rc = av_read_frame(format_.get(), packet_.get());
      if (rc < 0) {
        avcodec_send_packet(codec_.get(), nullptr);  // flush the pictures still held
        return true;
      }
      if (packet_->stream_index != stream_) {
        av_packet_unref(packet_.get());
        continue;
      }
      const int sent = avcodec_send_packet(codec_.get(), packet_.get());
      av_packet_unref(packet_.get());
      if (sent < 0 && sent != AVERROR(EAGAIN)) return Broken("cannot decode a packet: " + AvError(sent));
      return true;
    }
  }

  bool Convert(engine::PixelImage& out) {
    const int w = frame_->width, h = frame_->height;
    if (w != codec_->width || h != codec_->height) return Broken("the picture size changed inside the video");
    // Reuses the scaler while size and pixel format stay the same, otherwise frees it and makes
    // another. The result must replace scaler_, as the old pointer may be gone.
    scaler_ = sws_getCachedContext(scaler_, w, h, static_cast<AVPixelFormat>(frame_->format), w, h, AV_PIX_FMT_RGBA,
                                   SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler_) return Broken("cannot convert the picture");
    out.width = w;
    out.height = h;
    // Four bytes a pixel in rows without padding, matching the stride below: 1920 x 1080 takes
    // 8294400 bytes. Widening w first keeps the product out of int.
    out.rgba.resize(static_cast<size_t>(w) * h * 4);
    uint8_t* dst[4] = {out.rgba.data(), nullptr, nullptr, nullptr};
    int stride[4] = {w * 4, 0, 0, 0};
    sws_scale(scaler_, frame_->data, frame_->linesize, 0, h, dst, stride);
    return true;
  }

  // Sets error_ whenever it returns false, so Open can return at once.
  bool SizeFits(int width, int height) {
    if (width <= 0 || height <= 0)
      error_ = "the picture size cannot be read within the bound (at most " + std::to_string(kMaxSide) +
               " a side and " + std::to_string(kMaxPixels) + " pixels)";
    else if (!WithinBounds(width, height))
      error_ = SizeRefused("picture size", width, height);
    else
      return true;
    return false;
  }

  // Returns false so that a caller can fail in one statement; setting ended_ makes later NextFrame
  // calls stop without touching the codec.
  bool Broken(std::string why) {
    error_ = std::move(why);
    ended_ = true;
    return false;
  }

  std::filesystem::path file_;
  FormatPtr format_;
  CodecPtr codec_;
  FramePtr frame_;
  PacketPtr packet_;
  // Made by the first conversion, so it stays null when pictures are only counted through.
  SwsContext* scaler_ = nullptr;
  int stream_ = -1;
  int frameCount_ = 0;
  double frameRate_ = 25;
  // Set at the end or on a decoding failure and not cleared again: a decoder plays its file
  // through once.
  bool ended_ = false;
  std::string error_;
};

}  // namespace

// Until Open succeeds in setting up a codec, the size reads 0 x 0 and NextFrame returns false.
std::unique_ptr<VideoDecoder> MakeVideoDecoder() { return std::make_unique<FfmpegVideoDecoder>(); }

}  // namespace platform
