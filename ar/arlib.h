// Module state and internal routines of the archive library, shared by its
// modules AR, IO, DECODE, HUF, MAKETBL, ENCODE and MAKETREE.
#ifndef AR_ARLIB_H
#define AR_ARLIB_H

#include <cstdint>
#include <cstdio>

#include "ar/ar.h"

// ---- The lh5 method: numbers of the format that several modules share -----
constexpr int DICSIZ = 8192;   // the window: a match reaches at most this far back
constexpr int MAXMATCH = 256;  // the longest match
constexpr int THRESHOLD = 3;   // the shortest match; shorter ones are sent as literals
// Literal/length symbols below FIRST_MATCH_SYMBOL are literal bytes; a match
// of length L is the symbol L + LENGTH_SYMBOL_OFFSET (253).
constexpr int FIRST_MATCH_SYMBOL = 256;
constexpr int LENGTH_SYMBOL_OFFSET = FIRST_MATCH_SYMBOL - THRESHOLD;
constexpr int MAX_CODE_LEN = 16;  // the longest Huffman code, in bits

// Widths of a block header's fields: the block size, and the count of each
// code's lengths (which, when 0, is followed by the code's single symbol in
// the same width). After NT_ZERO_RUN_AT lengths of the code-length code, 2
// bits give a run of zero lengths; the position code has no such run.
constexpr int BLOCK_SIZE_BITS = 16;
constexpr int NT_COUNT_BITS = 5;
constexpr int NC_COUNT_BITS = 9;
constexpr int NP_COUNT_BITS = 4;
constexpr int NT_ZERO_RUN_AT = 3;
constexpr int NO_ZERO_RUN = -1;

// ---- AR: archive streams, member header, extraction ----------------------
constexpr int CHUNK_SIZE = DICSIZ;  // the unit of member data; the decoder's window

extern FILE* arcfile;  // the open archive
extern FILE* outfile;  // output of the current member / compressed stream
extern FILE* infile;   // input of store_member and of the compressor

extern uint8_t header_size;            // byte 0 of the member: H
extern uint8_t header_sum;             // byte 1: checksum of the H header bytes
extern unsigned char header_buf[256];  // member offsets 2 .. H+1
extern uint32_t compsize;              // compressed bytes not yet taken
extern uint32_t origsize;              // bytes still to write / bytes read
extern uint32_t member_crc;            // the header's CRC field
extern uint32_t crc;                   // running CRC-16
extern uint8_t abort_flag;
extern unsigned char chunk_buf[CHUNK_SIZE];  // data chunks; the decoder's window

// A basic header is its size H and its checksum, then the H bytes that
// header_buf holds: index = member offset - HDR_LEAD.
constexpr int HDR_LEAD = 2;
constexpr int HDR_MAX_SIZE = 255;  // the largest H
// Indices into header_buf of the basic header's fixed fields.
constexpr int HDR_METHOD = 0;                      // 5 bytes "-lhX-"
constexpr int HDR_METHOD_LETTER = HDR_METHOD + 3;  // X: '0' stored, '4' or '5' compressed
constexpr int HDR_COMPSIZE = 5;
constexpr int HDR_ORIGSIZE = 9;
constexpr int HDR_TIME = 13;
constexpr int HDR_ATTRIBUTE = 17;
constexpr int HDR_LEVEL = 18;
constexpr int HDR_NAMELEN = 19;
constexpr int HDR_NAME = 20;
// The tail's fields lie back from H, whatever the name's length: the CRC
// (2 bytes) at H - 5, the system id at H - 3, the first extended-header
// length (2 bytes) at H - 2.
constexpr int HDR_CRC_BACK = 5;
constexpr int HDR_SYSTEM_BACK = 3;
constexpr int HDR_EXTLEN_BACK = 2;
constexpr int HDR_TAIL = HDR_CRC_BACK;             // bytes of the tail
constexpr int HDR_MIN_SIZE = HDR_NAME + HDR_TAIL;  // H of a member with an empty name

int read_member_header();
void extract_member(int to_file, const char* dest_dir);
int skip_member_data();
unsigned int header_checksum();
unsigned long get_header_field(int index, int count);
void put_header_field(int index, int count, unsigned long value);
void write_member_header();
void store_member();
int wildcard_match(const char* name, const char* pattern);
unsigned long permille_ratio(unsigned long a, unsigned long b);
// The fatal report's part in AR: the member's file, unfinished or failing
// its CRC, is closed and removed; then the program is told the message.
void discard_member_file();
void notify_error(const char* message);
// The percentage of total compressed bytes consumed when left remain,
// computed in extended precision and truncated.
int progress_percent(uint32_t total, uint32_t left);

// ---- IO: CRC, byte and bit input/output, fatal report --------------------
void make_crctable();
int fread_crc(unsigned char* p, int n, FILE* f);
void fwrite_crc(unsigned char* p, int n, FILE* f);
[[noreturn]] void error(const char* format, ...);

extern uint32_t bitbuf;        // next 32 bits of the input stream, MSB first
extern unsigned int byte_buf;  // byte being fed in (reader) or filled (writer)
extern int byte_bits;          // reader: bits of byte_buf not yet in bitbuf;
                               // writer: bits of byte_buf still free
extern uint32_t zero_bytes;    // zero bytes the reader supplied past the member's data
// The reader holds 32 bits beyond those consumed, so a stream that consumes
// no bit past its data takes at most this many zero bytes.
constexpr uint32_t LOOKAHEAD_BYTES = 4;
void init_getbits();
void fillbuf(int n);
unsigned int getbits(int n);
// Seeks the archive back over the bytes the copy loop read ahead and the
// stream has not taken, so that its position is right behind the last byte
// taken; called where the position is read.
void hand_back_read_ahead();

extern uint8_t unpackable;  // set when the compressed stream outgrows its input
void init_putbits();
void putbits(int n, unsigned int x);

// ---- DECODE ---------------------------------------------------------------
void decode_start();
void decode(unsigned int count, unsigned char* buffer);

// ---- HUF: code lengths and tables shared by decoder and block encoder -----
constexpr int NC = FIRST_MATCH_SYMBOL + MAXMATCH - THRESHOLD + 1;  // literal/length alphabet: 510
constexpr int NP = 14;                                             // position alphabet
constexpr int NT = 19;                                             // code-length alphabet
extern unsigned char char_len[NC];
extern unsigned char aux_len[NT];
extern uint16_t left[2 * NC - 1];
extern uint16_t right[2 * NC - 1];

void huf_decode_start();
unsigned int decode_c();
unsigned int decode_p();
void read_aux_lengths(int n, int count_bits, int special);
void read_char_lengths();

void huf_encode_start();
void output(unsigned int c, unsigned int p);
void huf_encode_end();

// Block encoder state: the items of the current block in groups of a flag
// byte and up to eight items (a literal byte, or a match as length - 3 and
// the position value's high and low byte), and the block's symbol counts.
extern unsigned char* block_buf;
extern uint32_t block_buf_size;  // 0 until allocated
extern uint32_t block_fill;      // bytes of block_buf in use
extern uint32_t flag_bit;        // mask of the current item in its flag byte
extern uint32_t flag_index;      // index of the current group's flag byte
extern uint16_t char_freq[2 * NC - 1];
extern uint16_t pos_freq[2 * NP - 1];
extern uint16_t aux_freq[2 * NT - 1];
extern uint16_t char_code[NC];
extern uint16_t aux_code[NT];

void flush_block();
void count_aux_freqs();
void write_char_lengths();
void write_aux_lengths(int n, int count_bits, int special);
void put_char(int symbol);
void put_position(unsigned int p);

// ---- MAKETBL ----------------------------------------------------------------
void make_table(int n, unsigned char* lengths, int width, unsigned short* table);

// ---- ENCODE -----------------------------------------------------------------
void encode();
void split(short old);

// ---- MAKETREE -----------------------------------------------------------------
int make_tree(int n, unsigned short* freq, unsigned char* len, unsigned short* code);

#endif
