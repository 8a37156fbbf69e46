/*
 * Prints parties of the address book as labels, envelopes or a six-row list. A report receives
 * rows of {party code, ticked} through take; START then opens the two tables, walks the ticked
 * rows and ends the output. For each row, party looks up the code and fills a plain Party, which
 * compose_label turns into label lines or print_entry sends out through the report's columns. The
 * tables stay in ONAME and OPROF after START and are closed by DESTROY. The label report also
 * saves its envelope settings in START, and restore_envelope reads them back.
 */
#include "exchange/mailing/labels.h"

#include <algorithm>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "core/order.h"
#include "exchange/mailing/labels.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/arrayserver.names.h"
#include "platform/gui/messages.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.value.h"
#include "reports/tbwinreport.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "tables/kn-masters/names.cls.h"
#include "tables/kn-masters/padbfserver.names.h"
#include "util/context.h"
#include "util/names.msg.h"
#include "util/params.h"

namespace fsc = names::core::cls;

using rt::Value;

namespace mailing {

namespace {

// A sentinel of the layout table: the size comes from the envelope
// settings or from what the user entered.
constexpr int kOwn = -1;

// A negative width counts as zero.
std::string fit(std::string_view s, int width) { return rt::padr(s, std::max(0, width)); }

}  // namespace

// The fields of a row after the name are labels across, width, height, horizontal and vertical
// space. The position in the table is the layout number, and the code tests some numbers directly:
// 7 for the cut second label, 9 and 10 for envelopes, 12 for the user's own sizes. A row added
// anywhere but at the end would shift those numbers.
const std::vector<LabelLayout>& label_layouts() {
    // The names are single-byte text as the layout box lists them: 0xAB is
    // a half, 0xAC a quarter in the printer's code page.
    static const std::vector<LabelLayout> layouts = {
        {"3 \xAB\" x 15/16\" x 1", 1, 35, 5, 0, 1},
        {"3 \xAB\" x 15/16\" x 2", 2, 35, 5, 2, 1},
        {"3 \xAB\" x 15/16\" x 3", 3, 35, 5, 2, 1},
        {"3 2/10\" x 11/12\" x 3 (Cheshire)", 3, 32, 5, 2, 1},
        {"3\" x 5 Rolodex", 1, 50, 14, 0, 4},
        {"4\" x 1 7/16\" x 1", 1, 40, 8, 0, 1},
        {"4\" x 1 7/16\" x 2", 2, 40, 8, 0, 1},
        {"4\" x 2 \xAC\" Rolodex", 1, 40, 10, 0, 1},
        {"6 \xAB\" x 3 5/8 Envelope", 1, 65, kOwn, 0, kOwn},
        {"9 7/8\" x 7 1/8 Envelope", 1, 78, kOwn, 0, kOwn},
        {"3 \xAB\" x 1 6/16\" x 3", 3, 35, 8, 2, 1},
        {"User Defined", kOwn, kOwn, kOwn, kOwn, kOwn},
    };
    return layouts;
}

// Numbers count from 1, and one outside the table gives an empty string without padding.
std::string label_layout_name(int number) {
    const auto& l = label_layouts();
    if (number < 1 || number > static_cast<int>(l.size())) return {};
    return rt::padr(l[static_cast<size_t>(number - 1)].name, 31);
}

void LabelSettings::apply_layout() {
    const auto& l = label_layouts();
    if (layout < 1 || layout > static_cast<int>(l.size()) || layout == 12) return;
    const LabelLayout& row = l[static_cast<size_t>(layout - 1)];
    across = row.across;
    width = row.width;
    horizontal = row.horizontal;
    if (envelope()) {
        height = top_margin + total_lines;
        vertical = forward;
    } else {
        height = row.height;
        vertical = row.vertical;
    }
}

// Reads the current record without moving the server. The category stays empty here, since its
// name is in another table; party fills it in.
Party party_of(DBFSERVER& book) {
    Party p;
    if (book.eof()) return p;
    p.name = tables::field_text(book, names::NAME::Fld::CSNAME());
    const rt::Symbol* address[] = {&names::NAME::Fld::CSADDR1(), &names::NAME::Fld::CSADDR2(),
                                   &names::NAME::Fld::CSADDR3(), &names::NAME::Fld::CSADDR4()};
    for (int i = 0; i < 4; ++i) p.address[i] = tables::field_text(book, *address[i]);
    p.station = tables::field_text(book, names::NAME::Fld::CSPLNAME());
    p.pin = tables::field_text(book, names::NAME::Fld::CSPIN());
    p.phone1 = tables::field_text(book, names::NAME::Fld::CSPHONE1());
    p.phone2 = tables::field_text(book, names::NAME::Fld::CSPHONE2());
    p.fax = tables::field_text(book, names::NAME::Fld::CSFAX());
    p.pager = tables::field_text(book, names::NAME::Fld::CSPAGER());
    p.mobile = tables::field_text(book, names::NAME::Fld::CSMOBILE());
    p.email = tables::field_text(book, names::NAME::Fld::CSEMAIL());
    p.web = tables::field_text(book, names::NAME::Fld::CSWEB());
    return p;
}

// The label's lines include the vertical space, and text may run into it. Layout 1 has height 5
// and vertical 1, so a name, four address lines and a station take all 6 lines. On an envelope the
// margin, "BOOK POST" with its two blank lines and "To," use up lines before the name does.
std::vector<std::string> compose_label(const Party& p, const LabelSettings& s) {
    std::vector<std::string> lines;
    const int w = s.width;
    if (s.envelope()) {
        for (int i = 0; i < s.top_margin; ++i) lines.push_back(fit("", w));
        if (s.book_post) {
            lines.push_back(fit("BOOK POST", w));
            lines.push_back(fit("", w));
            lines.push_back(fit("", w));
        }
        lines.push_back(fit("To,", w));
    }
    if (!rt::alltrim(p.name).empty()) lines.push_back(rt::left(fit(p.name, w), w));
    for (const std::string& a : p.address) {
        std::string line = rt::alltrim(a);
        // Blank address lines must be skipped before the next line, because back() may not be
        // called on an empty string.
        if (line.empty()) continue;
        // The comma is added before the text is cut to the width, so an address of exactly 35
        // characters on a label 35 wide loses it again.
        if (line.back() != ',') line += ',';
        lines.push_back(rt::left(fit(line, w), w));
    }
    // The pin code is printed only behind a station: "Delhi" and "110001" give "Delhi-110001", and
    // without a pin the station stands alone.
    const std::string station = rt::alltrim(p.station), pin = rt::alltrim(p.pin);
    if (!station.empty()) lines.push_back(rt::left(fit(pin.empty() ? station : station + "-" + pin, w), w));
    // A label holds its lines and no more: what does not fit is dropped
    // rather than printed over the next label.
    lines.resize(static_cast<size_t>(s.lines()), fit("", w));
    return lines;
}

// Unlike a label, an entry keeps its blank address rows, so the phone column always has the same
// six places: the phones beside the name, then fax, pager, mobile and email beside the address
// lines, and web beside the station.
ListEntry list_entry(const Party& p) {
    ListEntry e;
    e.name[0] = p.name;
    for (int i = 0; i < 4; ++i) e.name[i + 1] = p.address[i];
    const std::string pin = rt::alltrim(p.pin);
    e.name[5] = rt::alltrim(p.station) + (pin.empty() ? "" : " - " + pin);
    e.phone[0] = rt::alltrim(p.phone1) + rt::alltrim(p.phone2);
    e.phone[1] = p.fax;
    e.phone[2] = p.pager;
    e.phone[3] = p.mobile;
    e.phone[4] = p.email;
    e.phone[5] = p.web;
    return e;
}

}  // namespace mailing

namespace labels_cpp {

// The envelope settings kept per user between prints.
constexpr const char* kEnvelopeSettings = "Envelope.REP";

// The list's columns, printed compressed: serial number, name and address,
// category, the phones. Both reports print the list, each naming the
// columns by its own members.
template <class R>
const reports::ReportDecl kList{
    .title = "Mailing List",
    .columns = {{.name = &R::Msg::SNOCOL,
                 .caption = "Sno.",
                 .spec = {&fsc::NUMERICFS, "4,0"},
                 .picture = "999.",
                 .alignment = 2,
                 .font = &names::reports::value::FONTSMALL},
                {.name = &R::Msg::NAMECOL, .caption = "Name", .spec = {&fsc::CHARACTERFS, "41"}},
                {.name = &R::Msg::CATGCOL, .caption = "Category", .spec = {&fsc::CHARACTERFS, "36"}},
                {.name = &R::Msg::PHONECOL, .caption = "Phone", .spec = {&fsc::CHARACTERFS, "20"}}},
    .compressed = true,
};

// Gives null for a value without an object and for an object of another class, so callers test the
// pointer before using it.
DBFSERVER* table(const Value& v) { return v.is_object() ? dynamic_cast<DBFSERVER*>(v.object_value()) : nullptr; }

// When the table does not open, the result is an empty Value; party then returns empty parties and
// the print still runs.
Value open_read_only(const rt::Symbol& cls, const core::Order& order) {
    rt::Ref<DBFSERVER> t = tables::open_checked(cls, order, true);
    if (!t || !t->used()) return Value();
    t->SUSPENDNOTIFICATION({});
    return Value(t);
}

// The slot is emptied even when there was nothing to close, so a second call does nothing and a
// later open_tables opens the table afresh.
void close(Value& slot) {
    if (DBFSERVER* t = table(slot))
        if (t->used()) t->CLOSE();
    slot = Value();
}

// The party of a code, its category's name filled in; an empty party when
// the code is no longer in the address book.
mailing::Party party(const Value& book, const Value& categories, const Value& code) {
    mailing::Party p;
    DBFSERVER* b = table(book);
    if (!b || !b->seek(code, false)) return p;
    p = mailing::party_of(*b);
    // The category is found by the code kept in the party's record, through the order OPROF was
    // opened with. When it is not found, the party keeps its other fields and an empty category.
    if (DBFSERVER* c = table(categories); c && c->seek(b->get(names::NAME::Fld::CSPFCD()), false))
        p.category = rt::string_or_empty(c->get(names::PROF::Fld::PFNAME()));
    return p;
}

// The six rows of one party of the list, through the report's columns.
template <class R>
void print_entry(R& r, int64_t serial, const mailing::Party& p) {
    const mailing::ListEntry e = mailing::list_entry(p);
    auto set = [&](const rt::Symbol& column, const Value& v) {
        const Value c = r.GETCOLUMN(Value(column));
        // A column the report does not have is passed over.
        if (c.is_object()) rt::assign(c, gui::msg::VALUE(), v);
    };
    set(R::Msg::SNOCOL(), Value(serial));
    set(R::Msg::NAMECOL(), Value(e.name[0]));
    set(R::Msg::CATGCOL(), Value(p.category));
    set(R::Msg::PHONECOL(), Value(e.phone[0]));
    r.QOUTCOLS(Value(names::gui::BARRAYSERVER::Msg::DATA()));
    // Emptying the columns after the first row keeps the serial number and category from being
    // repeated beside the address, as the loop below sets just the name and phone columns.
    r.EMPTYALLCOLS();
    for (int i = 1; i < 6; ++i) {
        set(R::Msg::NAMECOL(), Value(e.name[i]));
        set(R::Msg::PHONECOL(), Value(e.phone[i]));
        r.QOUTCOLS(Value(names::gui::BARRAYSERVER::Msg::DATA()));
    }
    r.QOUTROW({});
}

void end_output(TBWINREPORT& r) { r.PRINTOFF({Value(), Value(true), Value(false)}); }

// The print loops read the code from element 1 right after this test, so it must also refuse rows
// that are not arrays or are too short.
bool ticked(const Value& row) {
    return row.is_array() && row.array_value().size() >= 2 && rt::is_true(row.array_value().get(2));
}

}  // namespace labels_cpp

using namespace labels_cpp;

// ---- labels and the list of the selection window ----------------------------------------

const reports::ReportDecl* MAILLABELREPORT::declared_report() const { return &kList<MAILLABELREPORT>; }

// The numbers are stored as entered; settings brings them into range. HORIZSPACE is not part of
// the request and gets its value from the layout in CSLABELPRINT. Candidates that are not an array
// become an empty list.
void MAILLABELREPORT::take(const mailing::LabelPrintRequest& q) {
    OPT = q.what == "M" ? "M" : "L";
    NOOFLBLS = q.copies;
    LABTYPE = q.layout;
    LMARGIN = q.left_margin;
    TMARGIN = q.top_margin;
    BMARGIN = q.forward;
    PRINTBKPOST = q.book_post;
    TOTALLINES = q.total_lines;
    NUMACROSS = q.across;
    WIDTH = q.width;
    HEIGHT = q.height;
    VERTSPACE = q.vertical;
    SELECTARRAY = q.candidates.is_array() ? q.candidates : Value(rt::Array());
}

// Margins, total lines and spacings below zero become zero, so they cannot take lines away from
// the label. Across, width and height pass as entered: CSLABELPRINT stops when across or width is
// below 1, and lines() never goes below 0.
mailing::LabelSettings MAILLABELREPORT::settings() const {
    mailing::LabelSettings s;
    s.layout = static_cast<int>(LABTYPE);
    s.copies = static_cast<int>(NOOFLBLS);
    s.left_margin = static_cast<int>(std::max<int64_t>(0, LMARGIN));
    s.top_margin = static_cast<int>(std::max<int64_t>(0, TMARGIN));
    s.forward = static_cast<int>(std::max<int64_t>(0, BMARGIN));
    s.total_lines = static_cast<int>(std::max<int64_t>(0, TOTALLINES));
    s.book_post = PRINTBKPOST;
    s.across = static_cast<int>(NUMACROSS);
    s.width = static_cast<int>(WIDTH);
    s.height = static_cast<int>(HEIGHT);
    s.vertical = static_cast<int>(std::max<int64_t>(0, VERTSPACE));
    s.horizontal = static_cast<int>(std::max<int64_t>(0, HORIZSPACE));
    return s;
}

// Reports the first fault found, and none for the mailing list, which uses no label sizes. START
// does not call this, so a caller that wants the message must ask before printing.
std::string MAILLABELREPORT::settings_fault() const {
    if (OPT != "L") return {};
    if (LABTYPE < 1 || LABTYPE > 12) return "Select a Label Layout";
    if (LABTYPE == 12) {
        if (NUMACROSS < 1) return "No of Label Across should be at least 1";
        if (WIDTH < 1) return "No of Char. Per Label should be at least 1";
    }
    // The second label gets 39 characters less the left margin: a margin of 38 leaves it one, a
    // margin of 39 none.
    if (LABTYPE == 7 && LMARGIN >= 39) return "Margin from Left leaves no room for the second label";
    return {};
}

// The main window's having the method decides where settings are kept. START and restore_envelope
// must both go by this test, or they would save in one place and read from the other.
bool MAILLABELREPORT::users_sets() {
    return GOMAINWINDOW.is_object() &&
           rt::is_method(*GOMAINWINDOW.object_value(), ::names::util::msg::GETURFILETABLE());
}

void MAILLABELREPORT::restore_envelope() {
    if (users_sets()) {
        Value names[] = {Value(names::MAILLABELREPORT::Msg::LMARGIN()), Value(names::MAILLABELREPORT::Msg::TMARGIN()),
                         Value(names::MAILLABELREPORT::Msg::BMARGIN()),
                         Value(names::MAILLABELREPORT::Msg::PRINTBKPOST()),
                         Value(names::MAILLABELREPORT::Msg::TOTALLINES())};
        RESTPARAMSOFCLASSUSER(Value(this), Value(kEnvelopeSettings), rt::Args(names, 5));
        return;
    }
    Value v[5];
    RESTPARAMSREP(Value(kEnvelopeSettings), {&v[0], &v[1], &v[2], &v[3], &v[4]});
    // The empty place at index 3 keeps the numbers in step with v, whose fourth value is the
    // logical one read below. A value of another type leaves its member unchanged.
    int64_t* numbers[] = {&LMARGIN, &TMARGIN, &BMARGIN, nullptr, &TOTALLINES};
    for (int i = 0; i < 5; ++i) {
        if (numbers[i] && v[i].is_number()) *numbers[i] = static_cast<int64_t>(v[i].number_value());
    }
    if (v[3].is_logical()) PRINTBKPOST = v[3].logical_value();
}

// A table already held is kept. The orders chosen here are the ones party seeks by, the party code
// in ONAME and the category code in OPROF.
void MAILLABELREPORT::open_tables() {
    if (!labels_cpp::table(OPROF))
        OPROF = open_read_only(::names::tables_kn_masters::cls::PROF(), names::PROF::Tag::PF_CD());
    if (!labels_cpp::table(ONAME))
        ONAME = open_read_only(::names::tables_kn_masters::cls::NAME(), names::NAME::Tag::NM_CD());
}

void MAILLABELREPORT::close_tables() {
    labels_cpp::close(OPROF);
    labels_cpp::close(ONAME);
}

Value MAILLABELREPORT::DEFINECOLUMNS(rt::Args) {
    reports::define_columns(*this, kList<MAILLABELREPORT>);
    // These lookups come after define_columns, which sets up the columns they ask for.
    SNOCOL = GETCOLUMN(Value(names::MAILLABELREPORT::Msg::SNOCOL()));
    NAMECOL = GETCOLUMN(Value(names::MAILLABELREPORT::Msg::NAMECOL()));
    CATGCOL = GETCOLUMN(Value(names::MAILLABELREPORT::Msg::CATGCOL()));
    PHONECOL = GETCOLUMN(Value(names::MAILLABELREPORT::Msg::PHONECOL()));
    return Value(true);
}

Value MAILLABELREPORT::START(rt::Args) {
    // The order must match the one in restore_envelope, or values come back into the wrong
    // members. Saving comes before printing and is done for the list as well, so a print that is
    // stopped early still leaves the settings behind.
    Value saved[] = {Value(LMARGIN), Value(TMARGIN), Value(BMARGIN), Value(PRINTBKPOST), Value(TOTALLINES)};
    // Per user where the program keeps users' sets, else in the company's file.
    if (users_sets())
        SAVEPARAMSUSER(Value(kEnvelopeSettings), rt::Args(saved, 5));
    else
        SAVEPARAMSREP(Value(kEnvelopeSettings), rt::Args(saved, 5));
    open_tables();
    if (OPT == "L")
        CSLABELPRINT({});
    else
        CSLISTPRINT({});
    end_output(*this);
    return Value(true);
}

// Fills one line of labels at a time, then prints it. The row index and copy count live outside
// that loop, so a party's copies can run on into the next line: with 2 across and 3 copies,
// parties A and B print as A A, A B, B B.
Value MAILLABELREPORT::CSLABELPRINT(rt::Args) {
    mailing::LabelSettings s = settings();
    s.apply_layout();
    // The sizes the layout settled on go back into the report's members; none of them is among the
    // settings START saves.
    NUMACROSS = s.across;
    WIDTH = s.width;
    HEIGHT = s.height;
    HORIZSPACE = s.horizontal;
    VERTSPACE = s.vertical;
    // START ignores this result and ends the output either way.
    if (s.across < 1 || s.width < 1) return Value(false);
    const rt::Array rows = SELECTARRAY.is_array() ? SELECTARRAY.array_value() : rt::Array();
    const size_t n = rows.size();
    const size_t lines = static_cast<size_t>(s.lines());
    const int copies = std::max(1, s.copies);
    size_t i = 1;
    int copy = 1;
    while (i <= n && CONTINUED) {
        std::vector<std::vector<std::string>> grid;
        for (int c = 0; c < s.across; ++c) {
            while (i <= n && !ticked(rows.get(i))) ++i;
            if (i > n) break;
            grid.push_back(mailing::compose_label(party(ONAME, OPROF, rows.get(i).array_value().get(1)), s));
            // The row moves on only after its last copy; until then the next label is composed
            // from the same party.
            if (++copy > copies) {
                copy = 1;
                ++i;
            }
        }
        // Happens when only unticked rows were left. Going on would print a whole line of blank
        // labels.
        if (grid.empty()) break;
        // The last line may be short: 4 labels at 3 across leave one on the second line, and two
        // blank ones are added so that the loops below find a label at every position.
        grid.resize(static_cast<size_t>(s.across), std::vector<std::string>(lines, std::string(s.width, ' ')));
        // Paper is filled from top to bottom, so one text line of all the labels goes out before
        // the next one starts. QOUTROW starts the line and QQOUTROW adds to it.
        for (size_t line = 0; line < lines; ++line) {
            QOUTROW({Value(""), Value(0)});
            for (int c = 0; c < s.across; ++c) {
                const std::string& text = grid[static_cast<size_t>(c)][line];
                // The margin is put before each label, not just the first. With margin 5, width 35
                // and horizontal space 2, the second label's text starts after 47 characters.
                if (s.left_margin > 0) QQOUTROW({Value(std::string(s.left_margin, ' ')), Value(s.left_margin)});
                if (s.layout == 7 && c == s.across - 1) {
                    // The second label of a line of two stays within 79
                    // characters past the margin.
                    const int room = 39 - s.left_margin;
                    // With margin 5 the first label ends at 45, the second starts at 50 and has
                    // room for 34, ending at 84, which is 79 past the margin.
                    if (room > 0) QQOUTROW({Value(rt::left(text, room)), Value(room)});
                    continue;
                }
                QQOUTROW({Value(text), Value(s.width)});
                if (s.horizontal > 0) QQOUTROW({Value(std::string(s.horizontal, ' ')), Value(s.horizontal)});
            }
        }
    }
    return Value(true);
}

// The serial number counts printed parties, not rows: if rows 1 and 3 are ticked, they get 1 and
// 2. CONTINUED is set from the heading's result, so a false there prints no entries.
Value MAILLABELREPORT::CSLISTPRINT(rt::Args) {
    REPONAME = "Mailing List";
    LPRINTLINE = false;
    CONTINUED = PRINTGROUPHEADING({});
    const rt::Array rows = SELECTARRAY.is_array() ? SELECTARRAY.array_value() : rt::Array();
    int64_t serial = 0;
    for (size_t i = 1; i <= rows.size() && CONTINUED; ++i) {
        if (!ticked(rows.get(i))) continue;
        print_entry(*this, ++serial, party(ONAME, OPROF, rows.get(i).array_value().get(1)));
    }
    QOUTHZLINE({});
    return Value(true);
}

// START leaves the tables open, so they are closed here, before the base class is destroyed.
Value MAILLABELREPORT::DESTROY(rt::Args a) {
    close_tables();
    return TBWINREPORT::DESTROY(a);
}

// ---- the address book list's print ------------------------------------------------------

const reports::ReportDecl* MAILLISTREPORT::declared_report() const { return &kList<MAILLISTREPORT>; }

void MAILLISTREPORT::take(const mailing::AddressListRequest& q) { CSRNGARRAY = q.parties; }

void MAILLISTREPORT::open_tables() {
    if (!labels_cpp::table(ONAME))
        ONAME = open_read_only(::names::tables_kn_masters::cls::NAME(), names::NAME::Tag::NM_CD());
    if (!labels_cpp::table(OPROF))
        OPROF = open_read_only(::names::tables_kn_masters::cls::PROF(), names::PROF::Tag::PF_CD());
}

void MAILLISTREPORT::close_tables() {
    labels_cpp::close(ONAME);
    labels_cpp::close(OPROF);
}

Value MAILLISTREPORT::DEFINECOLUMNS(rt::Args) {
    reports::define_columns(*this, kList<MAILLISTREPORT>);
    SNOCOL = GETCOLUMN(Value(names::MAILLISTREPORT::Msg::SNOCOL()));
    NAMECOL = GETCOLUMN(Value(names::MAILLISTREPORT::Msg::NAMECOL()));
    CATGCOL = GETCOLUMN(Value(names::MAILLISTREPORT::Msg::CATGCOL()));
    PHONECOL = GETCOLUMN(Value(names::MAILLISTREPORT::Msg::PHONECOL()));
    return Value(true);
}

// There are no settings to save here, so the list is printed at once. A ticked code no longer in
// the address book still takes a serial number and its six rows, with the fields empty.
Value MAILLISTREPORT::START(rt::Args) {
    open_tables();
    REPONAME = "Mailing List";
    LPRINTLINE = false;
    CONTINUED = PRINTGROUPHEADING({});
    int64_t serial = 0;
    for (size_t i = 1; i <= CSRNGARRAY.size() && CONTINUED; ++i) {
        const Value row = CSRNGARRAY.get(i);
        if (!ticked(row)) continue;
        print_entry(*this, ++serial, party(ONAME, OPROF, row.array_value().get(1)));
    }
    end_output(*this);
    return Value(true);
}

// Closes the tables that START opened, then hands over to the base class.
Value MAILLISTREPORT::DESTROY(rt::Args a) {
    close_tables();
    return TBWINREPORT::DESTROY(a);
}

// The class is built once, on the first call, on top of the base report's class; later calls
// return the same one.
const rt::Class& MAILLABELREPORT::static_class() {
    static const rt::Class& c =
        rt::ClassDef<MAILLABELREPORT>("MAILLABELREPORT", TBWINREPORT::static_class()).creatable().declared().build();
    return c;
}

const rt::Class& MAILLISTREPORT::static_class() {
    static const rt::Class& c =
        rt::ClassDef<MAILLISTREPORT>("MAILLISTREPORT", TBWINREPORT::static_class()).creatable().declared().build();
    return c;
}
