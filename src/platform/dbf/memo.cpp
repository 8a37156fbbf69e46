/*
 * Stores variable-length texts in blocks of a memo file and hands back the block number under
 * which each can be read again. The header keeps the next free block, and next_free_ is this
 * handle's copy of it, so allocation runs as lock, refresh, write the data, write the header,
 * unlock. After enough additions on a local disk, write_shared also takes a run of blocks ahead,
 * which later memos fill without the lock until release_reserve returns the rest. Files opened
 * with the dbt flag use another layout, with little-endian numbers and text ended by 0x1A, and
 * write refuses them.
 */
#include "platform/dbf/memo.h"
#include "platform/dbf/files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/runtime/budget.h"
#include "platform/runtime/error.h"

namespace dbf {

namespace {

// The widening to uint32_t comes before the shift: a byte of 0x80 or more shifted by 24 as a plain
// int would not fit. Bytes 00 00 01 02 give 258.
uint32_t get_be32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
void put_be32(unsigned char* p, uint32_t v) {
    p[0] = static_cast<unsigned char>(v >> 24);
    p[1] = static_cast<unsigned char>(v >> 16);
    p[2] = static_cast<unsigned char>(v >> 8);
    p[3] = static_cast<unsigned char>(v);
}
uint32_t get_le32(const unsigned char* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

[[noreturn]] void corrupt_memo(const std::string& path, const std::string& what) {
    rt::Error e = file_error(rt::EG_CORRUPTION, path, "Corrupted memo file: " + what);
    e.subsystem = "DBFCDX";
    throw e;
}

}  // namespace

// The first free block is the header size rounded up to whole blocks, so no memo can overlap the
// header. The block size is stored in two bytes and must therefore lie between 1 and 65535; open
// rejects 0.
void MemoFile::create(const std::string& path, uint32_t block_size) {
    unsigned char hdr[kHeaderSize];
    std::memset(hdr, 0, sizeof hdr);
    uint32_t first = (kHeaderSize + block_size - 1) / block_size;
    put_be32(hdr, first);
    hdr[6] = static_cast<unsigned char>(block_size >> 8);
    hdr[7] = static_cast<unsigned char>(block_size);
    File::create_whole(path, hdr, sizeof hdr);
}

std::unique_ptr<MemoFile> MemoFile::open(const std::string& path, bool want_write, bool dbt) {
    std::unique_ptr<MemoFile> m(new MemoFile);
    m->file_ = File::open(path, want_write);
    m->dbt_ = dbt;
    unsigned char hdr[8] = {};
    // Eight bytes cover all that is needed here: the next free block at offset 0 and, in the
    // big-endian layout, the block size at offset 6.
    if (m->file_.read_at(0, hdr, sizeof hdr) < sizeof hdr) corrupt_memo(path, "header is truncated");
    if (dbt) {
        m->block_size_ = 512;
        m->next_free_ = get_le32(hdr);
    } else {
        m->next_free_ = get_be32(hdr);
        m->block_size_ = (uint32_t(hdr[6]) << 8) | hdr[7];
        if (m->block_size_ == 0) corrupt_memo(path, "block size is 0");
        // Blocks are taken ahead on a local disk only: a network file
        // system may hold writes made without a lock of that file back
        // from other machines past the record's own write.
        m->local_ = m->file_.writable() && on_local_disk(m->file_.fd());
        if (m->file_.writable() && writes_in_place(path)) {
            void* p = ::mmap(nullptr, kHeaderSize, PROT_READ | PROT_WRITE, MAP_SHARED, m->file_.fd(), 0);
            // If the mapping fails, head_ stays null, and refresh and write_header fall back to
            // ordinary file reads and writes.
            if (p != MAP_FAILED) m->head_ = static_cast<unsigned char*>(p);
        }
    }
    return m;
}

MemoFile::~MemoFile() {
    // The reservation goes back first, because release_reserve may still read and write the header
    // through head_.
    release_reserve();
    if (head_) ::munmap(head_, kHeaderSize);
}

bool MemoFile::lock_open_mode(bool exclusive, int tries) {
    return dbf::lock_open_mode(file_.fd(), exclusive, file_.writable(), tries);
}

// This one lock serializes changes to the next free block between stations. A value of next_free_
// read before the lock was granted may be stale, so refresh must follow.
void MemoFile::lock_alloc() { wait_lock(file_, lockmap::kMemo, 1, true); }

void MemoFile::unlock_alloc() { unlock(file_, lockmap::kMemo, 1); }

// A short read leaves next_free_ as it was. The shared mapping needs no read call, since it shows
// what other processes on this machine stored.
void MemoFile::refresh() {
    if (head_) {
        next_free_ = get_be32(head_);
        return;
    }
    unsigned char hdr[4];
    if (file_.read_at(0, hdr, 4) == 4) next_free_ = dbt_ ? get_le32(hdr) : get_be32(hdr);
}

namespace {

// Where the memo at a block starts, checked against the file.
uint64_t memo_offset(const std::string& path, uint32_t block, uint32_t block_size, uint64_t size, bool dbt) {
    // Widened before multiplying: block 10000000 of 512 bytes starts at 5120000000, which does not
    // fit in 32 bits.
    const uint64_t off = uint64_t(block) * block_size;
    if (off < MemoFile::kHeaderSize && !dbt)
        corrupt_memo(path, "memo pointer " + std::to_string(block) + " lies inside the header");
    if (off >= size) corrupt_memo(path, "memo pointer " + std::to_string(block) + " lies past the end of the file");
    return off;
}

}  // namespace

std::string MemoFile::read(uint32_t block) const {
    if (block == 0) return {};
    const rt::Value v = read_value(block);
    return std::string(v.string_value());
}

// Block 0 means that there is no memo and gives an empty text. Otherwise the big-endian layout has
// an 8-byte prefix, whose second half is the text length, followed by the text itself.
rt::Value MemoFile::read_value(uint32_t block) const {
    if (block == 0) return rt::Value("");
    const uint64_t size = file_.size();
    uint64_t off = memo_offset(path(), block, block_size_, size, dbt_);
    if (dbt_) {
        // Text up to the first 0x1A (or the end of the file), each stretch
        // weighed against a stored text's run before it is kept.
        std::string out;
        std::vector<char> buf(block_size_);
        while (off < size) {
            size_t n = file_.read_at(off, buf.data(), buf.size());
            if (n == 0) break;
            const void* end = std::memchr(buf.data(), 0x1A, n);
            const size_t take = end ? static_cast<size_t>(static_cast<const char*>(end) - buf.data()) : n;
            rt::budget::weigh(out.size() + take);
            out.append(buf.data(), take);
            if (end) break;
            off += n;
        }
        return rt::Value(out);
    }
    unsigned char pre[8];
    if (file_.read_at(off, pre, 8) < 8) corrupt_memo(path(), "memo block " + std::to_string(block) + " is truncated");
    const uint32_t len = get_be32(pre + 4);
    // The length is checked against the file size before any memory is taken for it, so a damaged
    // length ends in an error and not in a huge allocation.
    if (off + 8 + uint64_t(len) > size)
        corrupt_memo(path(), "memo at block " + std::to_string(block) + " runs past the end of the file");
    if (len == 0) return rt::Value("");
    char* out = nullptr;
    rt::Value v = rt::Value::uninitialized(len, &out);
    // A file cut meanwhile by another station reads as blanks past its end.
    if (const size_t got = file_.read_at(off + 8, out, len); got < len) std::memset(out + got, 0, len - got);
    return v;
}

// Takes no lock itself and relies on next_free_ being current; write_shared provides both. Empty
// data returns 0, the number for no memo. The caller must store the returned block, which can
// differ from old_block.
uint32_t MemoFile::write(uint32_t old_block, std::string_view data) {
    if (dbt_) {
        rt::Error e = file_error(rt::EG_UNSUPPORTED, path(), "dBase III memo files are read only");
        throw e;
    }
    if (data.empty()) return 0;
    uint64_t need = 8 + uint64_t(data.size());
    // Rounds up to whole blocks with the prefix counted in: 100 bytes in 64-byte blocks need 108
    // bytes, so 2 blocks.
    uint64_t blocks_needed = (need + block_size_ - 1) / block_size_;
    uint32_t block = 0;
    if (old_block != 0) {
        // Reuse the old memo's blocks when the new text fits in them.
        uint64_t off = uint64_t(old_block) * block_size_;
        unsigned char pre[8];
        if (off >= kHeaderSize && file_.read_at(off, pre, 8) == 8) {
            uint64_t old_blocks = (8 + uint64_t(get_be32(pre + 4)) + block_size_ - 1) / block_size_;
            // The old room is derived from the old length, so a memo that shrank counts only the
            // blocks of its shorter text. With 64-byte blocks, 200 bytes take 4 blocks; once
            // rewritten with 50 bytes, the memo can reuse just 1. The comparison with next_free_
            // rejects a length that would reach into unallocated space.
            if (blocks_needed <= old_blocks && old_block + old_blocks <= next_free_) block = old_block;
        }
    }
    if (block == 0) return write_at_end(data, blocks_needed, 0);
    std::vector<unsigned char> buf(static_cast<size_t>(blocks_needed * block_size_), 0);
    put_be32(buf.data(), 1);  // text
    put_be32(buf.data() + 4, static_cast<uint32_t>(data.size()));
    std::memcpy(buf.data() + 8, data.data(), data.size());
    // Only the prefix and text are written. Older bytes may remain behind them in the last block,
    // where the stored length keeps readers away.
    file_.write_at(uint64_t(block) * block_size_, buf.data(), need);
    return block;
}

// A new memo at the header's next free block, with `reserve` blocks more
// taken for this handle's next memos.
uint32_t MemoFile::write_at_end(std::string_view data, uint64_t blocks_needed, uint32_t reserve) {
    uint32_t first = (kHeaderSize + block_size_ - 1) / block_size_;
    if (next_free_ < first) next_free_ = first;
    const uint32_t block = next_free_;
    // Block numbers have 32 bits. Near the limit the reservation is dropped first, and the file
    // counts as full only when the memo itself does not fit.
    if (uint64_t(block) + blocks_needed + reserve > 0xFFFFFFFFULL) {
        if (uint64_t(block) + blocks_needed > 0xFFFFFFFFULL) {
            rt::Error e = file_error(rt::EG_LIMIT, path(), "Memo file is full");
            throw e;
        }
        reserve = 0;
    }
    std::vector<unsigned char> buf(static_cast<size_t>(blocks_needed * block_size_), 0);
    put_be32(buf.data(), 1);  // text
    put_be32(buf.data() + 4, static_cast<uint32_t>(data.size()));
    std::memcpy(buf.data() + 8, data.data(), data.size());
    // The data goes first, the header's next free block after it: a
    // station killed in between leaves unused blocks, never a memo that
    // points into space another memo will take.
    file_.write_at(uint64_t(block) * block_size_, buf.data(), buf.size());
    const uint32_t end = static_cast<uint32_t>(block + blocks_needed);
    if (reserve) {
        const uint64_t from = uint64_t(end) * block_size_, to = (uint64_t(end) + reserve) * block_size_;
        unmap_reserve();
        bool placed = false;
        if (file_.size() < to) {
            // The mapping needs real disk space behind it, since a store into a hole on a full
            // disk raises a signal and returns no error. Without that, truncate merely extends the
            // file and the reserved blocks are filled by file writes.
            placed = head_ && stores_guarded() && ::posix_fallocate(file_.fd(), off_t(from), off_t(to - from)) == 0;
            if (!placed) file_.truncate(to);
        }
        if (placed) {
            const uint64_t page = uint64_t(::sysconf(_SC_PAGESIZE));
            // mmap takes only offsets that are multiples of the page size. With 4096-byte pages, a
            // start of 10000 is mapped from 8192, and own_map_off_ keeps that lower offset.
            const uint64_t at = from / page * page;
            void* p = ::mmap(nullptr, to - at, PROT_READ | PROT_WRITE, MAP_SHARED, file_.fd(), off_t(at));
            if (p != MAP_FAILED) {
                own_map_ = static_cast<char*>(p);
                own_map_off_ = at;
                own_map_len_ = to - at;
            }
        }
        own_next_ = end;
        own_end_ = end + reserve;
    }
    // The header moves past the reservation too, which is what keeps other stations out of
    // own_next_ up to, but not including, own_end_.
    next_free_ = end + reserve;
    write_header();
    ++added_;
    added_blocks_ += blocks_needed;
    return block;
}

uint32_t MemoFile::write_shared(uint32_t old_block, std::string_view data) {
    if (!dbt_ && !data.empty() && old_block == 0) {
        const uint64_t blocks_needed = (8 + uint64_t(data.size()) + block_size_ - 1) / block_size_;
        // An empty reservation fails this test, because a memo needs at least one block.
        if (uint64_t(own_next_) + blocks_needed <= own_end_) {
            // Blocks no other station allocates: no lock, and the header
            // already lies past them.
            const uint32_t block = own_next_;
            const uint64_t off = uint64_t(block) * block_size_;
            unsigned char pre[8];
            put_be32(pre, 1);  // text
            put_be32(pre + 4, static_cast<uint32_t>(data.size()));
            // The offset is compared first so that the unsigned subtraction after it cannot wrap.
            char* to = own_map_ && off >= own_map_off_ && off - own_map_off_ + 8 + data.size() <= own_map_len_
                           ? own_map_ + (off - own_map_off_)
                           : nullptr;
            // The text is stored before the prefix, so the length is not set ahead of the text it
            // describes. If either store fails, the whole memo is written again through the file.
            if (!to || !store_guarded(to + 8, data.data(), data.size()) || !store_guarded(to, pre, 8)) {
                std::vector<unsigned char> buf(static_cast<size_t>(8 + data.size()));
                std::memcpy(buf.data(), pre, 8);
                std::memcpy(buf.data() + 8, data.data(), data.size());
                file_.write_at(off, buf.data(), buf.size());
            }
            own_next_ = static_cast<uint32_t>(block + blocks_needed);
            ++added_;
            added_blocks_ += blocks_needed;
            return block;
        }
    }
    lock_alloc();
    try {
        refresh();
        uint32_t block;
        if (local_ && !dbt_ && !data.empty() && old_block == 0 && added_ >= kReserveAfter) {
            const uint64_t blocks_needed = (8 + uint64_t(data.size()) + block_size_ - 1) / block_size_;
            // What is left of an earlier reservation is taken back when no
            // other station allocated after it; else it stays unused.
            if (own_next_ < own_end_ && next_free_ == own_end_) next_free_ = own_next_;
            // Cleared before the write, so that an exception cannot leave blocks both in the old
            // reservation and open to a new allocation.
            own_next_ = own_end_ = 0;
            block = write_at_end(data, blocks_needed,
                                 static_cast<uint32_t>(std::min<uint64_t>(added_blocks_, kReserveBytes / block_size_)));
        } else {
            block = write(old_block, data);
        }
        unlock_alloc();
        return block;
    } catch (...) {
        unlock_alloc();
        throw;
    }
}

void MemoFile::unmap_reserve() noexcept {
    if (own_map_) ::munmap(own_map_, own_map_len_);
    own_map_ = nullptr;
    own_map_off_ = own_map_len_ = 0;
}

void MemoFile::release_reserve() noexcept {
    // Unmapped before the file may be cut, since touching mapped pages past the end of a file
    // faults.
    unmap_reserve();
    if (own_next_ >= own_end_ || !file_.is_open()) return;
    const uint32_t from = own_next_, to = own_end_;
    own_next_ = own_end_ = 0;
    try {
        // Without the lock the blocks simply stay unused, as the header already lies past them.
        if (!lock_with_retries(file_, lockmap::kMemo, 1, true, 1)) return;
        refresh();
        // The header can move back only if nobody allocated after the reservation; otherwise that
        // would free another station's memo.
        if (next_free_ == to) {
            next_free_ = from;
            write_header();
            // The file is cut only when it ends exactly where the reservation does.
            if (file_.size() == uint64_t(to) * block_size_) file_.truncate(uint64_t(from) * block_size_);
        }
        unlock_alloc();
    } catch (...) {
        unlock_alloc();
    }
}

// Writes just the first four bytes, leaving the block size in the header untouched.
void MemoFile::write_header() {
    unsigned char b[4];
    put_be32(b, next_free_);
    if (head_) {
        std::memcpy(head_, b, 4);
        return;
    }
    file_.write_at(0, b, 4);
}

// Drops the reservation without returning it, because its blocks vanish with the truncation. Block
// numbers handed out earlier are invalid afterwards.
void MemoFile::zap() {
    unmap_reserve();
    own_next_ = own_end_ = 0;
    uint32_t first = (kHeaderSize + block_size_ - 1) / block_size_;
    next_free_ = first;
    file_.truncate(kHeaderSize);
    write_header();
}

}  // namespace dbf
