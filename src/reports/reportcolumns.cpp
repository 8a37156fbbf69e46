/*
 * Builds and maintains the columns of a report: it creates them, finds them, fits their widths and
 * captions, chooses the line characters and fills their values and totals. Almost everything works
 * on COLUMNLIST, whose position 1 holds a hidden special row, so loops over ordinary columns start
 * at the second entry. CLEARCOLUMNLIST comes first in a run, then the ADD methods append columns.
 * COLSPRNWIDTHRESET refits widths and page width, and RESETCAPTIONS must have folded the caption
 * widths before COLBARPOINTS reads them. During output, values are assigned to the columns, which
 * add them to their totals while LPRINTTOTAL is on, and PRINTTOTALS shows those totals and rolls
 * them up.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/globalconst.names.h"
#include "core/globaltable.names.h"
#include "core/names.cls.h"
#include "platform/dbf/classes.h"
#include "platform/dbf/messages.h"
#include "platform/gui/arrayserver.names.h"
#include "platform/gui/messages.h"
#include "platform/runtime/block.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/replaceable.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "reports/names.cls.h"
#include "reports/names.value.h"
#include "reports/reportcol.h"
#include "reports/reportcol.names.h"
#include "reports/reportdef.h"
#include "reports/tbarray.names.h"
#include "reports/tbwinreport.names.h"
#include "util/context.h"

using rt::Value;

namespace reportcolumns_cpp {

// A list of the report (COLUMNLIST, GRIDDATALIST ...): a list object asked
// by name, or an array.
class List {
public:
    explicit List(const Value& v) : v_(v) {}

    // COUNT may be a property or a method of the list class, so it is asked for in whichever form
    // the object has. Nil and other plain values count as an empty list, and a negative answer is
    // taken as 0.
    size_t count() const {
        if (v_.is_array()) return v_.array_value().size();
        if (!v_.is_object()) return 0;
        Object& o = *v_.object_value();
        const Value n = rt::is_access(o, names::TBARRAY::Msg::COUNT()) ? rt::access(o, names::TBARRAY::Msg::COUNT())
                                                                       : rt::send(o, names::TBARRAY::Msg::COUNT());
        return n.is_number() ? static_cast<size_t>(std::max<int32_t>(0, n.as_long())) : 0;
    }
    // Positions run from 1 to count(), as in the list class. A value that is neither array nor
    // object gives nil.
    Value get(size_t i) const {
        if (v_.is_array()) return v_.array_value().get(i);
        if (!v_.is_object()) return Value();
        return rt::send(v_, names::TBARRAY::Msg::GET(), {Value(static_cast<int32_t>(i))});
    }
    void add(const Value& x) {
        if (v_.is_array()) {
            v_.array_value().add(x);
            return;
        }
        rt::send(v_, names::TBARRAY::Msg::ADD(), {x});
    }
    void clear() {
        if (v_.is_array()) v_.array_value().clear();
        else if (v_.is_object())
            rt::send(v_, names::TBARRAY::Msg::CLEAR());
    }

private:
    using Object = rt::Object;
    Value v_;
};

// Gives null for anything that is not a report column, so callers have to test the result before
// using it.
TBREPORTCOL* col_of(const Value& v) { return v.is_object() ? dynamic_cast<TBREPORTCOL*>(v.object_value()) : nullptr; }

// Turns a missing caption line into a bound error, so callers may use the reference without a
// test. Lines are numbered from 1.
TBCAPTION& caption_of(TBREPORTCOL& c, int32_t line) {
    auto* cap = dynamic_cast<TBCAPTION*>(c.caption_line(Value(line)).object_value());
    if (!cap) throw rt::Error::make(rt::EG_BOUND, "CAPTIONARRAY", "Bound error: caption line " + std::to_string(line));
    return *cap;
}

// Every column of the list, the special row first.
std::vector<TBREPORTCOL*> columns(const Value& list_value) {
    // The vector counts from 0 while the list counts from 1: cols[0] is list position 1, the
    // special row. Entries that are not columns stay in as null, because dropping them would shift
    // the indexes that callers rely on.
    List list(list_value);
    std::vector<TBREPORTCOL*> out;
    const size_t n = list.count();
    for (size_t i = 1; i <= n; ++i) out.push_back(col_of(list.get(i)));
    return out;
}

// Optional switches arrive as nil when omitted; nil or any other non-logical value takes the
// default.
bool given_or(const Value& v, bool dflt) { return v.is_logical() ? v.logical_value() : dflt; }

int32_t whole(double x) { return static_cast<int32_t>(rt::round_half_away(x, 0)); }

// Keeps a column's totals switch and gives it back however the
// assignment ends.
class TotalSwitch {
public:
    // Assigning VALUE to a column whose LPRINTTOTAL is on also adds the value to its totals.
    // Showing a total through VALUE would therefore count it twice unless the switch is off for
    // that moment.
    TotalSwitch(TBREPORTCOL& c, bool during) : c_(c), keep_(c.LPRINTTOTAL) { c.LPRINTTOTAL = during; }
    // Runs on an exception too, so a failing assignment or block does not leave the column with
    // totals switched off.
    ~TotalSwitch() { c_.LPRINTTOTAL = keep_; }
    // A copy would write the saved switch back a second time, at a moment nobody expects.
    TotalSwitch(const TotalSwitch&) = delete;
    TotalSwitch& operator=(const TotalSwitch&) = delete;

private:
    TBREPORTCOL& c_;
    bool keep_;
};

// The horizontal line of the DOS box-drawing set, character 196. SETBARS compares the rule
// character with it to choose between box junctions and plain ones.
const char kBox196 = '\xC4';

}  // namespace reportcolumns_cpp


// ---- Adding and finding columns ------------------------------------------------------

Value TBWINREPORT::ADDCOLUMN(rt::Args a) {
    // The fourteenth argument names the column class; nil or an empty name means the plain
    // TBREPORTCOL.
    rt::Symbol cls = a[13].is_nil() ? rt::Symbol() : a[13].as_symbol("ADDCOLUMN");
    if (cls.is_null() || cls.name().empty()) cls = names::reports::cls::TBREPORTCOL();
    reportcolumns_cpp::List list(COLUMNLIST);
    // Taken before the column is added, so the special row gets print order 0 and the first
    // ordinary column gets 1.
    const int32_t order = static_cast<int32_t>(list.count());
    // The constructor receives the report, the thirteen column arguments and the print order,
    // fifteen in all. Arguments the caller left off at the end are passed on as nil, which keeps
    // the order in its fixed last place.
    std::vector<Value> args{Value(this)};
    for (size_t i = 0; i < 13; ++i) args.push_back(a[i]);
    args.push_back(Value(order));
    // Checked before anything is created, so a refused class leaves the list unchanged.
    const rt::Class* c = rt::find_class(cls);
    if (!c || !c->is(names::reports::cls::TBREPORTCOL()))
        throw rt::Error::arg("ADDCOLUMN", {Value(cls)}, "Argument error: TBREPORTCOL class expected");
    const Value column(rt::create(cls, rt::Args(args)));
    list.add(column);
    return column;
}

namespace reportcolumns_cpp {

// Shared by both amount methods, which differ just in the class they ask for. It adapts the field
// spec to the report's unit, then lets ADDCOLUMN do the creation and the listing.
Value add_amount_column(TBWINREPORT& r, rt::Args a, rt::Symbol cls) {
    Value spec = a[2];
    if (!spec.is_object() || !rt::is_instance_of(*spec.object_value(), dbf::msg::FIELDSPEC()))
        throw rt::Error::arg(cls.name() == "TBREPORTAMTCOL" ? "ADDAMTCOLUMN" : "ADDACAMTCOLUMN", {spec},
                             "Argument error: FIELDSPEC expected");
    // A unit of 2 keeps the caller's spec, 0 drops the decimals, and every other unit gets two
    // decimals at the same length. A spec of 13 with 3 decimals under unit -3 becomes 13 with 2,
    // so 1,500,000 shows as 1500.00.
    if (r.VALROUNDEDBY != 2)
        spec = Value(rt::create(names::core::cls::NUMERICFS(),
                                {rt::access(spec, dbf::msg::LENGTH()), Value(r.VALROUNDEDBY == 0 ? 0 : 2)}));
    // Copies at most thirteen arguments and pads with nil to fourteen, so that the class lands in
    // the slot where ADDCOLUMN looks for it. A class passed by the caller is dropped here.
    std::vector<Value> args(a.begin(), a.begin() + std::min<size_t>(a.size(), 13));
    args.resize(14);
    args[2] = spec;
    args[13] = Value(cls);
    const Value column = r.ADDCOLUMN(rt::Args(args));
    // The column scales its amounts itself, so it must know the unit before the first value is
    // assigned.
    rt::assign(column, names::TBREPORTAMTCOL::Msg::VALROUNDEDBY(), Value(r.VALROUNDEDBY));
    return column;
}

}  // namespace reportcolumns_cpp

Value TBWINREPORT::ADDAMTCOLUMN(rt::Args a) {
    return reportcolumns_cpp::add_amount_column(*this, a, names::reports::cls::TBREPORTAMTCOL());
}

Value TBWINREPORT::ADDACAMTCOLUMN(rt::Args a) {
    return reportcolumns_cpp::add_amount_column(*this, a, names::reports::cls::TBREPORTACAMTCOL());
}

Value TBWINREPORT::ADDBOXSIZECOL(const Value& caption) {
    rt::stored_keep_members(*this, {Msg::BOXSIZECOL()});
    // The two false values after the font arguments make the column non-printing and without
    // totals. With an extra space of 0 its width stays exactly 4.
    BOXSIZECOL = ADDCOLUMN({::names::TBWINREPORT::Msg::BOXSIZECOL(), caption,
                            Value(rt::create(names::core::cls::NUMERICFS(), {Value(4)})), Value(4), Value(2),
                            names::reports::value::FONTCONTINUE(), Value(), Value(false), Value(false), Value(),
                            names::GLOBALTABLE::Fld::NO(), Value(0), Value(false)});
    return BOXSIZECOL;
}

// Like the box size column it is listed but neither printed nor totalled, so it carries data
// without adding to the page width; the caller chooses its spec, width and alignment.
Value TBWINREPORT::ADDCARGOCOL(const Value& caption, const Value& spec, const Value& width, const Value& alignment) {
    rt::stored_keep_members(*this, {Msg::CARGOCOL()});
    CARGOCOL = ADDCOLUMN({::names::TBWINREPORT::Msg::CARGOCOL(), caption, spec, width, alignment,
                          names::reports::value::FONTCONTINUE(), Value(), Value(false), Value(false), Value(),
                          names::GLOBALTABLE::Fld::NO(), Value(0), Value(false)});
    return CARGOCOL;
}

// Accepts a name or a position from 1, where position 1 is the special row. Any other kind of
// argument leaves the position at 0 and gives nil.
Value TBWINREPORT::GETCOLUMN(const Value& u) {
    reportcolumns_cpp::List list(COLUMNLIST);
    const size_t n = list.count();
    int64_t pos = 0;
    if (u.is_symbol() || u.is_string()) {
        const rt::Symbol name = u.as_symbol("GETCOLUMN");
        // The search stops at the first match, so of two columns with the same name the earlier
        // one is found.
        for (size_t i = 1; i <= n && pos == 0; ++i) {
            TBREPORTCOL* c = reportcolumns_cpp::col_of(list.get(i));
            if (c && c->SYMNAME == name) pos = static_cast<int64_t>(i);
        }
    } else if (u.is_number()) {
        pos = u.as_int();
    }
    // The test is made on a signed number, so 0, negative positions and those past the end give
    // nil before the cast to an unsigned index.
    return pos >= 1 && pos <= static_cast<int64_t>(n) ? list.get(static_cast<size_t>(pos)) : Value();
}

// Must run before any ordinary column is added. The list is emptied first, which is what puts the
// new special row at position 1 with print order 0.
bool TBWINREPORT::CLEARCOLUMNLIST() {
    rt::stored_keep_members(*this, {Msg::SPECIALROW()});
    reportcolumns_cpp::List(COLUMNLIST).clear();
    SPECIALROW = ADDCOLUMN({::names::TBWINREPORT::Msg::SPECIALROW(), Value("Special Row"),
                            Value(rt::create(names::core::cls::CHARACTER5())), Value(5), Value(1),
                            names::reports::value::FONTCONTINUE(), Value(), Value(false), Value(false), Value(),
                            names::GLOBALTABLE::Fld::NO()});
    // This mark is the special row's value and becomes the first cell of a grid row. The methods
    // that empty all columns leave it alone.
    rt::assign(reportcolumns_cpp::List(COLUMNLIST).get(1), gui::msg::VALUE(), Value("D"));
    reportcolumns_cpp::List(GRIDDATALIST).clear();
    reportcolumns_cpp::List(GRIDPROPERTYLIST).clear();
    return true;
}

bool TBWINREPORT::EMPTYALLCOLS() {
    const auto cols = reportcolumns_cpp::columns(COLUMNLIST);
    // Starts at the second entry so that the special row keeps its mark.
    for (size_t i = 1; i < cols.size(); ++i)
        if (cols[i]) rt::assign(*cols[i], gui::msg::VALUE(), Value());
    return true;
}

bool TBWINREPORT::EMPTYALLFOOTER() {
    const auto cols = reportcolumns_cpp::columns(COLUMNLIST);
    for (size_t i = 1; i < cols.size(); ++i)
        if (cols[i]) cols[i]->FOOTER = Value();
    return true;
}

Value TBWINREPORT::LASTPRINTABLECOL() {
    const auto cols = reportcolumns_cpp::columns(COLUMNLIST);
    // The counter is a list position one above the vector index, so the loop ends at the first
    // ordinary column and the unsigned value cannot wrap below zero. With no printable column the
    // answer is nil.
    for (size_t i = cols.size(); i >= 2; --i)
        if (cols[i - 1] && cols[i - 1]->LPRINTABLE) return Value(cols[i - 1]);
    return Value();
}

// ---- Widths ------------------------------------------------------------------------

double TBWINREPORT::GETPRNWIDTH(const Value& width, const Value& compressed, const Value& elite) {
    double w = width.is_number() ? width.number_value() : 0.0;
    if (rt::is_true(compressed)) w /= 1.7;
    if (rt::is_true(elite)) w /= 1.2;
    return w;
}

// Fractions are summed first and rounded once at the end: 30.4 and 30 give 60.4, hence 60.
// Rounding each column would let the errors add up.
int32_t TBWINREPORT::COLSPRNWIDTH() {
    const auto cols = reportcolumns_cpp::columns(COLUMNLIST);
    double sum = 0;
    for (size_t i = 1; i < cols.size(); ++i)
        if (cols[i] && cols[i]->LPRINTABLE) sum += cols[i]->NWIDTH;
    return reportcolumns_cpp::whole(sum);
}

// Counts characters of text, including each column's extra ones, whatever the pitch; COLSPRNWIDTH
// measures the room on paper instead.
int32_t TBWINREPORT::COLSDATAWIDTH() {
    const auto cols = reportcolumns_cpp::columns(COLUMNLIST);
    int32_t sum = 0;
    for (size_t i = 1; i < cols.size(); ++i)
        if (cols[i] && cols[i]->LPRINTABLE) sum += cols[i]->data_width() + cols[i]->EXTRADATAWIDTH();
    return sum;
}

int32_t TBWINREPORT::COLSPRNWIDTHRESET() {
    const auto cols = reportcolumns_cpp::columns(COLUMNLIST);
    double sum = 0;
    for (size_t i = 1; i < cols.size(); ++i) {
        if (!cols[i]) continue;
        // Hidden columns are refitted too, although they do not count towards the sum.
        rt::send(*cols[i], names::TBREPORTCOL::Msg::SETPRNWIDTH());
        if (cols[i]->LPRINTABLE) sum += cols[i]->NWIDTH;
    }
    // With the special row alone the page width stays as it was. Otherwise it follows the columns
    // but does not go below 79: four columns of 35 make it 140, and a sum of 69 leaves it at 79.
    if (cols.size() > 1)
        PAGEWIDTH = std::max(79, COLSPRNWIDTH());
    return reportcolumns_cpp::whole(sum);
}

// ---- Captions and bar points -------------------------------------------------------

bool TBWINREPORT::RESETCAPTIONS() {
    const auto cols = reportcolumns_cpp::columns(COLUMNLIST);
    const size_t n = cols.size();
    if (n < 2 || !cols[1]) return true;
    const int32_t lines = cols[1]->TOTCAP;

    // Text pass, right to left: a nil caption takes the text of the caption
    // that covers it from the right.
    std::vector<std::vector<std::string>> texts(n, std::vector<std::string>(static_cast<size_t>(lines)));
    for (size_t j = n; j >= 1; --j) {
        TBREPORTCOL* c = cols[j - 1];
        if (!c) continue;
        // Each column's caption lines are set up anew before the width pass, which overwrites
        // their widths. Without this a repeated call would add to widths that were already merged.
        rt::send(*c, names::TBREPORTCOL::Msg::REINITCAPTIONS());
        if (!c->LPRINTABLE) continue;
        for (int32_t i = 1; i <= lines; ++i) {
            const Value v = reportcolumns_cpp::caption_of(*c, i).VALUE;
            std::string& t = texts[j - 1][static_cast<size_t>(i - 1)];
            // texts[j] belongs to the right-hand neighbour, which has already been filled because
            // the loop runs leftwards. A nil caption thus inherits through any number of nil
            // neighbours, and one at the right end gets an empty text.
            if (v.is_nil())
                t = j < n ? texts[j][static_cast<size_t>(i - 1)] : std::string();
            else
                t = rt::alltrim(v.is_string() ? std::string(v.string_value()) : v.to_text());
            // Joins the texts of all lines into one remark, so a column with nil above "Qty" under
            // a spanning "Sales" gets " Sales Qty".
            c->COLREMARK += " " + t;
        }
    }

    // Width pass: each caption covers the nil captions to its left.
    for (int32_t k = 1; k <= lines; ++k) {
        int32_t d = 0;
        double r = 0;
        for (TBREPORTCOL* c : cols) {
            if (!c || !c->LPRINTABLE) continue;
            TBCAPTION& line = reportcolumns_cpp::caption_of(*c, k);
            d += line.DATAWIDTH + c->EXTRADATAWIDTH();
            r += line.PRNWIDTH;
            // A nil caption gives its width away and becomes 0 wide, while the sums run on to the
            // next caption on the right. Nil captions after the last text have nothing to cover
            // them, and their sums are dropped.
            if (line.VALUE.is_nil()) {
                line.UPDATEWIDTH(Value(0), Value(0));
            } else {
                // The covering column's own extra width is taken off, since it lies behind the
                // caption text. Three columns of 10 with 1 extra give 33 - 1 = 32 characters,
                // while the print width keeps the full 33.
                line.UPDATEWIDTH(Value(d - c->EXTRADATAWIDTH()), Value(r));
                d = 0;
                r = 0;
            }
        }
    }
    return true;
}

// Returns one pair per bar, data width and print width, each measured from the previous bar and
// not from the left edge. It relies on the widths that RESETCAPTIONS leaves behind.
rt::Array TBWINREPORT::COLBARPOINTS(const Value& line) {
    rt::Array points;
    const auto cols = reportcolumns_cpp::columns(COLUMNLIST);
    if (cols.size() < 2 || !cols[1]) return points;
    // Without a line number the lowest caption line is used.
    const int32_t k = line.is_number() ? line.as_long() : cols[1]->TOTCAP;
    int32_t d = 0;
    double r = 0;
    for (TBREPORTCOL* c : cols) {
        if (!c || !c->LPRINTABLE) continue;
        TBCAPTION& cap = reportcolumns_cpp::caption_of(*c, k);
        // Columns whose caption was merged into one on the right are 0 wide here and must not add
        // their extra width either.
        if (!(cap.PRNWIDTH > 0)) continue;
        d += cap.DATAWIDTH + c->EXTRADATAWIDTH();
        r += cap.PRNWIDTH;
        // A column without a bar, or with a nil caption, adds its width to the next point. Widths
        // after the last bar make no point.
        if (!cap.VALUE.is_nil() && c->LDRAWBAR) {
            points.add(Value(rt::Array{Value(d - c->EXTRADATAWIDTH()), Value(r)}));
            d = 0;
            r = 0;
        }
    }
    return points;
}

// ---- Box-drawing characters --------------------------------------------------------

bool TBWINREPORT::SETBARS(const Value& rule) {
    rt::stored_keep_members(*this, {Msg::HZBAR(), Msg::BAR(), Msg::TBAR(), Msg::PLUSBAR(), Msg::INVTBAR(), Msg::TLCBAR(), Msg::TRCBAR(),
                                    Msg::LMCONNECT(), Msg::RMCONNECT(), Msg::BLCBAR(), Msg::BRCBAR(), Msg::UNDERLINESTR(),
                                    Msg::LARGEUNDERSTR()});
    const bool grid = ONGRID();
    const bool exported = ONEXPORT();
    // The junctions and corners that are set together when the output draws them all with one
    // plain character.
    std::string* const nine[] = {&TBAR, &PLUSBAR, &INVTBAR, &TLCBAR, &TRCBAR, &LMCONNECT, &RMCONNECT, &BLCBAR, &BRCBAR};
    auto box_set = [this] {
        TBAR = "\xC2";
        PLUSBAR = "\xC5";
        INVTBAR = "\xC1";
        TLCBAR = "\xDA";
        TRCBAR = "\xBF";
        LMCONNECT = "\xC3";
        RMCONNECT = "\xB4";
        BLCBAR = "\xC0";
        BRCBAR = "\xD9";
    };
    if (DOSBASED || grid || exported) {
        std::string c;
        // Grid, export and an unset UNDERCHAR force "-", even when the caller passes a rule.
        // Elsewhere the passed rule takes precedence over UNDERCHAR.
        if (grid || UNDERCHAR.empty() || exported)
            c = "-";
        else
            c = rule.is_nil() ? UNDERCHAR : rt::string_or_text(rule);
        HZBAR = c;
        const bool attach_c = rt::string_or_empty(util::setting_of(
                                  GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::MAILATTACHMENT(), Value(""))) == "C";
        if (HZBAR != std::string(1, reportcolumns_cpp::kBox196)) {
            BAR = MAILFLAG ? "," : "|";
            // The junctions take the rule character before mail mode changes HZBAR below. They
            // therefore stay "-" even where HZBAR becomes empty.
            for (std::string* f : nine) *f = HZBAR;
            if (MAILFLAG) HZBAR = attach_c ? "" : "-";
        } else {
            box_set();
            BAR = MAILFLAG ? "," : "\xB3";
            if (MAILFLAG) HZBAR = attach_c ? "" : "-";
        }
        // Built last, from the final HZBAR: in mail mode with attachment type "C" it is empty, and
        // so are both underline strings.
        UNDERLINESTR = rt::replicate(HZBAR, 79);
        LARGEUNDERSTR = rt::replicate(HZBAR, 132);
    } else if (rt::is_instance_of(*this, names::reports::cls::TBWINFMTREPORT())) {
        HZBAR = std::string(1, reportcolumns_cpp::kBox196);
        BAR = "\xB3";
        box_set();
    } else {
        // Other outputs get blanks, which keep the columns apart without drawing anything. The
        // underline strings are left as they were.
        HZBAR = " ";
        BAR = " ";
        for (std::string* f : nine) *f = " ";
    }
    return true;
}

// ---- Totals and values -------------------------------------------------------------

bool TBWINREPORT::PRINTTOTALS(rt::Args a) {
    const Value& level = a[0];
    const bool print = reportcolumns_cpp::given_or(a[1], true);
    const bool roll_up = reportcolumns_cpp::given_or(a[4], true);
    if (print) {
        // Page checking is suspended until the row and both its rules are out, and the matching
        // CHECKINGPAGESTART below ends that.
        CHECKINGPAGESTOP();
        const Value junction = a[5].is_nil() ? Value(::names::TBWINREPORT::Msg::PLUSBAR()) : a[5];
        if (!ONEXPORT() && !ONGRID())
            QOUTCOLHZLINE({a[2], junction});
    }
    // Runs even when nothing is printed, because the roll-up to the next level happens here. It
    // must come before QOUTCOLS, which prints the values it sets.
    PRINTTOTALS_UPDATE(level, Value(print), Value(roll_up));
    if (print) {
        QOUTCOLS(Value(names::gui::BARRAYSERVER::Msg::DATA()));
        const Value junction = a[6].is_nil() ? Value(::names::TBWINREPORT::Msg::PLUSBAR()) : a[6];
        if (!ONEXPORT() && !ONGRID())
            QOUTCOLHZLINE({a[3], junction});
        CHECKINGPAGESTART();
    }
    return true;
}

bool TBWINREPORT::PRINTTOTALS_UPDATE(const Value& level, const Value& print, const Value& roll_up) {
    for (TBREPORTCOL* c : reportcolumns_cpp::columns(COLUMNLIST)) {
        if (!c) continue;
        if (c->LPRINTTOTAL) {
            reportcolumns_cpp::TotalSwitch off(*c, false);
            // The total is read before REINITTOTALS, which clears this level after carrying it
            // into the next. In the other order the row would show zero.
            rt::assign(*c, gui::msg::VALUE(), rt::send(*c, names::TBREPORTACAMTCOL::Msg::TOTAL(), {level}));
            if (rt::is_true(roll_up)) rt::send(*c, names::TBREPORTCOL::Msg::REINITTOTALS(), {level});
        } else if (rt::is_true(print)) {
            // The value is cleared first, because assigning VALUE also renews the text and would
            // wipe out the footer. Without printing, these columns keep their values.
            rt::assign(*c, gui::msg::VALUE(), Value());
            const std::string footer = c->FOOTER.is_nil() ? std::string() : rt::string_or_text(c->FOOTER);
            rt::assign(*c, gui::msg::TEXTVALUE(), Value(rt::padr(footer, c->data_width())));
        }
    }
    return true;
}

// Shows the totals of a level without rolling them up; columns without totals keep their values.
bool TBWINREPORT::COLVALUEBYTOTAL(const Value& level) {
    for (TBREPORTCOL* c : reportcolumns_cpp::columns(COLUMNLIST)) {
        if (!c || !c->LPRINTTOTAL) continue;
        reportcolumns_cpp::TotalSwitch off(*c, false);
        rt::assign(*c, gui::msg::VALUE(), rt::send(*c, names::TBREPORTACAMTCOL::Msg::TOTAL(), {level}));
    }
    return true;
}

// The block is called once per column with the column as its argument, the special row included,
// so it must return a fitting value for that one too.
bool TBWINREPORT::COLVALUEBYEVAL(const Value& block, const Value& add) {
    const bool adding = reportcolumns_cpp::given_or(add, true);
    for (TBREPORTCOL* c : reportcolumns_cpp::columns(COLUMNLIST)) {
        if (!c) continue;
        // A column adds to its totals if its own switch is on and the caller did not turn adding
        // off; a column without totals does not start totalling here.
        reportcolumns_cpp::TotalSwitch keep(*c, c->LPRINTTOTAL && adding);
        rt::assign(*c, gui::msg::VALUE(), rt::eval(block, {Value(c)}));
    }
    return true;
}

// Looks at printable numeric columns and passes over nil values, so a report without such columns
// counts as zero.
bool TBWINREPORT::COLVALUEAREZERO() {
    for (TBREPORTCOL* c : reportcolumns_cpp::columns(COLUMNLIST)) {
        if (!c || !c->LPRINTABLE || !c->numeric()) continue;
        const Value v = rt::access(*c, gui::msg::VALUE());
        if (v.is_nil()) continue;
        if (!v.is_number() || v.number_value() != 0) return false;
    }
    return true;
}

bool TBWINREPORT::COLTOTALAREZERO(const Value& level) {
    for (TBREPORTCOL* c : reportcolumns_cpp::columns(COLUMNLIST))
        if (c && c->LPRINTTOTAL && !rt::is_true(rt::send(*c, names::TBREPORTACAMTCOL::Msg::TOTALISZERO(), {level})))
            return false;
    return true;
}

bool TBWINREPORT::COLTOTALCHANGED(const Value& level) {
    for (TBREPORTCOL* c : reportcolumns_cpp::columns(COLUMNLIST))
        if (c && c->LPRINTTOTAL && rt::is_true(rt::send(*c, names::TBREPORTACAMTCOL::Msg::TOTALCHANGED(), {level})))
            return true;
    return false;
}

// A negative unit is a power of ten to divide by: -3 turns 1,500,000 into 1,500. Nil and units
// from 0 up pass through unchanged.
Value TBWINREPORT::AMTROUNDEDBY(const Value& amount) {
    if (amount.is_nil() || VALROUNDEDBY >= 0) return amount;
    return rt::div(amount, Value(std::pow(10.0, -VALROUNDEDBY)));
}

// ---- Pitch of all columns ----------------------------------------------------------

bool TBWINREPORT::set_col_pitch(bool& flag, const Value& on) {
    // The flag is stored first because the font call below receives both pitch flags, and the
    // codes must suit the new combination.
    flag = rt::is_true(on);
    std::vector<Value> codes{Value(""), Value(""), Value(LCOLCOMPRESS), Value(LCOLELITE)};
    {
        // The first two entries are passed by reference and bring back the codes that switch the
        // font on and off. They are read after the inner scope has ended the call.
        rt::ByRefCall call(codes, {0, 1});
        UPDATECOLFONT(call.args());
    }
    CDEFCOLFONTON = rt::string_or_empty(codes[0]);
    CDEFCOLFONTOFF = rt::string_or_empty(codes[1]);
    return flag;
}

bool TBWINREPORT::SET_COLCOMPRESS(const Value& on) { return set_col_pitch(LCOLCOMPRESS, on); }

bool TBWINREPORT::SET_COLELITE(const Value& on) { return set_col_pitch(LCOLELITE, on); }

namespace reports_engine {

void add_column_methods(ReportDef& d) {
    using T = TBWINREPORT;
    // Binds assignment to these names to the setters, so changing a pitch also renews the font
    // codes.
    d.assign("COLCOMPRESS", &T::SET_COLCOMPRESS);
    d.assign("COLELITE", &T::SET_COLELITE);
}

}  // namespace reports_engine
