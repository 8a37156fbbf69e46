// Deflate streams joined from pieces, read back by zlib's inflate (software
// we did not write): every kind of block libdeflate makes (stored, fixed,
// dynamic) ends a piece, and the joined stream inflates to the bytes.
#include "platform/os/deflate_chunks.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <libdeflate.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <random>
#include <string>
#include <vector>

#include "platform/os/archive.h"
#include "platform/os/test_folder.h"

using namespace os::detail;

namespace {

std::string random_bytes(size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(rng());
    return s;
}

std::string records(size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::string s;
    while (s.size() < n)
        s +=
            "1234|C" + std::to_string(rng() % 1000) + "|PARACETAMOL 500 TAB|" + std::to_string(rng() % 100000) + "\r\n";
    s.resize(n);
    return s;
}

// A raw deflate stream inflated by zlib; "<error>" when it will not.
std::string inflated(const std::string& stream, size_t expect) {
    z_stream z{};
    if (inflateInit2(&z, -15) != Z_OK) return "<error>";
    std::string out(expect + 1, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
    z.avail_in = static_cast<uInt>(stream.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int rc = inflate(&z, Z_FINISH);
    const bool whole = rc == Z_STREAM_END && z.avail_in == 0;
    out.resize(z.total_out);
    inflateEnd(&z);
    return whole ? out : "<error>";
}

std::string deflated(const std::string& data, int level) {
    libdeflate_compressor* c = libdeflate_alloc_compressor(level);
    std::string out(libdeflate_deflate_compress_bound(c, data.size()), '\0');
    out.resize(libdeflate_deflate_compress(c, data.data(), data.size(), out.data(), out.size()));
    libdeflate_free_compressor(c);
    return out;
}

}  // namespace

// Pieces of every kind and size, each deflated alone at a low, the
// archive's and the highest level, joined, inflate to the pieces' bytes.
TEST(DeflateChunks, JoinedStreamsInflateToTheirBytes) {
    const std::vector<std::string> kinds{records(300000, 1),
                                         random_bytes(70000, 2),
                                         std::string(200000, 'A'),
                                         records(5000, 3) + random_bytes(3000, 4) + std::string(9000, ' '),
                                         "x",
                                         "",
                                         records(1, 5),
                                         random_bytes(65536 * 3 + 17, 6)};
    for (int level : {1, 6, 12}) {
        std::string joined, bytes;
        for (size_t k = 0; k < kinds.size(); ++k) {
            std::string piece = deflated(kinds[k], level);
            ASSERT_TRUE(open_deflate_end(piece)) << "level " << level << " piece " << k;
            joined += piece;
            bytes += kinds[k];
            // The stream so far, closed by a last piece, reads whole.
            const std::string last = records(777, static_cast<unsigned>(k));
            EXPECT_EQ(inflated(joined + deflated(last, level), bytes.size() + last.size()), bytes + last)
                << "level " << level << " after piece " << k;
        }
    }
}

// What is not one whole stream is refused and left as it was.
TEST(DeflateChunks, OnlyAWholeStreamIsOpened) {
    const std::string whole = deflated(records(100000, 7), 6);
    std::vector<std::string> bad{whole.substr(0, whole.size() / 2),
                                 whole.substr(0, whole.size() - 1),
                                 whole + "x",
                                 random_bytes(5000, 8),
                                 std::string(1, '\x07'),
                                 ""};
    // A stream left open is no longer one that ends.
    std::string opened = whole;
    ASSERT_TRUE(open_deflate_end(opened));
    bad.push_back(opened);
    for (size_t k = 0; k < bad.size(); ++k) {
        std::string s = bad[k];
        EXPECT_FALSE(open_deflate_end(s)) << k;
        EXPECT_EQ(s, bad[k]) << k;
    }
}

struct DeflateFile : os::test::TempFolder {
    // The file of the bytes, open for reading.
    int open_file(const std::string& bytes) {
        put("c/FILE.TXT", bytes);
        return ::open((c + "/FILE.TXT").c_str(), O_RDONLY);
    }
};

// A file of several pieces, its last one short, reads back as its bytes with
// their checksum; its stream is within a per cent of one call's; a file of
// another size than given is refused as changed.
TEST_F(DeflateFile, FileInPiecesReadsBackWithItsChecksum) {
    const std::string bytes = records(3 * kDeflatePiece + 12345, 9) + random_bytes(kDeflatePiece / 2, 10);
    const int fd = open_file(bytes);
    ASSERT_GE(fd, 0);
    std::string stream;
    uint32_t crc = 0;
    ASSERT_EQ(deflate_in_pieces(fd, bytes.size(), 6, stream, crc).kind, PiecesResult::done);
    EXPECT_EQ(inflated(stream, bytes.size()), bytes);
    EXPECT_EQ(crc, crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
    EXPECT_LT(static_cast<double>(stream.size()), 1.01 * static_cast<double>(deflated(bytes, 6).size()));
    EXPECT_EQ(deflate_in_pieces(fd, bytes.size() + 1, 6, stream, crc).kind, PiecesResult::changed);
    EXPECT_EQ(deflate_in_pieces(fd, bytes.size() - 1, 6, stream, crc).kind, PiecesResult::changed);
    ::close(fd);
}

// A file's stream made while it is written, in parts of every size: files
// under a piece, of whole pieces and of pieces and a tail inflate to their
// bytes with their checksum; the file's size and identity are kept with it.
TEST_F(DeflateFile, StreamMadeWhileWritingInflatesToTheFile) {
    for (size_t size : {size_t{0}, size_t{5000}, kDeflatePiece, 3 * kDeflatePiece, 2 * kDeflatePiece + 77777}) {
        const std::string bytes = records(size, static_cast<unsigned>(size));
        os::DeflateAhead ahead;
        std::mt19937 rng(static_cast<unsigned>(size));
        for (size_t at = 0; at < bytes.size();) {
            const size_t n = std::min<size_t>(bytes.size() - at, rng() % 300000);
            ahead.add(bytes.data() + at, n);
            at += n;
        }
        put("c/FILE.TXT", bytes);
        os::Deflated d;
        ASSERT_TRUE(ahead.finish("C:\\FILE.TXT", d)) << size;
        EXPECT_EQ(inflated(d.stream, bytes.size()), bytes) << size;
        EXPECT_EQ(d.crc, crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
        EXPECT_EQ(d.size, bytes.size());
        EXPECT_EQ(d.path, c + "/FILE.TXT");
        struct stat st;
        ASSERT_EQ(::stat(d.path.c_str(), &st), 0);
        EXPECT_EQ(d.inode, static_cast<uint64_t>(st.st_ino));
    }
    // Not the file that was written: refused.
    os::DeflateAhead ahead;
    ahead.add("abc", 3);
    put("c/OTHER.TXT", "abcd");
    os::Deflated d;
    EXPECT_FALSE(ahead.finish("C:\\OTHER.TXT", d));
}
