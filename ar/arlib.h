// Module state and internal routines of the archive library, shared by its
// modules AR, IO, DECODE, HUF, MAKETBL, ENCODE and MAKETREE.
#ifndef AR_ARLIB_H
#define AR_ARLIB_H

#include <cstdint>
#include <cstdio>

#include "ar/ar.h"

// ---- AR: archive streams, member header, extraction ----------------------
constexpr int CHUNK_SIZE = 8192;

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

// Indices into header_buf of the basic header's fixed fields (offset - 2).
// The CRC lies at H - 5, the first extended-header length at H - 2.
constexpr int HDR_METHOD = 0;  // 5 bytes "-lhX-"
constexpr int HDR_COMPSIZE = 5;
constexpr int HDR_ORIGSIZE = 9;
constexpr int HDR_TIME = 13;
constexpr int HDR_ATTRIBUTE = 17;
constexpr int HDR_LEVEL = 18;
constexpr int HDR_NAMELEN = 19;
constexpr int HDR_NAME = 20;
constexpr int HDR_TAIL = 5;                        // CRC, system id and first extended length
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
constexpr int NC = 510;  // literal/length alphabet
constexpr int NP = 14;   // position alphabet
constexpr int NT = 19;   // code-length alphabet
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
