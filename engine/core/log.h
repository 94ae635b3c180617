// log: the engine log.
// Lines go to "log.txt" in the working directory while flag 0x200 (FLAG_LOG) is on, and always to
// standard error, so that a player starting the game from a terminal sees why something failed.
// Depends on: timer (time prefix), file. Main thread only.
#pragma once
#include <string>

// Opens "log.txt" and writes the header, only when FLAG_LOG is on and no log is open.
void log_init();
// Writes one line; with timing it starts with the "[00000042ms] " prefix.
void log_add(const std::string& message, bool timing = true);
// Closes the log file.
void log_close();
// The time prefix for a line written ms milliseconds after the log was opened.
std::string log_timeprefix(long long ms);
// Silences standard error output of the log (tests that provoke failures on purpose).
void log_quiet(bool quiet);
// The name of the log file.
const std::string& log_filename();
