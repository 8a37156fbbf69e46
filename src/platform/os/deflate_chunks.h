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
#include <string_view>
#include <vector>

#include "platform/os/archive.h"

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
// `level`: `stream` gets the joined stream, `crc` the bytes' CRC-32 and
// `lengths` each piece's bytes in the stream. A file that holds other than
// `size` bytes when read is `changed`; `failed` is an allocation or a stream
// that could not be joined.
PiecesResult deflate_in_pieces(int fd, uint64_t size, int level, std::string& stream, uint32_t& crc,
                               std::vector<uint32_t>& lengths);

// The threads to work on so many pieces: no more than the processors the
// process may run on, nor than eight.
size_t thread_count(size_t pieces);

// The CRC-32 of consecutive pieces of kDeflatePiece bytes, the last `last`
// bytes long, from theirs.
uint32_t joined_crc(const std::vector<uint32_t>& crcs, uint64_t last);

// Where a stream joined of pieces lies in an archive: the offset of the
// member's data and each piece's bytes.
struct StreamMap {
    uint64_t data_at = 0;
    std::vector<uint32_t> lengths;
};

// test_zip of the archive, the members the maps place inflated a piece at a
// time on several threads. The verdict and its message are test_zip's: a
// member whose pieces do not each inflate to their bytes is inflated whole
// as test_zip inflates it.
ArchiveResult test_zip_mapped(std::string_view archive, const std::vector<StreamMap>& maps);

}  // namespace os::detail
