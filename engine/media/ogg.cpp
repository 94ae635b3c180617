// Ogg Vorbis through libvorbisfile: the whole-file effect loaders and the stream decoder.
// See sound.h. Every read of the outside bytes goes through the bounded callbacks below; only mono
// and stereo streams are accepted, decoding stops at a change of format between chained streams,
// and a whole-file effect is capped at ogg_maxdecoded bytes of samples.
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/utils.h"
#include "engine/media/sound.h"

// Module state.
uint32_t ogg_maxdecoded = 64u << 20;
static const long ogg_maxrate = 384000;
static const int ogg_maxholes = 64;  // consecutive gaps tolerated before a stream counts as ended

// An in-memory file being decoded.
struct ogg_memfile {
  const uint8_t* data;
  size_t size;
  size_t pos;
};

// Decoder state of one stream.
struct ogg_streamstate {
  OggVorbis_File vf;
  int channels = 0;
  long rate = 0;
};

static size_t ogg_memread(void* ptr, size_t size, size_t nmemb, void* source) {
  ogg_memfile* m = (ogg_memfile*)source;
  if (size == 0 || nmemb == 0 || m->pos >= m->size) return 0;
  size_t items = std::min(nmemb, (m->size - m->pos) / size);
  std::memcpy(ptr, m->data + m->pos, items * size);
  m->pos += items * size;
  return items;
}

static int ogg_memseek(void* source, ogg_int64_t offset, int whence) {
  ogg_memfile* m = (ogg_memfile*)source;
  ogg_int64_t base;
  switch (whence) {
    case SEEK_SET: base = 0; break;
    case SEEK_CUR: base = (ogg_int64_t)m->pos; break;
    case SEEK_END: base = (ogg_int64_t)m->size; break;
    default: return -1;
  }
  if (offset > (ogg_int64_t)m->size || offset < -(ogg_int64_t)m->size) return -1;
  ogg_int64_t to = base + offset;
  if (to < 0 || to > (ogg_int64_t)m->size) return -1;
  m->pos = (size_t)to;
  return 0;
}

static long ogg_memtell(void* source) { return (long)((ogg_memfile*)source)->pos; }

static const ov_callbacks ogg_memcallbacks = {ogg_memread, ogg_memseek, nullptr, ogg_memtell};

// File callbacks over the engine's file handle (the data source points at the stream's _file).
static size_t ogg_fileread(void* ptr, size_t size, size_t nmemb, void* source) {
  if (size == 0 || nmemb == 0) return 0;
  size_t want = std::min(nmemb, (size_t)0x40000000 / size) * size;
  return file_read(*(zglTFile*)source, ptr, (uint32_t)want) / size;
}

static int ogg_fileseek(void* source, ogg_int64_t offset, int whence) {
  zglTFile f = *(zglTFile*)source;
  int mode;
  switch (whence) {
    case SEEK_SET:
      if (offset < 0) return -1;
      mode = FSM_SET;
      break;
    case SEEK_CUR: mode = FSM_CUR; break;
    case SEEK_END: mode = FSM_END; break;
    default: return -1;
  }
  file_seek(f, offset, mode);
  return 0;
}

static long ogg_filetell(void* source) { return (long)file_getpos(*(zglTFile*)source); }

static const ov_callbacks ogg_filecallbacks = {ogg_fileread, ogg_fileseek, nullptr, ogg_filetell};

// Mono or stereo at a usable rate; anything else is refused.
static bool ogg_goodinfo(const vorbis_info* vi) {
  return vi && (vi->channels == 1 || vi->channels == 2) && vi->rate > 0 && vi->rate <= ogg_maxrate;
}

// Decodes 16-bit signed little-endian samples until bytes are filled or the decoder has no more:
// then end is set (end of data, an error, or a chained stream of another format).
static uint32_t ogg_decode(OggVorbis_File& vf, int channels, long rate, uint8_t* out, uint32_t bytes, bool& end) {
  end = false;
  uint32_t frame = (uint32_t)channels * 2;
  bytes -= bytes % frame;  // ov_read only delivers whole frames
  uint32_t done = 0;
  int holes = 0;
  while (done < bytes) {
    int link = -1;
    int want = (int)std::min<uint32_t>(bytes - done, 1u << 30);
    long n = ov_read(&vf, (char*)out + done, want, 0, 2, 1, &link);
    if (n == OV_HOLE) {
      if (++holes > ogg_maxholes) {
        end = true;
        break;
      }
      continue;
    }
    if (n <= 0 || (uint32_t)n > bytes - done) {
      end = true;
      break;
    }
    vorbis_info* vi = ov_info(&vf, link);
    if (!vi || vi->channels != channels || vi->rate != rate) {
      end = true;  // the samples just read belong to another format: drop them
      break;
    }
    holes = 0;
    done += (uint32_t)n;
  }
  return done - done % frame;
}

bool ogg_loadfrommemory(const uint8_t* src, uint32_t srcsize, uint8_t*& data, uint32_t& size, uint32_t& format, uint32_t& frequency) {
  data = nullptr;
  size = 0;
  if (!src || srcsize == 0) return false;
  ogg_memfile m{src, srcsize, 0};
  OggVorbis_File vf;
  if (ov_open_callbacks(&m, &vf, nullptr, 0, ogg_memcallbacks) != 0) return false;
  vorbis_info* vi = ov_info(&vf, -1);
  if (!ogg_goodinfo(vi)) {
    ov_clear(&vf);
    return false;
  }
  int channels = vi->channels;
  long rate = vi->rate;
  std::vector<uint8_t> pcm;
  uint32_t done = 0;
  bool end = false;
  while (!end) {
    pcm.resize((size_t)done + SND_STREAM_BUFFER);
    done += ogg_decode(vf, channels, rate, pcm.data() + done, SND_STREAM_BUFFER, end);
    if (done > ogg_maxdecoded) {
      log_add("Ogg: decoded sound larger than " + u_inttostr(ogg_maxdecoded) + " bytes");
      ov_clear(&vf);
      return false;
    }
  }
  ov_clear(&vf);
  if (done == 0) return false;
  data = new uint8_t[done];
  std::memcpy(data, pcm.data(), done);
  size = done;
  format = (uint32_t)channels;
  frequency = (uint32_t)rate;
  return true;
}

bool ogg_loadfromfile(const std::string& filename, uint8_t*& data, uint32_t& size, uint32_t& format, uint32_t& frequency) {
  data = nullptr;
  size = 0;
  std::string bytes;
  // Vorbis never makes a file larger than its samples, so the sample cap bounds the file too.
  if (!file_readall(filename, bytes, ogg_maxdecoded)) return false;
  return ogg_loadfrommemory((const uint8_t*)bytes.data(), (uint32_t)bytes.size(), data, size, format, frequency);
}

static void ogg_close(zglTSoundStream& stream) {
  ogg_streamstate* st = (ogg_streamstate*)stream._data;
  if (st) {
    ov_clear(&st->vf);
    delete st;
    stream._data = nullptr;
  }
  if (stream._file) file_close(stream._file);
  delete[] stream.buffer;
  stream.buffer = nullptr;
  stream.buffersize = 0;
}

static bool ogg_open(zglTSoundStream& stream, const std::string& filename) {
  ogg_close(stream);
  if (!file_open(stream._file, filename, FOM_OPENR)) return false;
  ogg_streamstate* st = new ogg_streamstate;
  if (ov_open_callbacks(&stream._file, &st->vf, nullptr, 0, ogg_filecallbacks) != 0) {
    delete st;
    file_close(stream._file);
    return false;
  }
  stream._data = st;
  vorbis_info* vi = ov_info(&st->vf, -1);
  if (!ogg_goodinfo(vi)) {
    ogg_close(stream);
    return false;
  }
  st->channels = vi->channels;
  st->rate = vi->rate;
  stream.frequency = (uint32_t)vi->rate;
  stream.channels = (uint32_t)vi->channels;
  ogg_int64_t total = ov_pcm_total(&st->vf, -1);
  stream.length = total > 0 ? (double)total / (double)vi->rate * 1000.0 : 0.0;
  stream.buffer = new uint8_t[SND_STREAM_BUFFER];
  stream.buffersize = SND_STREAM_BUFFER;
  return true;
}

static uint32_t ogg_read(zglTSoundStream& stream, uint8_t* buffer, uint32_t bytes, bool& end) {
  ogg_streamstate* st = (ogg_streamstate*)stream._data;
  if (!st || !buffer) {
    end = true;
    return 0;
  }
  return ogg_decode(st->vf, st->channels, st->rate, buffer, bytes, end);
}

static void ogg_loop(zglTSoundStream& stream) {
  ogg_streamstate* st = (ogg_streamstate*)stream._data;
  if (!st) return;
  if (ov_pcm_seek(&st->vf, 0) != 0) ov_raw_seek(&st->vf, 0);
}

zglTSoundDecoder ogg_decoder = {"OGG", ogg_open, ogg_read, ogg_loop, ogg_close};
