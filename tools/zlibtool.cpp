// zlibtool: the work of artool c and x done with zlib, so that whole
// processes can be timed against each other (run by hand; not a test).
//
//   zlibtool c ZFILE FILE      compress FILE into ZFILE (zlib format, level 6)
//   zlibtool x ZFILE OUTFILE   unpack ZFILE into OUTFILE, checking its Adler-32
//
// Exit status 0; 1 for a bad command line, a file that cannot be opened or
// written, or damaged data.
#include <zlib.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr size_t kBufferSize = 64 * 1024;
unsigned char in_buf[kBufferSize];
unsigned char out_buf[kBufferSize];

int usage() {
  fputs(
      "usage: zlibtool c ZFILE FILE\n"
      "       zlibtool x ZFILE OUTFILE\n",
      stderr);
  return 1;
}

// Runs the stream over in to its end, writing every output to out. step is
// deflate or inflate; end_flush is what it is given once the input is read.
bool pump(z_stream& z, int (*step)(z_streamp, int), int end_flush, FILE* in, FILE* out) {
  int status = Z_OK;
  while (status != Z_STREAM_END) {
    if (z.avail_in == 0) {
      z.avail_in = static_cast<uInt>(fread(in_buf, 1, kBufferSize, in));
      z.next_in = in_buf;
    }
    const int flush = z.avail_in == 0 && feof(in) ? end_flush : Z_NO_FLUSH;
    z.next_out = out_buf;
    z.avail_out = kBufferSize;
    status = step(&z, flush);
    if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) return false;
    const size_t produced = kBufferSize - z.avail_out;
    if (fwrite(out_buf, 1, produced, out) != produced) return false;
    if (status == Z_BUF_ERROR && produced == 0 && z.avail_in == 0 && feof(in))
      return false;  // the input ended inside the stream
  }
  return !ferror(in);
}

int run(char command, const char* in_path, const char* out_path) {
  FILE* in = fopen(in_path, "rb");
  if (in == nullptr) {
    fprintf(stderr, "zlibtool: cannot open %s\n", in_path);
    return 1;
  }
  FILE* out = fopen(out_path, "wb");
  if (out == nullptr) {
    fprintf(stderr, "zlibtool: cannot create %s\n", out_path);
    fclose(in);
    return 1;
  }
  z_stream z;
  memset(&z, 0, sizeof z);
  bool ok;
  if (command == 'c') {
    ok = deflateInit(&z, 6) == Z_OK && pump(z, deflate, Z_FINISH, in, out);
    deflateEnd(&z);
  } else {
    ok = inflateInit(&z) == Z_OK && pump(z, inflate, Z_NO_FLUSH, in, out);
    inflateEnd(&z);
  }
  fclose(in);
  ok = fclose(out) == 0 && ok;
  if (!ok) fprintf(stderr, "zlibtool: %s failed\n", command == 'c' ? "compression" : "extraction");
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 || strlen(argv[1]) != 1 || (argv[1][0] != 'c' && argv[1][0] != 'x')) return usage();
  // c: FILE into ZFILE; x: ZFILE into OUTFILE.
  return argv[1][0] == 'c' ? run('c', argv[3], argv[2]) : run('x', argv[2], argv[3]);
}
