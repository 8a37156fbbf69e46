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

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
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

// A stream of the bits given in the order the stream holds them ("1" and
// "0"; a Huffman code from its first bit).
std::string from_bits(const std::string& bits) {
    std::string out((bits.size() + 7) / 8, '\0');
    for (size_t k = 0; k < bits.size(); ++k)
        if (bits[k] == '1') out[k / 8] = static_cast<char>(out[k / 8] | (1 << (k % 8)));
    return out;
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

// What is not one whole stream is refused and left as it was: among them a
// block of the fixed codes that holds a literal/length or a distance no
// stream may hold, beside the same block with a sound distance.
TEST(DeflateChunks, OnlyAWholeStreamIsOpened) {
    const std::string whole = deflated(records(100000, 7), 6);
    // A final block of the fixed codes: "A", then a length of 3 at a
    // distance, the end.
    const auto fixed_block = [](const std::string& distance) {
        return from_bits(
            "1"
            "10"
            "01110001"
            "0000001" +
            distance + "0000000");
    };
    const std::string sound = fixed_block("00000");
    ASSERT_EQ(inflated(sound, 4), "AAAA");
    std::string opened_sound = sound;
    EXPECT_TRUE(open_deflate_end(opened_sound));
    std::vector<std::string> bad{whole.substr(0, whole.size() / 2),
                                 fixed_block("11110"),
                                 from_bits("1"
                                           "10"
                                           "01110001"
                                           "11000110"
                                           "0000000"),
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
    std::vector<uint32_t> lengths;
    ASSERT_EQ(deflate_in_pieces(fd, bytes.size(), 6, stream, crc, lengths).kind, PiecesResult::done);
    EXPECT_EQ(inflated(stream, bytes.size()), bytes);
    EXPECT_EQ(crc, crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
    EXPECT_LT(static_cast<double>(stream.size()), 1.01 * static_cast<double>(deflated(bytes, 6).size()));
    EXPECT_EQ(deflate_in_pieces(fd, bytes.size() + 1, 6, stream, crc, lengths).kind, PiecesResult::changed);
    EXPECT_EQ(deflate_in_pieces(fd, bytes.size() - 1, 6, stream, crc, lengths).kind, PiecesResult::changed);
    ::close(fd);
}

// A file's stream made while it is written, in parts of every size, added
// or made in the stream's own room (across a piece's end too) or both in
// turn: files under a piece, of whole pieces and of pieces and a tail
// inflate to their bytes with their checksum, their last piece deflated by
// finish() or handed on by end() before, the stream held or in a nameless
// working file beside the file; the file's size and identity are kept with
// it.
TEST_F(DeflateFile, StreamMadeWhileWritingInflatesToTheFile) {
    enum Given { added, in_place, in_turn };
    // The stream as made: held, or read from its working file.
    auto stream_of = [](const os::Deflated& d) {
        if (!d.file) return d.stream;
        std::string s(d.stream_size, '\0');
        EXPECT_EQ(::pread(d.file->fd, s.data(), s.size(), 0), static_cast<ssize_t>(s.size()));
        return s;
    };
    for (size_t size : {size_t{0}, size_t{5000}, kDeflatePiece, 3 * kDeflatePiece, 2 * kDeflatePiece + 77777})
        for (bool ended : {false, true})
            for (Given given : {added, in_place, in_turn}) {
                const std::string bytes = records(size, static_cast<unsigned>(size));
                // Held in memory, or beside the file (every other case).
                const bool beside = (size + given + ended) % 2 == 1;
                std::optional<os::DeflateAhead> made;
                if (beside)
                    made.emplace(c);
                else
                    made.emplace();
                os::DeflateAhead& ahead = *made;
                std::mt19937 rng(static_cast<unsigned>(size));
                for (size_t at = 0, step = 0; at < bytes.size(); ++step) {
                    const size_t n = std::min<size_t>(bytes.size() - at, rng() % 300000);
                    if (given == added || (given == in_turn && step % 2 == 0) || n > os::DeflateAhead::kRoom) {
                        ahead.add(bytes.data() + at, n);
                    } else {
                        std::memcpy(ahead.room(), bytes.data() + at, n);
                        ahead.placed(n);
                    }
                    at += n;
                }
                if (ended) ahead.end();
                put("c/FILE.TXT", bytes);
                os::Deflated d;
                ASSERT_TRUE(ahead.finish("C:\\FILE.TXT", d)) << size;
                EXPECT_EQ(d.file != nullptr, beside) << size;
                // The working file has no name in the folder.
                EXPECT_EQ(std::distance(std::filesystem::directory_iterator(c), {}), 1) << size;
                const std::string stream = stream_of(d);
                EXPECT_EQ(inflated(stream, bytes.size()), bytes) << size << (ended ? " ended " : " ") << given;
                size_t total = 0;
                for (uint32_t n : d.pieces) total += n;
                EXPECT_EQ(total, stream.size()) << size;
                EXPECT_EQ(d.stream_bytes(), stream.size()) << size;
                EXPECT_EQ(d.pieces.size(), size / kDeflatePiece + 1) << size;
                EXPECT_EQ(d.crc,
                          crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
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

// Files many times the deflating's bound, written faster than the threads
// deflate them (in whole pieces at once, the threads below the writer's
// priority), hold no more than the bound at any time beside their working
// files: bytes that compress and bytes that do not, and files each ended
// while the next is written (as an export's are: an ended file deflates its
// last pieces meanwhile). They give back all they held but the few buffers
// kept for the next file when they are done.
TEST_F(DeflateFile, MemoryStaysWithinItsBoundWhateverTheFile) {
    const size_t pieces = os::DeflateAhead::most_held() / kDeflatePiece + 8;
    struct Case {
        const char* what;
        std::string piece;
        size_t files;
    };
    const std::vector<Case> cases{
        {"records", records(kDeflatePiece, 3), 1},
        {"bytes that do not compress", random_bytes(kDeflatePiece, 5), 1},
        {"three files, each ended while the next is written", records(kDeflatePiece, 7), 3},
    };
    for (const Case& k : cases) {
        const os::DeflateAhead::Held before = os::DeflateAhead::held();
        os::DeflateAhead::restart_peak();
        {
            std::vector<std::unique_ptr<os::DeflateAhead>> files;
            for (size_t f = 0; f < k.files; ++f) {
                files.push_back(std::make_unique<os::DeflateAhead>(c));
                for (size_t i = 0; i < pieces; ++i) files.back()->add(k.piece.data(), k.piece.size());
                if (k.files > 1) files.back()->end();
            }
            for (size_t f = 0; f < k.files; ++f) {
                const std::string name = "FILE" + std::to_string(f) + ".TXT";
                {
                    std::ofstream out(c + "/" + name, std::ios::binary);
                    for (size_t i = 0; i < pieces; ++i)
                        out.write(k.piece.data(), static_cast<std::streamsize>(k.piece.size()));
                }
                os::Deflated d;
                ASSERT_TRUE(files[f]->finish("C:\\" + name, d)) << k.what;
                EXPECT_EQ(d.size, pieces * kDeflatePiece) << k.what;
                EXPECT_EQ(d.pieces.size(), pieces + 1) << k.what;
            }
        }
        const os::DeflateAhead::Held after = os::DeflateAhead::held();
        EXPECT_GT(after.peak, before.now) << k.what;
        EXPECT_LE(after.peak, os::DeflateAhead::most_held()) << k.what;
        // Only the buffers kept for the next file stay (four at most).
        EXPECT_LE(after.now, before.now + 4 * (kDeflatePiece + os::DeflateAhead::kRoom)) << k.what;
    }
}

// An archive read back with the map of its member's pieces gives test_zip's
// verdict and message: whole, a byte changed inside any piece or at the seam
// between two, the archive cut short inside the member, and a map that does
// not fit the member (read whole).
TEST_F(DeflateFile, ArchiveReadBackByItsMapGivesTheWholeReadingsVerdict) {
    const std::string bytes = records(3 * kDeflatePiece + 4321, 11);
    const int fd = open_file(bytes);
    ASSERT_GE(fd, 0);
    std::string stream;
    uint32_t crc = 0;
    std::vector<uint32_t> lengths;
    ASSERT_EQ(deflate_in_pieces(fd, bytes.size(), 6, stream, crc, lengths).kind, PiecesResult::done);
    ::close(fd);
    ASSERT_EQ(lengths.size(), 4u);
    ASSERT_TRUE(os::write_zip("C:\\A.zip", {{"C:\\FILE.TXT", ""}}));
    const std::string zip = slurp(c + "/A.zip");
    const auto field = [&](size_t at, int n) {
        size_t v = 0;
        for (int i = n - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(zip[at + i]);
        return v;
    };
    const size_t data_at = 30 + field(26, 2) + field(28, 2);
    ASSERT_EQ(zip.compare(data_at, stream.size(), stream), 0);  // the map below is the member's
    const StreamMap map{data_at, lengths};
    std::vector<size_t> seams{data_at};
    for (uint32_t n : lengths) seams.push_back(seams.back() + n);

    std::vector<uint32_t> shifted = lengths;
    ++shifted[0];
    --shifted[1];
    struct Case {
        const char* what;
        std::string archive;
        StreamMap map;
        bool whole;
    };
    auto flipped = [&](size_t at) {
        std::string z = zip;
        z[at] = static_cast<char>(z[at] ^ 0x10);
        return z;
    };
    const std::vector<Case> cases{
        {"whole", zip, map, true},
        {"a map that does not fit", zip, {data_at, shifted}, true},
        {"first piece's middle", flipped((seams[0] + seams[1]) / 2), map, false},
        {"third piece's middle", flipped((seams[2] + seams[3]) / 2), map, false},
        {"last piece's middle", flipped((seams[3] + seams[4]) / 2), map, false},
        {"a piece's open end", flipped(seams[1] - 1), map, false},
        {"the next piece's start", flipped(seams[2]), map, false},
        {"cut inside the member", zip.substr(0, seams[2] + 100), map, false},
    };
    for (const Case& k : cases) {
        put("c/CHECK.zip", k.archive);
        const os::ArchiveResult mapped = test_zip_mapped("C:\\CHECK.zip", {k.map});
        const os::ArchiveResult whole = os::test_zip("C:\\CHECK.zip");
        EXPECT_EQ(mapped.ok(), k.whole) << k.what << ": " << mapped.message;
        EXPECT_EQ(mapped.status.code, whole.status.code) << k.what;
        EXPECT_EQ(mapped.message, whole.message) << k.what;
        if (!k.whole) {
            EXPECT_EQ(mapped.status.code, os::kFileCorrupt) << k.what;
        }
    }
}
