/*
 * Turns open-table entries into one line of view text and back, and reopens tables from that text.
 * On the way out view_item reads an entry and view_text writes the items; on the way in parse_view
 * yields items, open_view_item opens one table per item, and link_relations comes last, since a
 * relation can name a table that a later item opens. Writer and reader share one contract: a value
 * is read with the same end mark and the same trimming it was written for, so view_text and
 * parse_view must change together. Nothing is kept between calls.
 */
#include "admin/dbutil/viewfile.h"

#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "admin/dbutil/entry.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"

using rt::Value;

namespace dbutil {

namespace {

constexpr std::string_view kFileName = "FileName";
constexpr std::string_view kIndexOrder = "IndexOrder";
constexpr std::string_view kFieldList = "FieldList";
constexpr std::string_view kFilterWord = "Filter";
constexpr std::string_view kRelation = "Relation";
// The outer blanks belong to the marker and are searched for with it, so a reader that passes over
// the first one no longer finds the marker.
constexpr std::string_view kNextItem = " Next Item ";

bool contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

// Whether a value must be quoted to read back at a place that ends at
// `end` (and trims blanks when `trims`).
bool needs_quotes(std::string_view v, std::string_view end, bool trims) {
    if (!v.empty() && v.front() == '"') return true;
    if (contains(v, end)) return true;
    // Any keyword counts, not just the one that ends this place. "Next Item" is tested without its
    // blanks, so the bare words are enough to bring quotes.
    for (std::string_view k : {kFileName, kIndexOrder, kFieldList, kFilterWord, kRelation, std::string_view("Next Item")})
        if (contains(v, k)) return true;
    // A filter INLIST(A,B) stays bare, since its place ends at "Relation"; the same text as an
    // index key, whose place ends at "}", is quoted.
    if (contains(v, "{") || contains(v, "}") || contains(v, ",")) {
        // Braces and commas matter inside the groups only; the file name
        // and the filter end at a keyword.
        if (end == "," || end == "}") return true;
    }
    // Reader::value trims the bare form alone, so quotes are what carries outer blanks through a
    // trimming place.
    if (trims && rt::alltrim(v) != v) return true;
    return false;
}

// Writes one value for the place that ends at `end`; the caller adds the end mark itself. The text
// "a"+b begins with a quote and so becomes """a""+b", which Reader::value undoes.
std::string put(std::string_view v, std::string_view end, bool trims = false) {
    if (!needs_quotes(v, end, trims)) return std::string(v);
    std::string out = "\"";
    for (char c : v) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}

// A cursor that moves forward through the view text. Text that breaks the layout is not reported:
// the moves stop at the end of the text at the latest, and what is missing reads as empty or short
// values.
class Reader {
public:
    explicit Reader(const std::string& t) : t_(t) {}

    // Blanks alone count as the end, so a blank tail does not start another item.
    bool at_end() const { return rt::alltrim(std::string_view(t_).substr(std::min(p_, t_.size()))).empty(); }
    bool starts(std::string_view w) const { return p_ <= t_.size() && t_.compare(p_, w.size(), w) == 0; }
    void skip(size_t n) { p_ = std::min(t_.size(), p_ + n); }
    void skip_blanks() {
        while (p_ < t_.size() && t_[p_] == ' ') ++p_;
    }
    char peek() const { return p_ < t_.size() ? t_[p_] : '\0'; }
    size_t pos() const { return p_; }

    // The value up to `end` (which is passed over): quoted when it starts
    // with a quote whose closing quote is followed by `end`, else as it
    // stands up to the first `end`.
    std::string value(std::string_view end, bool trims = false) {
        // The quoted form is tried on a separate index, j, and p_ stays put until the end mark is
        // confirmed. With "A" $ NAME before "Relation", the closing quote is followed by a blank,
        // so the attempt is dropped and the text is read again from its first quote as a bare
        // value.
        if (peek() == '"') {
            std::string v;
            size_t j = p_ + 1;
            bool closed = false;
            while (j < t_.size()) {
                if (t_[j] == '"') {
                    // Two quotes in a row stand for one quote of the value; a single one closes
                    // it.
                    if (j + 1 < t_.size() && t_[j + 1] == '"') {
                        v += '"';
                        j += 2;
                        continue;
                    }
                    closed = true;
                    ++j;
                    break;
                }
                v += t_[j++];
            }
            if (closed && t_.compare(j, end.size(), end) == 0) {
                p_ = j + end.size();
                return v;
            }
        }
        // Without an end mark the rest of the text is the value and the cursor goes to the end.
        size_t e = t_.find(end, p_);
        std::string v = t_.substr(p_, e == std::string::npos ? std::string::npos : e - p_);
        p_ = e == std::string::npos ? t_.size() : e + end.size();
        return trims ? rt::alltrim(v) : v;
    }

    // Moves to the next group's "{" before `stop`; false when the groups end.
    bool next_group(std::string_view stop) {
        while (p_ < t_.size() && !starts(stop) && (t_[p_] == ' ' || t_[p_] == ',')) ++p_;
        // The loop above tests the stop word before it passes a blank, because " Next Item "
        // itself begins with one. The stop word is left unread for keyword() to pass.
        if (p_ >= t_.size() || starts(stop)) return false;
        if (t_[p_] != '{') {
            // Not the layout: go on at the stop word.
            size_t e = t_.find(stop, p_);
            p_ = e == std::string::npos ? t_.size() : e;
            return false;
        }
        ++p_;
        return true;
    }
    // Passes over a keyword that should stand here (or goes to it).
    void keyword(std::string_view w) {
        if (starts(w)) {
            p_ += w.size();
            return;
        }
        // A keyword further on is found by searching, which drops the text between. If there is
        // none, the cursor goes to the end, which also ends parse_view's loop.
        size_t e = t_.find(w, p_);
        p_ = e == std::string::npos ? t_.size() : e + w.size();
    }

private:
    // Held by reference: the text must outlive the Reader.
    const std::string& t_;
    // Never beyond t_.size() and never moved back.
    size_t p_ = 0;
};

// strtol stops at the first character that is no digit: "12x" gives 12, and a text without a
// leading number gives 0.
long number(const std::string& s) { return std::strtol(rt::alltrim(s).c_str(), nullptr, 10); }

// What a view file's filter and relations are, as a refusal names them.
rt::Ref<rt::StoredOrigin> view_origin(const std::string& view_file) {
    return rt::stored_origin("the view file " + view_file);
}

}  // namespace

// Keywords are written even when their part is empty, so an item with just the file A.DBF gives
// "FileName A.DBFIndexOrderFieldListFilter Relation Next Item ". No blank parts a value from the
// keyword after it, which is why a keyword inside a value needs quotes.
std::string view_text(const std::vector<ViewItem>& items) {
    std::string out;
    for (const ViewItem& it : items) {
        out += "FileName ";
        out += put(it.file, kIndexOrder, true);
        out += kIndexOrder;
        for (size_t i = 0; i < it.orders.size(); ++i) {
            // The first group follows a blank, later ones a comma; next_group accepts either.
            out += i ? "," : " ";
            out += "{" + put(it.orders[i].tag, ",") + "," + put(it.orders[i].key, "}") + "}";
        }
        out += kFieldList;
        for (size_t i = 0; i < it.fields.size(); ++i) {
            const ViewField& f = it.fields[i];
            out += i ? "," : " ";
            out += "{" + put(f.name, ",", true) + "," + (f.shown ? "T" : "F") + "," + put(f.type, ",") + "," +
                   std::to_string(f.length) + "," + std::to_string(f.decimals) + "}";
        }
        out += "Filter ";
        out += put(it.filter, kRelation);
        out += kRelation;
        for (size_t i = 0; i < it.relations.size(); ++i) {
            out += i ? "," : " ";
            out += "{" + put(it.relations[i].child_file, ",", true) + "," + put(it.relations[i].expression, "}", true) + "}";
        }
        out += kNextItem;
    }
    return out;
}

std::vector<ViewItem> parse_view(const std::string& text) {
    std::vector<ViewItem> out;
    Reader r(text);
    while (!r.at_end()) {
        const size_t start = r.pos();
        ViewItem it;
        // Passes over the length of the keyword without comparing it; the file name starts at the
        // next character that is no blank.
        r.skip(kFileName.size());
        r.skip_blanks();
        it.file = r.value(kIndexOrder, true);
        while (r.next_group(kFieldList)) {
            ViewOrder o;
            o.tag = r.value(",");
            o.key = r.value("}");
            it.orders.push_back(std::move(o));
        }
        r.keyword(kFieldList);
        while (r.next_group(kFilterWord)) {
            ViewField f;
            f.name = r.value(",", true);
            f.shown = r.value(",") == "T";
            f.type = r.value(",");
            f.length = number(r.value(","));
            f.decimals = number(r.value("}"));
            it.fields.push_back(std::move(f));
        }
        r.keyword(kFilterWord);
        // Exactly one blank is passed. The filter's place does not trim, so further blanks belong
        // to the filter.
        r.skip(1);
        it.filter = r.value(kRelation);
        // With no relations, the blank after "Relation" is the first character of " Next Item "
        // and must stay; otherwise it is the one before the first group.
        if (!r.starts(kNextItem)) {
            r.skip(1);
            while (r.next_group(kNextItem)) {
                ViewRelation rel;
                rel.child_file = r.value(",", true);
                rel.expression = r.value("}", true);
                it.relations.push_back(std::move(rel));
            }
        }
        r.keyword(kNextItem);
        out.push_back(std::move(it));
        // Ends the loop if a pass did not advance the cursor, so that it cannot run forever.
        if (r.pos() <= start) break;
    }
    return out;
}

// The rows are counted from 1. One that is not an array is read as an empty row instead of being
// skipped, so the item keeps as many rows as the entry.
ViewItem view_item(const rt::Array& entry) {
    ViewItem it;
    it.file = entry_file(entry);
    const rt::Array orders = entry_rows(entry, kOrders);
    for (size_t i = 1; i <= orders.size(); ++i) {
        const rt::Array row = orders.get(i).is_array() ? orders.get(i).array_value() : rt::Array();
        it.orders.push_back({rt::string_or_empty(row.get(1)), rt::string_or_empty(row.get(2))});
    }
    const rt::Array fields = entry_rows(entry, kFields);
    for (size_t i = 1; i <= fields.size(); ++i) {
        const rt::Array row = fields.get(i).is_array() ? fields.get(i).array_value() : rt::Array();
        ViewField f;
        f.name = rt::string_or_empty(row.get(1));
        f.shown = rt::is_true(row.get(2));
        f.type = rt::string_or_empty(row.get(3));
        f.length = row.get(4).is_number() ? static_cast<long>(row.get(4).as_int()) : 0;
        f.decimals = row.get(5).is_number() ? static_cast<long>(row.get(5).as_int()) : 0;
        it.fields.push_back(std::move(f));
    }
    it.filter = entry_filter(entry);
    const rt::Array rels = entry_rows(entry, kRelations);
    for (size_t i = 1; i <= rels.size(); ++i) {
        const rt::Array row = rels.get(i).is_array() ? rels.get(i).array_value() : rt::Array();
        // Column 1 is left out: it holds the child's table object, which text cannot carry.
        // link_relations finds it again by the file name in column 2.
        it.relations.push_back({rt::string_or_empty(row.get(2)), rt::string_or_empty(row.get(3))});
    }
    return it;
}

rt::Array orders_rows(const ViewItem& item) {
    rt::Array out;
    for (const ViewOrder& o : item.orders) out.add(Value(rt::Array{Value(o.tag), Value(o.key)}));
    return out;
}

// The column order is the one view_item reads: name, shown, type, length, decimals.
rt::Array field_rows(const ViewItem& item) {
    rt::Array out;
    for (const ViewField& f : item.fields)
        out.add(Value(rt::Array{Value(f.name), Value(f.shown), Value(f.type), Value(int64_t{f.length}),
                                Value(int64_t{f.decimals})}));
    return out;
}

// Column 1 stays NIL until link_relations puts the child table there.
rt::Array relation_rows(const ViewItem& item) {
    rt::Array out;
    for (const ViewRelation& r : item.relations) out.add(Value(rt::Array{Value(), Value(r.child_file), Value(r.expression)}));
    return out;
}

// The relation rows are carried into the entry but not set on the table; link_relations does that
// once the other tables are open.
rt::Array open_view_item(const ViewItem& item, const std::string& view_file) {
    const std::string alias = rt::alltrim(alias_of(item.file));
    Value table = open_table(item.file, alias);
    if (table.is_nil()) return {};
    if (!rt::alltrim(item.filter).empty()) {
        // The scope must still be alive when SETFILTER is sent, so it is declared outside the
        // inner if. Without a view file name it stays empty.
        std::optional<rt::StoredTextScope> texts;
        if (!view_file.empty()) texts.emplace(view_origin(view_file));
        rt::send(table, dbf::msg::SETFILTER(), {Value(item.filter)});
    }
    return make_entry(item.file, alias, table, orders_rows(item), field_rows(item), item.filter, relation_rows(item));
}

// Run this after all the entries are open. One scope covers every SETRELATION sent here.
void link_relations(const std::vector<rt::Array>& entries, const std::string& view_file) {
    std::optional<rt::StoredTextScope> texts;
    if (!view_file.empty()) texts.emplace(view_origin(view_file));
    for (const rt::Array& e : entries) {
        rt::Array rels = entry_rows(e, kRelations);
        for (size_t i = 1; i <= rels.size(); ++i) {
            if (!rels.get(i).is_array()) continue;
            rt::Array row = rels.get(i).array_value();
            const std::string child = rt::string_or_empty(row.get(2));
            for (const rt::Array& c : entries) {
                // File names are compared exactly, case included, and the first entry that matches
                // is taken.
                if (entry_file(c) != child) continue;
                // Nothing stores `row` back, so filling the entry's own slot relies on Array
                // copies sharing their elements.
                row.at(1) = entry_table(c);
                rt::send(entry_table(e), names::DBSERVER::Msg::SETRELATION(), {entry_table(c), row.get(3)});
                break;
            }
        }
    }
}

}  // namespace dbutil
