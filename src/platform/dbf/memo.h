// FPT memo files (FoxPro layout): a 512-byte header holding the next free
// block (big-endian) and the block size, then memos that each start on a
// block boundary with an 8-byte prefix {type, length} (big-endian) followed
// by the data. dBase III .DBT files (512-byte blocks, text ended by 0x1A)
// are read for foreign tables but never written.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/dbf/files.h"

namespace dbf {

class MemoFile {
public:
    static constexpr uint32_t kDefaultBlockSize = 64;
    static constexpr uint32_t kHeaderSize = 512;

    // Creates an empty FPT memo file (replacing one of that name).
    static void create(const std::string& path, uint32_t block_size = kDefaultBlockSize);
    // Opens an FPT file, or a .DBT file when `dbt` is set.
    static std::unique_ptr<MemoFile> open(const std::string& path, bool want_write, bool dbt);

    const std::string& path() const noexcept { return file_.path(); }
    uint32_t block_size() const noexcept { return block_size_; }
    bool is_dbt() const noexcept { return dbt_; }

    // The memo at a block. Block 0 is "no memo" (""). A block inside the
    // header, past the end of the file or a length running past the end is
    // EG_CORRUPTION naming the file.
    std::string read(uint32_t block) const;
    // Writes a memo and answers its block. The old memo's blocks are reused
    // when the new text fits in them; otherwise the text goes to the end of
    // the file and the old blocks stay unused until the table is packed.
    // The caller holds the memo-allocation lock when the table is shared.
    uint32_t write(uint32_t old_block, std::string_view data);
    // Empties the file back to its header.
    void zap();
    // Re-reads the next free block (another station may have advanced it).
    void refresh();

    // The open-mode locks of the file (files.h); false when another
    // handle's mode excludes this one.
    bool lock_open_mode(bool exclusive, int tries);
    // The memo lock (byte 0 of the file), held while the next free block is
    // read and advanced; waits.
    void lock_alloc();
    void unlock_alloc();

    ~MemoFile();
    MemoFile(const MemoFile&) = delete;
    MemoFile& operator=(const MemoFile&) = delete;

private:
    MemoFile() = default;
    uint32_t next_free() const noexcept { return next_free_; }
    void write_header();

    File file_;
    // On a local disk that writes in place, the header's next free block is
    // read and written through a shared mapping of the first page: what a
    // read or write call would see and do (the page is the system's cache),
    // without the call. The data written before it dates the file.
    unsigned char* head_ = nullptr;
    uint32_t block_size_ = kDefaultBlockSize;
    uint32_t next_free_ = 0;
    bool dbt_ = false;
};

}  // namespace dbf
