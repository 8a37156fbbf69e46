// A file's deflate stream made a piece at a time on several threads.
//
// Each piece (kDeflatePiece bytes, the last one shorter) is deflated as a
// stream of its own at the archive's level, so that its matches reach back no
// further than its own start, and the streams are joined into one: every
// piece but the last loses the final mark of its last block and ends with an
// empty stored block, which brings the next piece to a byte's start. Any
// inflater reads the joined stream as the file's bytes. The pieces are fixed
// by the file's size alone, so the stream is the same whatever the threads.
// Internal to platform/os (the archive writer).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace os::detail {

constexpr size_t kDeflatePiece = 1u << 20;

// A whole deflate stream (its last block marked final) left open for
// another stream to follow: the final mark cleared and an empty stored
// block put after its last block. False when the bytes are not one whole
// deflate stream that ends with them (the stream is then unchanged).
bool open_deflate_end(std::string& stream);

// The outcome of deflating a file in pieces.
struct PiecesResult {
    enum Kind { done, read_failed, changed, failed } kind = done;
    int error = 0;  // errno of a failed read
};

// Deflates the `size` bytes of the file open at `fd` (read with pread) at
// `level`: `stream` gets the joined stream and `crc` the bytes' CRC-32. A
// file that holds other than `size` bytes when read is `changed`; `failed`
// is an allocation or a stream that could not be joined.
PiecesResult deflate_in_pieces(int fd, uint64_t size, int level, std::string& stream, uint32_t& crc);

}  // namespace os::detail
