// The page layer of a report: the heading at the top of every page
// (company block, heading file, report name line, head lines and column
// captions between rules), the page-end test and break (foot,
// "...Continued", values-unit line, new page, page number, page range),
// group headings, the report footer and the grid's colour conditions.
//
// Line output (DOS text, grid and export) counts a page in lines:
// LINECOUNT against PAGELENGTH. Windows pages count device units:
// RREMAINHEIGHT against the foot reserve and RPLOTFOOTMARGIN.
#include <algorithm>
#include <string>

#include "core/globalconst.h"
#include "core/printcodes.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/replaceable.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "reports/names.value.h"
#include "reports/pages/pageblocks.h"
#include "reports/pages/pageblocks.names.h"
#include "reports/pages/pageset.h"
#include "reports/pages/pageset.names.h"
#include "reports/reportdef.h"
#include "reports/tbarray.names.h"
#include "reports/tbwinreport.names.h"
#include "util/words.h"

using rt::Args;
using rt::Value;

namespace reportpages_cpp {

bool is_set(const Value& v) { return rt::is_true(v); }

// Without a FONT object the answer is an empty string, so callers can join codes around a text
// unconditionally and the text goes out bare.
std::string page_code(TBWINREPORT& r, const rt::Symbol& name) {
    if (!r.FONT.is_object()) return "";
    return rt::string_or_empty(rt::access(r.FONT, name));
}

// A value that is not a number counts as 0, so the "greater than 0" tests below fail quietly on
// nil instead of raising an error.
double number(const Value& v) { return v.is_number() ? v.number_value() : 0; }

// Entries of one of the report's lists: a list object or an array.
int32_t entries(const Value& list) {
    if (list.is_array()) return static_cast<int32_t>(list.array_value().size());
    if (!list.is_object()) return 0;
    rt::Object& o = *list.object_value();
    // COUNT may be an access or a method depending on the list's class, so the object is asked
    // which before it is called.
    const Value n = rt::is_access(o, names::TBARRAY::Msg::COUNT()) ? rt::access(o, names::TBARRAY::Msg::COUNT())
                                                                   : rt::send(o, names::TBARRAY::Msg::COUNT());
    return n.is_number() ? n.as_long() : 0;
}

int32_t columns_in(TBWINREPORT& r) { return entries(r.COLUMNLIST); }

// New line, same line and rules through the report's own operations, so
// that a subclass's version runs: the format report writes its pending
// printer off-codes before every new line, headings and feet included.
void qout(TBWINREPORT& r, std::initializer_list<Value> a = {}) {
    rt::send(r, ::names::TBWINREPORT::Msg::__QOUT(), rt::Args(a));
}
// Continues the line that qout began. A row of several texts is one qout followed by qqout calls.
void qqout(TBWINREPORT& r, std::initializer_list<Value> a) {
    rt::send(r, ::names::TBWINREPORT::Msg::__QQOUT(), rt::Args(a));
}
void hzline(TBWINREPORT& r, std::initializer_list<Value> a = {}) {
    rt::send(r, ::names::TBWINREPORT::Msg::QOUTHZLINE(), rt::Args(a));
}

// A row of HEADLINE or REPORTFOOTER: a string, an item {text, width,
// alignment, font, value} or a line of such items. Items are resized in
// place to exactly five values.
void print_row(TBWINREPORT& r, const Value& row) {
    // A plain string is given the full page width in the normal font. The other two shapes are
    // told apart by their first entry: an array there means a line of items, anything else means
    // the row is itself one item.
    if (row.is_string()) {
        qout(r, {row, Value(r.PAGEWIDTH), Value(1), Value(names::reports::value::FONTNORMAL()), row});
        return;
    }
    if (!row.is_array()) return;
    rt::Array items = row.array_value();
    if (items.get(1).is_array()) {
        // The line is opened empty so that the items can all be appended the same way, the first
        // one included.
        qout(r, {});
        for (const Value& seg : items) {
            // An entry that is not an array is skipped and takes up no width on the line.
            if (!seg.is_array()) continue;
            rt::Array g = seg.array_value();
            g.resize(5);
            qqout(r, {g.get(1), g.get(2), g.get(3), g.get(4), g.get(1)});
        }
        return;
    }
    items.resize(5);
    qout(r, {items.get(1), items.get(2), items.get(3), items.get(4), items.get(1)});
}

// The line output of the page layer: DOS text, grid and export count lines.
bool line_output(TBWINREPORT& r) {
    // own_page_entries() being true means these members may be called directly. Otherwise they are
    // asked for by name, so that a replaced ONGRID or ONEXPORT gives the answer.
    if (r.own_page_entries()) return r.DOSBASED || r.ONGRID() || r.ONEXPORT();
    return r.DOSBASED || is_set(rt::access(r, ::names::TBWINREPORT::Msg::ONGRID())) ||
           is_set(rt::access(r, ::names::TBWINREPORT::Msg::ONEXPORT()));
}

double line_height(TBWINREPORT& r) {
    if (r.own_page_entries()) return r.LINEHEIGHT();
    return number(rt::access(r, ::names::TBWINREPORT::Msg::LINEHEIGHT()));
}

// The element as a text line of TBREPORTTEXTLINE itself whose class keeps
// its own line count and measure (nullptr otherwise).
TBREPORTTEXTLINE* own_text_line(const Value& e) {
    if (!e.is_object()) return nullptr;
    rt::Object& o = *e.object_value();
    // Both tests are needed: typeid turns away a C++ subclass, and the comparison of rt_class()
    // turns away a class set up at run time over the same C++ type. Either could measure or count
    // its lines differently.
    if (typeid(o) != typeid(TBREPORTTEXTLINE) || &o.rt_class() != &TBREPORTTEXTLINE::static_class()) return nullptr;
    return static_cast<TBREPORTTEXTLINE*>(&o);
}

// The report's pages as a page set of TBREPORTPAGESET itself, whose class
// adds lines its own way (nullptr otherwise).
TBREPORTPAGESET* own_page_set(const Value& pages) {
    // The value is dereferenced at once, so the caller must already know that it is an object, as
    // ADDTEXTLINE_ does.
    rt::Object& o = *pages.object_value();
    if (typeid(o) != typeid(TBREPORTPAGESET) || &o.rt_class() != &TBREPORTPAGESET::static_class()) return nullptr;
    return static_cast<TBREPORTPAGESET*>(&o);
}

}  // namespace reportpages_cpp

namespace rpages = reportpages_cpp;

// ---- suspension of the page-end test ----

bool TBWINREPORT::CHECKINGPAGESTOP() {
    // The suspension is a counter so that it nests: PRINTHEADING raises it to 1, PRINTHEADLINE_ to
    // 2 and PRINTHEADLINE to 3. The page-end test works again when the outermost caller has given
    // its count back.
    rt::stored_keep_members(*this, {Msg::NCHECKPAGESKIP()});
    ++NCHECKPAGESKIP;
    return NCHECKPAGESKIP != 0;
}

bool TBWINREPORT::CHECKINGPAGESTART() {
    // An unpaired start leaves the counter at 0 rather than below it.
    rt::stored_keep_members(*this, {Msg::NCHECKPAGESKIP()});
    if (NCHECKPAGESKIP > 0) --NCHECKPAGESKIP;
    // True tells the caller that the page-end test is active again; false means an outer
    // suspension still holds.
    return NCHECKPAGESKIP == 0;
}

// ---- heading ----

bool TBWINREPORT::PRINTHEADING(Args a) {
    // A heading is printed from within a page break, so a page-end test on its own lines could
    // start another break and another heading. The suspension covers the whole block.
    CHECKINGPAGESTOP();
    // This has to come before PRINTCOMPANY, which may clear FIRSTPAGE. The default foot is one
    // underline row, and its presence also sets the foot height in line output and allows the
    // "...Continued" line.
    if (FIRSTPAGE && FOOTLINE.empty()) FOOTLINE = rt::Array{UNDERLINE_({})};
    PRINTCOMPANY({a[0]});
    PRINTTEXTFILE({Value(HEADERFILE)});
    PRINTREPONAME();
    PRINTHEADLINE_();
    CHECKINGPAGESTART();
    return true;
}

// A logical argument decides whether the company block is printed; without one LPRINTCOMP does.
// Printing on the first page clears LPRINTCOMP, so later headings called without an argument leave
// the block out unless it is set again. With PRINTCOMP off, blank lines take the block's place
// whatever the argument says.
bool TBWINREPORT::PRINTCOMPANY(Args a) {
    const bool print = a[0].is_logical() ? a[0].logical_value() : LPRINTCOMP;
    if (!PRINTCOMP) {
        if (FIRSTPAGE) {
            LPRINTCOMP = false;
            FIRSTPAGE = false;
            ++LINECOUNT;
        }
        rpages::qout(*this);
        rpages::qout(*this);
        ++LINECOUNT;
        return true;
    }
    if (!print) return true;
    if (FIRSTPAGE) {
        LPRINTCOMP = false;
        FIRSTPAGE = false;
        ++LINECOUNT;
    }
    const bool screen = rpages::is_set(ONSCREEN());
    const std::string name = rt::alltrim(COMPANY);
    std::string text;
    if (DOSBASED && !screen && name.size() > 40) {
        // A long name is compressed, so more characters fit in the same paper width, by a factor
        // of 1.7. With PAGEWIDTH 80 the name is centred in 40 * 1.7 = 68 characters. The codes are
        // closed in the reverse order of their opening.
        const int64_t w = static_cast<int64_t>((PAGEWIDTH / 2.0) * 1.7);
        text = rpages::page_code(*this, names::core::FONTCONSTCLASS::Msg::COMPRESS()) +
               rpages::page_code(*this, names::core::FONTCONSTCLASS::Msg::DS_EXP()) + rt::padc(name, w) +
               rpages::page_code(*this, names::core::FONTCONSTCLASS::Msg::DS_EXP_OFF()) +
               rpages::page_code(*this, names::core::FONTCONSTCLASS::Msg::COMP_OFF());
    } else {
        // Expanded print takes two columns a character, so on DOS paper the name is centred in
        // half the page width: 40 characters for a page of 80. Screen and Windows output use the
        // full width.
        const int64_t w = screen ? PAGEWIDTH : DOSBASED ? PAGEWIDTH / 2 : PAGEWIDTH;
        text = rpages::page_code(*this, names::core::FONTCONSTCLASS::Msg::DS_EXP()) + rt::padc(name, w) +
               rpages::page_code(*this, names::core::FONTCONSTCLASS::Msg::DS_EXP_OFF());
    }
    // The text is already centred with blanks for character output, and the width and alignment go
    // along with it as separate arguments.
    rpages::qout(*this, {Value(text), Value(PAGEWIDTH), Value(3), Value(names::reports::value::FONTLARGE())});
    rpages::qout(*this, {Value(rpages::page_code(*this, names::core::FONTCONSTCLASS::Msg::DS()) +
                               rt::padc(rt::alltrim(COADDRESS), PAGEWIDTH) +
                               rpages::page_code(*this, names::core::FONTCONSTCLASS::Msg::DS_OFF())),
                         Value(PAGEWIDTH), Value(3), Value(names::reports::value::FONTNORMAL())});
    rpages::qout(*this);
    return true;
}

// Prints page number, report name and date on one line. OPTREPONAME replaces the name when it is
// not blank, but an empty REPONAME suppresses the whole line, page number and date included.
bool TBWINREPORT::PRINTREPONAME() {
    if (REPONAME.empty()) return true;
    const std::string opt = rt::alltrim(OPTREPONAME);
    const std::string name = opt.empty() ? rt::alltrim(REPONAME) : opt;
    // Both sides get the width of the wider one in use, which keeps the name centred on the page.
    // With page number and date on a page of 80, side is 12 and 80 - 24 = 56 columns remain for
    // the name. With neither, side is 0.
    const int side = std::max(PRINTPAGE ? 12 : 0, PRINTDATE ? 11 : 0);
    int mid = PAGEWIDTH - 2 * side;
    int pad = 0;
    bool compressed = false;
    if (rpages::line_output(*this)) {
        // The limit for normal print is 80 columns, or at least 85 when PRINTERCOL is above 80. A
        // name that does not fit between the sides is compressed.
        int usable = 80;
        GLOBALCONSTCLASS* g = core::global_const();
        if (g && rpages::number(g->PRINTERCOL) > 80) usable = std::max(PAGEWIDTH, 85);
        const int len = static_cast<int>(name.size());
        if (len > usable - 2 * side) {
            compressed = true;
            // The blanks are worked out from the printed size of the name, not its length: 60
            // characters take int(60 / 1.7) = 35 columns, so with mid at 56 the pad is (55 - 35) /
            // 2 = 10. The pad must be taken before mid is scaled down on the next line.
            pad = std::max((mid - 1) - static_cast<int>(len / 1.7), 0) / 2;
            mid = static_cast<int>(mid / 1.7);
        } else {
            // A name of 20 characters in 56 columns gets a pad of 18 on both sides, and mid
            // shrinks to 20, so 12 + 18 + 20 + 18 + 12 gives the 80 columns again. Windows output
            // skips this: pad stays 0 and the name's block keeps the full middle width.
            pad = std::max(mid - len, 0) / 2;
            mid -= 2 * pad;
        }
    }
    // "Page No." is 8 characters and the number is padded to 4, which makes up the 12 columns
    // reserved in side.
    std::string page = PRINTPAGE ? "Page No." + rt::padr(std::to_string(PAGECOUNT), 4) : "";
    rpages::qout(*this,
                 {Value(rt::padr(page, side)), Value(side), Value(1), Value(names::reports::value::FONTNORMAL())});
    rpages::qqout(*this, {Value(std::string(static_cast<size_t>(pad), ' ')), Value(pad), Value(1),
                          Value(names::reports::value::FONTNORMAL())});
    if (compressed)
        rpages::qqout(*this, {Value(rpages::page_code(*this, names::core::FONTCONSTCLASS::Msg::COMPRESS()) +
                                    rpages::page_code(*this, names::core::FONTCONSTCLASS::Msg::DS_EMPH_UL()) + name +
                                    rpages::page_code(*this, names::core::FONTCONSTCLASS::Msg::D_E_U_OFF()) +
                                    rpages::page_code(*this, names::core::FONTCONSTCLASS::Msg::COMP_OFF())),
                              Value(mid), Value(3), Value(names::reports::value::FONTSMALLUL())});
    else
        rpages::qqout(*this, {Value(rpages::page_code(*this, names::core::FONTCONSTCLASS::Msg::DS_EMPH_UL()) + name +
                                    rpages::page_code(*this, names::core::FONTCONSTCLASS::Msg::D_E_U_OFF())),
                              Value(mid), Value(3), Value(names::reports::value::FONTNORMALUL())});
    // The same pad follows the name, so that the date starts where its reserved columns begin.
    rpages::qqout(*this, {Value(std::string(static_cast<size_t>(pad), ' ')), Value(pad), Value(1),
                          Value(names::reports::value::FONTNORMAL())});
    if (PRINTDATE)
        rpages::qqout(*this, {Value(rt::padl(DTWORDS(CURRENTDATE), side)), Value(side), Value(2),
                              Value(names::reports::value::FONTNORMAL())});
    if (!(rpages::is_set(ONSCREEN()) && DOSBASED)) rpages::qout(*this);
    if (LPRINTLINE) rpages::hzline(*this);
    return true;
}

// With LDOSBASEDONLY the rows go straight to output as single values, with no item layout and no
// column captions. Otherwise PRINTHEADLINE handles both.
bool TBWINREPORT::PRINTHEADLINE_() {
    CHECKINGPAGESTOP();
    if (LDOSBASEDONLY) {
        for (const Value& row : HEADLINE) rpages::qout(*this, {row});
    } else {
        PRINTHEADLINE();
    }
    CHECKINGPAGESTART();
    return true;
}

bool TBWINREPORT::PRINTHEADLINE() {
    CHECKINGPAGESTOP();
    for (const Value& row : HEADLINE) rpages::print_row(*this, row);
    // A report of one column or none has no caption row and no rules around it.
    if (rpages::columns_in(*this) > 1) {
        // Grid and export output get the captions without the rules, as the rules are drawn for a
        // page.
        const bool grid = rpages::is_set(ONEXPORT()) || rpages::is_set(ONGRID());
        if (!grid)
            rpages::hzline(*this, {Value(PAGEWIDTH), Value(), Value(), Value(), COLBARPOINTS(Value(1)),
                                   Value(::names::TBWINREPORT::Msg::TBAR())});
        QOUTCOLS(Value(gui::msg::CAPTION()));
        if (!grid)
            rpages::hzline(*this, {Value(PAGEWIDTH), Value(), Value(), Value(), COLBARPOINTS(rt::Value()),
                                   Value(::names::TBWINREPORT::Msg::PLUSBAR())});
    }
    CHECKINGPAGESTART();
    return true;
}

// ---- foot ----

bool TBWINREPORT::PRINTFOOTLINE_(const Value& continued) {
    // Prints the foot of the page being left, so it must run before SKIPPAGE advances PAGECOUNT:
    // on page 3 the text reads "...Continued Page 4". The suspension keeps the foot's own lines
    // from triggering another page break.
    CHECKINGPAGESTOP();
    if (LDOSBASEDONLY) {
        for (const Value& row : FOOTLINE) rpages::qout(*this, {row});
    } else {
        PRINTFOOTLINE();
    }
    if (!CONTINUED) rpages::qout(*this, {Value("*****")});
    // The continuation text needs both a true argument and a FOOTLINE with rows.
    // break_page_with_heading asks for it, while PAGEBREAK does not.
    if (rpages::is_set(continued) && !FOOTLINE.empty()) {
        std::string text = "...Continued";
        if (PRINTPAGE) text += " Page " + std::to_string(PAGECOUNT + 1);
        rpages::qout(*this, {Value(rt::padl(text, PAGEWIDTH)), Value(PAGEWIDTH), Value(2),
                             Value(names::reports::value::FONTNORMAL())});
    }
    CHECKINGPAGESTART();
    return true;
}

// Draws a single rule and does not read the FOOTLINE rows; those are written by PRINTFOOTLINE_ in
// the LDOSBASEDONLY case. It relies on its caller to have suspended the page-end test.
bool TBWINREPORT::PRINTFOOTLINE() {
    rpages::hzline(*this, {Value(PAGEWIDTH), Value(), Value(), Value(), COLBARPOINTS(rt::Value()),
                           Value(::names::TBWINREPORT::Msg::INVTBAR())});
    return true;
}

// No suspension is made here, unlike in the heading and foot: the page-end test stays as the
// caller left it.
bool TBWINREPORT::PRINTREPORTFOOTER() {
    for (const Value& row : REPORTFOOTER) rpages::print_row(*this, row);
    return true;
}

// The first argument asks for the head lines and defaults to true; the second asks for the full
// heading and defaults to false.
bool TBWINREPORT::PRINTGROUPHEADING(Args a) {
    bool head = a[0].is_logical() ? a[0].logical_value() : true;
    bool full = a[1].is_logical() ? a[1].logical_value() : false;
    if (LINECOUNT != 0 &&
        !CHECKPAGE()) {
        // CHECKPAGE returning false means that a page was just broken and its heading printed.
        // Both requests are dropped, or the new page would open with two headings. On a page with
        // no lines yet the test is not made.
        full = false;
        head = false;
    }
    if (full || FIRSTPAGE) {
        PRINTHEADING({});
        // The full heading already contains the head lines, so they must not follow a second time.
        head = false;
    }
    if (head) PRINTHEADLINE_();
    return true;
}

// ---- page end ----

double TBWINREPORT::FOOTLINEHEIGHT() {
    // The unit follows the output: a count of rows for line output, device units for Windows
    // pages, where the foot is taken as one line high.
    if (rpages::line_output(*this)) return static_cast<double>(FOOTLINE.size());
    return rpages::line_height(*this);
}

// Tells whether this object still has the report class's own versions of the listed entries.
// CHECKPAGE, CHECKOUTOFPAGE and the helpers above then call them directly instead of by name.
bool TBWINREPORT::own_page_entries() const {
    using win = ::names::TBWINREPORT::Msg;
    // The list is built once, on the first call. An entry that code calls directly on the strength
    // of this answer has to be listed here, or a replacement of it would be bypassed.
    static const rt::SameEntries own(
        TBWINREPORT::static_class(),
        {win::ONSCREEN(), win::ONFILE(), win::ONPDF(), win::ONGRID(), win::ONEXPORT(), win::PRINTOPT(),
         names::TBREPORTPAGESET::Msg::PTRHANDLE(), win::LINEHEIGHT(), win::FOOTLINEHEIGHT()},
        {win::CHECKPAGE(), win::CHECKOUTOFPAGE()});
    return own.hold(*this);
}

// True when the page is full, meaning nothing is left once the foot and the margin are set aside.
// With a line height of 1, PAGELENGTH 60, one foot row and a margin of 4, the reserve is 5 and the
// page is full at LINECOUNT 55, since 60 - 5 - 55 = 0.
bool TBWINREPORT::CHECKOUTOFPAGE() {
    const double lh = rpages::line_height(*this);
    const double foot = own_page_entries() ? FOOTLINEHEIGHT() : rpages::number(FOOTLINEHEIGHT());
    // PAGEPGMARGIN overrides PGMARGIN when it is not 0. The cap on the foot below uses PGMARGIN
    // either way.
    const int margin = PAGEPGMARGIN != 0 ? PAGEPGMARGIN : PGMARGIN;
    const double reserve = std::min(foot, (PAGELENGTH - PGMARGIN) + lh) + margin * lh;
    if (rpages::line_output(*this)) return PAGELENGTH - reserve - LINECOUNT <= 0;
    return RREMAINHEIGHT - reserve - RPLOTFOOTMARGIN <= 0;
}

namespace reportpages_cpp {

// Output on or off for the page range, at each new page.
void switch_range(TBWINREPORT& r) {
    // PAGECOUNT must already be that of the new page. For a range of 2 to 4 output goes on at page
    // 2, is left alone at 3 and 4 and goes off at 5. Calling this between the foot and the heading
    // lets the foot of page 4 print and keeps back the heading of page 5.
    if (r.PAGECOUNT == r.STARTPAGE)
        r.SETPRINTON({});
    else if (r.PAGECOUNT > r.ENDPAGE)
        r.SETPRINTOFF({});
}

}  // namespace reportpages_cpp

// True means the caller is still on the same page; false means a break was made and the new
// heading is out. ADDTEXTLINE_ and PRINTGROUPHEADING depend on that difference. Export and
// suspended output are not broken here.
bool TBWINREPORT::CHECKPAGE() {
    if (own_page_entries()) {
        if (ONEXPORT() || NCHECKPAGESKIP != 0 || !CHECKOUTOFPAGE()) return true;
        return break_page_with_heading();
    }
    if (rpages::is_set(ONEXPORT()) || NCHECKPAGESKIP != 0 || !rpages::is_set(CHECKOUTOFPAGE())) return true;
    return break_page_with_heading();
}

// Breaks the page ahead of a group of lines that would not fit together. If the page is full at
// LINECOUNT 55, a group of 3 asked for at 53 is tested as 53 + 2 = 55 and moves to the next page
// whole. Fewer than two lines need no such test. The return value means the same as CHECKPAGE's.
bool TBWINREPORT::kit_keep_together(int lines) {
    if (lines < 2 || rpages::is_set(ONEXPORT()) || NCHECKPAGESKIP != 0) return true;
    // The page-end test asked as if the lines before the last were out.
    const int32_t count = LINECOUNT;
    const double remain = RREMAINHEIGHT;
    if (rpages::line_output(*this))
        LINECOUNT += lines - 1;
    else
        RREMAINHEIGHT -= (lines - 1) * rpages::line_height(*this);
    const bool full = rpages::is_set(CHECKOUTOFPAGE());
    // The real position has to be back before a break: SKIPPAGE fills the page with blank lines
    // from LINECOUNT, and a raised count would leave the page short.
    LINECOUNT = count;
    RREMAINHEIGHT = remain;
    return full ? break_page_with_heading() : true;
}

// The order matters: the foot names the next page from the old PAGECOUNT, SKIPPAGE advances it,
// switch_range reads the new number, and the heading then prints or not according to the range.
bool TBWINREPORT::break_page_with_heading() {
    CHECKINGPAGESTOP();
    // Foot and heading print rules of their own, so the flag is kept aside and put back for the
    // caller, whose last line is the one it describes.
    const bool last_rule = LLASTLINEISHZLINE;
    PRINTFOOTLINE_(Value(true));
    SKIPPAGE();
    rpages::switch_range(*this);
    PRINTHEADING({});
    CHECKINGPAGESTART();
    LLASTLINEISHZLINE = last_rule;
    return false;
}

// A break without "...Continued" and without a new heading; the caller prints the heading if it
// wants one.
bool TBWINREPORT::PAGEBREAK() {
    PRINTFOOTLINE_(Value(false));
    SKIPPAGE();
    rpages::switch_range(*this);
    return true;
}

bool TBWINREPORT::SKIPPAGE() {
    CHECKINGPAGESTOP();
    // The unit note is written while the old page still has room and before the fill below, so
    // that it lands on the page it describes. A page with no lines gets none.
    if (LINECOUNT != 0 && LINECOUNT < PAGELENGTH && VALROUNDEDBY < 0) {
        const char* unit = VALROUNDEDBY == -3   ? "THOUSANDS"
                           : VALROUNDEDBY == -5 ? "LAKHS"
                           : VALROUNDEDBY == -7 ? "CRORES"
                                                : "";
        rpages::qout(*this, {Value(std::string("VALUES ARE IN ") + unit), Value(PAGEWIDTH), Value(1),
                             Value(names::reports::value::FONTNORMAL())});
    }
    if (rpages::line_output(*this)) {
        // A page with no lines is not ejected or filled, so a second break in a row adds no blank
        // sheet.
        if (LINECOUNT != 0 && LINECOUNT < PAGELENGTH) {
            if (PAGESKIP)
                rpages::qout(*this, {Value(std::string(1, '\f'))});
            else
                for (reports_engine::check_page_length(PAGELENGTH); LINECOUNT < PAGELENGTH;) rpages::qout(*this);
        }
        const bool grid = rpages::is_set(ONGRID()) || rpages::is_set(ONEXPORT());
        const int32_t rows = rpages::entries(GRIDDATALIST);
        if (grid && rows > 0) {
            // Rows are numbered from 1, so the count is also the position of the last row, in an
            // array and in a list object alike.
            const Value last = GRIDDATALIST.is_array()
                                   ? GRIDDATALIST.array_value().get(static_cast<size_t>(rows))
                                   : rt::send(GRIDDATALIST, names::TBARRAY::Msg::GET(), {Value(rows)});
            if (last.is_array() && !last.array_value().empty()) {
                rt::Array row = last.array_value();
                // The page end is marked in the last grid row: its first value is brought to three
                // characters and P is put in the fourth, so "N" becomes "N", two blanks and "P".
                row.at(1) = Value(rt::padr(rt::string_or_empty(row.get(1)), 3) + "P");
            }
        }
    } else {
        // The pending line belongs to the page being closed and must go out before ADDPAGE_. The
        // suspension is still on, so adding it cannot start another break.
        ADDTEXTLINE_({});
        ADDPAGE_();
        RLINEXPOS = 0;
        // Drawing on a fresh page starts one unit inside its height, and the space taken by the
        // old page's lines is forgotten here. ADDTEXTLINE_ has to allow for this reset.
        RREMAINHEIGHT = RPLOTPAGEHEIGHT - 1;
    }
    CHECKINGPAGESTART();
    LINECOUNT = 0;
    ++PAGECOUNT;
    page_status("Generating [ Page No. " + rt::alltrim(rt::padl(std::to_string(PAGECOUNT), 5)) + " ]");
    return true;
}

namespace reports_engine {

// A length equal to kMostPageLines passes; anything above it raises an argument error that carries
// the refused value.
void check_page_length(int32_t lines) {
    if (lines <= kMostPageLines) return;
    rt::Error e = rt::Error::make(rt::EG_ARG, "PAGELENGTH",
                                  "PAGELENGTH is " + std::to_string(lines) + ": a page holds at most " +
                                      std::to_string(kMostPageLines) + " lines");
    e.args = rt::Array{Value(lines)};
    throw e;
}

}  // namespace reports_engine

bool TBWINREPORT::SKIPLINES(const Value& lines) {
    // A format or note gives the count: more lines than any page holds is
    // refused before one is written.
    constexpr double kMaxLines = 999;
    // The comparison is written in the negative so that a value which is not a number in the
    // floating-point sense is refused too. 999 passes and 1000 does not; a negative count passes
    // and writes nothing.
    if (lines.is_number() && !(lines.number_value() <= kMaxLines)) {
        rt::Error e = rt::Error::make(rt::EG_ARG, "SKIPLINES",
                                      "SKIPLINES of " + rt::alltrim(rt::str(lines)) + " lines: at most 999 are skipped");
        e.args = rt::Array{lines};
        throw e;
    }
    // The blank lines are written with the test suspended, so a skip near the foot is not split by
    // a heading. The next line tested after it finds the page full.
    CHECKINGPAGESTOP();
    const int64_t n = lines.is_number() ? lines.as_int() : 0;
    for (int64_t i = 0; i < n; ++i)
        rpages::qout(*this, {Value(), Value(), Value(), Value(names::reports::value::FONTNORMAL())});
    CHECKINGPAGESTART();
    return true;
}

// ---- Windows lines and pages ----

bool TBWINREPORT::PRINTLASTLINE() {
    if (!OLINE.is_object()) return true;
    // An empty working line is left alone, and grid and export output do not send theirs to a
    // page.
    if (rpages::number(rt::access(OLINE, names::TBREPORTHZLINE::Msg::TOTALBLOCKS())) > 0 && !rpages::is_set(ONGRID()) &&
        !rpages::is_set(ONEXPORT()))
        ADDTEXTLINE_({});
    return true;
}

// Puts one line on the page. Without an argument it is the pending working line; with one, the
// pending line goes first and the given element after it, which keeps the printed order.
bool TBWINREPORT::ADDTEXTLINE_(Args a) {
    Value line;
    if (a.empty() || a[0].is_nil()) {
        if (!OLINE.is_object()) return true;
        // The pending line goes to the page as it is; the report carries on
        // with a fresh working line of the same class.
        line = OLINE;
        // The working line is replaced before the old one is measured, because the page test
        // further down may print a foot and a heading, and those build their text in OLINE. A
        // spare line is reused when there is one, which avoids creating an object for every row.
        if (rpages::own_text_line(line) && spare_line_.is_object()) {
            OLINE = std::move(spare_line_);
            spare_line_ = Value();
            // As new: INIT empties it; the font it last took goes too.
            auto* fresh = static_cast<TBREPORTTEXTLINE*>(OLINE.object_value());
            fresh->OFONT = Value();
            fresh->INIT({Value(this)});
        } else {
            // Creating by the old line's class name keeps a subclass's working line in that
            // subclass.
            OLINE = Value(rt::create(OLINE.object_value()->class_name(), {Value(this)}));
        }
    } else {
        ADDTEXTLINE_({});
        line = a[0];
    }
    // A text line of the class's own (the rows' working lines) is measured
    // and counted directly; any other element by name.
    TBREPORTTEXTLINE* text_line = rpages::own_text_line(line);
    // A line without blocks is dropped here: it takes no height, makes no page test and is not
    // counted.
    if (!line.is_object() ||
        (text_line ? text_line->TOTALBLOCKS
                   : rpages::number(rt::access(line, names::TBREPORTHZLINE::Msg::TOTALBLOCKS()))) <= 0)
        return true;
    RLINEXPOS = 0;
    const double h = text_line ? text_line->height(OPRINTER, false)
                               : rpages::number(rt::send(line, names::TBREPORTHZLINE::Msg::MAXHEIGHT(),
                                                         {OPRINTER, Value(false), Value(RREMAINHEIGHT)}));
    // The height is taken off before the test, so that CHECKPAGE asks whether this line still
    // leaves room for the foot.
    RREMAINHEIGHT -= h;
    const bool same_page = CHECKPAGE();
    if (!same_page) {
        // A new page has begun: the line is charged to it, after the
        // heading's last line, which is still pending in the working line.
        RREMAINHEIGHT -= h;
        ADDTEXTLINE_({});
    }
    // Outside the page range the line is not added, but its height and count are still kept, so
    // pages break at the same places whatever range is printed.
    if (LSETPRINTON && OPAGE.is_object()) {
        if (TBREPORTPAGESET* pages = rpages::own_page_set(OPAGE))
            pages->ADDLINE({line});
        else
            rt::send(OPAGE, names::TBREPORTONEPAGE::Msg::ADDLINE(), {line});
    }
    ++LINECOUNT;
    // A line the page set wrote to its file and let go serves again.
    // It lets go of the report while it waits, so that it holds nothing.
    if (text_line && text_line->ref_count() == 1 && !spare_line_.is_object() &&
        TBREPORTTEXTLINE::static_class().slot_count() == 0) {
        // A reference count of one shows that this variable alone still holds the line. A line
        // that the page set kept must not be reused, as its text would be overwritten by later
        // rows.
        text_line->OREPORT = Value();
        spare_line_ = std::move(line);
    }
    return true;
}

// On a printer the finished page is printed at once and the page set emptied for the next, so
// copies come out page by page: with NCOPIES 2, page 1 twice and then page 2. Other output has the
// page set open another page. A page number of 0 means there is nothing to print.
Value TBWINREPORT::ADDPAGE_() {
    if (rpages::is_set(ONPRINTER())) {
        const Value no = rt::access(OPAGE, names::TBREPORTPAGESET::Msg::CURRENTPAGENO());
        if (rpages::number(no) > 0) {
            for (int32_t i = 0; i < NCOPIES; ++i)
                __PRINTPAGE({OPRINTER, no});
            return rt::send(OPAGE, ::names::TBWINREPORT::Msg::REINIT());
        }
        return Value(true);
    }
    return rt::send(OPAGE, names::TBREPORTPAGESET::Msg::ADDPAGE());
}

// ---- colour conditions of the grid ----

Value TBWINREPORT::COLORCONDITIONLIST() {
    // The list is created on first use and the same one is returned afterwards, so conditions
    // added one after another collect in it.
    if (!OCOLORCONDITIONLIST.is_object())
        OCOLORCONDITIONLIST = Value(rt::create(names::platform_gui::cls::BCOLORCONDITIONLIST()));
    return OCOLORCONDITIONLIST;
}

Value TBWINREPORT::ADDCOLORCONDITION(Args a) {
    // A nil colour gives no brush rather than a default one. The brush from the third argument is
    // passed to the condition ahead of the one from the second, and the order must be kept when
    // this call is changed.
    const Value b3 = a[2].is_nil() ? Value() : Value(rt::create(names::platform_gui::cls::BRUSH(), {a[2]}));
    const Value b2 = a[1].is_nil() ? Value() : Value(rt::create(names::platform_gui::cls::BRUSH(), {a[1]}));
    const Value cond(rt::create(names::platform_gui::cls::BCOLORCONDITION(), {a[0], Value(), b3, b2}));
    rt::send(COLORCONDITIONLIST(), names::TBARRAY::Msg::ADD(), {cond});
    return cond;
}

namespace reports_engine {

void add_page_methods(ReportDef& d) {
    using T = TBWINREPORT;
    // These four are registered under names that begin with two underscores, while the C++ methods
    // end in one. The name PRINTHEADLINE without underscores belongs to a different method, the
    // one that prints the items and captions.
    d.method("__PRINTHEADLINE", &T::PRINTHEADLINE_);
    d.method("__PRINTFOOTLINE", &T::PRINTFOOTLINE_);
    d.method("__ADDTEXTLINE", &T::ADDTEXTLINE_);
    d.method("__ADDPAGE", &T::ADDPAGE_);
}

}  // namespace reports_engine
