/*
 * Wraps POSIX file calls behind integer handles that are the descriptor plus one, so 0 means no
 * file. Reads and writes loop until the full count, end of file or an error, retrying interrupted
 * calls, and report the count moved rather than an error. The path helpers split names on '/' or
 * '\'. file_readall reads a whole file under a size cap through the handle calls, and
 * file_writeatomic replaces a file with a synced temporary file renamed over it.
 */
#include "engine/core/file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <dirent.h>
#include <fnmatch.h>

#include <algorithm>
#include <unistd.h>

// Handles are the descriptor plus one, so that 0 stays the invalid handle even for descriptor 0.
static int file_fd(zglTFile handle) {
  return handle ? (int)(handle - 1) : -1;
}

// The handle is cleared first so a failed open always leaves 0; interrupted opens are retried, and
// mode 0644 applies only when FOM_CREATE creates the file.
bool file_open(zglTFile& handle, const std::string& name, int mode) {
  handle = 0;
  int flags;
  switch (mode) {
    case FOM_CREATE: flags = O_WRONLY | O_CREAT | O_TRUNC; break;
    case FOM_OPENR: flags = O_RDONLY; break;
    case FOM_OPENRW: flags = O_RDWR; break;
    default: return false;
  }
  int fd;
  do fd = ::open(name.c_str(), flags | O_CLOEXEC, 0644);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) return false;
  // A folder opens for reading on this system but is not a file anyone can read bytes from.
  struct stat st;
  if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    return false;
  }
  handle = (zglTFile)fd + 1;
  return true;
}

bool file_exists(const std::string& name) {
  zglTFile f;
  if (!file_open(f, name, FOM_OPENR)) return false;
  file_close(f);
  return true;
}

// An unknown mode or handle gives 0; if lseek fails, the current position is reported unchanged.
uint32_t file_seek(zglTFile handle, int64_t offset, int mode) {
  int whence;
  switch (mode) {
    case FSM_SET: whence = SEEK_SET; break;
    case FSM_CUR: whence = SEEK_CUR; break;
    case FSM_END: whence = SEEK_END; break;
    default: return 0;
  }
  int fd = file_fd(handle);
  if (fd < 0) return 0;
  off_t pos = lseek(fd, (off_t)offset, whence);
  if (pos < 0) return file_getpos(handle);  // a seek before the start leaves the position as it was
  return (uint32_t)pos;
}

uint32_t file_getpos(zglTFile handle) {
  int fd = file_fd(handle);
  if (fd < 0) return 0;
  off_t pos = lseek(fd, 0, SEEK_CUR);
  return pos < 0 ? 0 : (uint32_t)pos;
}

// A short count means end of file or an error, and the two are not told apart.
uint32_t file_read(zglTFile handle, void* buffer, uint32_t bytes) {
  int fd = file_fd(handle);
  if (fd < 0 || !buffer) return 0;
  uint32_t done = 0;
  while (done < bytes) {
    ssize_t n = ::read(fd, (uint8_t*)buffer + done, bytes - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += (uint32_t)n;
  }
  return done;
}

uint32_t file_write(zglTFile handle, const void* buffer, uint32_t bytes) {
  int fd = file_fd(handle);
  // A null buffer is accepted only with 0 bytes, giving 0.
  if (fd < 0 || (!buffer && bytes)) return 0;
  uint32_t done = 0;
  while (done < bytes) {
    ssize_t n = ::write(fd, (const uint8_t*)buffer + done, bytes - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += (uint32_t)n;
  }
  return done;
}

uint32_t file_getsize(zglTFile handle) {
  struct stat st;
  int fd = file_fd(handle);
  if (fd < 0 || fstat(fd, &st) != 0) return 0;
  // Files of 4 GiB or more report UINT32_MAX.
  return st.st_size > (off_t)UINT32_MAX ? UINT32_MAX : (uint32_t)st.st_size;
}

void file_close(zglTFile& handle) {
  int fd = file_fd(handle);
  if (fd >= 0) ::close(fd);
  handle = 0;
}

bool file_sync(zglTFile handle) {
  int fd = file_fd(handle);
  return fd >= 0 && fsync(fd) == 0;
}

// Position of the separator that ends the folder part: the last "/", else the last "\".
static size_t file_lastsep(const std::string& name) {
  // Backslash is used only when there is no '/' at all, so "a/b\c" splits after "a/".
  size_t p = name.rfind('/');
  return p != std::string::npos ? p : name.rfind('\\');
}

// Only the last dot is cut: "a/b.tar.gz" gives "b.tar", and "a/.cfg" gives an empty name.
std::string file_getname(const std::string& name) {
  size_t sep = file_lastsep(name);
  std::string base = sep == std::string::npos ? name : name.substr(sep + 1);
  size_t dot = base.rfind('.');
  return dot == std::string::npos ? base : base.substr(0, dot);
}

std::string file_getextension(const std::string& name) {
  // Only a dot in the last path element starts an extension ("a.d/b" has none).
  size_t sep = file_lastsep(name);
  size_t dot = name.rfind('.');
  if (dot == std::string::npos || (sep != std::string::npos && dot < sep)) return name;
  return name.substr(dot + 1);
}

std::string file_getdirectory(const std::string& name) {
  size_t sep = file_lastsep(name);
  return sep == std::string::npos ? std::string() : name.substr(0, sep + 1);
}

bool file_isdir(const std::string& name) {
  struct stat st;
  return stat(name.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool file_makedir(const std::string& name) {
  // An existing entry is accepted only if it is a directory, so a plain file of that name gives
  // false.
  if (mkdir(name.c_str(), 0755) != 0 && errno != EEXIST) return false;
  return file_isdir(name);
}

bool file_delete(const std::string& name) {
  return unlink(name.c_str()) == 0;
}

// The pattern's folder part picks the folder to read, and the rest is matched with fnmatch;
// FNM_PERIOD keeps "*" from matching names that start with a dot. stat follows links, so a link to
// a plain file is listed. Names sort by byte value.
std::vector<std::string> file_list(const std::string& pattern) {
  std::vector<std::string> names;
  std::string dir = file_getdirectory(pattern);
  std::string mask = pattern.substr(dir.size());
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return names;
  while (struct dirent* e = readdir(d)) {
    std::string n = e->d_name;
    if (n == "." || n == "..") continue;
    if (fnmatch(mask.c_str(), n.c_str(), FNM_PERIOD) != 0) continue;
    struct stat st;
    if (stat((dir + n).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    names.push_back(n);
  }
  closedir(d);
  std::sort(names.begin(), names.end());
  return names;
}

// lstat keeps links from being followed, and a missing path counts as removed. Removal goes on
// after a failed child, so as much as possible is deleted, and the folder's own rmdir then fails
// if anything is left.
bool file_removetree(const std::string& path) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) return errno == ENOENT;
  if (!S_ISDIR(st.st_mode)) return unlink(path.c_str()) == 0;
  bool ok = true;
  if (DIR* d = opendir(path.c_str())) {
    std::string base = path.back() == '/' ? path : path + "/";
    while (struct dirent* e = readdir(d)) {
      std::string n = e->d_name;
      if (n == "." || n == "..") continue;
      // The recursive call comes first so it still runs after an earlier failure.
      ok = file_removetree(base + n) && ok;
    }
    closedir(d);
  }
  return rmdir(path.c_str()) == 0 && ok;
}

bool file_readall(const std::string& name, std::string& out, uint64_t maxbytes) {
  out.clear();
  zglTFile f;
  if (!file_open(f, name, FOM_OPENR)) return false;
  uint64_t size = file_getsize(f);
  // A file already larger than the cap is refused before any read; out stays empty on every
  // failure.
  if (size > maxbytes) {
    file_close(f);
    return false;
  }
  // The size is only a hint (files under /proc report 0, a file may grow while read): read to the end.
  std::string data;
  data.reserve((size_t)size);
  char buf[65536];
  bool ok = true;
  for (;;) {
    uint32_t n = file_read(f, buf, sizeof buf);
    if (n == 0) break;
    if (data.size() + n > maxbytes) {
      ok = false;
      break;
    }
    data.append(buf, n);
  }
  file_close(f);
  if (ok) out.swap(data);
  return ok;
}

// mkstemp creates the file with owner-only access, so the target's current permission bits, or
// 0644 for a new file, are applied before writing. Any failure up to and including the rename
// removes the temporary file and leaves the target untouched.
bool file_writeatomic(const std::string& name, const void* data, size_t bytes) {
  if (name.empty() || (!data && bytes)) return false;
  // The temporary file sits beside the target so that rename never crosses file systems.
  std::string tmpl = name + ".tmp.XXXXXX";
  std::string tmp = tmpl;
  int fd = mkstemp(tmp.data());
  if (fd < 0) return false;
  struct stat st;
  mode_t mode = stat(name.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
  bool ok = fchmod(fd, mode) == 0;
  size_t done = 0;
  while (ok && done < bytes) {
    ssize_t n = ::write(fd, (const uint8_t*)data + done, bytes - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok = false;
    else done += (size_t)n;
  }
  ok = ok && fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && rename(tmp.c_str(), name.c_str()) == 0;
  if (!ok) {
    unlink(tmp.c_str());
    return false;
  }
  // The rename itself is durable only once the folder's entry list is on disk.
  size_t sep = name.rfind('/');
  // The folder comes from the last '/': "cfg.ini" gives "." and "/cfg.ini" gives "/". The folder's
  // fsync result does not affect the return value.
  std::string dir = sep == std::string::npos ? "." : (sep == 0 ? "/" : name.substr(0, sep));
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    fsync(dfd);
    ::close(dfd);
  }
  return true;
}
