// Text-mode file streams on glibc's fopencookie.
#include "platform/os/textfile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

namespace {

struct TextFile {
  int fd = -1;
  char raw[4096];      // bytes read from the file, not yet translated
  size_t raw_pos = 0;
  size_t raw_len = 0;
  bool pending_cr = false;  // a CR at the end of raw whose successor is unread
};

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
  return static_cast<ssize_t>(size);
}

int TextSeek(void* cookie, off64_t* offset, int whence) {
  TextFile& f = *static_cast<TextFile*>(cookie);
  if (!DropReadAhead(f)) return -1;
  off_t result = lseek(f.fd, static_cast<off_t>(*offset), whence);
  if (result < 0) return -1;
  *offset = result;
  return 0;
}

int TextClose(void* cookie) {
  TextFile* f = static_cast<TextFile*>(cookie);
  int rc = close(f->fd);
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
  f->fd = open(linux_path, flags, 0666);
  if (f->fd < 0) {
    delete f;
    return nullptr;
  }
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
  }
  return stream;
}
