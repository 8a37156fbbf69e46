// Cursors: positions in a tag, moved in the tag's walking order. A
// descending tag is stored ascending and walked from the end.
#include <cstring>

#include "platform/dbf/cdx_impl.h"

namespace dbf {

using namespace cdxfmt;

// Helpers with access to the cursor's insides.
struct CdxCursorOps {
    static CdxImpl& impl(CdxTag& t) { return *t.file_->impl_; }

    static void stand(CdxCursor& c, CdxImpl& im, CdxPos p, bool at_end_is_bof = false) {
        if (!p.valid()) {
            c.state_ = at_end_is_bof ? CdxCursor::State::Bof : CdxCursor::State::Eof;
            c.page_ = nullptr;
            return;
        }
        c.state_ = CdxCursor::State::On;
        // A key of the tag's length over one of the same length: copied in place.
        const size_t len = c.tag_->key_len_;
        if (c.key_.size() == len)
            copy_short(reinterpret_cast<uint8_t*>(c.key_.data()), p.pg->key(p.idx), len);
        else
            c.key_.assign(reinterpret_cast<const char*>(p.pg->key(p.idx)), len);
        c.rec_ = p.pg->recs[size_t(p.idx)];
        c.leaf_ = p.pg->off;
        c.idx_ = p.idx;
        c.page_ = p.pg;
        c.epoch_ = im.epoch;
        c.stamp_ = c.tag_->stamp_;
    }

    // The storage place of the current entry. When the entry is gone (the
    // tag changed), the place of the entry that follows it, and between is
    // set: the cursor stands between that entry and the one before it.
    // searched is set when the place was searched from the root rather than
    // found where the cursor left it.
    static CdxPos locate(CdxCursor& c, CdxImpl& im, bool& between, bool& searched) {
        between = false;
        searched = false;
        CdxTag& t = *c.tag_;
        if (c.stamp_ == t.stamp_) {
            // A leaf found again for a move is a walk's leaf: it is let go
            // of when the walk passes it, as if the walk had just read it.
            CdxPage* pg = c.epoch_ == im.epoch ? static_cast<CdxPage*>(c.page_) : im.page(c.leaf_, t, true);
            if (pg->leaf && c.idx_ < pg->n && pg->recs[size_t(c.idx_)] == c.rec_ &&
                same_short(pg->key(c.idx_), reinterpret_cast<const uint8_t*>(c.key_.data()), t.key_len_))
                return {pg, c.idx_};
        }
        searched = true;
        const uint8_t* k = reinterpret_cast<const uint8_t*>(c.key_.data());
        CdxPos p = find_rec(im, t, k, c.rec_);
        if (p.valid() && p.pg->recs[size_t(p.idx)] == c.rec_ && std::memcmp(p.pg->key(p.idx), k, t.key_len_) == 0)
            return p;
        between = true;
        return p;
    }

    // First entry >= (key, rec), over leaf boundaries.
    static CdxPos find_rec(CdxImpl& im, CdxTag& t, const uint8_t* key, uint32_t rec) {
        CdxPos p = im.lower_rec(t, key, rec, nullptr);
        if (p.idx < p.pg->n) return p;
        if (p.pg->n == 0) return {};  // an empty leaf: only an empty tree has one
        // The leaf the separators led to ends below the entry: the one after
        // it must not (else the separators do not match the leaves).
        p = im.next(t, {p.pg, p.pg->n - 1});
        if (p.valid() && compare_entry(p.pg->key(p.idx), p.pg->recs[size_t(p.idx)], key, rec, t.key_len_) < 0)
            im.corrupt(&t, "the keys of an interior page do not match the pages below it");
        return p;
    }

    // A move that had to search for its place again must still go on in
    // its direction (forward: after the entry it stood on, in the tag's
    // walking order), or a damaged tree could send a walk round in a loop.
    static void check_moved_on(CdxCursor& c, CdxImpl& im, CdxPos q, bool forward) {
        if (!q.valid()) return;
        CdxTag& t = *c.tag_;
        int cmp = compare_entry(q.pg->key(q.idx), q.pg->recs[size_t(q.idx)],
                                reinterpret_cast<const uint8_t*>(c.key_.data()), c.rec_, t.key_len_);
        if (t.descending_) cmp = -cmp;
        if (forward ? cmp <= 0 : cmp >= 0) im.corrupt(&t, "the keys of the pages are out of order");
    }

    // Forward within the leaf of the entry the cursor stands on, when the
    // tag is as the cursor found it and that entry is still there: the step
    // of a walk without a search. False when it does not apply.
    static bool step_in_leaf(CdxCursor& c, CdxImpl& im) {
        CdxTag& t = *c.tag_;
        if (c.stamp_ != t.stamp_ || c.epoch_ != im.epoch) return false;
        CdxPage* pg = static_cast<CdxPage*>(c.page_);
        const int i = c.idx_ + 1;
        if (!pg->leaf || i >= pg->n || pg->recs[size_t(c.idx_)] != c.rec_ ||
            !same_short(pg->key(c.idx_), reinterpret_cast<const uint8_t*>(c.key_.data()), t.key_len_))
            return false;
        stand(c, im, {pg, i});
        return true;
    }

    static CdxPos storage_first(CdxImpl& im, CdxTag& t, bool forward) {
        return forward ? im.descend_first(t) : im.descend_last(t);
    }
};

CdxCursor::CdxCursor(CdxTag& tag) : tag_(&tag) {}

bool CdxCursor::first() {
    CdxImpl& im = CdxCursorOps::impl(*tag_);
    im.enter_read(tag_);
    CdxCursorOps::stand(*this, im, CdxCursorOps::storage_first(im, *tag_, !tag_->descending_));
    return on_entry();
}

bool CdxCursor::last() {
    CdxImpl& im = CdxCursorOps::impl(*tag_);
    im.enter_read(tag_);
    CdxCursorOps::stand(*this, im, CdxCursorOps::storage_first(im, *tag_, tag_->descending_), true);
    return on_entry();
}

bool CdxCursor::next() {
    if (state_ == State::Bof) return first();
    if (state_ == State::Eof) return false;
    CdxImpl& im = CdxCursorOps::impl(*tag_);
    im.enter_read(tag_);
    if (!tag_->descending_ && CdxCursorOps::step_in_leaf(*this, im)) return true;
    bool between, searched;
    CdxPos p = CdxCursorOps::locate(*this, im, between, searched);
    CdxPos q;
    if (!tag_->descending_)
        q = between ? p : im.next(*tag_, p);
    else if (between)
        q = p.valid() ? im.prev(*tag_, p) : im.descend_last(*tag_);
    else
        q = im.prev(*tag_, p);
    if (searched) CdxCursorOps::check_moved_on(*this, im, q, true);
    CdxCursorOps::stand(*this, im, q);
    return on_entry();
}

bool CdxCursor::prev() {
    if (state_ == State::Eof) return last();
    if (state_ == State::Bof) return false;
    CdxImpl& im = CdxCursorOps::impl(*tag_);
    im.enter_read(tag_);
    bool between, searched;
    CdxPos p = CdxCursorOps::locate(*this, im, between, searched);
    CdxPos q;
    if (tag_->descending_)
        q = between ? p : im.next(*tag_, p);
    else if (between)
        q = p.valid() ? im.prev(*tag_, p) : im.descend_last(*tag_);
    else
        q = im.prev(*tag_, p);
    if (searched) CdxCursorOps::check_moved_on(*this, im, q, false);
    CdxCursorOps::stand(*this, im, q, true);
    return on_entry();
}

bool CdxCursor::unmoved() {
    if (state_ != State::On) return false;
    CdxImpl& im = CdxCursorOps::impl(*tag_);
    im.enter_read(tag_);
    return stamp_ == tag_->stamp_ && epoch_ == im.epoch;
}

bool CdxCursor::seek(std::string_view key, Seek mode) {
    CdxImpl& im = CdxCursorOps::impl(*tag_);
    im.enter_read(tag_);
    CdxTag& t = *tag_;
    const int m = int(key.size() < t.key_len_ ? key.size() : t.key_len_);
    const auto* v = reinterpret_cast<const uint8_t*>(key.data());
    const bool want_last = mode == Seek::Last || mode == Seek::SoftLast;
    const bool soft = mode == Seek::Soft || mode == Seek::SoftLast;
    // In storage order: the first entry of the matching run, or the entry
    // before the run's end. Walking backwards swaps the two.
    CdxPos p;
    if (want_last == t.descending_) {
        p = im.lower(t, v, m, false);
    } else {
        CdxPos u = im.lower(t, v, m, true);
        p = u.valid() ? im.prev(t, u) : im.descend_last(t);
    }
    bool found = p.valid() && std::memcmp(p.pg->key(p.idx), v, size_t(m)) == 0;
    if (p.valid()) im.seek_reached(t, p.pg);
    CdxCursorOps::stand(*this, im, found || soft ? p : CdxPos{});
    return found;
}

bool CdxCursor::seek_record(std::string_view key, uint32_t recno) {
    CdxImpl& im = CdxCursorOps::impl(*tag_);
    im.enter_read(tag_);
    CdxTag& t = *tag_;
    std::string k(key.substr(0, t.key_len_));
    k.resize(t.key_len_, cdx_pad_byte(t.type_));
    const auto* kb = reinterpret_cast<const uint8_t*>(k.data());
    CdxPos p = CdxCursorOps::find_rec(im, t, kb, recno);
    bool found = p.valid() && p.pg->recs[size_t(p.idx)] == recno && std::memcmp(p.pg->key(p.idx), kb, t.key_len_) == 0;
    // A work area finds its record again so after a move in another order:
    // a walk that does so at every step is a run of seeks.
    if (p.valid()) im.seek_reached(t, p.pg);
    if (!found && t.descending_) p = p.valid() ? im.prev(t, p) : im.descend_last(t);
    CdxCursorOps::stand(*this, im, p);
    return found;
}

}  // namespace dbf
