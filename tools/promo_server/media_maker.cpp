/*
 * Generates media in memory with the FFmpeg libraries: MakeVideo encodes painted frames and an
 * optional tone, while MakePng and MakeBombPng fill one frame and hand it to EncodePng. The video
 * path goes through a temporary file: frames from Paint enter the encoder, Drain moves the
 * finished packets into the container, and ReadAll loads the result once the trailer is written.
 * PNG needs no container, so its packets are collected directly. Failures that are checked come
 * back as an empty string.
 */
#include "media_maker.h"

#include <cmath>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

namespace promo {

namespace {

// The free functions take the address of a pointer and null it; here that is the deleter's own
// copy, which the unique_ptr no longer needs.
struct CodecCloser {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameCloser {
  void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketCloser {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};
using CodecPtr = std::unique_ptr<AVCodecContext, CodecCloser>;
using FramePtr = std::unique_ptr<AVFrame, FrameCloser>;
using PacketPtr = std::unique_ptr<AVPacket, PacketCloser>;

uint8_t Clamp(int v) { return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); }

// RGB to the video's YUV 4:2:0 planes.
void Paint(AVFrame* f, int index, int frames) {
  const int w = f->width, h = f->height;
  // Runs from 0 on the first picture to 1 on the last; a single picture would otherwise divide by
  // zero.
  const double t = frames > 1 ? static_cast<double>(index) / (frames - 1) : 0;
  const int r = static_cast<int>(40 + 200 * t), g = 90, b = static_cast<int>(230 - 180 * t);
  // The bar is a sixth of the width and stops flush with the right edge: at width 192 it is 32
  // wide and moves from x = 0 to x = 160.
  const int bar = static_cast<int>(t * (w - w / 6));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const bool inBar = x >= bar && x < bar + w / 6 && y > h / 3 && y < 2 * h / 3;
      const int R = inBar ? 255 : r, G = inBar ? 255 : g, B = inBar ? 255 : b;
      // Integer RGB to limited-range luma: black gives 16 and white 56228 / 256 + 16 = 235. Rows
      // are addressed through linesize, since a row may be padded beyond the width.
      f->data[0][y * f->linesize[0] + x] = Clamp((66 * R + 129 * G + 25 * B + 128) / 256 + 16);
      // Each chroma plane has one sample per 2x2 block, taken from the block's top left pixel. A
      // grey or white pixel gives 128, the neutral value.
      if (y % 2 == 0 && x % 2 == 0) {
        f->data[1][(y / 2) * f->linesize[1] + x / 2] = Clamp((-38 * R - 74 * G + 112 * B + 128) / 256 + 128);
        f->data[2][(y / 2) * f->linesize[2] + x / 2] = Clamp((112 * R - 94 * G - 18 * B + 128) / 256 + 128);
      }
    }
  }
}

// Writes out the packets the encoder has ready. Needing more input and being fully flushed both
// count as success, so the same call serves after each frame and after the final flush.
bool Drain(AVCodecContext* codec, AVFormatContext* format, AVStream* stream, AVPacket* packet) {
  while (true) {
    const int rc = avcodec_receive_packet(codec, packet);
    if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return true;
    if (rc < 0) return false;
    // The muxer may change the stream's time base when it writes the header, so timestamps are
    // converted here. With a codec base of 1/24 and a stream base of 1/12288, frame 6 becomes
    // 3072.
    av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
    packet->stream_index = stream->index;
    // This call takes over the packet's data and leaves it blank, so the loop can reuse it without
    // an unref.
    if (av_interleaved_write_frame(format, packet) < 0) return false;
  }
}

std::filesystem::path TempFile(const char* ext) {
  std::random_device rd;
  return std::filesystem::temp_directory_path() / ("promo-media-" + std::to_string(rd()) + ext);
}

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

std::string MakeVideo(const VideoSpec& spec) {
  const std::filesystem::path file = TempFile(".video");
  AVFormatContext* format = nullptr;
  if (avformat_alloc_output_context2(&format, nullptr, spec.container, file.c_str()) < 0) return "";
  // Covers the early returns below: it closes the output if it is open, then frees the context
  // along with its streams.
  std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> formatOwner(format, [](AVFormatContext* f) {
    if (f->pb) avio_closep(&f->pb);
    avformat_free_context(f);
  });

  const AVCodec* videoCodec = avcodec_find_encoder_by_name(spec.encoder);
  if (!videoCodec) return "";
  AVStream* videoStream = avformat_new_stream(format, nullptr);
  CodecPtr video(avcodec_alloc_context3(videoCodec));
  video->width = spec.width;
  video->height = spec.height;
  // One tick is one picture, so the frame index can serve directly as the timestamp.
  video->time_base = AVRational{1, spec.fps};
  video->framerate = AVRational{spec.fps, 1};
  video->pix_fmt = AV_PIX_FMT_YUV420P;
  video->gop_size = 6;
  video->max_b_frames = 0;
  video->bit_rate = 400000;
  // Containers such as MP4 keep the codec's setup data in their own header, not in the packets.
  // The flag must be set before the encoder is opened.
  if (format->oformat->flags & AVFMT_GLOBALHEADER) video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  av_opt_set(video->priv_data, "preset", "ultrafast", 0);  // the H.264 encoder's; others have none
  if (avcodec_open2(video.get(), videoCodec, nullptr) < 0) return "";
  avcodec_parameters_from_context(videoStream->codecpar, video.get());
  // Changes only the size the container states: it comes after the encoder's parameters are copied
  // and before the header is written, so the encoded pictures keep their own size.
  if (spec.declaredWidth > 0) videoStream->codecpar->width = spec.declaredWidth;
  if (spec.declaredHeight > 0) videoStream->codecpar->height = spec.declaredHeight;
  videoStream->time_base = video->time_base;

  CodecPtr audio;
  AVStream* audioStream = nullptr;
  if (spec.audio) {
    const AVCodec* audioCodec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!audioCodec) return "";
    audioStream = avformat_new_stream(format, nullptr);
    audio.reset(avcodec_alloc_context3(audioCodec));
    audio->sample_fmt = AV_SAMPLE_FMT_FLTP;
    audio->sample_rate = 44100;
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    av_channel_layout_copy(&audio->ch_layout, &mono);
    audio->bit_rate = 64000;
    audio->time_base = AVRational{1, 44100};
    if (format->oformat->flags & AVFMT_GLOBALHEADER) audio->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(audio.get(), audioCodec, nullptr) < 0) return "";
    avcodec_parameters_from_context(audioStream->codecpar, audio.get());
    audioStream->time_base = audio->time_base;
  }

  if (avio_open(&format->pb, file.c_str(), AVIO_FLAG_WRITE) < 0) return "";
  if (avformat_write_header(format, nullptr) < 0) return "";
  PacketPtr packet(av_packet_alloc());
  FramePtr frame(av_frame_alloc());
  frame->format = video->pix_fmt;
  frame->width = spec.width;
  frame->height = spec.height;
  if (av_frame_get_buffer(frame.get(), 0) < 0) return "";
  for (int i = 0; i < spec.frames; ++i) {
    // The encoder may still hold a reference to the previous picture's buffer; this gives the
    // frame a fresh one in that case, so Paint does not alter it.
    if (av_frame_make_writable(frame.get()) < 0) return "";
    Paint(frame.get(), i, spec.frames);
    frame->pts = i;
    if (avcodec_send_frame(video.get(), frame.get()) < 0) return "";
    if (!Drain(video.get(), format, videoStream, packet.get())) return "";
  }
  // A null frame tells the encoder that input has ended, so the next Drain also gets the packets
  // it was holding back.
  avcodec_send_frame(video.get(), nullptr);
  if (!Drain(video.get(), format, videoStream, packet.get())) return "";

  if (audio) {
    // Samples to match the video's length: 12 frames at 24 fps give 22050. The loop sends whole
    // chunks, so with 1024 per chunk it sends 22 of them, 22528 samples, and the tone runs
    // slightly past the pictures.
    const int total = 44100 * spec.frames / spec.fps;
    const int chunk = audio->frame_size > 0 ? audio->frame_size : 1024;
    FramePtr samples(av_frame_alloc());
    samples->format = audio->sample_fmt;
    samples->nb_samples = chunk;
    samples->sample_rate = 44100;
    av_channel_layout_copy(&samples->ch_layout, &audio->ch_layout);
    if (av_frame_get_buffer(samples.get(), 0) < 0) return "";
    for (int at = 0; at < total; at += chunk) {
      if (av_frame_make_writable(samples.get()) < 0) return "";
      auto* data = reinterpret_cast<float*>(samples->data[0]);
      // The phase comes from the position in the whole track, at + k, so the 440 Hz wave continues
      // without a jump between chunks.
      for (int k = 0; k < chunk; ++k) data[k] = 0.2f * std::sin(2 * M_PI * 440.0 * (at + k) / 44100.0);
      samples->pts = at;
      if (avcodec_send_frame(audio.get(), samples.get()) < 0) return "";
      if (!Drain(audio.get(), format, audioStream, packet.get())) return "";
    }
    avcodec_send_frame(audio.get(), nullptr);
    if (!Drain(audio.get(), format, audioStream, packet.get())) return "";
  }
  av_write_trailer(format);
  // Closing flushes buffered output before the file is read back, and nulls pb so that formatOwner
  // does not close it again.
  avio_closep(&format->pb);
  std::string bytes = ReadAll(file);
  std::error_code ec;
  std::filesystem::remove(file, ec);
  return bytes;
}

namespace {

FramePtr NewFrame(int width, int height, AVPixelFormat format) {
  FramePtr frame(av_frame_alloc());
  frame->format = format;
  frame->width = width;
  frame->height = height;
  if (av_frame_get_buffer(frame.get(), 0) < 0) return nullptr;
  return frame;
}

// Sends one frame and then the end of input, and joins the packets that come out; for this encoder
// they already form a complete PNG file.
std::string EncodePng(const AVFrame& frame) {
  const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_PNG);
  if (!codec) return "";
  CodecPtr context(avcodec_alloc_context3(codec));
  context->width = frame.width;
  context->height = frame.height;
  context->pix_fmt = static_cast<AVPixelFormat>(frame.format);
  context->time_base = AVRational{1, 1};
  if (avcodec_open2(context.get(), codec, nullptr) < 0) return "";
  PacketPtr packet(av_packet_alloc());
  if (avcodec_send_frame(context.get(), &frame) < 0) return "";
  avcodec_send_frame(context.get(), nullptr);
  std::string out;
  while (avcodec_receive_packet(context.get(), packet.get()) == 0) {
    out.append(reinterpret_cast<const char*>(packet->data), static_cast<size_t>(packet->size));
    av_packet_unref(packet.get());
  }
  return out;
}

}  // namespace

std::string MakePng(int width, int height, uint32_t rgb) {
  FramePtr frame = NewFrame(width, height, AV_PIX_FMT_RGB24);
  if (!frame) return "";
  // A sixteenth of the shorter side but at least 2 pixels: 512 gives 32, while 20 would give 1 and
  // is raised to 2.
  const int border = std::max(2, std::min(width, height) / 16);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool edge = x < border || y < border || x >= width - border || y >= height - border;
      uint8_t* p = frame->data[0] + y * frame->linesize[0] + x * 3;
      // Edge pixels get half of each channel and the others the full value: 200 becomes 100 at the
      // edge and 200 * 2 / 2 = 200 inside.
      p[0] = static_cast<uint8_t>(((rgb >> 16) & 255) * (edge ? 1 : 2) / 2);
      p[1] = static_cast<uint8_t>(((rgb >> 8) & 255) * (edge ? 1 : 2) / 2);
      p[2] = static_cast<uint8_t>((rgb & 255) * (edge ? 1 : 2) / 2);
    }
  }
  return EncodePng(*frame);
}

std::string MakeBombPng(int side) {
  FramePtr frame = NewFrame(side, side, AV_PIX_FMT_MONOBLACK);
  if (!frame) return "";
  // Eight pixels share a byte and a zero bit is black in this format, so a row takes side / 8
  // bytes rounded up: 10 pixels need 2. Clearing row by row respects the frame's linesize.
  for (int y = 0; y < side; ++y) std::memset(frame->data[0] + y * frame->linesize[0], 0, (side + 7) / 8);
  return EncodePng(*frame);
}

}  // namespace promo
