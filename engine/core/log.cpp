/*
 * Timestamped lines go to standard error unless log_quiet silenced it, and to the log file only
 * between a successful log_init and log_close, ended with CR LF. Times count from the moment
 * log_init ran, using timer_getticks rounded to whole units. log_init, log_add and log_close hold
 * logmutex, so a line from another thread cannot interleave with the file being opened, written or
 * closed.
 */
#include "engine/core/log.h"

#include <cmath>
#include <cstdio>
#include <mutex>

#include "engine/core/app.h"
#include "engine/core/file.h"
#include "engine/core/timer.h"

// Module state. The log is meant for the main thread, but a stream thread that fails may still
// report it, so writes are serialised.
static zglTFile logfile_handle = 0;
static uint32_t logstart = 0;
static bool logquiet = false;
static std::mutex logmutex;
static const std::string logfile = "log.txt";

static long long log_now() {
  return std::llround(timer_getticks()) - (long long)logstart;
}

// Pads to eight digits: ms 42 gives "[00000042ms] ", and a negative time prints as zero.
std::string log_timeprefix(long long ms) {
  if (ms > 99999999) return "[00000000ms]";
  if (ms < 0) ms = 0;  // a clock switched under the log must not print a sign
  char buf[24];
  std::snprintf(buf, sizeof buf, "[%08lldms] ", ms);
  return buf;
}

static void log_writefile(const std::string& line) {
  std::string out = line + "\r\n";
  file_write(logfile_handle, out.data(), (uint32_t)out.size());
}

void log_init() {
  std::lock_guard<std::mutex> lock(logmutex);
  // A second call returns here, so logstart keeps the time of the first opening.
  if (!(app_flags & FLAG_LOG) || logfile_handle) return;
  logstart = (uint32_t)std::llround(timer_getticks());
  if (!file_open(logfile_handle, logfile, FOM_CREATE)) return;
  app_log = true;
  const std::string bar(21, '=');
  log_writefile(bar);
  log_writefile("=== Ghostlight engine 0.2 ===");
  log_writefile(bar);
  log_writefile(log_timeprefix(log_now()) + "Begin");
}

void log_add(const std::string& message, bool timing) {
  std::lock_guard<std::mutex> lock(logmutex);
  std::string line = timing ? log_timeprefix(log_now()) + message : message;
  if (!logquiet) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
  if (app_log && logfile_handle) log_writefile(line);
}

void log_close() {
  std::lock_guard<std::mutex> lock(logmutex);
  if (logfile_handle) file_close(logfile_handle);
  app_log = false;
}

void log_quiet(bool quiet) {
  logquiet = quiet;
}

const std::string& log_filename() {
  return logfile;
}
