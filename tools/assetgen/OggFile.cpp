#include "assetgen/OggFile.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace qv::assetgen {
namespace {

// Variable bit rate quality from -0.1 to 1: at 0.2 the synthesised tones and
// noise hits sound as the WAV does through a phone's speaker.
constexpr float kQuality = 0.2f;
// Any fixed stream number keeps the bytes repeatable; the game reads one stream a file.
constexpr int kSerial = 1;
constexpr int kBlock = 1024;  // samples handed to the encoder at a time

// libvorbis's state, released in reverse order of making.
class Encoder {
 public:
  Encoder() {
    vorbis_info_init(&info_);
    vorbis_comment_init(&comment_);
  }
  ~Encoder() {
    if (started_) {
      ogg_stream_clear(&stream_);
      vorbis_block_clear(&block_);
      vorbis_dsp_clear(&dsp_);
    }
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
  }
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  bool Start(int rate) {
    if (vorbis_encode_init_vbr(&info_, 1, rate, kQuality) != 0) return false;
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
    ogg_stream_init(&stream_, kSerial);
    started_ = true;
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&dsp_, &comment_, &header, &comments, &codebooks);
    ogg_stream_packetin(&stream_, &header);
    ogg_stream_packetin(&stream_, &comments);
    ogg_stream_packetin(&stream_, &codebooks);
    // The headers stand on pages of their own, as players expect.
    while (ogg_stream_flush(&stream_, &page_) != 0) Keep(page_);
    return true;
  }

  // Hands samples to the analysis; an empty span marks the end.
  void Feed(std::span<const std::int16_t> samples) {
    if (!samples.empty()) {
      float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(samples.size()));
      for (std::size_t i = 0; i < samples.size(); ++i) buffer[0][i] = static_cast<float>(samples[i]) / 32768.0f;
    }
    vorbis_analysis_wrote(&dsp_, static_cast<int>(samples.size()));
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
        ogg_stream_packetin(&stream_, &packet);
        while (ogg_stream_pageout(&stream_, &page_) != 0) Keep(page_);
      }
    }
  }

  std::vector<std::uint8_t> Finish() {
    while (ogg_stream_flush(&stream_, &page_) != 0) Keep(page_);
    return std::move(bytes_);
  }

 private:
  void Keep(const ogg_page& page) {
    bytes_.insert(bytes_.end(), page.header, page.header + page.header_len);
    bytes_.insert(bytes_.end(), page.body, page.body + page.body_len);
  }

  vorbis_info info_{};
  vorbis_comment comment_{};
  vorbis_dsp_state dsp_{};
  vorbis_block block_{};
  ogg_stream_state stream_{};
  ogg_page page_{};
  bool started_ = false;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace

std::optional<std::vector<std::uint8_t>> EncodeOgg(std::span<const std::int16_t> samples, int rate,
                                                   std::string* problem) {
  Encoder encoder;
  if (!encoder.Start(rate)) {
    if (problem) *problem = "the Vorbis encoder takes no " + std::to_string(rate) + " Hz mono";
    return std::nullopt;
  }
  for (std::size_t at = 0; at < samples.size(); at += kBlock) {
    encoder.Feed(samples.subspan(at, std::min<std::size_t>(kBlock, samples.size() - at)));
  }
  encoder.Feed({});
  return encoder.Finish();
}

}  // namespace qv::assetgen
