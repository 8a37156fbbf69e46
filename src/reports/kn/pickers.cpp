// The first edition's report list functions.
#include "reports/kn/pickers.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/order.h"
#include "core/tableof.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/block.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "reports/kn/names.fn.h"
#include "settings/knconst.names.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/common/category.names.h"
#include "tables/common/group.names.h"
#include "tables/common/medicine.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/common/product.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/byname.h"
#include "tables/kit/events.h"
#include "tables/kit/values.h"
#include "tables/kn-masters/attribs.names.h"
#include "tables/kn-masters/msr.names.h"
#include "tables/kn-masters/names.cls.h"
#include "util/context.h"
#include "util/windowhooks.h"

using rt::Value;

namespace kn_pickers_cpp {

using Table = rt::Ref<DBFSERVER>;

// The result may be empty, so callers test it before use; some then open a table of their own.
Table as_table(const Value& v) { return tables::attached(v); }
double number(DBFSERVER& t, rt::Symbol f) {
    const Value v = t.get(f);
    return v.is_number() ? v.number_value() : 0;
}
// Builds one row of a pick. Pickers fill two arrays in step: row n of the display holds the text
// shown and row n of the selection holds the code first and the tick second. Adding to or sorting
// one array without the other would tie ticks to the wrong text.
Value row(std::initializer_list<Value> l) { return Value(rt::Array(l)); }
Value one(const std::string& s) { return row({Value(s)}); }

// A table opened for one call: read-only, notifications suspended, in the
// order named; closed when the call ends.
class Opened {
public:
    // Opening can fail and leave the holder empty, so users test it or its pointer before the
    // first read.
    Opened(rt::Symbol cls, const core::Order& order) : t_(tables::open_checked(cls, order, true)) {
        if (t_) t_->SUSPENDNOTIFICATION({});
    }
    ~Opened() { tables::close_table(t_); }
    // A copy would close the same table a second time from its own destructor.
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;
    DBFSERVER* get() const { return t_.get(); }
    // Nil when the table did not open, so the receiver sees it as no table given.
    Value value() const { return t_ ? Value(t_) : Value(); }
    explicit operator bool() const { return static_cast<bool>(t_); }

private:
    Table t_;
};

// Keeps a table's index order over a walk in another order.
class KeptOrder {
public:
    // Create it before lib_setorder, since it notes the order found at that moment. The destructor
    // puts that order back on early returns and exceptions too. The record position is not
    // restored.
    explicit KeptOrder(DBFSERVER& t) : t_(t), saved_(Value(t.indexord())) {}
    ~KeptOrder() { t_.lib_setorder(saved_); }
    KeptOrder(const KeptOrder&) = delete;
    KeptOrder& operator=(const KeptOrder&) = delete;

private:
    DBFSERVER& t_;
    Value saved_;
};

// Called once per row in the longer walks so that windows keep responding while a list is built.
void pump() { tables::let_window_events_run(); }

std::string sys_setting(const rt::Symbol& name) {
    return rt::string_or_empty(util::setting_of(GOSYSCONST, name, Value("")));
}
// Decides what an attribute pick holds: attribute codes looked up in ATLIST when the setting is
// "ATT", otherwise generic codes compared with the product's own.
bool attributes_mode() { return rt::alltrim(sys_setting(names::SYSCONSTCLASS::Msg::REPPRODLISTOPT())) == "ATT"; }

// A row that is not an array counts as unticked, so mixed input is skipped instead of failing.
bool is_ticked(const Value& r) { return r.is_array() && rt::is_true(r.as_array().get(2)); }
std::string code_of(const Value& r) { return r.is_array() ? rt::string_or_empty(r.as_array().get(1)) : std::string(); }

// Whether a ticked row's code equals the value (trimmed both sides when asked).
bool ticked_code(const Value& rows, const std::string& value, bool trimmed) {
    // Searches the rows one by one, which suits the single product of CHKPDFORLIST; walks over a
    // whole table use TickedCodes instead.
    if (!rows.is_array()) return false;
    for (const Value& r : rows.as_array())
        if (is_ticked(r) && (trimmed ? rt::alltrim(code_of(r)) == rt::alltrim(value) : code_of(r) == value))
            return true;
    return false;
}

// The codes of the ticked rows of a pick (trimmed when asked), each found at
// once: each product was sought among all the rows of every pick it was
// judged by, so a long pick over a long product table took minutes. What the
// set holds is weighed against a stored text's run before it is added, and
// its walk looks at the run's time.
class TickedCodes {
public:
    TickedCodes(const Value& rows, bool trimmed) : trimmed_(trimmed) {
        // Without an array the set stays empty and has() answers false for everything. Callers
        // must decide for themselves whether a missing pick means no filter.
        if (!rows.is_array()) return;
        const rt::Array held_rows = rows.as_array();
        rt::StoredLoop loop;
        size_t held = 0;
        for (const Value& r : held_rows) {
            loop.step();
            if (!is_ticked(r)) continue;
            std::string code = trimmed ? rt::alltrim(code_of(r)) : code_of(r);
            // A repeated code is weighed again although the set keeps it once, so the total errs
            // on the high side.
            held += code.size() + kPerCode;
            rt::stored_reserve(held);
            codes_.insert(std::move(code));
        }
    }
    // The value is trimmed just when the stored codes were; trimming one side alone would make
    // padded codes miss.
    bool has(const std::string& value) const { return codes_.count(trimmed_ ? rt::alltrim(value) : value) > 0; }

private:
    // What the set takes for a code beside its text, about.
    static constexpr size_t kPerCode = 64;
    bool trimmed_;
    std::unordered_set<std::string> codes_;
};

bool discontinued(core::TableOf<PRODUCT>& p) {
    const int32_t dropped = rt::date_or_zero(p.get(names::PRODUCT::Fld::PDDISDT()));
    const int32_t today =
        rt::date_or_zero(util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::IDATE(), Value()));
    // A product with no discontinuation date has 0 here and stays listed. A date equal to today
    // already counts as discontinued; a later one does not.
    return dropped != 0 && dropped <= today;
}

std::string party_text(DBFSERVER& t, const rt::Symbol& name, const rt::Symbol& code, const rt::Symbol& station) {
    return tables::field_text(t, name) + " " + tables::field_text(t, code) + " " + tables::field_text(t, station);
}

// Nil, text, zero and negative numbers all give 0, which the schedule pickers read as no schedule
// chosen. Fractions are cut.
uint32_t as_uint(const Value& v) {
    return v.is_number() && v.number_value() > 0 ? static_cast<uint32_t>(v.number_value()) : 0;
}

}  // namespace kn_pickers_cpp

using namespace kn_pickers_cpp;

namespace reports::kn {

bool select(const Shown& w, rt::Array& display, rt::Array& selection, const char* caption, int rows, int width) {
    // With no selection window to be had from the owner the answer is false, the same as a window
    // left without confirming.
    const Value win = util::selection_window(w.owner);
    if (!win.is_object()) return false;
    // What the caller left nil in the Shown is filled with this picker's defaults; what it gave
    // wins. The window works on the arrays passed in, and GETCUPOSTAC and preselect_categories
    // read the ticks from those same arrays afterwards.
    return rt::is_true(
        rt::send(win, gui::msg::SHOW(),
                 {Value(), Value(display), Value(selection), w.caption.is_nil() ? Value(caption) : w.caption,
                  w.origin.is_nil() ? gui::make_point({200, 15}) : w.origin, w.rows.is_nil() ? Value(rows) : w.rows,
                  w.width.is_nil() ? Value(width) : w.width}));
}

namespace {

// Adds the schedules below a number depth first, each child followed by its own descendants. If 5
// has children 7 and 9, and 7 has child 12, the list becomes 7, 12, 9. The table must be in parent
// order, so that one seek finds the children in a run.
void collect_schedules(DBFSERVER& t, uint32_t number, rt::Array& list, bool pairs, std::set<uint32_t>& seen) {
    t.seek(Value(static_cast<int64_t>(number)), false);
    while (!t.eof() && as_uint(t.get(names::SCHEDULE::Fld::SCMISNO())) == number) {
        const uint32_t child = as_uint(t.get(names::SCHEDULE::Fld::SCISNO()));
        // The recursion moves this same table, so the row is noted here and returned to before the
        // skip; otherwise the remaining children would be lost.
        const long here = t.recno();
        // A schedule that is its own ancestor would be walked for ever.
        if (child != number && seen.insert(child).second) {
            list.add(pairs ? row({Value(static_cast<int64_t>(child)), Value(true)})
                           : Value(static_cast<int64_t>(child)));
            collect_schedules(t, child, list, pairs, seen);
            t.go_to(here);
        }
        t.skip(1);
    }
}

}  // namespace

// Replaces the list with the numbers below the schedule and then the schedule itself, so the
// number given comes last and is there even if the table cannot be opened. With pairs each entry
// is {number, true}, the shape of a ticked pick row.
bool POPSCHEDULE(uint32_t number, rt::Array& list, bool pairs) {
    list = rt::Array();
    {
        Opened t(names::tables_accounts::cls::SCHEDULE(), names::SCHEDULE::Tag::SC_SC());
        // Starting with the schedule itself keeps a loop back to the top from listing it twice.
        std::set<uint32_t> seen{number};
        if (t) collect_schedules(*t.get(), number, list, pairs, seen);
    }
    list.add(pairs ? row({Value(static_cast<int64_t>(number)), Value(true)}) : Value(static_cast<int64_t>(number)));
    return true;
}

bool GETATTRIBLIST(rt::Array& display, rt::Array& selection, const Shown& w) {
    const bool att = attributes_mode();
    // Filled arrays are kept as they are, so the ticks a user set earlier survive a second call.
    // If either one is empty both are rebuilt, which keeps them in step.
    if (display.empty() || selection.empty()) {
        display = rt::Array();
        selection = rt::Array();
        Opened t(att ? names::tables_kn_masters::cls::ATTRIBS() : names::tables_common::cls::GENMAST(),
                 att ? names::ATTRIBS::Tag::AT_CD() : names::GENMAST::Tag::GEN_NM());
        // A table that did not open gives a null pointer here; the walk is skipped and the list
        // holds just the Others row added below.
        for (DBFSERVER* s = t.get(); s && !s->eof(); s->skip(1)) {
            if (att) {
                core::TableOf<ATTRIBS>& a = *s;
                display.add(one(rt::padr(tables::field_text(a, names::ATTRIBS::Fld::ATNAME()), 40) + " " +
                                rt::padr(tables::field_text(a, names::ATTRIBS::Fld::ATCODE()), 3)));
                selection.add(row({a.get(names::ATTRIBS::Fld::ATCODE()), Value(true)}));
            } else {
                core::TableOf<GENMAST>& g = *s;
                display.add(one(rt::padr(tables::field_text(g, names::GENMAST::Fld::GENNAME()), 50) + " " +
                                rt::padr(tables::field_text(g, names::GENMAST::Fld::GENCODE()), 5)));
                selection.add(row({g.get(names::GENMAST::Fld::GENCODE()), Value(true)}));
            }
            pump();
        }
        if (att) {
            display.add(one(rt::padr("Others", 40) + " 000"));
            // The code of this row is the word itself. CHKPDFORLIST and AttributePick compare it
            // with "Others" exactly, so changing the spelling here would break both.
            selection.add(row({Value("Others"), Value(true), Value("000")}));
        } else {
            display.add(one(rt::padr("Others", 40) + " " + std::string(5, ' ')));
            // Generic codes from this list are compared untrimmed, so the row for products without
            // one carries five blanks, the width the code is shown in, and not an empty text.
            selection.add(row({Value(std::string(5, ' ')), Value(true)}));
        }
    }
    if (!w.show) return true;
    const std::string prompt = rt::alltrim(sys_setting(names::SYSCONSTCLASS::Msg::REPPRODLISTOPT())) == "GEN"
                                   ? "Generic List"
                                   : "Attributes List";
    return select(w, display, selection, prompt.c_str(), 20, att ? 40 : 55);
}

namespace {

// The customers of the table (or of CUSTOMER opened by name) that pass.
template <class Keep>
void walk_customers(const Value& table, bool tick, rt::Array& display, rt::Array& selection, Keep keep) {
    // Uses the caller's table in whatever order it stands, or opens CUSTOMER in name order for
    // this call. The caller's table is left at its end, as its position is not kept.
    Table given = as_table(table);
    std::optional<Opened> own;
    core::TableOf<CUSTOMER>* t = given.get();
    // The optional lives to the end of the function, so a table opened here stays open for the
    // whole walk and is closed on return.
    if (!t) {
        own.emplace(names::tables_common::cls::CUSTOMER(), names::CUSTOMER::Tag::CU_NM());
        t = own->get();
    }
    if (!t) return;
    for (t->go_top(); !t->eof(); t->skip(1)) {
        if (keep(*t)) {
            display.add(one(party_text(*t, names::CUSTOMER::Fld::CUNAME(), names::CUSTOMER::Fld::CUCODE(),
                                       names::CUSTOMER::Fld::CUSTATION())));
            // Row layout: code, tick, name, station. The code and the tick must stay in the first
            // two places, where code_of and is_ticked look for them.
            selection.add(row({t->get(names::CUSTOMER::Fld::CUCODE()), Value(tick),
                               t->get(names::CUSTOMER::Fld::CUNAME()), t->get(names::CUSTOMER::Fld::CUSTATION())}));
        }
        pump();
    }
}

// The set holds the schedule itself as well, because POPSCHEDULE lists it, so customers placed
// directly under it are found too.
std::set<uint32_t> schedules_below(uint32_t schedule) {
    rt::Array list;
    POPSCHEDULE(schedule, list);
    std::set<uint32_t> out;
    for (const Value& v : list) out.insert(as_uint(v));
    return out;
}

}  // namespace

// Lists customers in one of three ways. A sales person gives that person's customers, ticked, and
// leaves the cache alone. Otherwise the list cached in GOKNCONST is reused if it was built for
// this schedule, is not empty and a schedule name was given. In the remaining cases the list is
// built anew, unticked, and cached.
bool GETSCACCU(uint32_t schedule, const std::string& schedule_name, const std::string& sales_person, const Value& table,
               rt::Array& display, rt::Array& selection, const Shown& w) {
    auto cached = [](const rt::Symbol& name) {
        const Value v = util::setting_of(GOKNCONST, name, Value());
        return v.is_array() ? v.as_array() : rt::Array();
    };
    // What the caller passed in the two arrays is dropped here: they start from the cache, or
    // empty if there is none.
    display = cached(names::KNCONSTCLASS::Msg::CUARRAY());
    selection = cached(names::KNCONSTCLASS::Msg::CURNGARRAY());
    if (!sales_person.empty()) {
        // This result is not written to the cache, where a later call by schedule would take it
        // for the full list of that schedule.
        display = rt::Array();
        selection = rt::Array();
        walk_customers(table, true, display, selection, [&](core::TableOf<CUSTOMER>& t) {
            return rt::rtrim(tables::field_text(t, names::CUSTOMER::Fld::CUSPCODE())) == rt::rtrim(sales_person);
        });
    } else if (schedule != as_uint(util::setting_of(GOKNCONST, names::KNCONSTCLASS::Msg::REPSCISNO(), Value())) ||
               display.empty() || schedule_name.empty()) {
        display = rt::Array();
        selection = rt::Array();
        std::set<uint32_t> wanted;
        // Schedule 0 means all customers; the set stays empty and the test below lets each row
        // through without looking at it.
        if (schedule != 0) wanted = schedules_below(schedule);
        walk_customers(table, false, display, selection, [&](core::TableOf<CUSTOMER>& t) {
            return schedule == 0 || wanted.count(as_uint(t.get(names::CUSTOMER::Fld::CUSCISNO()))) > 0;
        });
        // The number and both arrays are written together. A number without its arrays would make
        // the next call show another schedule's customers.
        if (GOKNCONST.is_object()) {
            rt::assign(GOKNCONST, names::KNCONSTCLASS::Msg::REPSCISNO(), Value(static_cast<int64_t>(schedule)));
            rt::assign(GOKNCONST, names::KNCONSTCLASS::Msg::CUARRAY(), Value(display));
            rt::assign(GOKNCONST, names::KNCONSTCLASS::Msg::CURNGARRAY(), Value(selection));
        }
    }
    if (!w.show) return true;
    return select(w, display, selection, "CUSTOMER LIST", 20, 40);
}

bool CHKPDFORLIST(const Value& product, const Value& atlist, const Value& attributes) {
    // No attribute list, or an empty one, means no filter, so the product passes even before its
    // table is looked at.
    if (!attributes.is_array() || attributes.as_array().empty()) return true;
    const Table given = as_table(product);
    if (!given) return false;
    core::TableOf<PRODUCT>& p = *given;
    const std::string code = tables::field_text(p, names::PRODUCT::Fld::PDCODE());
    // In generic mode the product's generic code must equal a ticked code exactly, blanks
    // included.
    if (!attributes_mode())
        return ticked_code(attributes, tables::field_text(p, names::PRODUCT::Fld::PDGENCODE()), false);
    Table at = as_table(atlist);
    // The ticked rows are alternatives: the first one the product meets lets it through. If none
    // is ticked, none can be met and the answer is false.
    for (const Value& r : attributes.as_array()) {
        if (!is_ticked(r)) continue;
        bool pass = false;
        if (at) {
            // "Others" stands for products without any attribute row, so it is met when the
            // product's code alone finds nothing. Any other row is sought as the product code
            // followed by the attribute code.
            if (code_of(r) == "Others")
                pass = !at->seek(Value(code), false);
            else
                pass = at->seek(Value(code + code_of(r)), false);
        } else {
            // With no attribute table to look in, products count as having no attributes and meet
            // "Others" alone.
            pass = code_of(r) == "Others";
        }
        pump();
        if (pass) return true;
    }
    return false;
}

namespace {

// CHKPDFORLIST over a walk of the product table, each product's ticks found
// at once: the generic codes ticked by a set; the attributes by the
// product's own attribute rows, each row's code and the codes it begins
// with looked up among those ticked (each ticked attribute was sought in the
// attribute rows for every product, so a long pick over a long product table
// took minutes). A ticked code is met by a row whose code begins with it, as
// the seek of the product's code and the ticked code found it.
class AttributePick {
public:
    // Leaves the object in one of three states: no filter if the pick is missing or empty, a set
    // of generic codes, or attribute mode. The mode is settled here once, so the walk does not
    // read the setting again for each product.
    AttributePick(const Value& atlist, const Value& attributes) : atlist_(tables::attached(atlist)) {
        if (!attributes.is_array() || attributes.as_array().empty()) return;
        if (!attributes_mode()) {
            generics_.emplace(attributes, false);
            return;
        }
        // Set before the ticks are read, so a list with rows but no tick lets nothing through,
        // unlike an empty list, which lets all pass.
        attributes_ = true;
        const rt::Array rows = attributes.as_array();
        rt::StoredLoop loop;
        size_t held = 0;
        for (const Value& r : rows) {
            loop.step();
            if (!is_ticked(r)) continue;
            std::string code = code_of(r);
            // Kept as a flag and out of the set, since it is met by the absence of rows and not by
            // a code in one.
            if (code == "Others") {
                others_ = true;
                continue;
            }
            held += code.size() + kPerEntry;
            rt::stored_reserve(held);
            ticked_.insert(std::move(code));
        }
    }
    // Gives the answer CHKPDFORLIST would, but goes through the product's own rows once instead of
    // seeking for each ticked code. It moves the attribute table, so no other walk may depend on
    // that table's position.
    bool passes(core::TableOf<PRODUCT>& t) const {
        if (generics_) return generics_->has(tables::field_text(t, names::PRODUCT::Fld::PDGENCODE()));
        if (!attributes_) return true;
        DBFSERVER* at = atlist_.get();
        if (!at) return others_;
        const std::string code = tables::field_text(t, names::PRODUCT::Fld::PDCODE());
        // No row for the product means no attributes, so the Others tick alone decides. A hit
        // leaves the table on the first of the product's rows, where the walk below starts.
        if (!at->seek(Value(code), false)) return others_;
        if (ticked_.empty()) return false;
        for (; !at->eof(); at->skip(1)) {
            // Tests the joined key and not the product code field alone, so the walk ends where a
            // seek for that code would stop matching.
            const std::string own = tables::field_text(*at, names::ATLIST::Fld::ALPDCODE());
            if ((own + tables::field_text(*at, names::ATLIST::Fld::ALATCODE())).compare(0, code.size(), code) != 0)
                break;
            // Looks up the row's code and its beginnings: for "A01" these are the empty text, "A",
            // "A0" and "A01", so a ticked "A0" is met. A longer ticked code such as "A0123" is cut
            // to "A01" by longer_than and then compared.
            const std::string attribute = tables::field_text(*at, names::ATLIST::Fld::ALATCODE());
            // A ticked code longer than the row's code is cut to it, as the
            // seek cut it to the key.
            for (size_t n = 0; n <= attribute.size(); ++n)
                if (ticked_.count(attribute.substr(0, n))) return true;
            if (longer_than(attribute.size()).count(attribute)) return true;
        }
        return false;
    }

private:
    // What a set takes for a code beside its text, about.
    static constexpr size_t kPerEntry = 64;
    // The ticked codes longer than `width`, cut to it.
    const std::unordered_set<std::string>& longer_than(size_t width) const {
        // The cut set is rebuilt just when the width differs from the last one, so rows whose
        // codes have the same length share one set.
        if (cut_width_ != width) {
            cut_.clear();
            for (const std::string& c : ticked_)
                if (c.size() > width) cut_.insert(c.substr(0, width));
            cut_width_ = width;
        }
        return cut_;
    }
    // Refers to the table the caller opened and does not close it. The caller's Opened must
    // outlive this object, which is why it is declared first in both walks.
    rt::Ref<DBFSERVER> atlist_;
    std::optional<TickedCodes> generics_;
    bool attributes_ = false, others_ = false;
    std::unordered_set<std::string> ticked_;
    mutable std::unordered_set<std::string> cut_;
    // Starts at a width no code can have, so the first call builds the set. It is mutable, like
    // the set, because passes() is const.
    mutable size_t cut_width_ = size_t(-1);
};

// The groups of the group table by the code a pick's row names (the group's
// own code or its master group's, trimmed), each code's groups in the
// table's order: one walk of the table, where each chosen row walked all of
// it. What it holds is weighed against a stored text's run before it is
// added, and the walk looks at the run's time.
class GroupsByCode {
public:
    using Group = std::pair<std::string, Value>;  // GPCODE as stored, GPNAME
    // With by_group the key is the group's own code; without it the master group's, so one key may
    // then lead to many groups.
    GroupsByCode(core::TableOf<GROUP>& g, bool by_group) {
        rt::StoredLoop loop;
        size_t held = 0;
        for (g.go_top(); !g.eof(); g.skip(1)) {
            loop.step();
            std::string key = rt::alltrim(
                tables::field_text(g, by_group ? names::GROUP::Fld::GPCODE() : names::GROUP::Fld::GPMGPCODE()));
            // The group code is kept as stored, not trimmed, because it is used later as the key
            // of a seek in the product table.
            std::string gp = tables::field_text(g, names::GROUP::Fld::GPCODE());
            held += key.size() + gp.size() + kPerGroup;
            rt::stored_reserve(held);
            by_code_[std::move(key)].emplace_back(std::move(gp), g.get(names::GROUP::Fld::GPNAME()));
        }
    }
    const std::vector<Group>& of(const Value& code) const {
        // A code without groups gets this shared empty list, so the returned reference stays valid
        // and callers can loop over it without a test.
        static const std::vector<Group> none;
        const auto it = by_code_.find(rt::alltrim(rt::string_or_empty(code)));
        return it == by_code_.end() ? none : it->second;
    }

private:
    // What the index takes for a group beside its texts, about.
    static constexpr size_t kPerGroup = 96;
    std::unordered_map<std::string, std::vector<Group>> by_code_;
};

// The category pre-selection: the blank row first, then CATMST by code;
// whether any row is unticked afterwards (category filtering on).
bool preselect_categories(const Shown& w, int rows, int width, rt::Array& cat_selection, bool& result) {
    rt::Array display;
    cat_selection = rt::Array();
    display.add(one("   "));
    cat_selection.add(row({Value("   "), Value(true), Value("   ")}));
    {
        // The inner block closes the category table before the window is shown, so it is not held
        // open while the user chooses.
        Opened c(names::tables_common::cls::CATMST(), names::CATMST::Tag::CT_CD());
        for (DBFSERVER* t = c.get(); t && !t->eof(); t->skip(1)) {
            display.add(one(tables::field_text(*t, names::CATMST::Fld::PDCATCD()) + " " +
                            tables::field_text(*t, names::CATMST::Fld::PDCATNAME())));
            cat_selection.add(
                row({t->get(names::CATMST::Fld::PDCATCD()), Value(true), t->get(names::CATMST::Fld::PDCATNAME())}));
        }
    }
    if (w.show) {
        // Works on a copy, so the caption set here does not carry over to the product window the
        // caller shows next with the same settings.
        Shown cw = w;
        cw.caption = Value("Select Category");
        result = select(cw, display, cat_selection, "Select Category", rows, width);
    }
    // With every row ticked the filter stays off, so a product whose category is not in the table
    // is still listed. One row unticked turns it on, and then such a product is left out.
    return std::any_of(cat_selection.begin(), cat_selection.end(), [](const Value& r) { return !is_ticked(r); });
}

std::string default_product_text(core::TableOf<PRODUCT>& t, int order) {
    // The code is cut to five characters and the name and pack are padded to 29 and 10, so the
    // parts line up in columns from row to row.
    const std::string code = tables::field_text(t, names::PRODUCT::Fld::PDCODE()).substr(0, 5);
    const std::string name = rt::padr(tables::field_text(t, names::PRODUCT::Fld::PDNAME()), 29),
                      pack = rt::padr(tables::field_text(t, names::PRODUCT::Fld::PDPACKING()), 10);
    return order == 1 ? code + " " + name + " " + pack : name + " " + pack + " " + code;
}

}  // namespace

// Lists the products that pass all the filters given, ticked, and then shows the pick if asked.
// False means the product table is missing or the window was not confirmed.
bool GETPDLIST(const Value& product, rt::Array& display, rt::Array& selection, const ProductPick& p) {
    bool result = true;
    const Table given = as_table(product);
    core::TableOf<PRODUCT>* t = given.get();
    if (!t) return false;
    // Taken before the order is changed below, so the caller's table gets its order back on every
    // return after this point.
    KeptOrder kept(*t);
    // Asking for categories forces a rebuild even of filled arrays, since the category choice may
    // change which products belong.
    if (display.empty() || selection.empty() || p.categories) {
        std::optional<Opened> atlist;
        // Opened in attribute mode alone, in the order of product and attribute that AttributePick
        // seeks by. The table stays open until the walk below has ended.
        if (attributes_mode()) atlist.emplace(names::tables_kn_masters::cls::ATLIST(), names::ATLIST::Tag::AL_PDAT());
        const Value at = atlist ? atlist->value() : Value();
        rt::Array cats;
        bool by_category = false;
        if (p.categories) by_category = preselect_categories(p.window, 20, 40, cats, result);
        display = rt::Array();
        selection = rt::Array();
        static const Value kOrders[] = {names::PRODUCT::Tag::PD_CD(), names::PRODUCT::Tag::PD_NM(),
                                        names::PRODUCT::Tag::PD_GP()};
        // Orders outside 1 to 3 are pulled to the nearest one: 0 becomes 1 (by code) and 7 becomes
        // 3 (by group).
        t->lib_setorder(kOrders[std::clamp(p.order, 1, 3) - 1]);
        // The ticks are gathered into sets before the walk so that a product costs one lookup per
        // filter. Groups and generics are trimmed; categories are not, so that the blank row's
        // three blanks still stand for themselves.
        const TickedCodes groups(p.groups, true), generics(p.generics, true), categories(Value(cats), false);
        const AttributePick attributes(at, p.attributes);
        rt::StoredLoop loop;
        for (t->go_top(); !t->eof(); t->skip(1)) {
            loop.step();
            // The filters treat an empty pick differently. An empty groups array lists nothing,
            // since no code is in it, while an empty generics array or attribute list sets no
            // filter. A value that is not an array sets no filter in any of the three.
            const bool listed =
                (p.discontinued || !discontinued(*t)) &&
                (!p.groups.is_array() || groups.has(tables::field_text(*t, names::PRODUCT::Fld::PDGPCODE()))) &&
                attributes.passes(*t) &&
                (!p.generics.is_array() || p.generics.as_array().empty() ||
                 generics.has(tables::field_text(*t, names::PRODUCT::Fld::PDGENCODE()))) &&
                (!by_category || categories.has(tables::field_text(*t, names::PRODUCT::Fld::PDCATCD())));
            if (listed) {
                // A text block is evaluated with the table standing on the product. It must leave
                // the table there, because the selection row below is read from the current
                // record.
                display.add(one(p.text_block.is_block() ? rt::string_or_empty(rt::eval(p.text_block, {product}))
                                                        : default_product_text(*t, p.order)));
                // Row layout: product code, tick, group code, name, generic code.
                selection.add(
                    row({t->get(names::PRODUCT::Fld::PDCODE()), Value(true), t->get(names::PRODUCT::Fld::PDGPCODE()),
                         t->get(names::PRODUCT::Fld::PDNAME()), t->get(names::PRODUCT::Fld::PDGENCODE())}));
            }
            pump();
        }
    }
    // When the product window is shown, its answer replaces the one the category window gave.
    if (p.window.show) result = select(p.window, display, selection, "PRODUCT LIST", 20, 40);
    return result;
}

namespace {

// What an index of a pick takes for an entry beside its text, about.
constexpr size_t kPerEntry = 64;

// The common body of GETADVPDLIST and GETADVGROUPPDLIST. It turns the ticked rows of a group pick
// into products, or into group rows when products are not wanted. by_group tells whether those
// rows name groups or master groups, and also changes the category filter and the row layout.
bool advanced(const Value& product, const Value& groups, const AdvancedPick& p, rt::Array& display,
              rt::Array& selection, rt::Array& group_rows, bool by_group) {
    bool result = true;
    group_rows = rt::Array();
    const Table products = as_table(product), group_table = as_table(groups);
    core::TableOf<PRODUCT>* t = products.get();
    core::TableOf<GROUP>* g = group_table.get();
    // The group rows are already emptied at this point, while display and selection are still as
    // the caller gave them.
    if (!t || !g) return false;
    KeptOrder kept(*t);
    // The lists of the by_group form are built anew on each call. The other form reuses filled
    // arrays when no rebuild is asked, and its group rows then come back empty.
    if (by_group || display.empty() || selection.empty() || p.rebuild) {
        std::optional<Opened> atlist;
        if (attributes_mode()) atlist.emplace(names::tables_kn_masters::cls::ATLIST(), names::ATLIST::Tag::AL_PDAT());
        const Value at = atlist ? atlist->value() : Value();
        display = rt::Array();
        selection = rt::Array();
        // Orders other than 1 and 2 put the table in group order, which the seek by group code
        // further down depends on.
        t->lib_setorder(p.order == 1   ? names::PRODUCT::Tag::PD_CD()
                        : p.order == 2 ? names::PRODUCT::Tag::PD_NM()
                                       : names::PRODUCT::Tag::PD_GP());
        rt::Array cats;
        bool by_category = false;
        // By group the category window is asked for by its own flag; otherwise it comes with each
        // rebuild.
        if (by_group ? p.category_window : p.rebuild)
            by_category = preselect_categories(p.window, 20, 40, cats, result);
        const TickedCodes generics(p.generics, true), picked_categories(Value(cats), false),
            report_categories(p.categories, true);
        const AttributePick attributes(at, p.attributes);
        // The simple field tests come first and the attributes last, as those may need a seek and
        // a walk in another table. Discontinued products are left out here without a choice,
        // unlike in GETPDLIST.
        auto passes = [&](core::TableOf<PRODUCT>& r) {
            if (discontinued(r)) return false;
            if (p.generics.is_array() && !p.generics.as_array().empty() &&
                !generics.has(tables::field_text(r, names::PRODUCT::Fld::PDGENCODE())))
                return false;
            if (by_category && !picked_categories.has(tables::field_text(r, names::PRODUCT::Fld::PDCATCD())))
                return false;
            // The report's own categories apply just in the by_group form, and then if the user
            // was not asked for categories; otherwise the choice made in the window decides.
            if (by_group && !p.category_window && p.categories.is_array() && !p.categories.as_array().empty() &&
                !report_categories.has(tables::field_text(r, names::PRODUCT::Fld::PDCATCD())))
                return false;
            return attributes.passes(r);
        };
        // Adds the product the table stands on to both arrays. The code is that of the ticked row
        // the product is listed for, not the product's own, and is handed to the blocks as well.
        auto list = [&](core::TableOf<PRODUCT>& r, const Value& code) {
            display.add(row({p.text_block.is_block()
                                 ? rt::eval(p.text_block, {product, code})
                                 : Value(rt::padr(tables::field_text(r, names::PRODUCT::Fld::PDNAME()), 29) + " " +
                                         rt::padr(tables::field_text(r, names::PRODUCT::Fld::PDPACKING()), 10))}));
            // A row block supplies the entire selection row, so the standard layout, the tick
            // setting and the category field below do not apply.
            if (p.row_block.is_block()) {
                selection.add(rt::eval(p.row_block, {product, code}));
                return;
            }
            // Row layout: product code, tick, code of the ticked row, group code, generic code,
            // and with by_group the category code as a sixth element.
            rt::Array sel{r.get(names::PRODUCT::Fld::PDCODE()), Value(p.tick), code,
                          r.get(names::PRODUCT::Fld::PDGPCODE()), r.get(names::PRODUCT::Fld::PDGENCODE())};
            if (by_group) sel.add(r.get(names::PRODUCT::Fld::PDCATCD()));
            selection.add(Value(sel));
        };
        const rt::Array rows = p.selection.is_array() ? p.selection.as_array() : rt::Array();
        const bool any_ticked = std::any_of(rows.begin(), rows.end(), is_ticked);
        // Filled just when some row is ticked. The loops below reach it for ticked rows alone, so
        // it is not read while empty; a new use must keep to that.
        std::optional<GroupsByCode> groups_of;
        if (any_ticked) groups_of.emplace(*g, by_group);
        rt::StoredLoop loop;
        if (p.order != 1 && p.order != 2) {
            for (const Value& r : rows) {
                loop.step();
                if (!is_ticked(r)) continue;
                const Value code = r.as_array().get(1);
                for (const auto& [gp, name] : groups_of->of(code)) {
                    if (p.products) {
                        // The seek puts the table at the group's first product, and the loop ends
                        // at the first product of another group. A group without products
                        // therefore fails the test at once and adds nothing.
                        for (t->seek(Value(gp), true);
                             !t->eof() &&
                             rt::alltrim(tables::field_text(*t, names::PRODUCT::Fld::PDGPCODE())) == rt::alltrim(gp);
                             t->skip(1)) {
                            loop.step();
                            if (passes(*t)) list(*t, code);
                            pump();
                        }
                    } else {
                        // When products are not wanted, each group gives one row: code as stored,
                        // name, four zeros and two empty texts, with an empty array added in the
                        // by_group form.
                        rt::Array gr{Value(gp), name, Value(0), Value(0), Value(0), Value(0), Value(""), Value("")};
                        if (by_group) gr.add(Value(rt::Array()));
                        group_rows.add(Value(gr));
                    }
                    pump();
                }
            }
        } else if (any_ticked) {
            // In code or name order each ticked row lists the products of
            // its groups in the table's order: one walk of the table finds
            // each product's rows by its group, then each row's products
            // are listed in turn.
            std::vector<Value> codes;  // of the ticked rows, in their order
            // One group may belong to several ticked rows. If rows 0 and 2 both lead to the same
            // group, its entry is {0, 2} and its products are listed once under each.
            std::unordered_map<std::string, std::vector<size_t>> rows_of_group;  // trimmed GPCODE -> ticked rows
            size_t held = 0;
            for (const Value& r : rows) {
                loop.step();
                if (!is_ticked(r)) continue;
                codes.push_back(r.as_array().get(1));
                for (const auto& group : groups_of->of(codes.back())) {
                    std::vector<size_t>& of = rows_of_group[rt::alltrim(group.first)];
                    // Row numbers are added in rising order, so looking at the last one is enough
                    // to tell whether this row is already there.
                    if (!of.empty() && of.back() == codes.size() - 1) continue;  // the row's already
                    held += group.first.size() + kPerEntry;
                    rt::stored_reserve(held);
                    of.push_back(codes.size() - 1);
                }
            }
            // Keeps record numbers and not finished rows, so that the list can follow the ticked
            // rows. If rows 0 and 1 are ticked and the walk meets P1 (row 1), P2 (row 0), P3 (row
            // 1), the list reads P2, P1, P3.
            std::vector<std::vector<long>> records(codes.size());  // each ticked row's products
            for (t->go_top(); !t->eof(); t->skip(1)) {
                loop.step();
                const auto of =
                    rows_of_group.find(rt::alltrim(tables::field_text(*t, names::PRODUCT::Fld::PDGPCODE())));
                // The group is looked up before the filters run, so products outside the ticked
                // groups cost no attribute seek.
                if (of != rows_of_group.end() && passes(*t)) {
                    // The record numbers are weighed once for each ticked row they go to, before
                    // they are stored.
                    held += of->second.size() * sizeof(long);
                    rt::stored_reserve(held);
                    for (size_t i : of->second) records[i].push_back(t->recno());
                }
                pump();
            }
            bool moved = false;
            for (size_t i = 0; i < codes.size(); ++i)
                for (long recno : records[i]) {
                    loop.step();
                    // The fields and the blocks read the current record, so the table must stand
                    // on the product before list() is called.
                    t->go_to(recno);
                    list(*t, codes[i]);
                    moved = true;
                }
            if (moved) {  // the table ends past its last row, as a walk leaves it
                t->go_bottom();
                t->skip(1);
            }
        }
    }
    // When just group rows were asked for, no product window opens, and the result is that of the
    // category window if one was shown, otherwise true.
    if (p.products && p.window.show) result = select(p.window, display, selection, "PRODUCT LIST", 20, 40);
    return result;
}

}  // namespace

bool GETADVPDLIST(const Value& product, const Value& groups, const AdvancedPick& p, rt::Array& display,
                  rt::Array& selection, rt::Array& group_rows) {
    // Here the ticked rows name master groups, so one row may bring in the products of several
    // groups.
    return advanced(product, groups, p, display, selection, group_rows, false);
}

bool GETADVGROUPPDLIST(const Value& product, const Value& groups, const AdvancedPick& p, rt::Array& display,
                       rt::Array& selection, rt::Array& group_rows) {
    // Here the ticked rows name the groups themselves.
    return advanced(product, groups, p, display, selection, group_rows, true);
}

bool GETRMDMMRLIST(const Value& dm, const Value& msr, const std::string& kind, rt::Array& display, rt::Array& selection,
                   const Shown& w) {
    // Filled arrays are shown again as they are, ticks included. If the table for the kind is
    // missing, the arrays stay empty and the function goes on without an error.
    if (display.empty() || selection.empty()) {
        display = rt::Array();
        selection = rt::Array();
        if (kind == "R" || kind == "D") {
            const Table given = as_table(dm);
            if (core::TableOf<DM>* t = given.get()) {
                // The table belongs to the caller, so its order is noted here and put back when
                // this block ends.
                KeptOrder kept(*t);
                t->lib_setorder(names::DM::Tag::Dm_nm());
                // The managers listed so far, upper-cased, each found at once
                // (each was sought among all listed before it: a long list of
                // managers took minutes); weighed against a stored text's run.
                std::unordered_set<std::string> listed_rms;
                size_t held = 0;
                rt::StoredLoop loop;
                for (t->go_top(); !t->eof(); t->skip(1)) {
                    if (kind == "D") {
                        selection.add(row({t->get(names::DM::Fld::DMCODE()), Value(true)}));
                        display.add(one(tables::field_text(*t, names::DM::Fld::DMNAME())));
                    } else {
                        const std::string rm = tables::field_text(*t, names::DM::Fld::DMRM());
                        // Names that differ just in case count as one, and the spelling met first
                        // is kept: "North" followed by "NORTH" gives a single row, "North".
                        if (!listed_rms.count(rt::upper(rm))) {
                            held += rm.size() + 64;
                            rt::stored_reserve(held);
                            listed_rms.insert(rt::upper(rm));
                            selection.add(row({Value(rm), Value(true)}));
                            display.add(one(rm));
                        }
                    }
                    loop.step();
                    pump();
                }
                // The walk followed the table's own name order, not that of the values gathered,
                // so they are sorted here without regard to case. The display is then rebuilt from
                // the sorted selection, so that both arrays stay in step.
                if (kind == "R") {
                    auto by_text = [](const Value& a, const Value& b) {
                        return rt::upper(code_of(a)) < rt::upper(code_of(b));
                    };
                    std::vector<Value> s(selection.begin(), selection.end());
                    std::stable_sort(s.begin(), s.end(), by_text);
                    selection = rt::Array(std::vector<Value>(s));
                    display = rt::Array();
                    for (const Value& r : s) display.add(one(code_of(r)));
                }
            }
        } else if (const Table given = as_table(msr)) {
            // Any kind other than "R" and "D" comes here, and its rows carry the name as a third
            // element.
            core::TableOf<MSR>* t = given.get();
            KeptOrder kept(*t);
            t->lib_setorder(names::MSR::Tag::MR_NM());
            for (t->go_top(); !t->eof(); t->skip(1)) {
                selection.add(row({t->get(names::MSR::Fld::MRCODE()), Value(true), t->get(names::MSR::Fld::MRNAME())}));
                display.add(one(tables::field_text(*t, names::MSR::Fld::MRNAME())));
                pump();
            }
        }
    }
    if (!w.show) return true;
    // The caption starts with the user's own word from the settings and serves all three kinds,
    // unless the caller gave a caption.
    const std::string caption = sys_setting(names::SYSCONSTCLASS::Msg::MSRPRMPT()) + " LIST";
    return select(w, display, selection, caption.c_str(), 20, 40);
}

bool GETCATEGORYLIST(rt::Array& display, rt::Array& selection, const Shown& w) {
    if (display.empty() || selection.empty()) {
        display = rt::Array();
        selection = rt::Array();
        // Unlike the category pre-selection, this list goes by name and its first row has an empty
        // code, with the word "Others" as its name.
        display.add(one(rt::padr("Others", 30) + " " + std::string(3, ' ')));
        selection.add(row({Value(""), Value(true), Value("Others")}));
        Opened c(names::tables_common::cls::CATMST(), names::CATMST::Tag::CT_NM());
        for (DBFSERVER* t = c.get(); t && !t->eof(); t->skip(1)) {
            display.add(one(rt::padr(tables::field_text(*t, names::CATMST::Fld::PDCATNAME()), 30) + " " +
                            rt::padr(tables::field_text(*t, names::CATMST::Fld::PDCATCD()), 3)));
            selection.add(
                row({t->get(names::CATMST::Fld::PDCATCD()), Value(true), t->get(names::CATMST::Fld::PDCATNAME())}));
        }
    }
    if (!w.show) return true;
    return select(w, display, selection, "Category List", 20, 40);
}

// Works in two passes. The first lists the accounts of the schedules that have a customer, one for
// each posting account; the second, after the user's choice, lists the customers of the accounts
// still ticked. Schedule 0 gives no schedules, so both passes then come out empty.
bool GETCUPOSTAC(uint32_t schedule, rt::Array& display, rt::Array& selection, const Shown& w) {
    Opened accounts(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SC());
    Opened customers(names::tables_common::cls::CUSTOMER(), names::CUSTOMER::Tag::CU_AC());
    rt::Array acc_display, acc_rows;
    rt::Array schedules;
    if (schedule != 0) POPSCHEDULE(schedule, schedules);
    DBFSERVER* a = accounts.get();
    DBFSERVER* c = customers.get();
    if (a && c) {
        for (const Value& sv : schedules) {
            const uint32_t s = as_uint(sv);
            // The key is the schedule number filled with zeros to three places, so 7 is sought as
            // "007". The loop's own test ends it at once if the schedule has no accounts.
            a->seek(Value(rt::padl(std::to_string(s), 3, '0')), true);
            for (; !a->eof() && as_uint(a->get(names::ACCOUNT::Fld::ACSCISNO())) == s; a->skip(1)) {
                const std::string acisno = tables::field_text(*a, names::ACCOUNT::Fld::ACISNO());
                // An account that no customer refers to is left out, since the second pass could
                // list nothing for it.
                if (!c->seek(Value(acisno), false)) continue;
                const std::string posting = tables::field_text(*c, names::CUSTOMER::Fld::CUACISNO());
                const bool listed = std::any_of(acc_rows.begin(), acc_rows.end(), [&](const Value& r) {
                    return rt::string_or_empty(r.as_array().get(3)) == posting;
                });
                if (listed) continue;
                acc_display.add(one(tables::field_text(*a, names::ACCOUNT::Fld::ACNAME()) + " " +
                                    tables::field_text(*a, names::ACCOUNT::Fld::ACSTATION())));
                // The third element, the posting account, does the work: it tells duplicates apart
                // above and is the key by which the customers are found below.
                acc_rows.add(row({Value(acisno), Value(true), Value(posting)}));
            }
        }
    }
    bool result = true;
    // Without a window the accounts keep the tick they were added with, so the customers of all of
    // them are listed.
    if (w.show) result = select(w, acc_display, acc_rows, "", 20, 40);
    // The caller's arrays are replaced just here. If the window is left without confirming they
    // keep what they held before the call.
    if (result && c) {
        display = rt::Array();
        selection = rt::Array();
        for (const Value& r : acc_rows) {
            if (!is_ticked(r)) continue;
            const std::string posting = rt::string_or_empty(r.as_array().get(3));
            // The customer table is in account order, so the customers of one account stand
            // together and the loop can stop at the first one of another.
            for (c->seek(Value(posting), false);
                 !c->eof() && tables::field_text(*c, names::CUSTOMER::Fld::CUACISNO()) == posting; c->skip(1)) {
                display.add(one(party_text(*c, names::CUSTOMER::Fld::CUNAME(), names::CUSTOMER::Fld::CUCODE(),
                                           names::CUSTOMER::Fld::CUSTATION())));
                selection.add(row({c->get(names::CUSTOMER::Fld::CUCODE()), Value(true),
                                   c->get(names::CUSTOMER::Fld::CUNAME()), c->get(names::CUSTOMER::Fld::CUSTATION())}));
            }
        }
    }
    return result;
}

namespace {

template <class Each>
void walk_suppliers(const Value& table, Each each) {
    // Uses the caller's table, or opens SUPPLIER in name order if none is given. Unlike
    // walk_customers it adds nothing itself: the callback gets each row and does both the
    // filtering and the adding.
    Table given = as_table(table);
    std::optional<Opened> own;
    core::TableOf<SUPPLIER>* t = given.get();
    if (!t) {
        own.emplace(names::tables_common::cls::SUPPLIER(), names::SUPPLIER::Tag::SU_NM());
        t = own->get();
    }
    if (!t) return;
    for (t->go_top(); !t->eof(); t->skip(1)) {
        each(*t);
        pump();
    }
}

void add_supplier(core::TableOf<SUPPLIER>& t, bool tick, bool with_account, rt::Array& display, rt::Array& selection) {
    display.add(one(party_text(t, names::SUPPLIER::Fld::SUNAME(), names::SUPPLIER::Fld::SUCODE(),
                               names::SUPPLIER::Fld::SUSTATION())));
    // Row layout: code, tick, name, station, and the account number as a fifth element for
    // GETSCACSUP, which asks for it; GETSCACSU does not.
    rt::Array r{t.get(names::SUPPLIER::Fld::SUCODE()), Value(tick), t.get(names::SUPPLIER::Fld::SUNAME()),
                t.get(names::SUPPLIER::Fld::SUSTATION())};
    if (with_account) r.add(t.get(names::SUPPLIER::Fld::SUACISNO()));
    selection.add(Value(r));
}

}  // namespace

// Builds the supplier list anew on each call, with no cache. A sales person gives that person's
// suppliers, ticked; otherwise the schedule and those below it choose them, unticked.
// posting_accounts matters just in the second case, where it lists accounts in place of suppliers.
bool GETSCACSUP(uint32_t schedule, const std::string& sales_person, const Value& table, rt::Array& display,
                rt::Array& selection, bool posting_accounts, const Shown& w) {
    display = rt::Array();
    selection = rt::Array();
    if (!rt::rtrim(sales_person).empty()) {
        walk_suppliers(table, [&](core::TableOf<SUPPLIER>& t) {
            if (rt::rtrim(tables::field_text(t, names::SUPPLIER::Fld::SUSPCODE())) == rt::rtrim(sales_person))
                add_supplier(t, true, true, display, selection);
        });
    } else {
        std::set<uint32_t> wanted;
        if (schedule != 0) wanted = schedules_below(schedule);
        std::optional<Opened> accounts;
        // Opened just for posting accounts. The callback returns before touching it in the other
        // case, so the optional is not read while empty.
        if (posting_accounts) accounts.emplace(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR());
        walk_suppliers(table, [&](core::TableOf<SUPPLIER>& t) {
            if (schedule != 0 && wanted.count(as_uint(t.get(names::SUPPLIER::Fld::SUSCISNO()))) == 0) return;
            if (!posting_accounts) return add_supplier(t, false, true, display, selection);
            const std::string acisno = tables::field_text(t, names::SUPPLIER::Fld::SUACISNO());
            // Suppliers posting to an account already listed are skipped, so that account shows
            // once however many suppliers share it.
            const bool listed =
                std::any_of(selection.begin(), selection.end(), [&](const Value& r) { return code_of(r) == acisno; });
            if (listed) return;
            DBFSERVER* a = accounts->get();
            // If the account is not found, or its table did not open, the fields come out as empty
            // texts, while the last element still holds the number from the supplier.
            const bool found = a && a->seek(Value(acisno), false);
            auto field = [&](rt::Symbol f) { return found ? a->get(f) : Value(""); };
            display.add(one(rt::string_or_empty(field(names::ACCOUNT::Fld::ACNAME())) + " " +
                            rt::string_or_empty(field(names::ACCOUNT::Fld::ACISNO())) + " " +
                            rt::string_or_empty(field(names::ACCOUNT::Fld::ACSTATION()))));
            selection.add(row({field(names::ACCOUNT::Fld::ACISNO()), Value(false), field(names::ACCOUNT::Fld::ACNAME()),
                               field(names::ACCOUNT::Fld::ACSTATION()), Value(acisno)}));
        });
    }
    if (!w.show) return true;
    return select(w, display, selection, "SUPPLIER LIST", 20, 40);
}

// The supplier counterpart of GETSCACCU, with the same three ways: by sales person ticked and not
// cached, from the cache, or built by schedule and cached. It keeps its cache under settings of
// its own, so the customer and supplier lists do not overwrite each other.
bool GETSCACSU(uint32_t schedule, const std::string& schedule_name, const std::string& sales_person, const Value& table,
               rt::Array& display, rt::Array& selection, const Shown& w) {
    auto cached = [](const rt::Symbol& name) {
        const Value v = util::setting_of(GOKNCONST, name, Value());
        return v.is_array() ? v.as_array() : rt::Array();
    };
    display = cached(names::KNCONSTCLASS::Msg::SUARRAY());
    selection = cached(names::KNCONSTCLASS::Msg::SURNGARRAY());
    if (!sales_person.empty()) {
        display = rt::Array();
        selection = rt::Array();
        walk_suppliers(table, [&](core::TableOf<SUPPLIER>& t) {
            if (rt::rtrim(tables::field_text(t, names::SUPPLIER::Fld::SUSPCODE())) == rt::rtrim(sales_person))
                add_supplier(t, true, false, display, selection);
        });
    } else if (schedule != as_uint(util::setting_of(GOKNCONST, names::KNCONSTCLASS::Msg::REPSSCISNO(), Value())) ||
               display.empty() || schedule_name.empty()) {
        display = rt::Array();
        selection = rt::Array();
        std::set<uint32_t> wanted;
        if (schedule != 0) wanted = schedules_below(schedule);
        walk_suppliers(table, [&](core::TableOf<SUPPLIER>& t) {
            if (schedule == 0 || wanted.count(as_uint(t.get(names::SUPPLIER::Fld::SUSCISNO()))) > 0)
                add_supplier(t, false, false, display, selection);
        });
        // The schedule number must be stored along with both arrays, because the test above trusts
        // it to say what the arrays hold.
        if (GOKNCONST.is_object()) {
            rt::assign(GOKNCONST, names::KNCONSTCLASS::Msg::REPSSCISNO(), Value(static_cast<int64_t>(schedule)));
            rt::assign(GOKNCONST, names::KNCONSTCLASS::Msg::SUARRAY(), Value(display));
            rt::assign(GOKNCONST, names::KNCONSTCLASS::Msg::SURNGARRAY(), Value(selection));
        }
    }
    if (!w.show) return true;
    return select(w, display, selection, "SUPPLIER LIST", 20, 40);
}

bool GETSHELFLIST(rt::Array& display, rt::Array& selection, const Shown& w) {
    {
        // The arrays are not emptied first: shelves the caller already has keep their place and
        // tick, and just new ones are added, unticked, in the order the products name them. The
        // block closes the table before the window opens.
        Opened products(names::tables_common::cls::PRODUCT(), core::natural_order);
        if (DBFSERVER* t = products.get()) {
            for (t->go_top(); !t->eof(); t->skip(1)) {
                const std::string shelf = tables::field_text(*t, names::PRODUCT::Fld::PDSHELFID());
                // Shelves are compared trimmed, so the same shelf with other padding gives no
                // second row; the text shown is the first one met.
                const bool listed = std::any_of(selection.begin(), selection.end(), [&](const Value& r) {
                    return rt::alltrim(code_of(r)) == rt::alltrim(shelf);
                });
                if (listed) continue;
                display.add(one(shelf));
                selection.add(row({Value(shelf), Value(false)}));
            }
        }
    }
    if (!w.show) return true;
    return select(w, display, selection, "SHELF LIST", 20, 40);
}

bool GETGENLIST(const Value& table, rt::Array& display, rt::Array& selection, const Shown& w) {
    display = rt::Array();
    selection = rt::Array();
    Table given = as_table(table);
    std::optional<Opened> own;
    core::TableOf<GENMAST>* t = given.get();
    if (!t) {
        own.emplace(names::tables_common::cls::GENMAST(), names::GENMAST::Tag::GEN_CD());
        t = own->get();
    }
    // A table handed in may stand anywhere, so the walk starts from the top explicitly.
    if (t) t->go_top();
    for (; t && !t->eof(); t->skip(1)) {
        display.add(one(tables::field_text(*t, names::GENMAST::Fld::GENNAME()) + " " +
                        tables::field_text(*t, names::GENMAST::Fld::GENCODE())));
        selection.add(
            row({t->get(names::GENMAST::Fld::GENCODE()), Value(true), t->get(names::GENMAST::Fld::GENNAME())}));
    }
    // Closes a table opened here before the window waits for the user. A table of the caller's
    // stays open.
    own.reset();
    if (!w.show) return true;
    return select(w, display, selection, "GENRIC LIST", 20, 40);
}

std::string SCHEDULENAME(uint32_t number) {
    Opened t(names::tables_accounts::cls::SCHEDULE(), names::SCHEDULE::Tag::SC_SR());
    // An unknown number, or a table that does not open, gives an empty name.
    if (!t || !t.get()->seek(Value(static_cast<int64_t>(number)), false)) return {};
    std::string out;
    for (char ch : rt::alltrim(tables::field_text(*t.get(), names::SCHEDULE::Fld::SCNAME()))) {
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // can hold for bytes above 127.
        const unsigned char u = static_cast<unsigned char>(ch);
        // Keeps letters, digits, blanks and bytes from 128 up, and drops the punctuation: "Debtors
        // (A/c)" becomes "Debtors Ac".
        if (u >= 128 || std::isalnum(u) || ch == ' ') out += ch;
    }
    return out;
}

namespace {

// Reads the window settings from a call's arguments: the show flag at one place, and caption,
// origin, rows, width and owner at five places in a row from another. A value of the wrong type
// becomes nil, so select() puts the picker's default in its place.
Shown shown_from(rt::Args a, size_t show, size_t caption) {
    Shown w;
    w.show = rt::is_true(a[show]);
    w.caption = a[caption].is_string() ? a[caption] : Value();
    w.origin = a[caption + 1].is_object() ? a[caption + 1] : Value();
    w.rows = a[caption + 2].is_number() ? a[caption + 2] : Value();
    w.width = a[caption + 3].is_number() ? a[caption + 3] : Value();
    w.owner = a[caption + 4];
    return w;
}
// A value that is not an array gives an empty one, which makes the pickers that reuse filled
// arrays build theirs.
rt::Array array_arg(const Value& v) { return v.is_array() ? v.as_array() : rt::Array(); }

}  // namespace

void register_functions() {
    // One name stands for the whole set: if it is registered the rest are taken to be too, so a
    // second call does nothing.
    if (rt::is_function(names::reports_kn::fn::GETSCACCU())) return;
    // The five pickers are the format texts' own: a print format's text may
    // ask the user to choose from them, so their picker is shown for the text
    // that calls them (every other window of a stored text is refused).
    // GETSCACCU(schedule, name, sales person, table, @display, @selection, show, caption, origin, rows, width, owner)
    rt::register_function(
        "GETSCACCU",
        [](rt::Args a) {
            // The scope must last until the picker has returned, so it is declared first in the
            // function. It is given whether a stored text is running, so ordinary callers are told
            // apart.
            const rt::StoredWindowScope picker(rt::stored_text_running());
            rt::Array d = array_arg(a[4]), s = array_arg(a[5]);
            Shown w = shown_from(a, 6, 7);
            // A show argument that is not a logical means show the window. GETSCACSUP and
            // GETADVPDLIST do the same, while GETRMDMMRLIST and GETPDLIST show it just when they
            // are passed true.
            if (!a[6].is_logical()) w.show = true;
            const bool r =
                GETSCACCU(as_uint(a[0]), rt::string_or_empty(a[1]), rt::string_or_empty(a[2]), a[3], d, s, w);
            // The picker worked on local arrays, so the results reach the caller's variables
            // through these two stores, also when it returned false.
            rt::store(a, 4, Value(d));
            rt::store(a, 5, Value(s));
            return Value(r);
        },
        0, 12);
    // GETSCACSUP(schedule, name, sales person, table, @display, @selection, show, posting, caption, origin, rows,
    // width, owner)
    rt::register_function(
        "GETSCACSUP",
        [](rt::Args a) {
            const rt::StoredWindowScope picker(rt::stored_text_running());
            rt::Array d = array_arg(a[4]), s = array_arg(a[5]);
            // The posting flag stands between the show flag and the caption, so the caption starts
            // one place later than in GETSCACCU.
            Shown w = shown_from(a, 6, 8);
            if (!a[6].is_logical()) w.show = true;
            const bool r = GETSCACSUP(as_uint(a[0]), rt::string_or_empty(a[2]), a[3], d, s, rt::is_true(a[7]), w);
            rt::store(a, 4, Value(d));
            rt::store(a, 5, Value(s));
            return Value(r);
        },
        0, 13);
    // GETADVPDLIST(product, groups, master-group selection, attributes, @display, @selection, products,
    //              @group rows, tick, order, show, text block, caption, origin, rows, width, owner,
    //              row block, generics, rebuild)
    rt::register_function(
        "GETADVPDLIST",
        [](rt::Args a) {
            const rt::StoredWindowScope picker(rt::stored_text_running());
            rt::Array d = array_arg(a[4]), s = array_arg(a[5]), g;
            AdvancedPick p;
            p.selection = a[2];
            p.attributes = a[3];
            // Left out, products and rebuild count as true and the order as 3, so a short call
            // lists products by group and builds the list anew.
            p.products = a[6].is_logical() ? a[6].logical_value() : true;
            p.tick = rt::is_true(a[8]);
            p.order = a[9].is_number() ? static_cast<int>(a[9].number_value()) : 3;
            p.text_block = a[11];
            p.window = shown_from(a, 10, 12);
            if (!a[10].is_logical()) p.window.show = true;
            p.row_block = a[17];
            p.generics = a[18];
            p.rebuild = a[19].is_logical() ? a[19].logical_value() : true;
            const bool r = GETADVPDLIST(a[0], a[1], p, d, s, g);
            rt::store(a, 4, Value(d));
            rt::store(a, 5, Value(s));
            // The group rows are output alone: what the caller passed there is not read, and an
            // empty array comes back when no group rows were made.
            rt::store(a, 7, Value(g));
            return Value(r);
        },
        2, 20);
    // GETRMDMMRLIST(manager table, representative table, kind, @display, @selection, show, caption,
    //               origin, rows, width, owner)
    rt::register_function(
        "GETRMDMMRLIST",
        [](rt::Args a) {
            const rt::StoredWindowScope picker(rt::stored_text_running());
            rt::Array d = array_arg(a[3]), s = array_arg(a[4]);
            const bool r = GETRMDMMRLIST(a[0], a[1], rt::string_or_empty(a[2]), d, s, shown_from(a, 5, 6));
            rt::store(a, 3, Value(d));
            rt::store(a, 4, Value(s));
            return Value(r);
        },
        3, 11);
    // GETPDLIST(product, @display, @selection, order, groups, attributes, text block, show, caption, origin,
    //           rows, width, owner, discontinued, generics, categories)
    rt::register_function(
        "GETPDLIST",
        [](rt::Args a) {
            const rt::StoredWindowScope picker(rt::stored_text_running());
            rt::Array d = array_arg(a[1]), s = array_arg(a[2]);
            ProductPick p;
            p.order = a[3].is_number() ? static_cast<int>(a[3].number_value()) : 1;
            p.groups = a[4];
            p.attributes = a[5];
            p.text_block = a[6];
            p.window = shown_from(a, 7, 8);
            p.discontinued = rt::is_true(a[13]);
            p.generics = a[14];
            // Left out, this counts as true, and GETPDLIST then rebuilds its lists on each call. A
            // caller who wants to keep earlier ticks must pass false.
            p.categories = a[15].is_logical() ? a[15].logical_value() : true;
            const bool r = GETPDLIST(a[0], d, s, p);
            rt::store(a, 1, Value(d));
            rt::store(a, 2, Value(s));
            return Value(r);
        },
        1, 16);
    rt::register_function(
        "POPSCHEDULE",
        [](rt::Args a) {
            // The caller's old list is not read; the second argument is replaced by the new one.
            rt::Array list;
            POPSCHEDULE(as_uint(a[0]), list, rt::is_true(a[2]));
            rt::store(a, 1, Value(list));
            return Value(true);
        },
        1, 4);
    rt::register_function(
        "SCHEDULENAME", [](rt::Args a) { return Value(SCHEDULENAME(as_uint(a[0]))); }, 1, 1);
}

}  // namespace reports::kn
