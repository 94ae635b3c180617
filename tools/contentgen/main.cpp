// contentgen: the build-time content generator. Turns the recipes under content/ into the data/
// folder beside the game: pictures, fonts, sounds, and a contact sheet for reviewing the art.
//   contentgen strings <text dir> <out file>
//   contentgen images  <recipes dir> <out dir> [--manifest file] [--cache file] [--only pattern]
//   contentgen fonts   <recipe file> <out dir> [--text file]... [--manifest file] [--cache file]
//   contentgen audio   <content dir> <data dir> [--cache file] ...
//   contentgen sheet   <images dir> <out png> [folder]...
// Every kind writes a file only when its bytes change, so a second build touches nothing; with
// --cache a file is not even made again unless its own recipe or the code behind it changed.
#include <cstdio>
#include <cstring>

int run_strings(int argc, char** argv);
int run_images(int argc, char** argv);
int run_fonts(int argc, char** argv);
int run_audio(int argc, char** argv);
int run_sheet(int argc, char** argv);

int main(int argc, char** argv) {
  if (argc >= 2) {
    // Each kind sees its own arguments: argv[0] is the kind's name.
    if (!strcmp(argv[1], "strings")) return run_strings(argc - 1, argv + 1);
    if (!strcmp(argv[1], "images")) return run_images(argc - 1, argv + 1);
    if (!strcmp(argv[1], "fonts")) return run_fonts(argc - 1, argv + 1);
    if (!strcmp(argv[1], "audio")) return run_audio(argc - 1, argv + 1);
    if (!strcmp(argv[1], "sheet")) return run_sheet(argc - 1, argv + 1);
  }
  fprintf(stderr,
          "usage: contentgen strings <text dir> <out file>\n"
          "       contentgen images <recipes dir> <out dir> [--manifest file] [--cache file] [--only pattern]\n"
          "       contentgen fonts <recipe file> <out dir> [--text file]... [--manifest file] [--cache file]\n"
          "       contentgen audio <content dir> <data dir> [--cache file] [--strings file] ...\n"
          "       contentgen sheet <images dir> <out png> [folder]...\n");
  return 2;
}
