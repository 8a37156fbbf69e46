#include "exchange/mailing/labels.h"

#include <algorithm>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/paramrows.h"
#include "names/core/msg.h"
#include "names/exchange_mailing/CSPRINT.h"
#include "names/exchange_mailing/CSQRYPRINT.h"
#include "names/platform_gui/BARRAYSERVER.h"
#include "names/platform_gui/msg.h"
#include "names/reports/TBWINREPORT.h"
#include "names/tables_kn_masters/NAME.h"
#include "names/tables_kn_masters/PROF.h"
#include "names/util/msg.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "util/context.h"
#include "util/params.h"
#include "util/ui.h"
#include "util/windowhooks.h"

using rt::Value;

namespace mailing {

namespace {

// A sentinel of the layout table: the size comes from the envelope
// settings or from what the user entered.
constexpr int kOwn = -1;

std::string fit(std::string_view s, int width) { return rt::padr(s, std::max(0, width)); }

}  // namespace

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

Party party_of(DBFSERVER& book) {
    Party p;
    if (book.eof()) return p;
    p.name = tables::field_text(book, names::tables_kn_masters::NAME::field::CSNAME());
    const rt::Symbol* address[] = {
        &names::tables_kn_masters::NAME::field::CSADDR1(), &names::tables_kn_masters::NAME::field::CSADDR2(),
        &names::tables_kn_masters::NAME::field::CSADDR3(), &names::tables_kn_masters::NAME::field::CSADDR4()};
    for (int i = 0; i < 4; ++i) p.address[i] = tables::field_text(book, *address[i]);
    p.station = tables::field_text(book, names::tables_kn_masters::NAME::field::CSPLNAME());
    p.pin = tables::field_text(book, names::tables_kn_masters::NAME::field::CSPIN());
    p.phone1 = tables::field_text(book, names::tables_kn_masters::NAME::field::CSPHONE1());
    p.phone2 = tables::field_text(book, names::tables_kn_masters::NAME::field::CSPHONE2());
    p.fax = tables::field_text(book, names::tables_kn_masters::NAME::field::CSFAX());
    p.pager = tables::field_text(book, names::tables_kn_masters::NAME::field::CSPAGER());
    p.mobile = tables::field_text(book, names::tables_kn_masters::NAME::field::CSMOBILE());
    p.email = tables::field_text(book, names::tables_kn_masters::NAME::field::CSEMAIL());
    p.web = tables::field_text(book, names::tables_kn_masters::NAME::field::CSWEB());
    return p;
}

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
        if (line.empty()) continue;
        if (line.back() != ',') line += ',';
        lines.push_back(rt::left(fit(line, w), w));
    }
    const std::string station = rt::alltrim(p.station), pin = rt::alltrim(p.pin);
    if (!station.empty()) lines.push_back(rt::left(fit(pin.empty() ? station : station + "-" + pin, w), w));
    // A label holds its lines and no more: what does not fit is dropped
    // rather than printed over the next label.
    lines.resize(static_cast<size_t>(s.lines()), fit("", w));
    return lines;
}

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
// category, the phones.
const reports::ReportDecl kList{
    .title = "Mailing List",
    .columns = {{.name = "SNOCOL",
                 .caption = "Sno.",
                 .spec = "NUMERICFS(4,0)",
                 .picture = "999.",
                 .alignment = 2,
                 .font = "FONTSMALL"},
                {.name = "NAMECOL", .caption = "Name", .spec = "CHARACTERFS(41)"},
                {.name = "CATGCOL", .caption = "Category", .spec = "CHARACTERFS(36)"},
                {.name = "PHONECOL", .caption = "Phone", .spec = "CHARACTERFS(20)"}},
    .compressed = true,
};

DBFSERVER* table(const Value& v) { return v.is_object() ? dynamic_cast<DBFSERVER*>(v.object_value()) : nullptr; }

Value open_read_only(const char* cls, const char* order) {
    rt::Ref<DBFSERVER> t = tables::open_checked(rt::Symbol(cls), Value(order), true);
    if (!t || !t->used()) return Value();
    rt::send(*t, dbf::msg::SUSPENDNOTIFICATION());
    return Value(t);
}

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
    if (DBFSERVER* c = table(categories); c && c->seek(b->get(names::tables_kn_masters::NAME::field::CSPFCD()), false))
        p.category = rt::string_or_empty(c->get(names::tables_kn_masters::PROF::field::PFNAME()));
    return p;
}

int64_t whole(const Value& v, int64_t dflt) { return v.is_number() ? static_cast<int64_t>(v.number_value()) : dflt; }

// The six rows of one party of the list, through the report's columns.
void print_entry(TBWINREPORT& r, int64_t serial, const mailing::Party& p) {
    const mailing::ListEntry e = mailing::list_entry(p);
    auto set = [&](const char* column, const Value& v) {
        const Value c = r.GETCOLUMN(Value(rt::Symbol(column)));
        if (c.is_object()) rt::assign(c, gui::msg::VALUE(), v);
    };
    set("SNOCOL", Value(serial));
    set("NAMECOL", Value(e.name[0]));
    set("CATGCOL", Value(p.category));
    set("PHONECOL", Value(e.phone[0]));
    r.QOUTCOLS(Value(::names::platform_gui::BARRAYSERVER::DATA()));
    r.EMPTYALLCOLS();
    for (int i = 1; i < 6; ++i) {
        set("NAMECOL", Value(e.name[i]));
        set("PHONECOL", Value(e.phone[i]));
        r.QOUTCOLS(Value(::names::platform_gui::BARRAYSERVER::DATA()));
    }
    r.QOUTROW({});
}

void end_output(TBWINREPORT& r) {
    rt::send(r, ::names::reports::TBWINREPORT::PRINTOFF(), {Value(), Value(true), Value(false)});
}

bool ticked(const Value& row) {
    return row.is_array() && row.array_value().size() >= 2 && rt::is_true(row.array_value().get(2));
}

Value param(TBWINREPORT& r, const char* name) {
    return rt::send(r, ::names::reports::TBWINREPORT::GETPARAMVALUE(), {Value(rt::Symbol(name))});
}

}  // namespace labels_cpp

using namespace labels_cpp;

// ---- labels and the list of the selection window ----------------------------------------

const reports::ReportDecl* CSQRYPRINT::declared_report() const { return &kList; }

mailing::LabelSettings CSQRYPRINT::settings() const {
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

std::string CSQRYPRINT::settings_fault() const {
    if (OPT != "L") return {};
    if (LABTYPE < 1 || LABTYPE > 12) return "Select a Label Layout";
    if (LABTYPE == 12) {
        if (NUMACROSS < 1) return "No of Label Across should be at least 1";
        if (WIDTH < 1) return "No of Char. Per Label should be at least 1";
    }
    if (LABTYPE == 7 && LMARGIN >= 39) return "Margin from Left leaves no room for the second label";
    return {};
}

bool CSQRYPRINT::users_sets() {
    return GOMAINWINDOW.is_object() &&
           rt::is_method(*GOMAINWINDOW.object_value(), ::names::util::msg::GETURFILETABLE());
}

void CSQRYPRINT::restore_envelope() {
    if (users_sets()) {
        Value names[] = {Value(::names::exchange_mailing::CSQRYPRINT::LMARGIN()),
                         Value(::names::exchange_mailing::CSQRYPRINT::TMARGIN()),
                         Value(::names::exchange_mailing::CSQRYPRINT::BMARGIN()),
                         Value(::names::exchange_mailing::CSQRYPRINT::PRINTBKPOST()),
                         Value(::names::exchange_mailing::CSQRYPRINT::TOTALLINES())};
        RESTPARAMSOFCLASSUSER(Value(this), Value(kEnvelopeSettings), rt::Args(names, 5));
        return;
    }
    Value v[5];
    RESTPARAMSREP(Value(kEnvelopeSettings), {&v[0], &v[1], &v[2], &v[3], &v[4]});
    int64_t* numbers[] = {&LMARGIN, &TMARGIN, &BMARGIN, nullptr, &TOTALLINES};
    for (int i = 0; i < 5; ++i) {
        if (numbers[i] && v[i].is_number()) *numbers[i] = static_cast<int64_t>(v[i].number_value());
    }
    if (v[3].is_logical()) PRINTBKPOST = v[3].logical_value();
}

Value CSQRYPRINT::EXPOSE(rt::Args a) {
    SELECTARRAY = a[0].is_array() ? a[0] : Value(rt::Array());
    restore_envelope();
    return TBWINREPORT::EXPOSE({Value("Mailing List : Labels"), gui::make_point({0, 0})});
}

std::vector<core::ParamRow> CSQRYPRINT::request_rows() {
    using core::ParamKind;
    auto edit = [](double row, const char* caption, const rt::Symbol& field, int64_t value, const char* spec) {
        return core::ParamRow{.row = row,
                              .col = 2,
                              .caption = Value(caption),
                              .caption_width = 18,
                              .field = field,
                              .field_width = 5,
                              .value = Value(value),
                              .spec = DBFSERVER::spec(spec),
                              .kind = ParamKind::Edit};
    };
    std::vector<core::ParamRow> rows;
    // The two buttons first: the group that follows takes them.
    rows.push_back({.row = 1.7,
                    .col = 3,
                    .caption = Value("Label"),
                    .caption_width = 10,
                    .field = "LLABEL",
                    .field_width = 1,
                    .value = Value(OPT != "M"),
                    .spec = DBFSERVER::spec("LOGICFS"),
                    .kind = ParamKind::RadioButton});
    rows.push_back({.row = 1.7,
                    .col = 19,
                    .caption = Value("Mailing List"),
                    .caption_width = 10,
                    .field = "LMAILLIST",
                    .field_width = 1,
                    .value = Value(OPT == "M"),
                    .spec = DBFSERVER::spec("LOGICFS"),
                    .kind = ParamKind::RadioButton});
    rows.push_back({.row = 0.7,
                    .col = 2,
                    .caption = Value("Print       "),
                    .caption_width = 6,
                    .field = "OPT",
                    .field_width = 25,
                    .value = Value(OPT),
                    .spec = DBFSERVER::spec("CHARACTER1"),
                    .kind = ParamKind::RadioGroup,
                    .extra = Value(rt::Array{Value("L"), Value("M")}),
                    .extra_lines = 1.1});
    rows.push_back(
        edit(3, "No. of labels to print", ::names::exchange_mailing::CSQRYPRINT::NOOFLBLS(), NOOFLBLS, "NUMERIC3"));
    rows.push_back({.row = 4,
                    .col = 2,
                    .caption = Value("Select Label Layout   "),
                    .caption_width = 18,
                    .field = "LABTYPE",
                    .field_width = 20,
                    .value = Value(LABTYPE),
                    .spec = DBFSERVER::spec("NUMERIC2"),
                    .kind = ParamKind::ComboBox,
                    .extra = FILLLABELLIST({})});
    rows.push_back(
        edit(5, "Margin from Left      ", ::names::exchange_mailing::CSQRYPRINT::LMARGIN(), LMARGIN, "NUMERIC3"));
    rows.push_back(
        edit(6, "Margin from Top       ", ::names::exchange_mailing::CSQRYPRINT::TMARGIN(), TMARGIN, "NUMERIC3"));
    rows.push_back(
        edit(7, "Forward Movement      ", ::names::exchange_mailing::CSQRYPRINT::BMARGIN(), BMARGIN, "NUMERIC3"));
    rows.push_back({.row = 8,
                    .col = 2,
                    .caption = Value("Print Book Post       "),
                    .caption_width = 18,
                    .field = "PRINTBKPOST",
                    .field_width = 1,
                    .value = Value(PRINTBKPOST),
                    .spec = DBFSERVER::spec("LOGICFS"),
                    .kind = ParamKind::CheckBox});
    rows.push_back(
        edit(9, "Total No.Of Lines     ", ::names::exchange_mailing::CSQRYPRINT::TOTALLINES(), TOTALLINES, "NUMERIC3"));
    rows.push_back(
        edit(10, "No of Label Across    ", ::names::exchange_mailing::CSQRYPRINT::NUMACROSS(), NUMACROSS, "NUMERIC2"));
    rows.push_back(edit(11, "No of Char. Per Label ", ::names::core::msg::WIDTH(), WIDTH, "NUMERIC2"));
    rows.push_back(edit(12, "No of Lines Per Label ", ::names::core::msg::HEIGHT(), HEIGHT, "NUMERIC2"));
    rows.push_back(edit(13, "Space between Two Label ", ::names::exchange_mailing::CSQRYPRINT::VERTSPACE(), VERTSPACE,
                        "NUMERIC2"));
    for (auto [row, caption] : {std::pair{5.0, "Characters            "}, std::pair{6.0, "Lines                 "},
                                std::pair{7.0, "Lines                 "}})
        rows.push_back({.row = row,
                        .col = 28,
                        .caption = Value(caption),
                        .caption_width = 10,
                        .field = "FCHAR",
                        .kind = ParamKind::Text});
    return rows;
}

Value CSQRYPRINT::DRAWWINDOW(rt::Args a) { return TBWINREPORT::DRAWWINDOW(a); }

Value CSQRYPRINT::POSTINIT(rt::Args a) {
    const Value box = GETCONTROL({Value(::names::exchange_mailing::CSQRYPRINT::LABTYPE())});
    if (box.is_object()) {
        rt::send(box, gui::msg::FILLUSING(), {FILLLABELLIST({})});
        rt::assign(box, gui::msg::VALUE(), Value(7));
    }
    ENABLEDISABLECTRLS({});
    open_tables();
    return TBWINREPORT::POSTINIT(a);
}

void CSQRYPRINT::open_tables() {
    if (!labels_cpp::table(OPROF)) OPROF = open_read_only("PROF", "PF_CD");
    if (!labels_cpp::table(ONAME)) ONAME = open_read_only("NAME", "NM_CD");
}

void CSQRYPRINT::close_tables() {
    labels_cpp::close(OPROF);
    labels_cpp::close(ONAME);
}

Value CSQRYPRINT::FILLLABELLIST(rt::Args) {
    rt::Array list;
    for (int i = 1; i <= static_cast<int>(mailing::label_layouts().size()); ++i)
        list.add(Value(rt::Array{Value(mailing::label_layout_name(i)), Value(i)}));
    return Value(list);
}

Value CSQRYPRINT::BUTTONCLICK(rt::Args a) {
    if (rt::is_true(param(*this, "LLABEL")) || rt::is_true(param(*this, "LMAILLIST"))) ENABLEDISABLECTRLS({});
    return TBWINREPORT::BUTTONCLICK(a);
}

Value CSQRYPRINT::EDITFOCUSCHANGE(rt::Args a) {
    const Value result = TBWINREPORT::EDITFOCUSCHANGE(a);
    const Value control = a[1];
    if (!rt::is_true(a[2]) && control.is_object()) {
        const bool named =
            rt::is_access(*control.object_value(), ::names::platform_gui::msg::NAME()) &&
            rt::upper(rt::alltrim(rt::string_or_text(rt::access(control, ::names::platform_gui::msg::NAME())))) ==
                "LABTYPE";
        if (named) ENABLEDISABLECTRLS({});
    }
    return result;
}

Value CSQRYPRINT::ENABLEDISABLECTRLS(rt::Args) {
    const Value opt = param(*this, "OPT");
    const bool labels = !(opt.is_string() && rt::alltrim(rt::string_or_empty(opt)) == "M") &&
                        !rt::is_true(param(*this, "LMAILLIST"));
    const int64_t layout = whole(param(*this, "LABTYPE"), LABTYPE);
    const bool envelope = layout == 9 || layout == 10, own = layout == 12;
    struct Row {
        const char* field;
        bool on;
    } rows[] = {{"NOOFLBLS", labels},
                {"LABTYPE", labels},
                {"LMARGIN", labels && envelope},
                {"TMARGIN", labels && envelope},
                {"BMARGIN", labels && envelope},
                {"PRINTBKPOST", labels && envelope},
                {"TOTALLINES", labels && envelope},
                {"NUMACROSS", labels && own},
                {"WIDTH", labels && own},
                {"HEIGHT", labels && own},
                {"VERTSPACE", labels && own}};
    for (const Row& r : rows) {
        const Value c = GETCONTROL({Value(rt::Symbol(r.field))});
        if (c.is_object()) rt::send(c, r.on ? gui::msg::ENABLE() : gui::msg::DISABLE());
    }
    return Value(true);
}

void CSQRYPRINT::take_request(const reports::Request& q) {
    const std::string opt = q.text(::names::exchange_mailing::CSQRYPRINT::OPT());
    OPT = opt == "M" ? "M" : "L";
    auto take = [&](const rt::Symbol& field, int64_t& into) {
        const Value v = q.value(field);
        if (v.is_number()) into = static_cast<int64_t>(v.number_value());
    };
    take(::names::exchange_mailing::CSQRYPRINT::NOOFLBLS(), NOOFLBLS);
    take(::names::exchange_mailing::CSQRYPRINT::LABTYPE(), LABTYPE);
    take(::names::exchange_mailing::CSQRYPRINT::LMARGIN(), LMARGIN);
    take(::names::exchange_mailing::CSQRYPRINT::TMARGIN(), TMARGIN);
    take(::names::exchange_mailing::CSQRYPRINT::BMARGIN(), BMARGIN);
    const Value book_post = q.value(::names::exchange_mailing::CSQRYPRINT::PRINTBKPOST());
    if (book_post.is_logical()) PRINTBKPOST = book_post.logical_value();
    take(::names::exchange_mailing::CSQRYPRINT::TOTALLINES(), TOTALLINES);
    take(::names::exchange_mailing::CSQRYPRINT::NUMACROSS(), NUMACROSS);
    take(::names::core::msg::WIDTH(), WIDTH);
    take(::names::core::msg::HEIGHT(), HEIGHT);
    take(::names::exchange_mailing::CSQRYPRINT::VERTSPACE(), VERTSPACE);
}

Value CSQRYPRINT::UPDATEPARAM(rt::Args a) {
    take_request(reports::Request(*this));
    if (const std::string fault = settings_fault(); !fault.empty()) {
        util::ui().info_box(GOMAINWINDOW, "Mailing List : Labels", fault);
        return Value(false);
    }
    return TBWINREPORT::UPDATEPARAM(a);
}

Value CSQRYPRINT::DEFINECOLUMNS(rt::Args) {
    reports::define_columns(*this, kList);
    SNOCOL = GETCOLUMN(Value(::names::exchange_mailing::CSPRINT::SNOCOL()));
    NAMECOL = GETCOLUMN(Value(::names::exchange_mailing::CSPRINT::NAMECOL()));
    CATGCOL = GETCOLUMN(Value(::names::exchange_mailing::CSPRINT::CATGCOL()));
    PHONECOL = GETCOLUMN(Value(::names::exchange_mailing::CSPRINT::PHONECOL()));
    return Value(true);
}

Value CSQRYPRINT::START(rt::Args) {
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

Value CSQRYPRINT::CSLABELPRINT(rt::Args) {
    mailing::LabelSettings s = settings();
    s.apply_layout();
    NUMACROSS = s.across;
    WIDTH = s.width;
    HEIGHT = s.height;
    HORIZSPACE = s.horizontal;
    VERTSPACE = s.vertical;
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
            if (++copy > copies) {
                copy = 1;
                ++i;
            }
        }
        if (grid.empty()) break;
        grid.resize(static_cast<size_t>(s.across), std::vector<std::string>(lines, std::string(s.width, ' ')));
        for (size_t line = 0; line < lines; ++line) {
            QOUTROW({Value(""), Value(0)});
            for (int c = 0; c < s.across; ++c) {
                const std::string& text = grid[static_cast<size_t>(c)][line];
                if (s.left_margin > 0) QQOUTROW({Value(std::string(s.left_margin, ' ')), Value(s.left_margin)});
                if (s.layout == 7 && c == s.across - 1) {
                    // The second label of a line of two stays within 79
                    // characters past the margin.
                    const int room = 39 - s.left_margin;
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

Value CSQRYPRINT::CSLISTPRINT(rt::Args) {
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

Value CSQRYPRINT::DESTROY(rt::Args a) {
    close_tables();
    return TBWINREPORT::DESTROY(a);
}

// ---- the address book list's print ------------------------------------------------------

const reports::ReportDecl* CSPRINT::declared_report() const { return &kList; }

Value CSPRINT::EXPOSE(rt::Args) {
    return TBWINREPORT::EXPOSE({Value("Mailing List Print"), gui::make_point({0, 0})});
}

std::vector<core::ParamRow> CSPRINT::request_rows() {
    return {{.row = 1,
             .col = 2,
             .caption = Value("Category List..."),
             .caption_width = 15,
             .field = "PBCATEGORYLIST",
             .kind = core::ParamKind::PushButton},
            {.row = 1,
             .col = 20,
             .caption = Value("Name List..."),
             .caption_width = 15,
             .field = "PBCSLIST",
             .kind = core::ParamKind::PushButton}};
}

Value CSPRINT::DRAWWINDOW(rt::Args a) { return TBWINREPORT::DRAWWINDOW(a); }

void CSPRINT::open_tables() {
    if (!labels_cpp::table(ONAME)) ONAME = open_read_only("NAME", "NM_CD");
    if (!labels_cpp::table(OPROF)) OPROF = open_read_only("PROF", "PF_CD");
}

void CSPRINT::close_tables() {
    labels_cpp::close(ONAME);
    labels_cpp::close(OPROF);
}

Value CSPRINT::POSTINIT(rt::Args a) {
    open_tables();
    return TBWINREPORT::POSTINIT(a);
}

void CSPRINT::build_categories(rt::Array& display, rt::Array& choice) {
    open_tables();
    DBFSERVER* c = labels_cpp::table(OPROF);
    if (!c) return;
    for (c->go_top(); !c->eof(); c->skip(1)) {
        display.add(Value(rt::Array{c->get(::names::tables_kn_masters::PROF::field::PFNAME())}));
        choice.add(Value(rt::Array{c->get(::names::tables_kn_masters::PROF::field::PFCD()), Value(true)}));
    }
}

void CSPRINT::build_parties(rt::Array& display, rt::Array& choice) {
    open_tables();
    DBFSERVER* b = labels_cpp::table(ONAME);
    if (!b) return;
    for (b->go_top(); !b->eof(); b->skip(1)) {
        const Value category = b->get(::names::tables_kn_masters::NAME::field::CSPFCD());
        bool chosen = false;
        for (size_t i = 1; i <= CATRNGARRAY.size() && !chosen; ++i) {
            const Value row = CATRNGARRAY.get(i);
            chosen = row.is_array() && row.array_value().size() >= 2 && rt::is_true(row.array_value().get(2)) &&
                     rt::string_or_empty(row.array_value().get(1)) == rt::string_or_empty(category);
        }
        if (!chosen) continue;
        display.add(Value(rt::Array{b->get(::names::tables_kn_masters::NAME::field::CSNAME())}));
        choice.add(Value(rt::Array{b->get(::names::tables_kn_masters::NAME::field::CSCD()), Value(true)}));
    }
}

namespace labels_cpp {

// The selection window beside the parameter window; the lists are kept only
// on OK.
bool pick(TBWINREPORT& r, rt::Array& display, rt::Array& choice, const char* caption) {
    const Value owner = r.PARAMWINDOW();
    const Value win = util::selection_window(owner);
    if (!win.is_object()) return false;
    int width = 0;
    if (owner.is_object() && rt::is_access(*owner.object_value(), gui::msg::SIZE())) {
        const Value size = rt::access(owner, gui::msg::SIZE());
        if (size.is_object() || size.is_array()) width = gui::to_size(size).width;
    }
    return rt::is_true(rt::send(win, gui::msg::SHOW(),
                                {Value(), Value(display), Value(choice), Value(caption),
                                 gui::make_point({width, 0})}));
}

}  // namespace labels_cpp

Value CSPRINT::PBCATEGORYLIST(rt::Args) {
    rt::Array display, choice;
    build_categories(display, choice);
    if (pick(*this, display, choice, "Category List")) {
        CATARRAY = display;
        CATRNGARRAY = choice;
    }
    return Value(true);
}

Value CSPRINT::PBCSLIST(rt::Args) {
    rt::Array display, choice;
    build_parties(display, choice);
    if (pick(*this, display, choice, "Mailing List")) {
        CSARRAY = display;
        CSRNGARRAY = choice;
    }
    return Value(true);
}

Value CSPRINT::UPDATEPARAM(rt::Args a) { return TBWINREPORT::UPDATEPARAM(a); }

Value CSPRINT::DEFINECOLUMNS(rt::Args) {
    reports::define_columns(*this, kList);
    SNOCOL = GETCOLUMN(Value(::names::exchange_mailing::CSPRINT::SNOCOL()));
    NAMECOL = GETCOLUMN(Value(::names::exchange_mailing::CSPRINT::NAMECOL()));
    CATGCOL = GETCOLUMN(Value(::names::exchange_mailing::CSPRINT::CATGCOL()));
    PHONECOL = GETCOLUMN(Value(::names::exchange_mailing::CSPRINT::PHONECOL()));
    return Value(true);
}

Value CSPRINT::START(rt::Args) {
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

Value CSPRINT::DESTROY(rt::Args a) {
    close_tables();
    return TBWINREPORT::DESTROY(a);
}

const rt::Class& CSQRYPRINT::static_class() {
    static const rt::Class& c =
        rt::ClassDef<CSQRYPRINT>("CSQRYPRINT", TBWINREPORT::static_class()).creatable().declared().build();
    return c;
}

const rt::Class& CSPRINT::static_class() {
    static const rt::Class& c =
        rt::ClassDef<CSPRINT>("CSPRINT", TBWINREPORT::static_class()).creatable().declared().build();
    return c;
}
