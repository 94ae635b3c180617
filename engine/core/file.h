// file: a thin layer over the operating system's files, the in-memory reader and path helpers.
// Depends on: platform only. Handles are opaque; 0 is invalid. Failures show only in the results.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

typedef uintptr_t zglTFile;

enum { FOM_CREATE = 1, FOM_OPENR = 2, FOM_OPENRW = 3 };
enum { FSM_SET = 1, FSM_CUR = 2, FSM_END = 3 };

// Opens a file: mode 1 create/truncate for writing, 2 read an existing file, 3 read and write an existing file.
bool file_open(zglTFile& handle, const std::string& name, int mode);
// True if the file can be opened for reading.
bool file_exists(const std::string& name);
// Moves the position (mode 1 from start, 2 from current, 3 from end); returns the new position.
uint32_t file_seek(zglTFile handle, int64_t offset, int mode);
// The current position.
uint32_t file_getpos(zglTFile handle);
// Reads up to bytes bytes; returns the count read.
uint32_t file_read(zglTFile handle, void* buffer, uint32_t bytes);
// Writes bytes bytes; returns the count written.
uint32_t file_write(zglTFile handle, const void* buffer, uint32_t bytes);
// The size of the file in bytes.
uint32_t file_getsize(zglTFile handle);
// Closes the file and clears the handle.
void file_close(zglTFile& handle);
// Flushes the file to disk.
bool file_sync(zglTFile handle);

// "data/fonts/main.zfi" -> "main" (the name without folder and extension).
std::string file_getname(const std::string& name);
// "data/fonts/main.zfi" -> "zfi" (the whole name when it has no dot).
std::string file_getextension(const std::string& name);
// "data/fonts/main.zfi" -> "data/fonts/" (empty without a separator).
std::string file_getdirectory(const std::string& name);

// True if name is an existing directory.
bool file_isdir(const std::string& name);
// Creates a directory (one level); true if it exists afterwards.
bool file_makedir(const std::string& name);
// Deletes a file; true on success.
bool file_delete(const std::string& name);
// Names (without folder) of the plain files matching a pattern such as "data/levels/*.cfg",
// sorted by name so that every machine lists them in the same order.
std::vector<std::string> file_list(const std::string& pattern);
// Deletes a folder and everything below it; symbolic links are removed, never followed.
bool file_removetree(const std::string& path);
// Reads a whole file; false if it cannot be read or is larger than maxbytes.
bool file_readall(const std::string& name, std::string& out, uint64_t maxbytes = 256u << 20);
// Replaces a file atomically: temporary file in the same folder, fsync, rename, fsync the folder.
bool file_writeatomic(const std::string& name, const void* data, size_t bytes);

// An in-memory file being read.
struct zglTMemory {
  uint8_t* memory = nullptr;
  uint32_t size = 0;
  uint32_t position = 0;
};

// Reads a whole file into memory (position 0); a missing file leaves the record untouched.
void mem_loadfromfile(zglTMemory& mem, const std::string& name);
// Moves the read position (1 absolute, 2 relative, 3 from the end); returns it.
uint32_t mem_seek(zglTMemory& mem, int64_t offset, int mode);
// Copies up to bytes bytes from the read position; returns the count copied.
uint32_t mem_read(zglTMemory& mem, void* buffer, uint32_t bytes);
// As mem_read, storing the bytes in reverse order (big-endian numbers).
uint32_t mem_readswap(zglTMemory& mem, void* buffer, uint32_t bytes);
// Frees the bytes; size and position become 0.
void mem_free(zglTMemory& mem);
