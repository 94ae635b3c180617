// utils: string and number helpers, message boxes and sleeping.
// Depends on: platform (message boxes, sleep), log. Case folding is ASCII only.
#pragma once
#include <cstdint>
#include <string>

// Decimal text of value ("-" for negatives).
std::string u_inttostr(int64_t value);
// Decimal conversion; 0 when the text is not a whole valid number.
int32_t u_strtoint(const std::string& text);
// "TRUE" or "FALSE".
std::string u_booltostr(bool value);
// True for "1" or, ignoring ASCII case, "TRUE".
bool u_strtobool(const std::string& text);
// a-z become A-Z; every other byte unchanged.
std::string u_strup(const std::string& text);
// A-Z become a-z; every other byte unchanged.
std::string u_strdown(const std::string& text);
// Number of characters (UTF-8, or bytes when the engine runs with code page 1251).
int u_length(const std::string& text);
// Removes the last character (every byte of a UTF-8 sequence).
void u_backspace(std::string& text);
// Byte offset of character n (from 0) of the text; the text's size when n is at or past its end.
size_t u_charpos(const std::string& text, int n);
// Number of words: maximal runs of bytes other than d.
int u_words(const std::string& text, char d = ' ');
// The n-th word (from 1); the empty text when there is none.
std::string u_getword(const std::string& text, int n, char d = ' ');
// The smallest power of two >= n (n >= 1).
uint32_t u_getpot(uint32_t n);
// Appends the UTF-8 encoding of a code point.
void u_utf8append(std::string& text, uint32_t codepoint);
// Decodes one UTF-8 character at pos (advancing pos); invalid bytes give U+FFFD.
uint32_t u_utf8next(const std::string& text, size_t& pos);
// Shows an error message box titled "ERROR!" and logs "ERROR: " + text.
void u_error(const std::string& text);
// Shows a warning message box titled "WARNING!" and logs "WARNING: " + text.
void u_warning(const std::string& text);
// Suspends the calling thread.
void u_sleep(uint32_t ms);
