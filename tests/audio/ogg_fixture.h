// Small Ogg Vorbis files made at test time with libvorbisenc: a sine tone of a given length,
// rate and channel count (also used once to write the fuzz seeds).
#pragma once
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <string>

// An Ogg Vorbis file holding seconds of a hz sine on every channel; empty if the encoder refuses.
inline std::string ogg_encode(int channels, long rate, double seconds, double hz, float quality = 0.1f) {
  std::string out;
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0) {
    vorbis_info_clear(&vi);
    return out;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block vb;
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 20240611);
  ogg_packet header, comment, codebooks;
  vorbis_analysis_headerout(&vd, &vc, &header, &comment, &codebooks);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comment);
  ogg_stream_packetin(&os, &codebooks);
  ogg_page page;
  auto append = [&out](const ogg_page& p) {
    out.append((const char*)p.header, (size_t)p.header_len);
    out.append((const char*)p.body, (size_t)p.body_len);
  };
  while (ogg_stream_flush(&os, &page)) append(page);

  const long frames = (long)std::lround(seconds * (double)rate);
  const double pi = 3.14159265358979323846;
  long done = 0;
  bool finished = false;
  while (!finished) {
    long n = std::min<long>(1024, frames - done);
    if (n > 0) {
      float** buf = vorbis_analysis_buffer(&vd, (int)n);
      for (long i = 0; i < n; i++) {
        float v = 0.5f * (float)std::sin(2 * pi * hz * (double)(done + i) / (double)rate);
        for (int c = 0; c < channels; c++) buf[c][i] = v;
      }
      vorbis_analysis_wrote(&vd, (int)n);
      done += n;
    } else {
      vorbis_analysis_wrote(&vd, 0);
      finished = true;
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&vd, &packet)) {
        ogg_stream_packetin(&os, &packet);
        while (ogg_stream_pageout(&os, &page)) append(page);
      }
    }
  }
  while (ogg_stream_flush(&os, &page)) append(page);
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}
