// The compound file: opening, the tag list, the page cache, writing
// operations out in a safe order, adding and removing tags.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <unordered_set>

#include "platform/dbf/cdx_impl.h"
#include "platform/dbf/files.h"
#include "platform/runtime/error.h"
#include "platform/runtime/faultstep.h"

namespace dbf {

using namespace cdxfmt;

namespace {

std::string hex(uint64_t v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "0x%llX", static_cast<unsigned long long>(v));
    return buf;
}

bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = char(x - 32);
        if (y >= 'a' && y <= 'z') y = char(y - 32);
        if (x != y) return false;
    }
    return true;
}

std::string dir_key(std::string_view name) {
    std::string k(name);
    for (char& c : k)
        if (c >= 'a' && c <= 'z') c = char(c - 32);
    k.resize(kDirKeyLen, ' ');
    return k;
}

}  // namespace

// ---------------------------------------------------------------- errors

std::string CdxImpl::tag_label(const CdxTag* t) const {
    if (!t) return {};
    if (t == &dir) return " in the tag directory";
    return " in tag " + t->name_;
}

void cdx_corrupt(const std::string& path, const std::string& what, const std::string& where) {
    rt::Error e = file_error(rt::EG_CORRUPTION, path, "Corrupt index: " + what + where + ". Run Indexing");
    e.subsystem = "DBFCDX";
    throw e;
}

void CdxImpl::corrupt(const CdxTag* t, const std::string& what) const { cdx_corrupt(path, what, tag_label(t)); }

void CdxImpl::io_error(int gencode, const char* what, int err) const {
    std::string d = what;
    if (err) d += std::string(": ") + std::strerror(err);
    rt::Error e = file_error(gencode, path, d, err);
    e.subsystem = "DBFCDX";
    throw e;
}

// ---------------------------------------------------------------- file I/O

void CdxImpl::read_at(uint64_t off, void* buf, size_t n, const CdxTag* t) const {
    auto* p = static_cast<uint8_t*>(buf);
    size_t done = 0;
    while (done < n) {
        ssize_t r = ::pread(fd, p + done, n - done, off_t(off + done));
        if (r < 0) {
            if (errno == EINTR) continue;
            io_error(rt::EG_READ, "Cannot read the index", errno);
        }
        if (r == 0) corrupt(t, "the file ends inside the page at " + hex(off));
        done += size_t(r);
    }
}

bool CdxImpl::map_covers(uint64_t end) {
    if (!map_writes || end > disk_size) return false;
    if (end <= map_len) return true;
    // Mapped in steps ahead of the file's growth; bytes past disk_size are
    // never touched.
    uint64_t want = (disk_size + (disk_size >> 3) + (1u << 20)) & ~uint64_t((1u << 16) - 1);
    void* p = map ? ::mremap(map, map_len, want, MREMAP_MAYMOVE)
                  : ::mmap(nullptr, want, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (p == MAP_FAILED) {
        unmap();
        map_writes = false;
        return false;
    }
    map = static_cast<uint8_t*>(p);
    map_len = want;
    return true;
}

void CdxImpl::unmap() {
    if (map) ::munmap(map, map_len);
    map = nullptr;
    map_len = 0;
}

void CdxImpl::write_at(uint64_t off, const void* buf, size_t n) {
    ahead_len = 0;
    if (map_covers(off + n)) {
        std::memcpy(map + off, buf, n);
        return;
    }
    const auto* p = static_cast<const uint8_t*>(buf);
    size_t done = 0;
    while (done < n) {
        ssize_t r = ::pwrite(fd, p + done, n - done, off_t(off + done));
        if (r < 0) {
            if (errno == EINTR) continue;
            broken = true;
            io_error(rt::EG_WRITE, "Cannot write the index", errno);
        }
        done += size_t(r);
    }
    disk_size = std::max<uint64_t>(disk_size, off + n);
}

uint64_t CdxImpl::file_size() const {
    struct stat st;
    if (::fstat(fd, &st) != 0) io_error(rt::EG_READ, "Cannot read the index", errno);
    return uint64_t(st.st_size);
}

// ---------------------------------------------------------------- headers

void CdxImpl::init_dir_tag() {
    dir.file_ = self;
    dir.name_.clear();
    dir.key_len_ = kDirKeyLen;
    dir.type_ = CdxKeyType::Character;
    dir.header_off_ = 0;
    dir.root_ = get32(fh + kHdrRoot);
    dir.counter_ = get32(fh + kHdrCounter);
    dir.options_ = fh[kHdrOptions];
    ++dir.stamp_;
}

void CdxImpl::read_tag_header(CdxTag& t, uint32_t off) {
    uint8_t h[kHeader];
    read_at(off, h, kHeader, &t);
    uint16_t kl = get16(h + kHdrKeyLen);
    if (kl < 1 || kl > kCdxMaxKeyLen) corrupt(&t, "the key length " + std::to_string(kl) + " is out of range");
    uint8_t opt = h[kHdrOptions];
    if (!(opt & kOptCompact)) corrupt(&t, "the tag is not in the compact format");
    uint16_t key_pos = get16(h + kHdrKeyPos), key_len = get16(h + kHdrKeyExprLen);
    uint16_t for_pos = get16(h + kHdrForPos), for_len = get16(h + kHdrForLen);
    if (key_pos + key_len > kPoolSize) corrupt(&t, "the key expression lies outside the header");
    auto text = [&](uint32_t pos, uint32_t len) {
        const char* p = reinterpret_cast<const char*>(h + kHdrPool + pos);
        return std::string(p, strnlen(p, len));
    };
    std::string key_expr = text(key_pos, key_len);
    std::string for_expr;
    if (for_len > 1) {
        // The FOR text follows the key text; some writers also record its place.
        uint32_t start = key_pos == 0 ? key_len : for_pos;
        if (start + for_len > kPoolSize) corrupt(&t, "the FOR expression lies outside the header");
        for_expr = text(start, for_len);
    }
    if (t.key_len_ != kl || t.key_expr_ != key_expr) t.type_ = CdxKeyType::Character;
    t.file_ = self;
    t.header_off_ = off;
    t.root_ = get32(h + kHdrRoot);
    t.counter_ = get32(h + kHdrCounter);
    t.key_len_ = kl;
    t.options_ = opt;
    t.unique_ = (opt & kOptUnique) != 0;
    t.descending_ = get16(h + kHdrDescending) != 0;
    t.key_expr_ = std::move(key_expr);
    t.for_expr_ = std::move(for_expr);
    ++t.stamp_;
}

void CdxImpl::write_tag_header(const CdxTag& t) {
    uint8_t h[kHeader] = {};
    put32(h + kHdrRoot, t.root_);
    put32(h + kHdrFree, 0);
    put32(h + kHdrCounter, t.counter_);
    put16(h + kHdrKeyLen, t.key_len_);
    h[kHdrOptions] = t.options_;
    h[kHdrSignature] = 1;
    put16(h + kHdrDescending, t.descending_ ? 1 : 0);
    uint16_t key_len = uint16_t(t.key_expr_.size() + 1);
    uint16_t for_len = uint16_t(t.for_expr_.size() + 1);
    put16(h + kHdrForPos, key_len);
    put16(h + kHdrForLen, for_len);
    put16(h + kHdrKeyPos, 0);
    put16(h + kHdrKeyExprLen, key_len);
    std::memcpy(h + kHdrPool, t.key_expr_.data(), t.key_expr_.size());
    std::memcpy(h + kHdrPool + key_len, t.for_expr_.data(), t.for_expr_.size());
    write_at(t.header_off_, h, kHeader);
}

static void empty_layout(uint8_t* buf, uint32_t counter, bool busy) {
    std::memset(buf, 0, kHeader + kPage);
    put32(buf + kHdrRoot, kHeader);
    put32(buf + kHdrFree, 0);
    put32(buf + kHdrCounter, counter);
    put16(buf + kHdrKeyLen, kDirKeyLen);
    buf[kHdrOptions] = kOptCompact | kOptCompound | kOptDirectory;
    buf[kHdrSignature] = 1;
    if (busy) put32(buf + kHdrBusy, kBusyMark);
    put16(buf + kHdrForPos, 1);
    put16(buf + kHdrForLen, 1);
    put16(buf + kHdrKeyPos, 0);
    put16(buf + kHdrKeyExprLen, 1);
    encode_leaf(buf + kHeader, kAttrRoot | kAttrLeaf, kNone, kNone, nullptr, nullptr, 0, kDirKeyLen, ' ');
}

void CdxImpl::load_all() {
    drop_cache();
    uint64_t size = file_size();
    if (size < kHeader + kPage) corrupt(nullptr, "the file is too short for a compound index");
    if (size % kPage != 0) corrupt(nullptr, "the file ends inside a page");
    uint8_t h[kHeader];
    read_at(0, h, kHeader, nullptr);
    if (get32(h + kHdrBusy) == kBusyMark && !keep_busy)
        corrupt(nullptr, "an update was interrupted; the index must be rebuilt");
    if (get16(h + kHdrKeyLen) != kDirKeyLen || !(h[kHdrOptions] & kOptCompound))
        corrupt(nullptr, "the file is not a compound index");
    // Some writers record their page size at byte 18, marked by a signature
    // at byte 20; pages other than 512 bytes are not read.
    if (std::memcmp(h + 20, "RCHB", 4) == 0 && get16(h + 18) != kPage)
        corrupt(nullptr, "the index uses pages of " + std::to_string(get16(h + 18)) + " bytes");
    std::memcpy(fh, h, sizeof fh);
    // A mark found in the file (read for a rebuild) is another writer's
    // unfinished update: only the rebuild that replaces the contents may
    // clear it, never a handle that read the file and closed it.
    marked_on_disk = get32(h + kHdrBusy) == kBusyMark;
    counter = get32(h + kHdrCounter);
    free_head = get32(h + kHdrFree);
    file_end = size;
    disk_size = size;
    init_dir_tag();

    // Walk the directory: tag names with the offsets of their headers.
    struct Entry {
        std::string name;
        uint32_t off;
    };
    std::vector<Entry> entries;
    const uint64_t max_tags = size / kHeader;
    for (CdxPos p = descend_first(dir); p.valid(); p = next(dir, p)) {
        if (entries.size() >= max_tags) corrupt(&dir, "there are more tags than the file can hold");
        std::string name(reinterpret_cast<const char*>(p.pg->key(p.idx)), kDirKeyLen);
        while (!name.empty() && (name.back() == ' ' || name.back() == '\0')) name.pop_back();
        uint32_t off = p.pg->recs[size_t(p.idx)];
        if (name.empty()) corrupt(&dir, "a tag has no name");
        if (off % kPage != 0 || off < kHeader || uint64_t(off) + kHeader > size)
            corrupt(&dir, "the header of tag " + name + " lies outside the file");
        entries.push_back({std::move(name), off});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.off < b.off; });
    for (size_t i = 1; i < entries.size(); ++i)
        if (entries[i].off == entries[i - 1].off) corrupt(&dir, "two tags share one header");

    // Keep the objects of tags that are still there, so handles stay valid.
    std::vector<std::unique_ptr<CdxTag>> old = std::move(tags);
    tags.clear();
    for (Entry& e : entries) {
        std::unique_ptr<CdxTag> t;
        for (auto& o : old)
            if (o && o->header_off_ == e.off && same_name(o->name_, e.name)) t = std::move(o);
        if (!t) t.reset(new CdxTag());
        t->name_ = e.name;
        read_tag_header(*t, e.off);
        tags.push_back(std::move(t));
    }
    for (auto& o : old)
        if (o) {
            o->alive_ = false;
            removed.push_back(std::move(o));
        }
}

// ---------------------------------------------------------------- cache

CdxPage* CdxImpl::page(uint32_t off, const CdxTag& t, bool stream) {
    uint8_t pad = uint8_t(cdx_pad_byte(t.type_));
    CdxPage* pg = cache.find(off);
    size_t before = 0;
    if (pg) {
        if (!stream) pg->streamed = false;
        if (pg->key_len == t.key_len_ && pg->pad == pad) return pg;
        if (pg->touched) corrupt(&t, "the page at " + hex(off) + " belongs to two tags");
        ready(pg);
        before = pg->bytes();
    } else {
        // Without the lock only what this handle read under it may serve:
        // its cached pages, and the run a walk read ahead (both as the file
        // was when the header last showed no change).
        if (cache_only && !(stream && in_ahead(off)) && !may_read_file()) throw CdxCacheMiss{};
        if (off % kPage != 0) corrupt(&t, "the page offset " + hex(off) + " is not on a page boundary");
        if (off < kHeader || uint64_t(off) + kPage > file_end)
            corrupt(&t, "the page offset " + hex(off) + " lies outside the file");
        // A walk's leaves are let go of once it has passed them, on a
        // shared handle too: its next walk reads them again (under the
        // lock, or from the run read ahead), and its memory does not grow
        // with the keys walked.
        const bool keep = !stream;
        std::unique_ptr<CdxPage> np = !keep && spare ? std::move(spare) : std::make_unique<CdxPage>();
        np->off = off;
        np->touched = np->fresh = np->dirty = false;
        np->encoded = true;
        np->streamed = !keep;
        np->max_rec = 0;
        if (keep)
            read_at(off, np->raw, kPage, &t);
        else
            read_streamed(off, np->raw, t);
        ++disk_reads;
        pg = cache.put(std::move(np));
        if (keep && seek_mistakes < kSeekMistakes &&
            std::find(seek_dropped.begin(), seek_dropped.end(), off) != seek_dropped.end())
            ++seek_mistakes;
    }
    pg->attr = get16(pg->raw);
    if (pg->attr > 3) corrupt(&t, "the page at " + hex(off) + " has an unknown node type");
    pg->leaf = (pg->attr & kAttrLeaf) != 0;
    pg->key_len = t.key_len_;
    pg->pad = pad;
    pg->left = get32(pg->raw + 4);
    pg->right = get32(pg->raw + 8);
    const char* fault = pg->leaf ? decode_leaf(pg->raw, t.key_len_, pad, pg->keys, pg->recs)
                                 : decode_interior(pg->raw, t.key_len_, pg->keys, pg->recs, pg->childs);
    if (fault) {
        pg->key_len = 0;  // decode again next time
        corrupt(&t, std::string(fault) + " (page " + hex(off) + ")");
    }
    if (pg->leaf) pg->childs.clear();
    pg->n = int(pg->recs.size());
    pg->used = -1;
    // The tag's root is marked as such and has no siblings, and only a root
    // leaf (an empty tag) may hold no keys: a walk would end early, or
    // start late, in the data without a word.
    const char* shape = nullptr;
    if (off == t.root_) {
        if (!(pg->attr & kAttrRoot)) shape = "the root page is not marked as the root";
        else if (pg->left != kNone || pg->right != kNone) shape = "the root page has sibling pages";
    } else if (pg->n == 0) {
        shape = "a leaf page holds no keys and is not the only leaf of the tag";
    }
    if (shape) {
        pg->key_len = 0;
        corrupt(&t, std::string(shape) + " (page " + hex(off) + ")");
    }
    cache_bytes += pg->bytes() - before;
    return pg;
}

void CdxImpl::read_streamed(uint32_t off, uint8_t* raw, const CdxTag& t) {
    constexpr uint64_t kAhead = 32 * kPage;
    if (in_ahead(off)) {
        std::memcpy(raw, ahead.data() + (off - ahead_off), kPage);
        return;
    }
    ahead_len = 0;
    const uint64_t end = std::min<uint64_t>(std::min(file_end, disk_size), off + kAhead);
    if (end < uint64_t(off) + 2 * kPage) {
        read_at(off, raw, kPage, &t);
        return;
    }
    ahead.resize(kAhead);
    read_at(off, ahead.data(), size_t(end - off), &t);
    ahead_off = off;
    ahead_len = size_t(end - off);
    std::memcpy(raw, ahead.data(), kPage);
}

void CdxImpl::let_go(CdxPage* pg) {
    if (!pg->streamed || pg->touched || pg->dirty || pg->fresh || cache.find(pg->off) != pg) return;
    cache_bytes -= std::min(cache_bytes, pg->bytes());
    spare = cache.take(pg->off);
    ++epoch;  // a cursor that stood on it finds its page again
}

void CdxImpl::drop_cache() {
    spare.reset();
    seek_runs = {};
    seek_dropped = {};
    ahead_len = 0;
    cache.clear();
    cache_bytes = 0;
    ++epoch;
}

void CdxImpl::seek_reached(const CdxTag& t, const CdxPage* pg) {
    if (!pg->leaf || seek_mistakes >= kSeekMistakes) return;
    const double at = descent_leaf == pg->off ? descent_at : -1;
    // A few leaves on (or back) from a leaf of the run, by where the way
    // down placed them.
    auto near = [&](double other) {
        return at >= 0 && other >= 0 && std::fabs(at - other) <= kSeekNear * descent_width;
    };
    for (SeekRun& r : seek_runs) {
        if (r.tag != &t) continue;
        if (r.leaf == pg->off) return;
        if (r.before == pg->off) {
            // Back over the boundary: both stay, the latest first.
            std::swap(r.leaf, r.before);
            std::swap(r.at, r.before_at);
            return;
        }
        auto next_to = [&](uint32_t off) { return off != 0 && (off == pg->left || off == pg->right); };
        if (!next_to(r.leaf) && !next_to(r.before) && !near(r.at) && !near(r.before_at)) continue;
        const uint32_t gone = r.before;
        r.before = r.leaf;
        r.before_at = r.at;
        r.leaf = pg->off;
        r.at = at;
        bool held = false;  // another run stands on it
        for (const SeekRun& o : seek_runs)
            if (&o != &r && o.tag == &t && (o.leaf == gone || o.before == gone)) held = true;
        CdxPage* old = gone != 0 && !held ? cache.find(gone) : nullptr;
        if (old && old != pg && old->leaf && !old->touched && !old->dirty && !old->fresh) {
            seek_dropped[next_seek_dropped] = old->off;
            next_seek_dropped = (next_seek_dropped + 1) % seek_dropped.size();
            cache_bytes -= std::min(cache_bytes, old->bytes());
            cache.erase(old->off);
            ++epoch;  // a cursor that stood on it finds its page again
        }
        return;
    }
    seek_runs[next_seek_run] = {&t, pg->off, 0, at, -1};
    next_seek_run = (next_seek_run + 1) % seek_runs.size();
}

void CdxImpl::trim_cache() {
    if (cache_bytes <= cache_limit) return;
    flush();
    drop_cache();
}

void CdxImpl::enter_read(const CdxTag* t) {
    if (broken) io_error(rt::EG_WRITE, "The index was damaged by a failed write; it must be rebuilt", 0);
    if (t && !t->alive_) {
        rt::Error e = file_error(rt::EG_NOORDER, path, "The tag " + t->name_ + " no longer exists");
        e.subsystem = "DBFCDX";
        throw e;
    }
    if (stale) {
        if (cache_only) throw CdxCacheMiss{};
        load_all();
        stale = false;
    }
    trim_cache();
}

void CdxImpl::enter_write(const CdxTag* t) {
    refuse_in_stored_text("Writing the index", path);
    enter_read(t);
    if (!writable) {
        rt::Error e = file_error(rt::EG_READONLY, path, "The index is open read-only");
        e.subsystem = "DBFCDX";
        throw e;
    }
    op_pages.clear();
    op_freed.clear();
    op_headers.clear();
    op_rising = false;
    op_many = false;
}

// ---------------------------------------------------------------- operations

uint32_t CdxImpl::alloc_offset() {
    if (free_head != 0 && free_head != kNone) {
        // A page from the list of free pages, when it looks like one: a page
        // that holds anything but the link is in use or unknown, and the
        // list is given up rather than trusted (its pages are lost, nothing
        // is overwritten).
        uint32_t off = free_head;
        free_head = 0;
        auto held = held_free.find(off);
        if (held != held_free.end()) {
            free_head = held->second;
            held_free.erase(held);
            return off;
        }
        if (off % kPage == 0 && off >= kHeader && uint64_t(off) + kPage <= file_end && !cache.find(off)) {
            uint8_t b[kPage];
            read_at(off, b, kPage, nullptr);
            bool blank = true;
            for (uint32_t i = 4; i < kPage && blank; ++i) blank = b[i] == 0;
            uint32_t next = get32(b);
            if (blank && next != off) {
                free_head = next;
                return off;
            }
        }
    }
    uint32_t off = uint32_t(file_end);
    if (file_end + kPage > 0xFFFFFE00u) {
        rt::Error e = file_error(rt::EG_LIMIT, path, "The index file has reached its largest size");
        e.subsystem = "DBFCDX";
        throw e;
    }
    file_end += kPage;
    return off;
}

CdxPage* CdxImpl::alloc_page(const CdxTag& t, bool leaf) {
    uint32_t off = alloc_offset();
    auto np = std::make_unique<CdxPage>();
    CdxPage* pg = np.get();
    pg->off = off;
    std::memset(pg->raw, 0, kPage);
    pg->leaf = leaf;
    pg->attr = leaf ? kAttrLeaf : 0;
    pg->key_len = t.key_len_;
    pg->pad = uint8_t(cdx_pad_byte(t.type_));
    pg->fresh = true;
    cache.put(std::move(np));
    touch(pg);
    return pg;
}

void CdxImpl::touch(CdxPage* pg) {
    if (!pg->touched) {
        pg->touched = true;
        op_pages.push_back(pg);
    }
}

void CdxImpl::free_page(CdxPage* pg) {
    auto it = std::find(op_pages.begin(), op_pages.end(), pg);
    if (it != op_pages.end()) op_pages.erase(it);
    pg->touched = true;  // not to be handed out or changed again in this operation
    op_freed.push_back(pg->off);
}

void CdxImpl::header_changed(CdxTag* t) {
    if (std::find(op_headers.begin(), op_headers.end(), t) == op_headers.end()) op_headers.push_back(t);
}

void CdxImpl::mark_busy() {
    if (get32(fh + kHdrBusy) == kBusyMark) return;
    put32(fh + kHdrBusy, kBusyMark);
    write_at(kHdrBusy, fh + kHdrBusy, 4);
}

void CdxImpl::ready(CdxPage* pg) {
    if (pg->encoded) return;
    if (!encode(pg)) corrupt(nullptr, "the page at " + hex(pg->off) + " overflowed");  // fits() said it would fit
    pg->encoded = true;
}

bool CdxImpl::fits(CdxPage* pg) {
    if (!pg->leaf) return pg->n <= interior_capacity(pg->key_len);
    if (pg->used < 0) {
        int used = 0;
        uint32_t max_rec = 0;
        for (int i = 0; i < pg->n; ++i) {
            used += stored_bytes(i ? pg->key(i - 1) : nullptr, pg->key(i), pg->key_len, pg->pad);
            max_rec = std::max(max_rec, pg->recs[size_t(i)]);
        }
        pg->used = used;
        pg->max_rec = max_rec;
    }
    return pg->n * leaf_layout(pg->key_len, pg->max_rec).bytes + pg->used <= kLeafSpace;
}

bool CdxImpl::encode(CdxPage* pg) {
    if (pg->leaf)
        return encode_leaf(pg->raw, pg->attr, pg->left, pg->right, pg->keys.data(), pg->recs.data(), pg->n,
                           pg->key_len, pg->pad);
    if (pg->n > interior_capacity(pg->key_len)) return false;
    encode_interior(pg->raw, pg->attr, pg->left, pg->right, pg->keys.data(), pg->recs.data(), pg->childs.data(),
                    pg->n, pg->key_len);
    return true;
}

void CdxImpl::commit() {
    if (hold && !keep_busy) {
        hold_commit();
        return;
    }
    bool structural = !op_freed.empty() || !op_headers.empty();
    for (CdxPage* pg : op_pages) structural = structural || pg->fresh;
    // Without new, freed or re-rooted pages, several pages change only when
    // the highest key of a leaf changed and with it the separators above.
    // Written top-down when it rose and bottom-up when it fell, every moment
    // in between leaves each separator at or above the keys below it, which
    // readers accept. Anything else that touches several pages is marked,
    // and so are many entries put in at once (their leaves change together).
    if (((structural || op_many) && op_pages.size() + op_freed.size() + op_headers.size() > 1) || keep_busy)
        mark_busy();
    if (!structural && op_rising) std::reverse(op_pages.begin(), op_pages.end());
    for (CdxPage* pg : op_pages) ready(pg);
    // New pages before the pages that link to them.
    for (CdxPage* pg : op_pages)
        if (pg->fresh) write_at(pg->off, pg->raw, kPage);
    for (CdxPage* pg : op_pages)
        if (!pg->fresh) write_at(pg->off, pg->raw, kPage);
    for (CdxTag* t : op_headers) {
        if (t == &dir) continue;  // its root lives in the file header
        ++t->counter_;
        uint8_t h[12];
        put32(h, t->root_);
        put32(h + 4, 0);
        put32(h + 8, t->counter_);
        write_at(t->header_off_, h, sizeof h);
    }
    for (uint32_t off : op_freed) {
        uint8_t raw[kPage] = {};
        put32(raw, free_head);
        write_at(off, raw, kPage);
        free_head = off;
        if (CdxPage* pg = cache.find(off)) {
            cache_bytes -= std::min(cache_bytes, pg->bytes());
            cache.erase(off);
        }
    }
    ++counter;
    put32(fh + kHdrRoot, dir.root_);
    put32(fh + kHdrFree, free_head);
    put32(fh + kHdrCounter, counter);
    if (!keep_busy && !keep_mark && !marked_on_disk) put32(fh + kHdrBusy, 0);
    write_at(0, fh, kHdrBusy + 4);
    for (CdxPage* pg : op_pages) {
        pg->touched = false;
        pg->fresh = false;
    }
    op_pages.clear();
    op_freed.clear();
    op_headers.clear();
    op_rising = false;
    op_many = false;
    ++epoch;  // pages may have been dropped
}

// The operation's pages join the held changes. Nothing goes to the file
// yet: until the flush it holds the state before them.
void CdxImpl::hold_commit() {
    pending = true;
    for (CdxPage* pg : op_pages) {
        pg->touched = false;
        pg->fresh = false;
        if (!pg->dirty) {
            pg->dirty = true;
            dirty.push_back(pg->off);
        }
    }
    for (CdxTag* t : op_headers)
        if (t != &dir && std::find(dirty_headers.begin(), dirty_headers.end(), t) == dirty_headers.end())
            dirty_headers.push_back(t);
    for (uint32_t off : op_freed) {
        if (CdxPage* pg = cache.find(off)) {
            cache_bytes -= std::min(cache_bytes, pg->bytes());
            cache.erase(off);
        }
        held_free[off] = free_head;
        free_head = off;
    }
    op_pages.clear();
    op_freed.clear();
    op_headers.clear();
    op_rising = false;
    op_many = false;
    ++epoch;
}

void CdxImpl::flush() {
    if (!pending) {
        // Nothing held: a mark the caller kept while its changes ran ahead
        // is cleared (never one found in the file, nor after a discard).
        if (!keep_mark && !keep_busy && !marked_on_disk && !stale && !broken && writable &&
            get32(fh + kHdrBusy) == kBusyMark) {
            put32(fh + kHdrBusy, 0);
            write_at(kHdrBusy, fh + kHdrBusy, 4);
        }
        return;
    }
    if (broken) io_error(rt::EG_WRITE, "The index was damaged by a failed write; it must be rebuilt", 0);
    // Pages in file order, neighbours in one write; the file grows in order.
    std::sort(dirty.begin(), dirty.end());
    dirty.erase(std::unique(dirty.begin(), dirty.end()), dirty.end());
    // More than one write: the mark goes first and stays until the header
    // is written, so that a flush cut short is found.
    size_t writes = held_free.size() + dirty_headers.size();
    for (uint32_t off : dirty) {
        CdxPage* pg = cache.find(off);
        if (pg && pg->dirty) ++writes;
    }
    if (writes > 1) mark_busy();
    constexpr size_t kRun = 64;
    std::vector<uint8_t> buf;
    buf.reserve(kRun * kPage);
    uint32_t run_start = 0;
    auto write_run = [&] {
        if (!buf.empty()) write_at(run_start, buf.data(), buf.size());
        buf.clear();
    };
    for (uint32_t off : dirty) {
        CdxPage* pg = cache.find(off);
        if (!pg || !pg->dirty) continue;  // freed meanwhile
        ready(pg);
        if (buf.empty() || off != run_start + buf.size() || buf.size() >= kRun * kPage) {
            write_run();
            run_start = off;
        }
        buf.insert(buf.end(), pg->raw, pg->raw + kPage);
        pg->dirty = false;
    }
    write_run();
    dirty.clear();
    for (const auto& [off, next] : held_free) {
        uint8_t raw[kPage] = {};
        put32(raw, next);
        write_at(off, raw, kPage);
    }
    held_free.clear();
    for (CdxTag* t : dirty_headers) {
        if (!t->alive_) continue;
        ++t->counter_;
        uint8_t h[12];
        put32(h, t->root_);
        put32(h + 4, 0);
        put32(h + 8, t->counter_);
        write_at(t->header_off_, h, sizeof h);
    }
    dirty_headers.clear();
    ++counter;
    put32(fh + kHdrRoot, dir.root_);
    put32(fh + kHdrFree, free_head);
    put32(fh + kHdrCounter, counter);
    put32(fh + kHdrBusy, keep_mark || marked_on_disk ? kBusyMark : 0);
    write_at(0, fh, kHdrBusy + 4);
    pending = false;
}

void CdxImpl::discard() {
    dirty.clear();
    dirty_headers.clear();
    held_free.clear();
    if (!pending) return;
    pending = false;
    // What the cache holds is ahead of the file, which did not get those
    // changes: it is marked so that the next use reports it for a rebuild.
    drop_cache();
    stale = true;
    try {
        mark_busy();
    } catch (const rt::Error&) {
        // The handle is broken now and refuses all work.
    }
}

void CdxImpl::abandon() {
    discard();
    op_pages.clear();
    op_freed.clear();
    op_headers.clear();
    drop_cache();
    stale = true;
    try {
        load_all();
        stale = false;
    } catch (...) {
        // Reported again by the next operation.
    }
}

// ---------------------------------------------------------------- tags

static void check_spec(const CdxImpl& im, const CdxTagSpec& spec) {
    auto bad = [&](const std::string& what) {
        rt::Error e = file_error(rt::EG_ARG, im.path, what);
        e.subsystem = "DBFCDX";
        throw e;
    };
    if (spec.name.empty() || spec.name.size() > kCdxMaxTagName)
        bad("A tag name must have 1 to 10 characters: \"" + spec.name + "\"");
    for (char c : spec.name)
        if (uint8_t(c) <= ' ' || uint8_t(c) >= 0x7F) bad("The tag name \"" + spec.name + "\" has a character not allowed");
    if (spec.key_len < 1 || spec.key_len > kCdxMaxKeyLen)
        bad("The key length of tag " + spec.name + " must be 1 to 240");
    if (spec.type != CdxKeyType::Character && spec.key_len != 8)
        bad("Numeric and date keys of tag " + spec.name + " have 8 bytes");
    if (spec.key_expr.empty()) bad("Tag " + spec.name + " has no key expression");
    if (spec.key_expr.size() + spec.for_expr.size() + 2 > size_t(kPoolSize))
        bad("The key and FOR expressions of tag " + spec.name + " are too long");
    if (spec.key_expr.find('\0') != std::string::npos || spec.for_expr.find('\0') != std::string::npos)
        bad("The expressions of tag " + spec.name + " hold a NUL byte");
}

void CdxImpl::collect_pages(const CdxTag& t, std::vector<uint32_t>& out) {
    std::unordered_set<uint32_t> seen;
    std::vector<std::pair<uint32_t, int>> todo{{t.root_, 0}};
    while (!todo.empty()) {
        auto [off, depth] = todo.back();
        todo.pop_back();
        if (!seen.insert(off).second) corrupt(&t, "a page is reached twice");
        if (depth > 64) corrupt(&t, "the tree is too deep");
        CdxPage* pg = page(off, t);
        out.push_back(off);
        if (!pg->leaf)
            for (int i = 0; i < pg->n; ++i) todo.push_back({pg->childs[size_t(i)], depth + 1});
    }
}

CdxTag* CdxImpl::add_tag(const CdxTagSpec& spec, CdxKeys& keys) {
    check_spec(*this, spec);
    if (keys.key_len_ != spec.key_len || keys.pad_ != cdx_pad_byte(spec.type)) {
        rt::Error e = file_error(rt::EG_ARG, path, "The keys were collected for another key length");
        e.subsystem = "DBFCDX";
        throw e;
    }
    CdxTag* existing = self->find_tag(spec.name);
    std::vector<uint32_t> old_pages;
    if (existing) {
        try {
            collect_pages(*existing, old_pages);
        } catch (const rt::Error&) {
            old_pages.clear();  // a damaged tree is left where it is
        }
    }
    std::unique_ptr<CdxTag> fresh;
    CdxTag* t = existing;
    if (!t) {
        fresh.reset(new CdxTag());
        t = fresh.get();
        t->file_ = self;
        // Tag headers go at the end of the file: the tag order is the order
        // of their offsets.
        t->header_off_ = uint32_t(file_end);
        file_end += kHeader;
        // The directory entry is worked out first, so a damaged directory
        // stops the operation before anything is written.
        std::string k = dir_key(spec.name);
        insert(dir, reinterpret_cast<const uint8_t*>(k.data()), t->header_off_);
    }
    mark_busy();
    t->name_ = dir_key(spec.name);
    while (t->name_.back() == ' ') t->name_.pop_back();
    t->key_expr_ = spec.key_expr;
    t->for_expr_ = spec.for_expr;
    t->key_len_ = spec.key_len;
    t->type_ = spec.type;
    t->unique_ = spec.unique;
    t->descending_ = spec.descending;
    t->options_ = uint8_t(kOptCompact | kOptCompound | (spec.unique ? kOptUnique : 0) |
                          (spec.for_expr.empty() ? 0 : kOptFor));
    t->root_ = build_tree(*t, keys);
    ++t->counter_;
    write_tag_header(*t);
    for (uint32_t off : old_pages) {
        if (CdxPage* pg = cache.find(off)) pg->touched = true;
        op_freed.push_back(off);
    }
    commit();
    ++t->stamp_;
    ++dir.stamp_;
    if (fresh) tags.push_back(std::move(fresh));
    return t;
}

bool CdxImpl::remove_tag(std::string_view name) {
    CdxTag* t = self->find_tag(name);
    if (!t) return false;
    std::vector<uint32_t> pages;
    try {
        collect_pages(*t, pages);
    } catch (const rt::Error&) {
        pages.clear();  // a damaged tree is left where it is
    }
    std::string k = dir_key(t->name_);
    if (!remove(dir, reinterpret_cast<const uint8_t*>(k.data()), t->header_off_))
        corrupt(&dir, "tag " + t->name_ + " is missing from the directory");
    pages.push_back(t->header_off_);
    pages.push_back(t->header_off_ + kPage);
    for (uint32_t off : pages) {
        if (CdxPage* pg = cache.find(off)) pg->touched = true;
        op_freed.push_back(off);
    }
    commit();
    ++dir.stamp_;
    for (auto it = tags.begin(); it != tags.end(); ++it)
        if (it->get() == t) {
            t->alive_ = false;
            removed.push_back(std::move(*it));
            tags.erase(it);
            break;
        }
    return true;
}

// ---------------------------------------------------------------- CdxFile

CdxFile::CdxFile() : impl_(new CdxImpl()) { impl_->self = this; }

CdxFile::~CdxFile() {
    // Held changes are written when they can be; otherwise they are lost
    // (the mark the file then keeps gets the index rebuilt).
    try {
        impl_->flush();
    } catch (...) {
    }
    impl_->unmap();
    if (impl_->fd >= 0) ::close(impl_->fd);
}

std::unique_ptr<CdxFile> CdxFile::open(const std::string& path, bool writable, CdxShare share, int tries) {
    std::unique_ptr<CdxFile> f(new CdxFile());
    CdxImpl& im = *f->impl_;
    im.writable = writable;
    im.open_file(path, writable ? O_RDWR : O_RDONLY, share, tries, rt::EG_OPEN);
    im.load_locked();
    return f;
}

std::unique_ptr<CdxFile> CdxFile::create(const std::string& path, CdxShare share) {
    refuse_in_stored_text("Making the index", path);
    std::unique_ptr<CdxFile> f(new CdxFile());
    CdxImpl& im = *f->impl_;
    im.writable = true;
    im.open_file(path, O_RDWR | O_CREAT | O_TRUNC, share, 1, rt::EG_CREATE);
    uint8_t buf[kHeader + kPage];
    empty_layout(buf, 0, false);
    try {
        im.write_at(0, buf, sizeof buf);
    } catch (rt::Error& e) {
        e.gencode = rt::EG_CREATE;
        throw;
    }
    im.load_all();
    return f;
}

const std::string& CdxFile::path() const { return impl_->path; }
bool CdxFile::writable() const { return impl_->writable; }
int CdxFile::descriptor() const { return impl_->fd; }
size_t CdxFile::tag_count() const { return impl_->tags.size(); }
CdxTag* CdxFile::tag(size_t i) const { return i < impl_->tags.size() ? impl_->tags[i].get() : nullptr; }

CdxTag* CdxFile::find_tag(std::string_view name) const {
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    for (auto& t : impl_->tags)
        if (same_name(t->name_, name)) return t.get();
    return nullptr;
}

namespace {
// Tags are added and removed with writes going straight to the file.
struct WriteThrough {
    CdxImpl& im;
    bool was;
    explicit WriteThrough(CdxImpl& i) : im(i), was(i.hold) {
        im.flush();
        im.hold = false;
    }
    ~WriteThrough() { im.hold = was; }
};
}  // namespace

CdxTag* CdxFile::add_tag(const CdxTagSpec& spec, CdxKeys& keys) {
    CdxImpl& im = *impl_;
    im.enter_write(nullptr);
    WriteThrough wt(im);
    try {
        return im.add_tag(spec, keys);
    } catch (...) {
        if (!im.broken) im.abandon();
        throw;
    }
}

bool CdxFile::remove_tag(std::string_view name) {
    CdxImpl& im = *impl_;
    im.enter_write(nullptr);
    WriteThrough wt(im);
    try {
        return im.remove_tag(name);
    } catch (...) {
        if (!im.broken) im.abandon();
        throw;
    }
}

CdxImpl::Layout CdxImpl::defined_layout(const std::vector<CdxTagSpec>& specs, uint32_t counter, uint64_t base) {
    std::unique_ptr<CdxFile> scratch(new CdxFile());
    CdxImpl& s = *scratch->impl_;
    s.path = path;  // what goes wrong is told of the index itself
    s.writable = true;
    s.fd = ::memfd_create("cdx-layout", MFD_CLOEXEC);
    if (s.fd < 0) io_error(rt::EG_WRITE, "Cannot write the index", errno);
    uint8_t buf[kHeader + kPage];
    empty_layout(buf, counter, true);
    s.write_at(0, buf, sizeof buf);
    // New pages go from the file's end on: the scratch file's is at base
    // (a hole up to there).
    if (base > sizeof buf && ::ftruncate(s.fd, off_t(base)) != 0)
        io_error(rt::EG_WRITE, "Cannot write the index", errno);
    s.keep_busy = true;
    s.load_all();
    for (const CdxTagSpec& spec : specs) {
        CdxKeys none(spec);
        s.enter_write(nullptr);
        s.add_tag(spec, none);
    }
    Layout l;
    l.base = std::max<uint64_t>(base, sizeof buf);
    l.head.resize(sizeof buf);
    s.read_at(0, l.head.data(), l.head.size(), nullptr);
    l.tail.resize(s.file_end - l.base);
    if (!l.tail.empty()) s.read_at(l.base, l.tail.data(), l.tail.size(), nullptr);
    return l;
}

void CdxFile::reindex(const std::vector<CdxTagSpec>& specs, std::vector<CdxKeys>& keys) {
    CdxImpl& im = *impl_;
    // Held changes are of no use: everything is built again.
    im.discard();
    im.stale = false;
    im.enter_write(nullptr);
    WriteThrough wt(im);
    if (specs.size() != keys.size()) {
        rt::Error e = file_error(rt::EG_ARG, im.path, "Each tag needs its keys");
        e.subsystem = "DBFCDX";
        throw e;
    }
    for (size_t i = 0; i < specs.size(); ++i) {
        check_spec(im, specs[i]);
        for (size_t j = 0; j < i; ++j)
            if (same_name(dir_key(specs[i].name), dir_key(specs[j].name))) {
                rt::Error e = file_error(rt::EG_ARG, im.path, "Tag " + specs[i].name + " is named twice");
                e.subsystem = "DBFCDX";
                throw e;
            }
    }
    // Every tag is defined before any is filled, so that a rebuild cut
    // short leaves the whole list of tags for the next one to rebuild; and
    // the file names every tag at each moment on the way there. The
    // defined tags go first behind the old file's end, which nothing uses,
    // and the first page (header and directory, one write) names them
    // there; then they go to their place after the first page, over the
    // old tags no longer named, the first page names them there, and the
    // file is cut after them. A stop on the way leaves the old file or one
    // that says it is being rebuilt and names every tag.
    const uint32_t counter = im.counter + 1;
    const CdxImpl::Layout layout = im.defined_layout(specs, counter, kHeader + kPage);
    const uint64_t old_end = (im.file_size() + kPage - 1) / kPage * kPage;
    const uint64_t aside = std::max(old_end, layout.end());
    im.unmap();
    im.disk_size = 0;
    if (aside + layout.tail.size() + kPage <= 0xFFFFFE00u) {
        const CdxImpl::Layout behind = im.defined_layout(specs, counter, aside);
        im.write_at(behind.base, behind.tail.data(), behind.tail.size());
        rt::fault_step("cdx layout");
        im.write_at(0, behind.head.data(), behind.head.size());
        rt::fault_step("cdx layout");
    } else {
        // No room behind an index at its largest size: the layout goes over
        // the old file at once, behind an empty first page that says it is
        // being rebuilt (a stop before the last write loses the tags).
        uint8_t buf[kHeader + kPage];
        empty_layout(buf, counter, true);
        im.write_at(0, buf, sizeof buf);
    }
    if (!layout.tail.empty()) im.write_at(layout.base, layout.tail.data(), layout.tail.size());
    rt::fault_step("cdx layout");
    im.write_at(0, layout.head.data(), layout.head.size());
    rt::fault_step("cdx layout");
    if (::ftruncate(im.fd, off_t(layout.end())) != 0) {
        im.broken = true;
        im.io_error(rt::EG_WRITE, "Cannot write the index", errno);
    }
    rt::fault_step("cdx layout");
    im.keep_busy = true;
    try {
        im.load_all();
        for (size_t i = 0; i < specs.size(); ++i) {
            im.enter_write(nullptr);
            im.add_tag(specs[i], keys[i]);
        }
        im.keep_busy = false;
        im.marked_on_disk = false;  // the contents are rebuilt: the last write clears the mark
        im.op_pages.clear();
        im.commit();
    } catch (...) {
        im.keep_busy = false;
        if (!im.broken) im.abandon();
        throw;
    }
}

bool CdxFile::refresh() {
    CdxImpl& im = *impl_;
    im.enter_read(nullptr);
    // Changes held back mean this handle has the file to itself.
    if (im.pending) return false;
    if (im.stale) {
        im.load_all();
        im.stale = false;
        return true;
    }
    uint8_t h[kHdrBusy + 4];
    if (!im.view_header(h, sizeof h)) im.read_at(0, h, sizeof h, nullptr);
    if (get32(h + kHdrCounter) == im.counter && get32(h + kHdrBusy) != kBusyMark &&
        std::memcmp(h, im.fh, kHdrCounter) == 0)
        return false;
    im.load_all();
    return true;
}

void CdxFile::sync() {
    CdxImpl& im = *impl_;
    if (im.writable && ::fdatasync(im.fd) != 0) im.io_error(rt::EG_WRITE, "Cannot write the index", errno);
}

void CdxFile::set_cache_limit(size_t bytes) { impl_->cache_limit = bytes; }

void CdxFile::hold_writes(bool on) {
    CdxImpl& im = *impl_;
    if (!on) im.flush();
    im.hold = on;
}

void CdxFile::flush() { impl_->flush(); }

void CdxFile::set_mapped_writes(bool on) {
    CdxImpl& im = *impl_;
    im.map_writes = on && im.writable;
    if (!im.map_writes) im.unmap();
}

void CdxFile::discard() {
    CdxImpl& im = *impl_;
    im.discard();
    // Without held changes the file may still lack what the caller wrote
    // ahead of it: the mark stays until the file is rebuilt.
    if (im.stale || !im.writable) return;
    im.drop_cache();
    im.stale = true;
    try {
        im.mark_busy();
    } catch (const rt::Error&) {
        // The handle is broken now and refuses all work.
    }
}

bool CdxFile::has_held_changes() const { return impl_->pending; }

// The header through a view of the first page shows what a read would on
// a local disk. A page the file no longer holds (cut short while another
// station rebuilds it) is read with a system call, which sees the file as
// it is: short, or written again.
bool CdxImpl::view_header(uint8_t* h, size_t n) {
    if (!local || head_off) return false;
    if (!head.mapped() && !head.map(fd, kHeader)) {
        head_off = true;
        return false;
    }
    return head.copy(0, h, n);
}

bool CdxFile::unchanged() {
    CdxImpl& im = *impl_;
    if (im.broken || im.stale || im.pending) return false;
    // Read without the lock, the header may be caught while another station
    // rebuilds the file (cut to nothing, then written again): anything
    // short or failed is "changed", and the read goes under the lock.
    uint8_t h[kHdrBusy + 4];
    if (!im.view_header(h, sizeof h) && ::pread(im.fd, h, sizeof h, 0) != ssize_t(sizeof h)) return false;
    return get32(h + kHdrCounter) == im.counter && get32(h + kHdrBusy) != kBusyMark &&
           std::memcmp(h, im.fh, kHdrCounter) == 0;
}

void CdxFile::set_cache_only(bool on, CdxMissAnswer* answer) {
    impl_->cache_only = on;
    impl_->miss_answer = on ? answer : nullptr;
}

uint64_t CdxFile::pages_read() const { return impl_->disk_reads; }

// ---------------------------------------------------------------- CdxTag

// The key padded or cut to the key length.
static const uint8_t* full_key(const CdxTag& t, std::string_view key, uint8_t (&buf)[kCdxMaxKeyLen]) {
    size_t n = std::min<size_t>(key.size(), t.key_len());
    std::memcpy(buf, key.data(), n);
    std::memset(buf + n, cdx_pad_byte(t.type()), t.key_len() - n);
    return buf;
}

void CdxTag::set_type(CdxKeyType t) {
    if (t != type_) {
        type_ = t;
        ++stamp_;
    }
}

bool CdxTag::change_entry(std::string_view key, uint32_t recno, bool (CdxImpl::*op)(CdxTag&, const uint8_t*, uint32_t)) {
    CdxImpl& im = *file_->impl_;
    im.enter_write(this);
    uint8_t buf[kCdxMaxKeyLen];
    const uint8_t* k = full_key(*this, key, buf);
    try {
        if (!(im.*op)(*this, k, recno)) return false;
        im.commit();
    } catch (...) {
        if (!im.broken) im.abandon();
        throw;
    }
    ++stamp_;
    return true;
}

bool CdxTag::insert(std::string_view key, uint32_t recno) { return change_entry(key, recno, &CdxImpl::insert); }

size_t CdxTag::insert_many(const std::vector<std::string_view>& keys, const std::vector<uint32_t>& recnos) {
    const size_t n = std::min(keys.size(), recnos.size());
    if (n == 0) return 0;
    CdxImpl& im = *file_->impl_;
    im.enter_write(this);
    // The full keys, then the entries in the tag's order.
    const size_t kl = key_len_;
    std::vector<uint8_t> full(n * kl);
    uint8_t buf[kCdxMaxKeyLen];
    for (size_t i = 0; i < n; ++i) std::memcpy(full.data() + i * kl, full_key(*this, keys[i], buf), kl);
    std::vector<uint32_t> order(n);
    for (uint32_t i = 0; i < n; ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
        return compare_entry(full.data() + a * kl, recnos[a], full.data() + b * kl, recnos[b], int(kl)) < 0;
    });
    std::vector<uint8_t> sorted(n * kl);
    std::vector<uint32_t> recs(n);
    for (size_t i = 0; i < n; ++i) {
        std::memcpy(sorted.data() + i * kl, full.data() + size_t(order[i]) * kl, kl);
        recs[i] = recnos[order[i]];
    }
    size_t added = 0;
    try {
        added = im.insert_sorted(*this, sorted.data(), recs.data(), n);
        if (added) im.commit();
    } catch (...) {
        if (!im.broken) im.abandon();
        throw;
    }
    if (added) ++stamp_;
    return added;
}

bool CdxTag::remove(std::string_view key, uint32_t recno) { return change_entry(key, recno, &CdxImpl::remove); }

uint64_t CdxTag::key_count() {
    CdxImpl& im = *file_->impl_;
    im.enter_read(this);
    return im.count_keys(*this);
}

}  // namespace dbf
