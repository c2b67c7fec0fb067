// Text-mode file streams on glibc's fopencookie.
#include "platform/os/textfile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <new>

namespace {

// Stream positions count text bytes (a CR LF pair on disk is one), so the
// positions that stdio computes with match those that the seek function
// takes and gives.
struct TextFile {
  int fd = -1;
  bool append = false;
  char raw[4096];  // bytes read from the file, not yet translated
  size_t raw_pos = 0;
  size_t raw_len = 0;
  bool pending_cr = false;     // a CR at the end of raw whose successor is unread
  off_t text_pos = 0;          // the text position that the file position stands for
  bool text_pos_known = true;  // false after an append, until the next seek
  TextFile* prev = nullptr;    // the list of open text files
  TextFile* next = nullptr;
};

// Every open text file stays listed here until it is closed, so that a
// process ending with text files open (the fatal report ends it at once)
// still holds them: the streams are flushed and closed at exit.
TextFile* open_files = nullptr;

void Enlist(TextFile* f) {
  f->next = open_files;
  if (open_files) open_files->prev = f;
  open_files = f;
}

void Delist(TextFile* f) {
  if (f->prev)
    f->prev->next = f->next;
  else
    open_files = f->next;
  if (f->next) f->next->prev = f->prev;
}

constexpr off_t kNoLimit = std::numeric_limits<off_t>::max();

struct Position {
  off_t raw = 0;
  off_t text = 0;
};

// Walks the file from its start until the raw offset raw_limit or the text
// offset text_target is reached, or to its end. A text target beyond the end
// lies as far beyond it in raw bytes.
bool Scan(int fd, off_t raw_limit, off_t text_target, Position& at) {
  at = Position();
  char buf[8192];
  while (at.raw < raw_limit && at.text < text_target) {
    ssize_t n = pread(fd, buf, sizeof buf, at.raw);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    const bool at_end = static_cast<size_t>(n) < sizeof buf;
    ssize_t i = 0;
    while (i < n && at.raw < raw_limit && at.text < text_target) {
      const bool pair = buf[i] == '\r' && i + 1 < n && buf[i + 1] == '\n';
      if (buf[i] == '\r' && i + 1 == n && !at_end) break;  // re-read with its successor
      const int step = pair ? 2 : 1;
      i += step;
      at.raw += step;
      ++at.text;
    }
    if (at_end && i == n) break;
  }
  if (at.text < text_target && text_target != kNoLimit && raw_limit == kNoLimit) {
    at.raw += text_target - at.text;
    at.text = text_target;
  }
  return true;
}

ssize_t ReadRaw(TextFile& f) {
  ssize_t n;
  do n = read(f.fd, f.raw, sizeof f.raw);
  while (n < 0 && errno == EINTR);
  if (n > 0) {
    f.raw_pos = 0;
    f.raw_len = static_cast<size_t>(n);
  }
  return n;
}

ssize_t TextRead(void* cookie, char* buf, size_t size) {
  TextFile& f = *static_cast<TextFile*>(cookie);
  size_t out = 0;
  while (out < size) {
    if (f.raw_pos == f.raw_len) {
      // Read on only when nothing was delivered yet or a CR awaits its
      // successor, so that a slow source is not waited for needlessly.
      if (out > 0 && !f.pending_cr) break;
      ssize_t n = ReadRaw(f);
      if (n < 0) return out > 0 ? static_cast<ssize_t>(out) : -1;
      if (n == 0) {
        if (f.pending_cr) {
          f.pending_cr = false;
          buf[out++] = '\r';
        }
        break;
      }
    }
    if (f.pending_cr) {
      f.pending_cr = false;
      if (f.raw[f.raw_pos] == '\n') {
        ++f.raw_pos;
        buf[out++] = '\n';
      } else {
        buf[out++] = '\r';
      }
      continue;
    }
    while (f.raw_pos < f.raw_len && out < size) {
      char c = f.raw[f.raw_pos++];
      if (c == '\r') {
        if (f.raw_pos == f.raw_len) {
          f.pending_cr = true;
          break;
        }
        if (f.raw[f.raw_pos] == '\n') {
          ++f.raw_pos;
          c = '\n';
        }
      }
      buf[out++] = c;
    }
  }
  f.text_pos += static_cast<off_t>(out);
  return static_cast<ssize_t>(out);
}

bool WriteAll(int fd, const char* p, size_t n) {
  while (n > 0) {
    ssize_t w = write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

// Gives back to the file what was read ahead, so that the file position is
// the stream's position again.
bool DropReadAhead(TextFile& f) {
  off_t unread = static_cast<off_t>(f.raw_len - f.raw_pos) + (f.pending_cr ? 1 : 0);
  f.raw_pos = f.raw_len = 0;
  f.pending_cr = false;
  return unread == 0 || lseek(f.fd, -unread, SEEK_CUR) >= 0;
}

ssize_t TextWrite(void* cookie, const char* buf, size_t size) {
  TextFile& f = *static_cast<TextFile*>(cookie);
  if (!DropReadAhead(f)) return 0;
  char out[8192];
  size_t used = 0;
  for (size_t i = 0; i < size; ++i) {
    if (used + 2 > sizeof out) {
      if (!WriteAll(f.fd, out, used)) return 0;
      used = 0;
    }
    if (buf[i] == '\n') out[used++] = '\r';
    out[used++] = buf[i];
  }
  if (!WriteAll(f.fd, out, used)) return 0;
  f.text_pos += static_cast<off_t>(size);
  if (f.append) f.text_pos_known = false;
  return static_cast<ssize_t>(size);
}

int TextSeek(void* cookie, off64_t* offset, int whence) {
  TextFile& f = *static_cast<TextFile*>(cookie);
  if (!DropReadAhead(f)) return -1;
  Position at;
  if (!f.text_pos_known) {
    const off_t raw = lseek(f.fd, 0, SEEK_CUR);
    if (raw < 0 || !Scan(f.fd, raw, kNoLimit, at)) return -1;
    f.text_pos = at.text;
    f.text_pos_known = true;
  }
  off_t target = static_cast<off_t>(*offset);
  if (whence == SEEK_CUR) {
    target += f.text_pos;
  } else if (whence == SEEK_END) {
    if (!Scan(f.fd, kNoLimit, kNoLimit, at)) return -1;
    target += at.text;
  } else if (whence != SEEK_SET) {
    errno = EINVAL;
    return -1;
  }
  if (target < 0) {
    errno = EINVAL;
    return -1;
  }
  if (target != f.text_pos) {
    if (!Scan(f.fd, kNoLimit, target, at) || lseek(f.fd, at.raw, SEEK_SET) < 0) return -1;
    f.text_pos = target;
  }
  *offset = target;
  return 0;
}

int TextClose(void* cookie) {
  TextFile* f = static_cast<TextFile*>(cookie);
  int rc = close(f->fd);
  Delist(f);
  delete f;
  return rc;
}

}  // namespace

FILE* OpenTextFile(const char* linux_path, const char* mode) {
  const bool update = strchr(mode, '+') != nullptr;
  int flags;
  switch (mode[0]) {
    case 'r':
      flags = update ? O_RDWR : O_RDONLY;
      break;
    case 'w':
      flags = (update ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC;
      break;
    case 'a':
      flags = (update ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
      break;
    default:
      errno = EINVAL;
      return nullptr;
  }
  TextFile* f = new (std::nothrow) TextFile;
  if (!f) {
    errno = ENOMEM;
    return nullptr;
  }
  f->append = mode[0] == 'a';
  f->text_pos_known = !f->append;
  // Seeks walk the file's bytes, so a write-only stream reads too where
  // the file allows it.
  const bool write_only = (flags & O_ACCMODE) == O_WRONLY;
  f->fd = open(linux_path, write_only ? (flags & ~O_WRONLY) | O_RDWR : flags, 0666);
  if (f->fd < 0 && errno == EACCES && write_only) f->fd = open(linux_path, flags, 0666);
  if (f->fd < 0) {
    delete f;
    return nullptr;
  }
  if (f->append) lseek(f->fd, 0, SEEK_END);
  // The cookie stream gets no append mode of its own: O_APPEND on the file
  // already puts every write at its end.
  const char* cookie_mode = update ? "r+" : (mode[0] == 'r' ? "r" : "w");
  cookie_io_functions_t io = {TextRead, TextWrite, TextSeek, TextClose};
  FILE* stream = fopencookie(f, cookie_mode, io);
  if (!stream) {
    int saved = errno;
    close(f->fd);
    delete f;
    errno = saved;
    return nullptr;
  }
  Enlist(f);
  return stream;
}
