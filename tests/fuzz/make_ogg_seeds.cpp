// Writes the seed corpus of fuzz_ogg (run once by hand; the seeds are committed):
//   g++ -std=c++20 -I. tests/fuzz/make_ogg_seeds.cpp -o /tmp/make_ogg_seeds -lvorbisenc -lvorbis -logg
//   /tmp/make_ogg_seeds tests/fuzz/corpus/fuzz_ogg/
#include <fstream>
#include <string>

#include "tests/audio/ogg_fixture.h"

int main(int argc, char** argv) {
  std::string dir = argc > 1 ? argv[1] : "./";
  struct Seed {
    const char* name;
    int channels;
    long rate;
    double seconds;
  } seeds[] = {{"mono_8k.ogg", 1, 8000, 0.2}, {"stereo_22k.ogg", 2, 22050, 0.15}};
  for (const Seed& s : seeds) std::ofstream(dir + s.name, std::ios::binary) << ogg_encode(s.channels, s.rate, s.seconds, 440);
  return 0;
}
