// Searching and changing the tree of one tag.
//
// Readers tolerate a "loose" tree, where a separator in an interior page is
// higher than the highest key below it (what a delete of a highest key
// leaves for a moment): a search that runs off the end of a leaf goes on in
// the right sibling. Every step along sibling links is checked (the sibling
// points back, keys keep rising, no more steps than the file has pages), and
// a way down from the root meets no page twice, so a damaged file gives an
// error rather than an endless walk.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/dbf/cdx_impl.h"
#include "platform/runtime/checked.h"
#include "platform/runtime/error.h"

namespace dbf {

using namespace cdxfmt;

namespace {

constexpr int kMaxDepth = CdxTrail::kMaxDepth;

// Asks for all decoded entries of a page at once: a binary search then
// waits for memory once instead of at every probe.
inline void prefetch_range(const void* data, size_t bytes) {
    const char* p = static_cast<const char*>(data);
    for (const char* end = p + bytes; p < end; p += 64) __builtin_prefetch(p);
}
inline void prefetch_keys(const CdxPage* pg) {
    prefetch_range(pg->keys.data(), pg->keys.size());
}

// First index in [0, n) whose entry satisfies pred (entries sorted so that
// pred is false, then true); n when none.
template <class Pred>
int first_true(const CdxPage* pg, Pred pred) {
    int lo = 0, hi = pg->n;
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        if (pred(mid))
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

void insert_entry(CdxPage* pg, int at, const uint8_t* key, uint32_t rec, uint32_t child) {
    size_t kl = pg->key_len;
    if (pg->leaf && pg->used >= 0) {
        // The new key's bytes, and those of the key after it, which now
        // follows the new one.
        const uint8_t* prev = at > 0 ? pg->key(at - 1) : nullptr;
        int d = stored_bytes(prev, key, int(kl), pg->pad);
        if (at < pg->n)
            d += stored_bytes(key, pg->key(at), int(kl), pg->pad) - stored_bytes(prev, pg->key(at), int(kl), pg->pad);
        pg->used += d;
        pg->max_rec = std::max(pg->max_rec, rec);
    }
    pg->encoded = false;
    pg->keys.insert(pg->keys.begin() + long(at * kl), key, key + kl);
    pg->recs.insert(pg->recs.begin() + at, rec);
    if (!pg->leaf) pg->childs.insert(pg->childs.begin() + at, child);
    ++pg->n;
}

void erase_entry(CdxPage* pg, int at) {
    size_t kl = pg->key_len;
    if (pg->leaf && pg->used >= 0) {
        const uint8_t* prev = at > 0 ? pg->key(at - 1) : nullptr;
        int d = -stored_bytes(prev, pg->key(at), int(kl), pg->pad);
        if (at + 1 < pg->n)
            d += stored_bytes(prev, pg->key(at + 1), int(kl), pg->pad) -
                 stored_bytes(pg->key(at), pg->key(at + 1), int(kl), pg->pad);
        pg->used += d;
        if (pg->recs[size_t(at)] == pg->max_rec) pg->used = -1;  // counted again with the new highest
    }
    pg->encoded = false;
    pg->keys.erase(pg->keys.begin() + long(at * kl), pg->keys.begin() + long((at + 1) * kl));
    pg->recs.erase(pg->recs.begin() + at);
    if (!pg->leaf) pg->childs.erase(pg->childs.begin() + at);
    --pg->n;
}

// Writes attributes and sibling links into the page bytes without coding the
// entries again (they may be packed tighter than this module packs them).
void patch_header(CdxPage* pg) {
    put16(pg->raw, pg->attr);
    put32(pg->raw + 4, pg->left);
    put32(pg->raw + 8, pg->right);
}

}  // namespace

// ---------------------------------------------------------------- reading

CdxPage* CdxImpl::child(const CdxTag& t, CdxPage* parent, int i, CdxTrail& trail) {
    CdxPage* pg = page(parent->childs[size_t(i)], t);
    if (pg == parent) corrupt(&t, "an interior page points to itself");
    for (int k = 0; k < trail.n; ++k)
        if (trail.offs[k] == pg->off) corrupt(&t, "a page is met twice on the way down from the root (a loop)");
    if (trail.n == CdxTrail::kMaxDepth) corrupt(&t, "the tree is deeper than any index can be");
    trail.offs[trail.n++] = pg->off;
    // A separator is at least the highest entry below it (higher only for
    // a moment after the highest key was taken out): keys above it would
    // be passed over by the searches that come this way.
    if (pg->n > 0 && compare_entry(pg->key(pg->n - 1), pg->recs[size_t(pg->n - 1)], parent->key(i),
                                   parent->recs[size_t(i)], t.key_len_) > 0)
        corrupt(&t, "the keys of a page lie above its separator in the page above it");
    return pg;
}

void CdxImpl::check_rising(const CdxTag& t, const CdxPage* after, const CdxPage* pg) {
    if (pg->n == 0) return;
    int i = after->n - 1;
    if (compare_entry(after->key(i), after->recs[size_t(i)], pg->key(0), pg->recs[0], t.key_len_) >= 0)
        corrupt(&t, "the keys of neighbouring leaf pages are out of order");
}

CdxPage* CdxImpl::right_leaf(const CdxTag& t, CdxPage* pg, bool stream) {
    if (pg->right == kNone) return nullptr;
    CdxPage* r = page(pg->right, t, stream);
    if (!r->leaf || r->left != pg->off || r == pg) corrupt(&t, "the sibling links of the leaf pages disagree");
    return r;
}

CdxPage* CdxImpl::left_leaf(const CdxTag& t, CdxPage* pg, bool stream) {
    if (pg->left == kNone) return nullptr;
    CdxPage* l = page(pg->left, t, stream);
    if (!l->leaf || l->right != pg->off || l == pg) corrupt(&t, "the sibling links of the leaf pages disagree");
    return l;
}

CdxPos CdxImpl::next(const CdxTag& t, CdxPos p) {
    if (p.idx + 1 < p.pg->n) return {p.pg, p.idx + 1};
    const uint8_t* last = p.pg->key(p.idx);
    uint32_t last_rec = p.pg->recs[size_t(p.idx)];
    std::string saved(reinterpret_cast<const char*>(last), t.key_len_);
    uint64_t hops = 0, limit = file_end / kPage;
    CdxPage* cur = p.pg;
    for (CdxPage* r; (r = right_leaf(t, cur, true)) != nullptr;) {
        // The page walked past is let go of once its neighbour was checked
        // against it.
        let_go(cur);
        cur = r;
        if (++hops > limit) corrupt(&t, "the leaf pages are linked in a loop");
        if (cur->n == 0) continue;
        if (compare_entry(reinterpret_cast<const uint8_t*>(saved.data()), last_rec, cur->key(0), cur->recs[0],
                          t.key_len_) >= 0)
            corrupt(&t, "the keys of neighbouring leaf pages are out of order");
        return {cur, 0};
    }
    return {};
}

CdxPos CdxImpl::prev(const CdxTag& t, CdxPos p) {
    if (p.idx > 0) return {p.pg, p.idx - 1};
    std::string saved(reinterpret_cast<const char*>(p.pg->key(p.idx)), t.key_len_);
    uint32_t first_rec = p.pg->recs[size_t(p.idx)];
    uint64_t hops = 0, limit = file_end / kPage;
    CdxPage* cur = p.pg;
    for (CdxPage* l; (l = left_leaf(t, cur, true)) != nullptr;) {
        let_go(cur);
        cur = l;
        if (++hops > limit) corrupt(&t, "the leaf pages are linked in a loop");
        if (cur->n == 0) continue;
        int i = cur->n - 1;
        if (compare_entry(cur->key(i), cur->recs[size_t(i)], reinterpret_cast<const uint8_t*>(saved.data()),
                          first_rec, t.key_len_) >= 0)
            corrupt(&t, "the keys of neighbouring leaf pages are out of order");
        return {cur, i};
    }
    return {};
}

// The first non-empty leaf from pg on to the right (pg itself included).
static CdxPos first_from(CdxImpl& im, const CdxTag& t, CdxPage* pg) {
    uint64_t hops = 0, limit = im.file_end / kPage;
    while (pg && pg->n == 0) {
        if (++hops > limit) im.corrupt(&t, "the leaf pages are linked in a loop");
        pg = im.right_leaf(t, pg);
    }
    return pg ? CdxPos{pg, 0} : CdxPos{};
}

static CdxPos last_from(CdxImpl& im, const CdxTag& t, CdxPage* pg) {
    uint64_t hops = 0, limit = im.file_end / kPage;
    while (pg && pg->n == 0) {
        if (++hops > limit) im.corrupt(&t, "the leaf pages are linked in a loop");
        pg = im.left_leaf(t, pg);
    }
    return pg ? CdxPos{pg, pg->n - 1} : CdxPos{};
}

// The way down along the first (last) entries ends in the first (last)
// leaf of the chain: a leaf before it would be left out of a walk.
CdxPos CdxImpl::descend_first(const CdxTag& t) {
    CdxPage* pg = page(t.root_, t);
    CdxTrail trail(pg);
    while (!pg->leaf) pg = child(t, pg, 0, trail);
    if (pg->left != kNone) corrupt(&t, "the way down to the first key ends in a leaf that is not the first one");
    return first_from(*this, t, pg);
}

CdxPos CdxImpl::descend_last(const CdxTag& t) {
    CdxPage* pg = page(t.root_, t);
    CdxTrail trail(pg);
    while (!pg->leaf) pg = child(t, pg, pg->n - 1, trail);
    if (pg->right != kNone) corrupt(&t, "the way down to the last key ends in a leaf that is not the last one");
    return last_from(*this, t, pg);
}

CdxPos CdxImpl::lower(const CdxTag& t, const uint8_t* v, int m, bool upper) {
    auto pred = [&](const CdxPage* pg, int i) {
        int c = compare_keys(pg->key(i), v, size_t(m));
        return upper ? c > 0 : c >= 0;
    };
    CdxPage* pg = page(t.root_, t);
    CdxTrail trail(pg);
    // Where the leaf lies along the tag, for the runs of seeks.
    double at = 0, width = 1;
    while (!pg->leaf) {
        prefetch_keys(pg);
        int i = first_true(pg, [&](int j) { return pred(pg, j); });
        if (i == pg->n) {
            if (trail.n == 1) return {};  // beyond every key
            i = pg->n - 1;                // a loose separator: go on to the right below
        }
        if (pg->n > 0) {
            width /= pg->n;
            at += width * i;
        }
        pg = child(t, pg, i, trail);
    }
    uint64_t hops = 0, limit = file_end / kPage;
    const CdxPage* last = nullptr;  // the last leaf passed that had entries
    for (;;) {
        descent_leaf = pg->off;
        descent_at = at;
        descent_width = width;
        prefetch_keys(pg);
        if (last) check_rising(t, last, pg);
        int i = first_true(pg, [&](int j) { return pred(pg, j); });
        if (i < pg->n) return {pg, i};
        if (++hops > limit) corrupt(&t, "the leaf pages are linked in a loop");
        if (pg->n > 0) last = pg;
        CdxPage* r = right_leaf(t, pg);
        if (!r) return {};
        pg = r;
        at += width;
    }
}

CdxPos CdxImpl::lower_rec(const CdxTag& t, const uint8_t* key, uint32_t rec, std::vector<CdxStep>* path) {
    auto pred = [&](const CdxPage* pg, int i) {
        return compare_entry(pg->key(i), pg->recs[size_t(i)], key, rec, t.key_len_) >= 0;
    };
    CdxPage* pg = page(t.root_, t);
    CdxTrail trail(pg);
    double at = 0, width = 1;
    while (!pg->leaf) {
        prefetch_keys(pg);
        int i = first_true(pg, [&](int j) { return pred(pg, j); });
        if (i == pg->n) i = pg->n - 1;
        if (path) path->push_back({pg, i});
        if (pg->n > 0) {
            width /= pg->n;
            at += width * i;
        }
        pg = child(t, pg, i, trail);
    }
    descent_leaf = pg->off;
    descent_at = at;
    descent_width = width;
    prefetch_keys(pg);
    return {pg, first_true(pg, [&](int j) { return pred(pg, j); })};
}

uint64_t CdxImpl::count_keys(const CdxTag& t) {
    CdxPage* pg = page(t.root_, t);
    CdxTrail trail(pg);
    while (!pg->leaf) pg = child(t, pg, 0, trail);
    uint64_t n = 0, hops = 0, limit = file_end / kPage;
    const CdxPage* last = nullptr;
    for (; pg; pg = right_leaf(t, pg)) {
        if (++hops > limit) corrupt(&t, "the leaf pages are linked in a loop");
        if (last) check_rising(t, last, pg);
        if (pg->n > 0) last = pg;
        n += uint64_t(pg->n);
    }
    return n;
}

// ---------------------------------------------------------------- changing

void CdxImpl::set_link(const CdxTag& t, uint32_t off, bool left_side, uint32_t value) {
    CdxPage* pg = page(off, t);
    if (left_side)
        pg->left = value;
    else
        pg->right = value;
    patch_header(pg);
    touch(pg);
}

// The entry that points at pg in its parent takes pg's highest key; when it
// is the parent's last entry, the same goes on upwards.
void CdxImpl::propagate_max(CdxTag& t, std::vector<CdxStep>& path, CdxPage* pg) {
    size_t level = path.size();
    while (level > 0 && pg->n > 0) {
        CdxStep& s = path[level - 1];
        CdxPage* parent = s.pg;
        const uint8_t* k = pg->key(pg->n - 1);
        uint32_t r = pg->recs[size_t(pg->n - 1)];
        if (std::memcmp(parent->key(s.idx), k, t.key_len_) == 0 && parent->recs[size_t(s.idx)] == r) return;
        std::memcpy(parent->key(s.idx), k, t.key_len_);
        parent->recs[size_t(s.idx)] = r;
        parent->encoded = false;
        touch(parent);
        if (s.idx != parent->n - 1) return;
        pg = parent;
        --level;
    }
}

void CdxImpl::store_leaf(CdxTag& t, std::vector<CdxStep>& path, CdxPage* leaf, bool append) {
    if (fits(leaf)) {
        touch(leaf);
        propagate_max(t, path, leaf);
    } else {
        split(t, path, leaf, append);
    }
}

void CdxImpl::store_interior(CdxTag& t, std::vector<CdxStep>& path, CdxPage* pg, bool append) {
    if (fits(pg)) {
        touch(pg);
        propagate_max(t, path, pg);
    } else {
        split(t, path, pg, append);
    }
}

// Splits an overfull page in two; the new right page takes the upper part.
// path leads to pg (its last step is pg's parent).
void CdxImpl::split(CdxTag& t, std::vector<CdxStep>& path, CdxPage* pg, bool append) {
    const int n = pg->n;
    const size_t kl = t.key_len_;
    int s = -1;
    // Leaves: key bytes of the left part before each place (sum[c]), the
    // highest record numbers left and right of it, and what the first key
    // of a right part takes.
    std::vector<int> sum, first;
    std::vector<uint32_t> max_left, max_right;
    if (pg->leaf) {
        sum.assign(size_t(n) + 1, 0);
        first.assign(size_t(n), 0);
        max_left.assign(size_t(n) + 1, 0);
        max_right.assign(size_t(n) + 1, 0);
        for (int i = 0; i < n; ++i) {
            first[size_t(i)] = stored_bytes(nullptr, pg->key(i), int(kl), pg->pad);
            int st = i ? stored_bytes(pg->key(i - 1), pg->key(i), int(kl), pg->pad) : first[0];
            sum[size_t(i) + 1] = sum[size_t(i)] + st;
            max_left[size_t(i) + 1] = std::max(max_left[size_t(i)], pg->recs[size_t(i)]);
        }
        for (int i = n - 1; i >= 0; --i) max_right[size_t(i)] = std::max(max_right[size_t(i) + 1], pg->recs[size_t(i)]);
        auto halves_fit = [&](int c) {
            int left = c * leaf_layout(uint16_t(kl), max_left[size_t(c)]).bytes + sum[size_t(c)];
            int right = (n - c) * leaf_layout(uint16_t(kl), max_right[size_t(c)]).bytes + first[size_t(c)] +
                        sum[size_t(n)] - sum[size_t(c) + 1];
            return left <= kLeafSpace && right <= kLeafSpace;
        };
        // Try the preferred place first, then places ever further from it,
        // until both halves fit.
        int want = append ? n - 1 : n / 2;
        for (int d = 0; d < n && s < 0; ++d) {
            for (int c : {want - d, want + d}) {
                if (c < 1 || c > n - 1) continue;
                if (halves_fit(c)) {
                    s = c;
                    break;
                }
            }
        }
        if (s < 0) corrupt(&t, "a leaf page cannot be split");
    } else {
        s = append ? n - 1 : n / 2;
        if (s < 1) s = 1;
    }

    op_reshaped = true;
    CdxPage* r = alloc_page(t, pg->leaf);
    // Room for the entries the page takes later, as the left part has.
    r->keys.reserve(pg->keys.capacity());
    r->recs.reserve(pg->recs.capacity());
    r->keys.assign(pg->keys.begin() + long(s * kl), pg->keys.end());
    r->recs.assign(pg->recs.begin() + s, pg->recs.end());
    if (!pg->leaf) r->childs.assign(pg->childs.begin() + s, pg->childs.end());
    r->n = n - s;
    pg->keys.resize(size_t(s) * kl);
    pg->recs.resize(size_t(s));
    if (!pg->leaf) pg->childs.resize(size_t(s));
    pg->n = s;

    const bool was_root = (pg->attr & kAttrRoot) != 0;
    pg->attr &= uint16_t(~kAttrRoot);
    r->attr = pg->leaf ? kAttrLeaf : 0;
    r->left = pg->off;
    r->right = pg->right;
    if (pg->right != kNone) set_link(t, pg->right, true, r->off);
    pg->right = r->off;
    pg->encoded = r->encoded = false;
    if (pg->leaf) {
        pg->used = sum[size_t(s)];
        pg->max_rec = max_left[size_t(s)];
        r->used = first[size_t(s)] + sum[size_t(n)] - sum[size_t(s) + 1];
        r->max_rec = max_right[size_t(s)];
    }
    if (!fits(pg) || !fits(r)) corrupt(&t, "a page cannot be split");
    touch(pg);

    if (was_root || path.empty()) {
        CdxPage* root = alloc_page(t, false);
        root->attr = kAttrRoot;
        root->n = 0;
        insert_entry(root, 0, pg->key(pg->n - 1), pg->recs[size_t(pg->n - 1)], pg->off);
        insert_entry(root, 1, r->key(r->n - 1), r->recs[size_t(r->n - 1)], r->off);
        t.root_ = root->off;
        header_changed(&t);
        return;
    }
    CdxStep step = path.back();
    path.pop_back();
    CdxPage* parent = step.pg;
    std::memcpy(parent->key(step.idx), pg->key(pg->n - 1), kl);
    parent->recs[size_t(step.idx)] = pg->recs[size_t(pg->n - 1)];
    insert_entry(parent, step.idx + 1, r->key(r->n - 1), r->recs[size_t(r->n - 1)], r->off);
    bool parent_append = append && step.idx + 2 == parent->n && parent->right == kNone;
    store_interior(t, path, parent, parent_append);
}

// Takes an empty page out of the tree. path leads to pg.
void CdxImpl::unlink_node(CdxTag& t, std::vector<CdxStep>& path, CdxPage* pg) {
    op_reshaped = true;
    if (pg->left != kNone) set_link(t, pg->left, false, pg->right);
    if (pg->right != kNone) set_link(t, pg->right, true, pg->left);
    free_page(pg);
    CdxStep step = path.back();
    path.pop_back();
    CdxPage* parent = step.pg;
    erase_entry(parent, step.idx);
    if (parent->n == 0) {
        if (path.empty()) {
            // The root lost its last child: the tree is empty again.
            parent->leaf = true;
            parent->attr = kAttrRoot | kAttrLeaf;
            parent->keys.clear();
            parent->recs.clear();
            parent->childs.clear();
            parent->left = parent->right = kNone;
            parent->encoded = false;
            parent->used = -1;
            touch(parent);
        } else {
            unlink_node(t, path, parent);
        }
        return;
    }
    touch(parent);
    if (step.idx == parent->n) propagate_max(t, path, parent);
}

// A root with a single child hands the root over to that child.
void CdxImpl::collapse_root(CdxTag& t) {
    for (int guard = 0; guard < kMaxDepth; ++guard) {
        CdxPage* root = page(t.root_, t);
        if (root->leaf || root->n != 1) return;
        CdxTrail trail(root);
        CdxPage* c = child(t, root, 0, trail);
        c->attr |= kAttrRoot;
        c->left = c->right = kNone;
        patch_header(c);
        touch(c);
        free_page(root);
        t.root_ = c->off;
        header_changed(&t);
    }
}

bool CdxImpl::insert(CdxTag& t, const uint8_t* key, uint32_t rec) {
    if (t.unique_) {
        CdxPos p = lower(t, key, t.key_len_, false);
        if (p.valid() && std::memcmp(p.pg->key(p.idx), key, t.key_len_) == 0) return false;
    }
    std::vector<CdxStep>& path = op_path;
    path.clear();
    CdxPos p = lower_rec(t, key, rec, &path);
    CdxPage* leaf = p.pg;
    if (p.idx < leaf->n && compare_entry(leaf->key(p.idx), leaf->recs[size_t(p.idx)], key, rec, t.key_len_) == 0)
        return false;
    bool append = p.idx == leaf->n && leaf->right == kNone;
    op_rising = true;
    op_reshaped = false;
    insert_entry(leaf, p.idx, key, rec, 0);
    store_leaf(t, path, leaf, append);
    VRQ_CHECKED_ONLY(check_reshaped(t));
    return true;
}

size_t CdxImpl::insert_sorted(CdxTag& t, const uint8_t* keys, const uint32_t* recs, size_t n) {
    const size_t kl = t.key_len_;
    size_t added = 0;
    op_many = n > 1;
    if (t.unique_) {
        for (size_t i = 0; i < n; ++i) added += insert(t, keys + i * kl, recs[i]) ? 1 : 0;
        return added;
    }
    // The leaf the last entry went to and the way down to it, while no page
    // was split: an entry below that leaf's highest one (and, sorted, not
    // below the last one) belongs in it, as a search from the root finds;
    // so does any entry when it is the last leaf (a search for an entry
    // above every separator takes the last page at each level).
    CdxPage* hint = nullptr;
    std::vector<CdxStep>& path = op_path;
    for (size_t i = 0; i < n; ++i) {
        const uint8_t* key = keys + i * kl;
        const uint32_t rec = recs[i];
        CdxPos p;
        if (hint && hint->n > 0 &&
            (hint->right == kNone ||
             compare_entry(hint->key(hint->n - 1), hint->recs[size_t(hint->n - 1)], key, rec, int(kl)) > 0)) {
            // path still leads to it.
            p = {hint, first_true(hint, [&](int j) {
                     return compare_entry(hint->key(j), hint->recs[size_t(j)], key, rec, int(kl)) >= 0;
                 })};
        } else {
            path.clear();
            p = lower_rec(t, key, rec, &path);
        }
        CdxPage* leaf = p.pg;
        if (p.idx < leaf->n && compare_entry(leaf->key(p.idx), leaf->recs[size_t(p.idx)], key, rec, int(kl)) == 0) {
            hint = leaf;
            continue;
        }
        const bool append = p.idx == leaf->n && leaf->right == kNone;
        op_rising = true;
        op_reshaped = false;
        insert_entry(leaf, p.idx, key, rec, 0);
        // Only a split changes the path (and ends the hint).
        store_leaf(t, path, leaf, append);
        VRQ_CHECKED_ONLY(check_reshaped(t));
        hint = op_reshaped ? nullptr : leaf;
        ++added;
    }
    return added;
}

bool CdxImpl::remove(CdxTag& t, const uint8_t* key, uint32_t rec) {
    std::vector<CdxStep>& path = op_path;
    path.clear();
    CdxPos p = lower_rec(t, key, rec, &path);
    CdxPage* leaf = p.pg;
    if (p.idx >= leaf->n || compare_entry(leaf->key(p.idx), leaf->recs[size_t(p.idx)], key, rec, t.key_len_) != 0)
        return false;
    op_reshaped = false;
    erase_entry(leaf, p.idx);
    if (leaf->n == 0 && !path.empty()) {
        unlink_node(t, path, leaf);
        collapse_root(t);
    } else {
        // Taking a key out can make the next one longer (it shared less with
        // its new neighbour), so even a removal may have to split.
        store_leaf(t, path, leaf, false);
    }
    VRQ_CHECKED_ONLY(check_reshaped(t));
    return true;
}

// The checked build's look at the whole tree after a page was split or
// taken out. A fault is the corruption error, as a read that met it would
// give: the change is abandoned, and a file that was damaged before the
// change (which the change may have met) reads as damaged.
void CdxImpl::check_reshaped(const CdxTag& t) {
    if (!op_reshaped) return;
    const std::string faults = tree_faults(t);
    if (!faults.empty()) corrupt(&t, "the tree is not sound after a page was split or taken out: " + faults);
}

std::string CdxImpl::tree_faults(const CdxTag& t) {
    const size_t kl = t.key_len_;
    std::string out;
    auto fault = [&](const std::string& what, uint32_t off) {
        if (out.size() >= 1000) return;
        char at[24];
        std::snprintf(at, sizeof at, " (page 0x%X)", off);
        out += (out.empty() ? "" : "; ") + what + at;
    };
    // The leaves in their tree order; the pages the check read into the
    // cache (let go of again afterwards) and those a walk had read (left
    // for it to let go of): the check leaves the cache as it found it.
    std::vector<uint32_t> leaves, loaded, streamed;
    // Visits the tree below off; gives its depth and its highest entry (the
    // entry of the last leaf's last key).
    struct High {
        const uint8_t* key = nullptr;
        uint32_t rec = 0;
    };
    auto visit = [&](auto& self, uint32_t off, int level, High& high) -> int {
        if (level >= kMaxDepth) {
            fault("the tree is deeper than any index can be", off);
            return 0;
        }
        if (const CdxPage* had = cache.find(off); !had)
            loaded.push_back(off);
        else if (had->streamed)
            streamed.push_back(off);
        CdxPage* pg = page(off, t);
        const bool is_root = level == 0;
        if (((pg->attr & kAttrRoot) != 0) != is_root)
            fault(is_root ? "the root is not marked" : "a page below the root is marked as the root", off);
        if (is_root && (pg->left != kNone || pg->right != kNone)) fault("the root has siblings", off);
        if (pg->n == 0 && !is_root) fault("a page below the root holds no entries", off);
        for (int i = 1; i < pg->n; ++i)
            if (compare_entry(pg->key(i - 1), pg->recs[size_t(i - 1)], pg->key(i), pg->recs[size_t(i)], kl) >= 0)
                fault("the entries of a page are out of order", off);
        if (pg->leaf) {
            leaves.push_back(off);
            if (pg->n > 0) high = {pg->key(pg->n - 1), pg->recs[size_t(pg->n - 1)]};
            return 1;
        }
        int depth = -1;
        for (int i = 0; i < pg->n; ++i) {
            High below;
            const int d = self(self, pg->childs[size_t(i)], level + 1, below);
            pg = page(off, t);
            if (!below.key || std::memcmp(below.key, pg->key(i), kl) != 0 || below.rec != pg->recs[size_t(i)])
                fault("separator " + std::to_string(i) + " is not the highest entry below it", off);
            if (depth < 0) depth = d;
            if (d != depth) fault("the leaves below a page lie at different depths", off);
            high = below;
        }
        return depth + 1;
    };
    High top;
    visit(visit, t.root_, 0, top);
    for (size_t i = 0; i < leaves.size(); ++i) {
        const CdxPage* pg = page(leaves[i], t);
        const uint32_t left = i > 0 ? leaves[i - 1] : kNone, right = i + 1 < leaves.size() ? leaves[i + 1] : kNone;
        if (pg->left != left || pg->right != right) fault("the leaf chain is not the leaves in key order", leaves[i]);
        if (i > 0) {
            const CdxPage* before = page(left, t);
            if (before->n > 0 && pg->n > 0 &&
                compare_entry(before->key(before->n - 1), before->recs[size_t(before->n - 1)], pg->key(0), pg->recs[0],
                              kl) >= 0)
                fault("the keys of neighbouring leaves are out of order", leaves[i]);
        }
    }
    for (uint32_t off : streamed)
        if (CdxPage* pg = cache.find(off)) pg->streamed = true;
    for (uint32_t off : loaded)
        if (CdxPage* pg = cache.find(off)) {
            pg->streamed = true;
            let_go(pg);
        }
    return out;
}

}  // namespace dbf
