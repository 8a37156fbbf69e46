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
#include "platform/runtime/value.h"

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
    // The same as a text of the runtime, read straight into its store: a
    // stored text's run is charged for it before it is read (its memory
    // error past the run's budget), whatever length the file gives.
    rt::Value read_value(uint32_t block) const;
    // Writes a memo and answers its block. The old memo's blocks are reused
    // when the new text fits in them; otherwise the text goes to the end of
    // the file and the old blocks stay unused until the table is packed.
    // The caller holds the memo-allocation lock when the table is shared.
    uint32_t write(uint32_t old_block, std::string_view data);
    // A shared handle's write: a new memo goes into blocks this handle
    // reserved before, without the memo lock, when they hold it; anything
    // else is written under the lock (reserving blocks ahead for a handle
    // that keeps adding memos at the end).
    uint32_t write_shared(uint32_t old_block, std::string_view data);
    // Gives the blocks reserved and not used back when no other station
    // allocated after them (the header's next free block is still their
    // end); else they stay unused. Never waits long and never fails.
    void release_reserve() noexcept;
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

    uint32_t write_at_end(std::string_view data, uint64_t blocks_needed, uint32_t reserve);

    File file_;
    // Blocks [own_next_, own_end_) lie below the header's next free block,
    // taken by this handle under the memo lock for the memos it adds next:
    // other stations allocate past them. A handle reserves only once it
    // has added several memos at the end, at most as many blocks as it has
    // added so far and at most kReserveBytes: what a station that dies, or
    // that another allocates after, leaves unused stays small beside what
    // it wrote. The file is extended over them, so that the next free
    // block never lies past the file's end.
    static constexpr uint32_t kReserveAfter = 4;
    static constexpr uint64_t kReserveBytes = 64u << 10;
    uint32_t own_next_ = 0;
    uint32_t own_end_ = 0;
    bool local_ = false;  // blocks are taken ahead on a local disk only
    // On a local disk that writes in place the reserved blocks are given
    // their space on the disk when taken and written through a shared
    // mapping: in the system's cache at once, as with a write call (other
    // stations read them only once a record written after them points
    // there), without the call. A page another program cut off the file
    // is written with a call instead.
    char* own_map_ = nullptr;
    uint64_t own_map_off_ = 0;
    uint64_t own_map_len_ = 0;
    void unmap_reserve() noexcept;
    uint32_t added_ = 0;         // memos this handle added at the end
    uint64_t added_blocks_ = 0;  // and their blocks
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
