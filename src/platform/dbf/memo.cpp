#include "platform/dbf/memo.h"

#include <sys/mman.h>

#include <cstring>
#include <vector>

#include "platform/runtime/error.h"

namespace dbf {

namespace {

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
    rt::Error e = rt::Error::file(rt::EG_CORRUPTION, path, "Corrupted memo file: " + what);
    e.subsystem = "DBFCDX";
    throw e;
}

}  // namespace

void MemoFile::create(const std::string& path, uint32_t block_size) {
    File f = File::create(path);
    unsigned char hdr[kHeaderSize];
    std::memset(hdr, 0, sizeof hdr);
    uint32_t first = (kHeaderSize + block_size - 1) / block_size;
    put_be32(hdr, first);
    hdr[6] = static_cast<unsigned char>(block_size >> 8);
    hdr[7] = static_cast<unsigned char>(block_size);
    f.write_at(0, hdr, sizeof hdr);
}

std::unique_ptr<MemoFile> MemoFile::open(const std::string& path, bool want_write, bool dbt) {
    std::unique_ptr<MemoFile> m(new MemoFile);
    m->file_ = File::open(path, want_write);
    m->dbt_ = dbt;
    unsigned char hdr[8] = {};
    if (m->file_.read_at(0, hdr, sizeof hdr) < sizeof hdr) corrupt_memo(path, "header is truncated");
    if (dbt) {
        m->block_size_ = 512;
        m->next_free_ = get_le32(hdr);
    } else {
        m->next_free_ = get_be32(hdr);
        m->block_size_ = (uint32_t(hdr[6]) << 8) | hdr[7];
        if (m->block_size_ == 0) corrupt_memo(path, "block size is 0");
        if (m->file_.writable() && writes_in_place(path)) {
            void* p = ::mmap(nullptr, kHeaderSize, PROT_READ | PROT_WRITE, MAP_SHARED, m->file_.fd(), 0);
            if (p != MAP_FAILED) m->head_ = static_cast<unsigned char*>(p);
        }
    }
    return m;
}

MemoFile::~MemoFile() {
    if (head_) ::munmap(head_, kHeaderSize);
}

bool MemoFile::lock_open_mode(bool exclusive, int tries) {
    return dbf::lock_open_mode(file_.fd(), exclusive, file_.writable(), tries);
}

void MemoFile::lock_alloc() { wait_lock(file_, lockmap::kMemo, 1, true); }

void MemoFile::unlock_alloc() { unlock(file_, lockmap::kMemo, 1); }

void MemoFile::refresh() {
    if (head_) {
        next_free_ = get_be32(head_);
        return;
    }
    unsigned char hdr[4];
    if (file_.read_at(0, hdr, 4) == 4) next_free_ = dbt_ ? get_le32(hdr) : get_be32(hdr);
}

std::string MemoFile::read(uint32_t block) const {
    if (block == 0) return {};
    uint64_t size = file_.size();
    uint64_t off = uint64_t(block) * block_size_;
    if (off < kHeaderSize && !dbt_)
        corrupt_memo(path(), "memo pointer " + std::to_string(block) + " lies inside the header");
    if (off >= size) corrupt_memo(path(), "memo pointer " + std::to_string(block) + " lies past the end of the file");
    if (dbt_) {
        // Text up to the first 0x1A (or the end of the file).
        std::string out;
        std::vector<char> buf(block_size_);
        while (off < size) {
            size_t n = file_.read_at(off, buf.data(), buf.size());
            if (n == 0) break;
            const void* end = std::memchr(buf.data(), 0x1A, n);
            if (end) {
                out.append(buf.data(), static_cast<const char*>(end) - buf.data());
                return out;
            }
            out.append(buf.data(), n);
            off += n;
        }
        return out;
    }
    unsigned char pre[8];
    if (file_.read_at(off, pre, 8) < 8) corrupt_memo(path(), "memo block " + std::to_string(block) + " is truncated");
    uint32_t len = get_be32(pre + 4);
    if (off + 8 + uint64_t(len) > size)
        corrupt_memo(path(), "memo at block " + std::to_string(block) + " runs past the end of the file");
    std::string out(len, '\0');
    if (len) file_.read_at(off + 8, out.data(), len);
    return out;
}

uint32_t MemoFile::write(uint32_t old_block, std::string_view data) {
    if (dbt_) {
        rt::Error e = rt::Error::file(rt::EG_UNSUPPORTED, path(), "dBase III memo files are read only");
        throw e;
    }
    if (data.empty()) return 0;
    uint64_t need = 8 + uint64_t(data.size());
    uint64_t blocks_needed = (need + block_size_ - 1) / block_size_;
    uint32_t block = 0;
    if (old_block != 0) {
        // Reuse the old memo's blocks when the new text fits in them.
        uint64_t off = uint64_t(old_block) * block_size_;
        unsigned char pre[8];
        if (off >= kHeaderSize && file_.read_at(off, pre, 8) == 8) {
            uint64_t old_blocks = (8 + uint64_t(get_be32(pre + 4)) + block_size_ - 1) / block_size_;
            if (blocks_needed <= old_blocks && old_block + old_blocks <= next_free_) block = old_block;
        }
    }
    bool at_end = block == 0;
    if (at_end) {
        uint32_t first = (kHeaderSize + block_size_ - 1) / block_size_;
        if (next_free_ < first) next_free_ = first;
        block = next_free_;
        if (uint64_t(block) + blocks_needed > 0xFFFFFFFFULL) {
            rt::Error e = rt::Error::file(rt::EG_LIMIT, path(), "Memo file is full");
            throw e;
        }
    }
    std::vector<unsigned char> buf(static_cast<size_t>(blocks_needed * block_size_), 0);
    put_be32(buf.data(), 1);  // text
    put_be32(buf.data() + 4, static_cast<uint32_t>(data.size()));
    std::memcpy(buf.data() + 8, data.data(), data.size());
    // The data goes first, the header's next free block after it: a
    // station killed in between leaves unused blocks, never a memo that
    // points into space another memo will take.
    file_.write_at(uint64_t(block) * block_size_, buf.data(), at_end ? buf.size() : need);
    if (at_end) {
        next_free_ = static_cast<uint32_t>(block + blocks_needed);
        write_header();
    }
    return block;
}

void MemoFile::write_header() {
    unsigned char b[4];
    put_be32(b, next_free_);
    if (head_) {
        std::memcpy(head_, b, 4);
        return;
    }
    file_.write_at(0, b, 4);
}

void MemoFile::zap() {
    uint32_t first = (kHeaderSize + block_size_ - 1) / block_size_;
    next_free_ = first;
    file_.truncate(kHeaderSize);
    write_header();
}

}  // namespace dbf
