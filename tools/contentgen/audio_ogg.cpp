/*
 * Encodes interleaved float samples into an in-memory Ogg Vorbis stream, decodes such a stream to
 * measure its peak, and writes bytes to disk only when they differ from the file already there.
 * ogg_encode sets up the libvorbis and libogg state and emits the three header packets. It then
 * feeds dithered, 16-bit-quantised chunks through analysis and bitrate management until a page
 * flagged end-of-stream comes out. ogg_decoded_peak runs the reverse path over a byte buffer, and
 * write_if_changed stages bytes in a temporary file before renaming them over the target.
 */
#include "tools/contentgen/audio_ogg.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tools/contentgen/audio_dsp.h"

static void append_page(const ogg_page& pg, std::vector<uint8_t>& out) {
  out.insert(out.end(), pg.header, pg.header + pg.header_len);
  out.insert(out.end(), pg.body, pg.body + pg.body_len);
}

bool ogg_encode(const std::vector<float>& pcm, int channels, int rate, float quality, uint32_t serial,
                const std::string& title, std::vector<uint8_t>& out) {
  out.clear();
  if (channels < 1 || channels > 2) return false;
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0) {
    vorbis_info_clear(&vi);
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "TITLE", title.c_str());
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  // The serial is passed as an int, and clearing the top bit keeps it non-negative: 0x80000001
  // becomes 1.
  ogg_stream_init(&os, (int)(serial & 0x7fffffff));

  ogg_packet hdr, hdr_comm, hdr_code;
  vorbis_analysis_headerout(&vd, &vc, &hdr, &hdr_comm, &hdr_code);
  ogg_stream_packetin(&os, &hdr);
  ogg_stream_packetin(&os, &hdr_comm);
  ogg_stream_packetin(&os, &hdr_code);
  // Flushing straight after the three headers puts them on their own pages, so the first audio
  // packet starts a fresh page.
  ogg_page pg;
  while (ogg_stream_flush(&os, &pg)) append_page(pg, out);

  // The source is 16-bit: quantise with triangular dither from a generator seeded by the serial.
  adsp::rng dither(serial);
  size_t frames = pcm.size() / channels, done = 0;
  const size_t chunk = 4096;
  bool eos = false;
  while (!eos) {
    size_t m = std::min(chunk, frames - done);
    // Once every frame is submitted, writing zero frames tells the encoder the input has ended.
    // The loop then keeps draining blocks until the page carrying the end-of-stream flag is
    // appended.
    if (m == 0) {
      vorbis_analysis_wrote(&vd, 0);
    } else {
      float** buf = vorbis_analysis_buffer(&vd, (int)m);
      for (size_t i = 0; i < m; i++)
        for (int c = 0; c < channels; c++) {
          // Works in 16-bit steps, with the difference of two draws adding triangular noise before
          // rounding. Example: 0.5 gives 16383.5 plus noise, rounds to 16383 or 16384, and is
          // stored as about 0.49997 or 0.5. Input beyond full scale is clamped to ±32767.
          double v = pcm[(done + i) * channels + c] * 32767.0 + (dither.uni() - dither.uni());
          v = std::clamp(std::round(v), -32767.0, 32767.0);
          buf[c][i] = (float)(v / 32768.0);
        }
      vorbis_analysis_wrote(&vd, (int)m);
      done += m;
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &pg)) {
          append_page(pg, out);
          if (ogg_page_eos(&pg)) eos = true;
        }
      }
    }
  }
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return !out.empty();
}

double ogg_decoded_peak(const std::vector<uint8_t>& bytes) {
  ogg_sync_state oy;
  ogg_sync_init(&oy);
  char* buf = ogg_sync_buffer(&oy, (long)bytes.size());
  std::copy(bytes.begin(), bytes.end(), buf);
  ogg_sync_wrote(&oy, (long)bytes.size());
  ogg_stream_state os;
  vorbis_info vi;
  vorbis_comment vc;
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_info_init(&vi);
  vorbis_comment_init(&vc);
  bool stream = false, synth = false, bad = false;
  int headers = 0;
  double peak = 0;
  ogg_page og;
  while (!bad && ogg_sync_pageout(&oy, &og) == 1) {
    if (!stream) {
      ogg_stream_init(&os, ogg_page_serialno(&og));
      stream = true;
    }
    if (ogg_stream_pagein(&os, &og) != 0) break;
    ogg_packet op;
    while (ogg_stream_packetout(&os, &op) == 1) {
      // The first three packets must be the Vorbis headers. A rejected header marks the input bad,
      // and the decoder is set up only after the third, so input that ends sooner also returns -1.
      if (headers < 3) {
        if (vorbis_synthesis_headerin(&vi, &vc, &op) < 0) {
          bad = true;
          break;
        }
        if (++headers == 3) {
          vorbis_synthesis_init(&vd, &vi);
          vorbis_block_init(&vd, &vb);
          synth = true;
        }
        continue;
      }
      if (vorbis_synthesis(&vb, &op) == 0) vorbis_synthesis_blockin(&vd, &vb);
      float** pcm;
      int n;
      while ((n = vorbis_synthesis_pcmout(&vd, &pcm)) > 0) {
        for (int c = 0; c < vi.channels; c++)
          for (int i = 0; i < n; i++) peak = std::max(peak, (double)std::fabs(pcm[c][i]));
        vorbis_synthesis_read(&vd, n);
      }
    }
  }
  if (synth) {
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
  }
  if (stream) ogg_stream_clear(&os);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  ogg_sync_clear(&oy);
  return bad || !synth ? -1 : peak;
}

int write_if_changed(const std::string& path, const std::vector<uint8_t>& bytes, const std::string& tmpdir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Sizes are compared first, so a file that cannot match is never read; a file of equal size is
  // read whole and compared byte by byte.
  if (fs::exists(path, ec) && fs::file_size(path, ec) == bytes.size()) {
    std::ifstream f(path, std::ios::binary);
    std::vector<uint8_t> old(bytes.size());
    if (f.read(reinterpret_cast<char*>(old.data()), (std::streamsize)old.size()) && old == bytes) return 0;
  }
  fs::create_directories(fs::path(path).parent_path(), ec);
  // Named after folder and file: two folders may hold files of the same name.
  fs::path target(path);
  // Example: path sfx/ui/click.ogg is staged as tmpdir/ui_click.ogg.part.
  std::string tmp =
      (fs::path(tmpdir) / (target.parent_path().filename().string() + "_" + target.filename().string() + ".part")).string();
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    if (!f.write(reinterpret_cast<const char*>(bytes.data()), (std::streamsize)bytes.size())) return -1;
  }
  // The rename replaces any file at path. If the rename fails, the staged file is removed.
  fs::rename(tmp, path, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(tmp, ignored);
    return -1;
  }
  return 1;
}
