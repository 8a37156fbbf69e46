// Line output: every row of a report goes through here to one of three
// kinds of output, decided afresh at each call. Grid and export targets
// collect rows in GRIDDATALIST / GRIDPROPERTYLIST; a DOS-based report
// writes text with printer codes at once to its spool file; every other
// run builds text blocks into the working line OLINE and hands finished
// lines and other elements to the page set OPAGE.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <string>
#include <typeinfo>

#include "core/companyfile.h"
#include "core/companyfiles.h"
#include "core/companypath.h"
#include "core/globalconst.h"
#include "core/printcodes.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/app.h"
#include "platform/gui/arrayserver.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/rawport.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/files.h"
#include "platform/runtime/replaceable.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.value.h"
#include "reports/pages/names.cls.h"
#include "reports/pages/pageblocks.h"
#include "reports/pages/pageblocks.names.h"
#include "reports/reportcol.h"
#include "reports/reportcol.names.h"
#include "reports/reportdef.h"
#include "reports/tbarray.h"
#include "reports/tbarray.names.h"
#include "reports/tbwinreport.names.h"
#include "util/context.h"
#include "util/files.h"
#include "util/ui.h"

using rt::Args;
using rt::Value;

namespace reportlines_cpp {

bool truthy(const Value& v) { return rt::is_true(v); }

// A printer code of the report's FONT object ("" when there is none).
std::string code(TBWINREPORT& r, const rt::Symbol& name) {
    if (!r.FONT.is_object()) return "";
    return rt::string_or_empty(rt::access(r.FONT, name));
}

// The i-th value of the arguments, or nil: a fixed-size copy that the
// dispatchers pass on whole.
std::vector<Value> take(Args a, size_t n) {
    std::vector<Value> v(n);
    for (size_t i = 0; i < n && i < a.size(); ++i) v[i] = a[i];
    return v;
}

// The report's lists (COLUMNLIST, GRIDDATALIST, GRIDPROPERTYLIST): list
// objects asked by name, or plain arrays.
int32_t list_count(const Value& list) {
    if (list.is_array()) return static_cast<int32_t>(list.array_value().size());
    if (!list.is_object()) return 0;
    if (const TBARRAY* own = TBARRAY::plain(list)) return own->COUNT();
    rt::Object& o = *list.object_value();
    const Value n = rt::is_access(o, names::TBARRAY::Msg::COUNT()) ? rt::access(o, names::TBARRAY::Msg::COUNT())
                                                                   : rt::send(o, names::TBARRAY::Msg::COUNT());
    return n.is_number() ? n.as_long() : 0;
}
Value list_get(const Value& list, int32_t i) {
    if (list.is_array()) return list.array_value().get(static_cast<size_t>(i));
    if (!list.is_object()) return Value();
    if (const TBARRAY* own = TBARRAY::plain(list)) return own->GET(Value(i));
    return rt::send(list, names::TBARRAY::Msg::GET(), {Value(i)});
}
void list_add(const Value& list, const Value& x) {
    if (list.is_array())
        list.array_value().add(x);
    else if (list.is_object())
        rt::send(list, names::TBARRAY::Msg::ADD(), {x});
}
// The last element; nil for an empty list.
Value list_last(const Value& list) {
    const int32_t n = list_count(list);
    return n > 0 ? list_get(list, n) : Value();
}

int32_t column_count(TBWINREPORT& r) { return list_count(r.COLUMNLIST); }

Value column(TBWINREPORT& r, int32_t i) { return list_get(r.COLUMNLIST, i); }

// The columns of a row, asked one by one: a plain list found so once for
// the row and read directly while the report holds that list.
class RowColumns {
public:
    explicit RowColumns(TBWINREPORT& r) : r_(r), own_(TBARRAY::plain(r.COLUMNLIST)) {}
    int32_t count() const { return own_ ? own_->COUNT() : column_count(r_); }
    Value at(int32_t i) const {
        if (own_ && r_.COLUMNLIST.is_object() && r_.COLUMNLIST.object_value() == own_) return own_->GET(Value(i));
        return column(r_, i);
    }

private:
    TBWINREPORT& r_;
    const TBARRAY* own_;
};

// The caption lines of the columns: TOTCAP of the first column after the
// special row.
int32_t caption_lines(TBWINREPORT& r) {
    if (column_count(r) < 2) return 0;
    const Value n = rt::access(column(r, 2), names::TBREPORTCOL::Msg::TOTCAP());
    return n.is_number() ? n.as_long() : 0;
}

Value caption(const Value& col, int32_t i) { return rt::send(col, names::TBREPORTCOL::Msg::TBCAPTION(), {Value(i)}); }

// The footer of a column as text.
std::string footer_text(const Value& col) {
    const Value f = rt::access(col, names::TBREPORTCOL::Msg::FOOTER());
    if (f.is_string()) return std::string(f.string_value());
    if (f.is_nil()) return "";
    return f.to_text();
}

bool printable(const Value& col) { return truthy(rt::access(col, names::TBREPORTCOL::Msg::LPRINTABLE())); }

// A column whose class answers what a row prints of it (its text, value,
// widths, alignment, font, codes and bar) through TBREPORTCOL's own
// members, which the row loops then read directly; null for any other
// column, which is asked by name.
TBREPORTCOL* plain_column(const Value& col) {
    if (!col.is_object()) return nullptr;
    using col_names = names::TBREPORTCOL::Msg;
    static const rt::SameEntries own(
        TBREPORTCOL::static_class(),
        {gui::msg::TEXTVALUE(), gui::msg::VALUE(), col_names::EXTRADATASPACE(), col_names::NWIDTH(),
         names::TBCAPTION::Msg::ALIGNMENT(), col_names::FONTNAME(), col_names::LPRINTABLE(), col_names::CCOLFONTON(),
         col_names::EXTRASPACE(), col_names::CCOLFONTOFF()},
        {col_names::BARCHR()});
    rt::Object& o = *col.object_value();
    if (!own.hold(o)) return nullptr;
    // A column of TBREPORTCOL itself needs no cast through the class tree.
    if (typeid(o) == typeid(TBREPORTCOL)) return static_cast<TBREPORTCOL*>(&o);
    return dynamic_cast<TBREPORTCOL*>(&o);
}

double epsilon() {
    GLOBALCONSTCLASS* g = core::global_const();
    if (g && g->EPSILON.is_number()) return g->EPSILON.number_value();
    return 0.01;
}

// Writes the text as the whole content of a file in the default folder and
// copies that file byte for byte to the printer port. A failure is not
// reported: the print run goes on without the codes.
void send_raw_file(TBWINREPORT& r, const core::CompanyFile& name, const std::string& text) {
    const std::string file = DEFAULTDIR(name, Value(), Value(""));
    const int h = rt::file_create(file);
    if (h < 0) return;
    const bool whole = rt::file_write(h, text) == static_cast<int64_t>(text.size());
    rt::file_close(h);
    if (!whole) return;
    gui::send_raw_file(rt::string_or_empty(rt::access(r, ::names::TBWINREPORT::Msg::PORTNAME())), file, name.name());
}

// A new line or a same-line item through the report's own verbs, so that a
// subclass's line start (a format report closes its pending print
// attribute there) runs for these lines too.
void new_line(TBWINREPORT& r, Args a = {}) { rt::send(r, ::names::TBWINREPORT::Msg::__QOUT(), a); }
void same_line(TBWINREPORT& r, const std::string& text) {
    rt::send(r, ::names::TBWINREPORT::Msg::__QQOUT(), {Value(text)});
}

}  // namespace reportlines_cpp

namespace rlines = reportlines_cpp;

TBWINREPORT::OutKind TBWINREPORT::out_kind() {
    if (rlines::truthy(ONGRID()) || rlines::truthy(ONEXPORT())) return OutKind::Grid;
    return DOSBASED ? OutKind::Dos : OutKind::Windows;
}

void TBWINREPORT::dos_write(std::string_view bytes) {
    if (bytes.empty() || !PTRHANDLE.is_number()) return;
    rt::file_write(PTRHANDLE.as_long(), bytes);
}

// ---- the two verbs ----

bool TBWINREPORT::QOUT_(Args a) {
    const std::vector<Value> p = rlines::take(a, 6);
    LLASTLINEISHZLINE = false;
    switch (out_kind()) {
        case OutKind::Grid:
            GRIDQOUT_(p);
            break;
        case OutKind::Dos:
            DOSQOUT_(p[0]);
            if (!p[5].is_nil()) DOSQQOUT_(p[5]);
            break;
        case OutKind::Windows:
            WINQOUT_(p);
            break;
    }
    return true;
}

bool TBWINREPORT::QQOUT_(Args a) {
    const std::vector<Value> p = rlines::take(a, 7);
    switch (out_kind()) {
        case OutKind::Grid:
            GRIDQQOUT_(p);
            break;
        case OutKind::Dos:
            DOSQQOUT_(p[0]);
            if (!p[5].is_nil()) DOSQQOUT_(p[5]);
            break;
        case OutKind::Windows:
            WINQQOUT_(p);
            break;
    }
    return true;
}

namespace reportlines_cpp {

// The defaults of free text: no text is one blank of width 0, an empty
// width the length of the text, an empty font the normal one.
std::vector<Value> row_defaults(Args a, size_t n) {
    std::vector<Value> p = take(a, n);
    if (p[0].is_nil()) {
        p[0] = Value(" ");
        p[1] = Value(0);
    } else if (p[1].is_nil() || (p[1].is_number() && p[1].number_value() == 0)) {
        p[1] = Value(static_cast<int32_t>(rt::string_or_text(p[0]).size()));
    }
    if (p[3].is_nil() || p[3].is_empty()) p[3] = Value(names::reports::value::FONTNORMAL());
    return p;
}

}  // namespace reportlines_cpp

// The row operations reach the line start through its virtual, so that a
// format report's own (which closes a pending print attribute) runs.
bool TBWINREPORT::QOUTROW(Args a) {
    const std::vector<Value> p = rlines::row_defaults(a, 6);
    return QOUT_(Args(p));
}

bool TBWINREPORT::QQOUTROW(Args a) {
    const std::vector<Value> p = rlines::row_defaults(a, 7);
    return rt::is_true(QQOUT_(Args(p)));
}

// ---- DOS text ----

namespace reportlines_cpp {

// The window events between text lines: a line takes microseconds, so
// they are taken at most every 20 ms of the clock (a Quit in the wait
// window is still seen well within a tenth of a second), and at the first
// line after a longer pause.
constexpr std::chrono::milliseconds kLinePumpInterval{20};

void pump_now_and_then() {
    static thread_local std::chrono::steady_clock::time_point last{};
    const auto now = std::chrono::steady_clock::now();
    if (now - last < kLinePumpInterval) return;
    last = now;
    gui::pump_events();
}

}  // namespace reportlines_cpp

bool TBWINREPORT::DOSQOUT_(const Value& text) {
    if (NCHECKPAGESKIP == 0) CHECKPAGE();
    if (LSETPRINTON) {
        std::string line = "\r\n";
        if (LEFTMARGIN > 0) line += std::string(static_cast<size_t>(LEFTMARGIN), ' ');
        if (!text.is_nil()) line += rt::string_or_text(text);
        dos_write(line);
    }
    ++LINECOUNT;
    if (gui::model().on_window_thread()) rlines::pump_now_and_then();
    return true;
}

bool TBWINREPORT::DOSQQOUT_(const Value& text) {
    if (LSETPRINTON && !text.is_nil()) dos_write(rt::string_or_text(text));
    return true;
}

// ---- Windows lines ----

namespace reportlines_cpp {

// A text block of the report for the working line from the arguments of
// a same-line item (text, width, alignment, font, value, bar, face; the
// missing ones nil): the block INIT(report, text, width, alignment, font,
// face, value, bar) makes of them, as creating it by name would.
Value text_block(TBWINREPORT& r, Args a) {
    rt::Ref<TBREPORTTEXTBLOCK> b(new TBREPORTTEXTBLOCK);
    b->INIT({Value(&r), a[0], a[1], a[2], a[3], a[6], a[4], a[5]});
    return Value(b);
}

// Adds the same-line item to the working line: a line of TBREPORTTEXTLINE
// itself takes a cell that comes with every part of its kind as plain data,
// and any other as the block INIT makes; a line of any other class (which
// may answer ADDBLOCK its own way) is sent ADDBLOCK by name with the block.
void add_text(const Value& line, TBWINREPORT& r, Args a) {
    rt::Object& o = *line.object_value();
    if (typeid(o) == typeid(TBREPORTTEXTLINE) && &o.rt_class() == &TBREPORTTEXTLINE::static_class()) {
        auto& own = static_cast<TBREPORTTEXTLINE&>(o);
        if (!own.add_cell(Value(&r), a)) own.add(text_block(r, a));
        return;
    }
    rt::send(line, names::TBREPORTTEXTLINE::Msg::ADDBLOCK(), {text_block(r, a)});
}

// A plain column's cell made straight into the working line, as the block
// of its same-line item (its text and extra data space, width, alignment,
// font, value, bar and the report's face) would hold it: when the line is
// of TBREPORTTEXTLINE itself, keeps plain cells and the column's parts are
// whole (a width, an alignment, a font named). False otherwise, for the
// item to go as before.
bool add_column_cell(const Value& line, TBWINREPORT& r, TBREPORTCOL& c, const Value& face) {
    if (!line.is_object()) return false;
    rt::Object& o = *line.object_value();
    if (typeid(o) != typeid(TBREPORTTEXTLINE) || &o.rt_class() != &TBREPORTTEXTLINE::static_class()) return false;
    auto& own = static_cast<TBREPORTTEXTLINE&>(o);
    if (!own.keeps_cells() || c.NWIDTH == 0 || c.ALIGNMENT == 0 || c.FONTNAME.is_null()) return false;
    // The report's face first (asked by name when the row gives none).
    const std::string asked =
        face.is_string()
            ? std::string()
            : rt::string_or_text(face.is_nil() ? rt::access(r, names::TBWINREPORT::Msg::FONTFACE()) : face);
    TBREPORTTEXTLINE::Cell* cell = own.new_cell();
    if (!cell) return false;
    // The cell is made where it stays in the line.
    const std::string& text = c.text_value();
    const size_t extra = static_cast<size_t>(std::max<int32_t>(c.EXTRADATAWIDTH(), 0));
    cell->TEXTVALUE.reserve(text.size() + extra);
    cell->TEXTVALUE = text;
    cell->TEXTVALUE.append(extra, ' ');
    cell->CHRS = c.NWIDTH;
    cell->ALIGNMENT = c.ALIGNMENT;
    cell->FONTNAME = Value(c.FONTNAME);
    if (face.is_string())
        cell->FONTFACE.assign(face.string_value());
    else
        cell->FONTFACE = asked;
    cell->VALUE = c.UVALUE.is_nil() ? Value(cell->TEXTVALUE) : c.UVALUE;
    cell->BARCHR = c.BARCHR(Value(false));
    return true;
}

}  // namespace reportlines_cpp

bool TBWINREPORT::WINQOUT_(Args a) {
    ADDTEXTLINE_({});
    if (!a.empty() && OLINE.is_object()) rlines::add_text(OLINE, *this, a);
    return true;
}

bool TBWINREPORT::WINQQOUT_(Args a) {
    if (!OLINE.is_object()) return true;
    if (!a.empty()) {
        rlines::add_text(OLINE, *this, a);
        return true;
    }
    const Value blank[] = {Value(" "), Value(0)};
    rlines::add_text(OLINE, *this, Args(blank, 2));
    return true;
}

// ---- grid rows ----

bool TBWINREPORT::GRIDQOUT_(Args a) {
    if (NCHECKPAGESKIP == 0) CHECKPAGE();
    if (LSETPRINTON) {
        std::vector<Value> p = rlines::take(a, 6);
        if (p[0].is_nil()) p[0] = Value("");
        if (p[1].is_nil() || p[1].is_empty())
            p[1] = GETPRNWIDTH(Value(static_cast<int32_t>(rt::string_or_text(p[0]).size())), Value(LCOLCOMPRESS),
                               Value(LCOLELITE));
        if (p[2].is_nil() || p[2].is_empty()) p[2] = Value(1);
        if (p[3].is_nil() || p[3].is_empty()) p[3] = Value(names::reports::value::FONTCONTINUE());
        if (p[4].is_nil()) p[4] = p[0];
        const int align = p[2].is_number() ? p[2].as_long() : 1;
        rt::Array data{Value(std::string("R") + (align == 2 ? "R" : align == 3 ? "C" : "L"))};
        const int32_t n = rlines::column_count(*this);
        for (int32_t i = 2; i <= n; ++i) data.add(Value(""));
        rt::Array props{Value(rt::Array{p[0], p[1], p[2], p[3], p[4], p[5]})};
        rlines::list_add(GRIDDATALIST, Value(data));
        rlines::list_add(GRIDPROPERTYLIST, Value(props));
    }
    ++LINECOUNT;
    return true;
}

bool TBWINREPORT::GRIDQQOUT_(Args a) {
    if (!LSETPRINTON) return true;
    std::vector<Value> p = rlines::take(a, 7);
    if (p[0].is_nil()) p[0] = Value("");
    if (p[1].is_nil() || p[1].is_empty())
        p[1] = GETPRNWIDTH(Value(static_cast<int32_t>(rt::string_or_text(p[0]).size())), Value(LCOLCOMPRESS),
                           Value(LCOLELITE));
    if (p[2].is_nil() || p[2].is_empty()) p[2] = Value(1);
    if (p[3].is_nil() || p[3].is_empty()) p[3] = Value(names::reports::value::FONTCONTINUE());
    const Value last = rlines::list_last(GRIDPROPERTYLIST);
    if (!last.is_array() || last.array_value().empty()) {
        util::ui().info_box(GOMAINWINDOW, "To Programmer",
                            "_QQoutGridRow is called after adding different row (not added by _QoutGridRow)");
        return true;
    }
    if (p[4].is_nil()) p[4] = p[0];
    rt::Array row = last.array_value();
    row.add(Value(rt::Array{p[0], p[1], p[2], p[3], p[4], p[5], p[6]}));
    return true;
}

// ---- column rows ----

bool TBWINREPORT::QOUTCOLS(const Value& kind) {
    LLASTLINEISHZLINE = false;
    switch (out_kind()) {
        case OutKind::Grid:
            return GRIDQOUTCOLS_(kind);
        case OutKind::Dos:
            return DOSQOUTCOLS_(kind);
        case OutKind::Windows:
            return WINQOUTCOLS_(kind);
    }
    return true;
}

namespace reportlines_cpp {

// A plain column's text with its extra data space after it, made straight
// into the value.
Value cell_text(const TBREPORTCOL& c) {
    const std::string& text = c.text_value();
    const size_t extra = static_cast<size_t>(std::max<int32_t>(c.EXTRADATAWIDTH(), 0));
    if (extra == 0) return Value(text);
    char* out = nullptr;
    Value v = Value::uninitialized(text.size() + extra, &out);
    std::memcpy(out, text.data(), text.size());
    std::memset(out + text.size(), ' ', extra);
    return v;
}

}  // namespace reportlines_cpp

bool TBWINREPORT::DOSQOUTCOLS_(const Value& kind) {
    if (!kind.is_symbol()) return true;
    const rt::Symbol k = kind.symbol_value();
    const int32_t n = rlines::column_count(*this);
    if (k == names::gui::BARRAYSERVER::Msg::DATA() || k == names::reports::value::FOOTER()) {
        DOSQOUT_(Value(CDEFCOLFONTON));
        const rlines::RowColumns columns(*this);
        // The plain columns' cells are gathered and written in one piece,
        // before any other column's parts are asked for (its own code may
        // write) and at the row's end.
        std::string cells;
        for (int32_t i = 1; i <= n; ++i) {
            const Value col = columns.at(i);
            if (TBREPORTCOL* own = rlines::plain_column(col); own && k == names::gui::BARRAYSERVER::Msg::DATA()) {
                if (own->LPRINTABLE && LSETPRINTON) {
                    cells += own->CCOLFONTON;
                    cells += own->text_value();
                    cells += own->EXTRASPACE;
                    cells += own->BARCHR(Value(true));
                    cells += own->CCOLFONTOFF;
                }
                continue;
            }
            dos_write(cells);
            cells.clear();
            if (!rlines::printable(col)) continue;
            const std::string text = k == names::gui::BARRAYSERVER::Msg::DATA()
                                         ? rt::string_or_empty(rt::access(col, gui::msg::TEXTVALUE()))
                                         : rt::string_or_empty(rt::send(col, names::TBREPORTCOL::Msg::TRANSFORMVALUE(),
                                                                        {Value(rlines::footer_text(col))}));
            DOSQQOUT_(Value(rt::string_or_empty(rt::access(col, names::TBREPORTCOL::Msg::CCOLFONTON())) + text +
                            rt::string_or_empty(rt::access(col, names::TBREPORTCOL::Msg::EXTRASPACE())) +
                            rt::string_or_empty(rt::send(col, names::TBREPORTCOL::Msg::BARCHR(), {Value(true)})) +
                            rt::string_or_empty(rt::access(col, names::TBREPORTCOL::Msg::CCOLFONTOFF()))));
        }
        dos_write(cells);
        DOSQQOUT_(Value(CDEFCOLFONTOFF));
    } else if (k == gui::msg::CAPTION()) {
        const int32_t lines = rlines::caption_lines(*this);
        for (int32_t c = 1; c <= lines; ++c) {
            DOSQOUT_(Value(CDEFCOLFONTON));
            for (int32_t i = 1; i <= n; ++i) {
                const Value col = rlines::column(*this, i);
                if (!rlines::printable(col)) continue;
                const Value cap = rlines::caption(col, c);
                const Value w = rt::access(cap, names::TBCAPTION::Msg::PRNWIDTH());
                if (!w.is_number() || w.number_value() <= 0) continue;
                const bool ul = rlines::truthy(rt::access(cap, names::TBCAPTION::Msg::UL()));
                const std::string text = rt::string_or_empty(
                    rt::send(col, names::TBREPORTCOL::Msg::TRANSFORMCAPTION(),
                             {rt::access(cap, gui::msg::VALUE()), rt::access(cap, names::TBCAPTION::Msg::DATAWIDTH()),
                              rt::access(cap, names::TBCAPTION::Msg::ALIGNMENT())}));
                DOSQQOUT_(Value(rt::string_or_empty(rt::access(col, names::TBREPORTCOL::Msg::CCOLFONTON())) +
                                (ul ? rlines::code(*this, names::core::FONTCONSTCLASS::Msg::UL()) : "") + text +
                                rt::string_or_empty(rt::access(col, names::TBREPORTCOL::Msg::EXTRASPACE())) +
                                (ul ? rlines::code(*this, names::core::FONTCONSTCLASS::Msg::UL_OFF()) : "") +
                                rt::string_or_empty(rt::send(col, names::TBREPORTCOL::Msg::BARCHR(), {Value(true)})) +
                                rt::string_or_empty(rt::access(col, names::TBREPORTCOL::Msg::CCOLFONTOFF()))));
            }
            DOSQQOUT_(Value(CDEFCOLFONTOFF));
        }
    }
    return true;
}

bool TBWINREPORT::WINQOUTCOLS_(const Value& kind) {
    if (!kind.is_symbol()) return true;
    const rt::Symbol k = kind.symbol_value();
    const int32_t n = rlines::column_count(*this);
    if (k == names::gui::BARRAYSERVER::Msg::DATA() || k == names::reports::value::FOOTER()) {
        WINQOUT_({});
        const rlines::RowColumns columns(*this);
        // The report's face, which a cell's block takes: asked once for the
        // plain columns in a run, again after any other column (whose own
        // code might change it).
        Value face;
        bool face_known = false;
        for (int32_t i = 1; i <= n; ++i) {
            const Value col = columns.at(i);
            if (TBREPORTCOL* own = rlines::plain_column(col); own && k == names::gui::BARRAYSERVER::Msg::DATA()) {
                if (own->LPRINTABLE) {
                    if (!face_known) face = FONTFACE;
                    face_known = true;
                    if (!rlines::add_column_cell(OLINE, *this, *own, face))
                        WINQQOUT_({rlines::cell_text(*own), rt::to_value(own->NWIDTH), rt::to_value(own->ALIGNMENT),
                                   rt::to_value(own->FONTNAME), own->VALUE(), rt::to_value(own->BARCHR(Value(false))),
                                   face});
                }
                continue;
            }
            face_known = false;
            if (!rlines::printable(col)) continue;
            std::string text;
            Value value;
            if (k == names::gui::BARRAYSERVER::Msg::DATA()) {
                text = rt::string_or_empty(rt::access(col, gui::msg::TEXTVALUE()));
                value = rt::access(col, gui::msg::VALUE());
            } else {
                value = Value(rlines::footer_text(col));
                text = rt::string_or_empty(rt::send(col, names::TBREPORTCOL::Msg::TRANSFORMVALUE(), {value}));
            }
            WINQQOUT_({Value(text + rt::string_or_empty(rt::access(col, names::TBREPORTCOL::Msg::EXTRADATASPACE()))),
                       rt::access(col, names::TBREPORTCOL::Msg::NWIDTH()),
                       rt::access(col, names::TBCAPTION::Msg::ALIGNMENT()),
                       rt::access(col, names::TBREPORTCOL::Msg::FONTNAME()), value,
                       rt::send(col, names::TBREPORTCOL::Msg::BARCHR(), {Value(false)})});
        }
    } else if (k == gui::msg::CAPTION()) {
        const int32_t lines = rlines::caption_lines(*this);
        for (int32_t c = 1; c <= lines; ++c) {
            WINQOUT_({});
            Value font;
            for (int32_t i = 1; i <= n; ++i) {
                const Value col = rlines::column(*this, i);
                const Value colfont = rt::access(col, names::TBREPORTCOL::Msg::FONTNAME());
                if (!(colfont.is_symbol() && colfont.symbol_value() == names::reports::value::FONTCONTINUE()))
                    font = colfont;
                if (!rlines::printable(col)) continue;
                const Value cap = rlines::caption(col, c);
                const Value w = rt::access(cap, names::TBCAPTION::Msg::PRNWIDTH());
                if (!w.is_number() || w.number_value() <= 0) continue;
                const Value align = rt::access(cap, names::TBCAPTION::Msg::ALIGNMENT());
                const Value t =
                    Value(rt::string_or_empty(rt::send(col, names::TBREPORTCOL::Msg::TRANSFORMCAPTION(),
                                                       {rt::access(cap, gui::msg::VALUE()),
                                                        rt::access(cap, names::TBCAPTION::Msg::DATAWIDTH()), align})) +
                          rt::string_or_empty(rt::access(col, names::TBREPORTCOL::Msg::EXTRADATASPACE())));
                const Value f = rlines::truthy(rt::access(cap, names::TBCAPTION::Msg::UL()))
                                    ? rt::send(col, names::TBREPORTCOL::Msg::FONTNAMEUL(), {font})
                                    : colfont;
                WINQQOUT_({t, w, align, f, t, rt::send(col, names::TBREPORTCOL::Msg::BARCHR(), {Value(false)})});
            }
            WINQQOUT_({});
        }
    }
    return true;
}

bool TBWINREPORT::GRIDQOUTCOLS_(const Value& kind) {
    if (NCHECKPAGESKIP == 0) CHECKPAGE();
    if (LSETPRINTON && kind.is_symbol()) {
        const rt::Symbol k = kind.symbol_value();
        const int32_t n = rlines::column_count(*this);
        auto add = [&](const rt::Array& data, const rt::Array& props) {
            rlines::list_add(GRIDDATALIST, Value(data));
            rlines::list_add(GRIDPROPERTYLIST, Value(props));
        };
        if (k == names::gui::BARRAYSERVER::Msg::DATA()) {
            rt::Array data{Value("D")}, props{Value("D")};
            for (int32_t i = 2; i <= n; ++i) {
                const Value col = rlines::column(*this, i);
                props.add(rt::access(col, gui::msg::VALUE()));
                data.add(rt::access(col, gui::msg::TEXTVALUE()));
            }
            add(data, props);
        } else if (k == gui::msg::CAPTION()) {
            const int32_t lines = rlines::caption_lines(*this);
            for (int32_t c = 1; c <= lines; ++c) {
                rt::Array data{Value("C")}, props{Value("C")};
                for (int32_t i = 2; i <= n; ++i) {
                    const Value v = rt::access(rlines::caption(rlines::column(*this, i), c), gui::msg::VALUE());
                    data.add(v);
                    props.add(v);
                }
                add(data, props);
            }
        } else if (k == names::reports::value::FOOTER()) {
            rt::Array data{Value("F")}, props{Value("F")};
            for (int32_t i = 2; i <= n; ++i) {
                const Value v(rlines::footer_text(rlines::column(*this, i)));
                data.add(v);
                props.add(v);
            }
            add(data, props);
        }
    }
    ++LINECOUNT;
    return true;
}

bool TBWINREPORT::QOUTEMPTYLINE() {
    EMPTYALLCOLS();
    return QOUTCOLS(Value(names::gui::BARRAYSERVER::Msg::DATA()));
}

// ---- rules ----

bool TBWINREPORT::QOUTHZLINE(Args a) {
    if (LLASTLINEISHZLINE) return true;
    LLASTLINEISHZLINE = true;
    std::vector<Value> p = rlines::take(a, 6);
    const bool closing = !p[5].is_symbol() ? false : p[5].symbol_value() == ::names::TBWINREPORT::Msg::INVTBAR();
    if (closing) CHECKINGPAGESTOP();
    if (p[4].is_nil()) {
        p[4] = COLBARPOINTS(rt::Value());
    } else if (p[4].is_array() && !p[4].array_value().empty() && !p[4].array_value().get(1).is_array()) {
        rt::Array pairs;
        for (const Value& x : p[4].array_value()) {
            const double q = x.is_number() ? x.number_value() - 1 : 0;
            pairs.add(Value(rt::Array{Value(q), Value(q)}));
        }
        p[4] = Value(pairs);
    }
    switch (out_kind()) {
        case OutKind::Grid:
            break;
        case OutKind::Dos: {
            const bool dotted = rlines::truthy(p[1]);
            DOSQOUT_(UNDERLINE_({p[0], dotted ? Value("-") : Value(HZBAR), Value(), Value(), p[4], p[5]}));
            break;
        }
        case OutKind::Windows:
            WINQOUTHZLINE_(p);
            break;
    }
    if (closing) CHECKINGPAGESTART();
    return true;
}

Value TBWINREPORT::UNDERLINE_(Args a) {
    if (out_kind() == OutKind::Windows) return HZLINE({a[0], Value(false), Value(1), Value(0)});
    const int64_t length = a[0].is_number() ? a[0].as_int() : PAGEWIDTH;
    const std::string ch = a[1].is_nil() ? HZBAR : rt::string_or_text(a[1]);
    const std::string on =
        a[2].is_nil() ? rlines::code(*this, names::core::FONTCONSTCLASS::Msg::DS()) : rt::string_or_text(a[2]);
    const std::string off =
        a[3].is_nil() ? rlines::code(*this, names::core::FONTCONSTCLASS::Msg::DS_OFF()) : rt::string_or_text(a[3]);
    const Value& points = a[4];
    if (points.is_array() && !points.array_value().empty()) {
        std::string s = CDEFCOLFONTON;
        double t = 0;
        std::string j = INVTBAR;
        if (a[5].is_symbol()) {
            const rt::Symbol b = a[5].symbol_value();
            if (b == ::names::TBWINREPORT::Msg::PLUSBAR())
                j = PLUSBAR;
            else if (b == ::names::TBWINREPORT::Msg::BAR())
                j = BAR;
            else if (b == ::names::TBWINREPORT::Msg::TBAR())
                j = TBAR;
        }
        const double e = rlines::epsilon();
        for (const Value& entry : points.array_value()) {
            if (!entry.is_array()) continue;
            const rt::Array pt = entry.array_value();
            const int64_t c = pt.get(1).is_number() ? pt.get(1).as_int() : 0;
            double w = pt.get(2).is_number() ? pt.get(2).number_value() : 0;
            std::string pon, poff;
            if (CDEFCOLFONTON.empty()) {
                const double cc = static_cast<double>(c + 1);
                if (std::fabs(cc - w * 1.2) <= e) {
                    pon = rlines::code(*this, names::core::FONTCONSTCLASS::Msg::ELITE());
                    poff = rlines::code(*this, names::core::FONTCONSTCLASS::Msg::ELITE_OFF());
                } else if (std::fabs(cc - w * 1.7) <= e) {
                    pon = rlines::code(*this, names::core::FONTCONSTCLASS::Msg::COMPRESS());
                    poff = rlines::code(*this, names::core::FONTCONSTCLASS::Msg::COMP_OFF());
                } else if (std::fabs(cc - w * 1.7 * 1.2) <= e) {
                    pon = rlines::code(*this, names::core::FONTCONSTCLASS::Msg::COMPRESS()) +
                          rlines::code(*this, names::core::FONTCONSTCLASS::Msg::ELITE());
                    poff = rlines::code(*this, names::core::FONTCONSTCLASS::Msg::COMP_OFF()) +
                           rlines::code(*this, names::core::FONTCONSTCLASS::Msg::ELITE_OFF());
                } else {
                    w = cc;
                }
            } else {
                w = static_cast<double>(c + 1);
            }
            s += pon + rt::replicate(HZBAR, c) + j + poff;
            t += w;
        }
        const double full = PAGEWIDTH * (LCOLCOMPRESS ? 1.7 : 1.0) * (LCOLELITE ? 1.2 : 1.0);
        const int64_t rest = static_cast<int64_t>(std::max(full, t) - t);
        s += rt::replicate(HZBAR, rest) + CDEFCOLFONTOFF;
        return Value(s);
    }
    if (rlines::truthy(ONSCREEN())) return Value(rt::replicate(ch, length));
    return Value(on + rt::replicate(ch, length) + off);
}

Value TBWINREPORT::HZLINE(Args a) {
    std::vector<Value> p = rlines::take(a, 6);
    if (p[0].is_nil()) p[0] = Value(PAGEWIDTH);
    return Value(rt::create(names::reports_pages::cls::TBREPORTHZLINE(), p));
}

bool TBWINREPORT::WINQOUTHZLINE_(Args a) {
    std::vector<Value> p = rlines::take(a, 6);
    if (p[0].is_nil()) p[0] = Value(PAGEWIDTH);
    ADDTEXTLINE_({HZLINE(p)});
    return true;
}

bool TBWINREPORT::GRIDQOUTHZLINE_(Args a) {
    if (NCHECKPAGESKIP == 0) CHECKPAGE();
    if (LSETPRINTON) {
        std::vector<Value> p = rlines::take(a, 6);
        if (p[1].is_nil()) p[1] = Value(false);
        if (p[0].is_nil()) p[0] = Value(PAGEWIDTH);
        const std::string rule =
            rt::string_or_text(UNDERLINE_({p[0], rlines::truthy(p[1]) ? Value("-") : Value(HZBAR)}));
        const std::string cell = rt::replicate(rule, PAGEWIDTH < 80 ? 3 : 7);
        rt::Array data{Value("RLH")};
        const int32_t n = rlines::column_count(*this);
        for (int32_t i = 2; i <= n; ++i) data.add(Value(cell));
        rlines::list_add(GRIDDATALIST, Value(data));
        rt::Array props;
        rlines::list_add(GRIDPROPERTYLIST, Value(props));
        props.add(Value(rt::Array{p[0], p[1], p[2], p[3], p[4], p[5]}));
    }
    ++LINECOUNT;
    return true;
}

Value TBWINREPORT::QOUTCOLHZLINE(Args a) {
    const rt::Symbol kind = a[0].is_symbol() ? a[0].symbol_value() : names::reports::value::FULLLINE();
    if (kind == names::reports::value::NONE() || LLASTLINEISHZLINE) return Value(true);
    if (kind == names::reports::value::FULLLINE() || kind == names::reports::value::FULLLINEDOTTED()) {
        QOUTHZLINE({Value(PAGEWIDTH), Value(kind == names::reports::value::FULLLINEDOTTED()), Value(), Value(),
                    COLBARPOINTS(rt::Value()), a[1]});
        return Value(this);
    }
    const char ch = kind == names::reports::value::DOUBLE() && out_kind() != OutKind::Grid ? '=' : '-';
    const int32_t n = rlines::column_count(*this);
    for (int32_t i = 1; i <= n; ++i) {
        const Value col = rlines::column(*this, i);
        rt::assign(col, gui::msg::VALUE(), Value());
        const Value spec = rt::access(col, names::TBREPORTCOL::Msg::OFIELDSPEC());
        const Value len = spec.is_object() ? rt::access(spec, dbf::msg::LENGTH()) : Value(0);
        const size_t width = len.is_number() ? static_cast<size_t>(std::max<int64_t>(0, len.as_int())) : 0;
        const bool total = rlines::truthy(rt::access(col, names::TBREPORTCOL::Msg::LPRINTTOTAL()));
        rt::assign(col, gui::msg::TEXTVALUE(), Value(std::string(width, total ? ch : ' ')));
    }
    QOUTCOLS(Value(names::gui::BARRAYSERVER::Msg::DATA()));
    return Value(this);
}

bool TBWINREPORT::WINQQOUTBARS_(Args a) {
    std::vector<Value> p = rlines::take(a, 7);
    if (p[0].is_nil()) p[0] = Value(PAGEWIDTH);
    const Value element = Value(rt::create(names::reports_pages::cls::TBREPORTHZLINE(),
                                           {p[0], p[1], p[2], p[3], p[4], p[5], Value(false), p[6]}));
    ADDTEXTLINE_({element});
    --LINECOUNT;
    return true;
}

bool TBWINREPORT::RLINE_(Args a) {
    const bool rule = rlines::truthy(a[1]);
    Value symbol = a[2];
    if (symbol.is_string()) symbol = Value(rt::Symbol(rt::upper(rt::alltrim(symbol.string_value()))));
    if (!a[0].is_array() || a[0].array_value().empty()) return true;
    const rt::Array items = a[0].array_value();
    rt::Array points;
    double h = 0;
    if (out_kind() == OutKind::Dos || items.get(1).is_array()) {
        for (const Value& it : items) {
            if (!it.is_array()) continue;
            const rt::Array x = it.array_value();
            points.add(Value(rt::Array{x.get(1), x.get(2), x.get(3)}));
            const Value& k = x.get(3);
            const bool stretch = (k.is_symbol() && k.symbol_value() == ::names::TBWINREPORT::Msg::HZBAR()) ||
                                 (k.is_string() && !HZBAR.empty() && k.string_value() == HZBAR);
            if (!stretch && x.get(2).is_number()) h += x.get(2).number_value();
        }
    } else {
        double since = 0;
        for (const Value& it : items) {
            const std::string s = rt::string_or_text(it);
            since += static_cast<double>(s.size());
            h += static_cast<double>(s.size());
            if (s.size() == 1) {
                points.add(Value(rt::Array{Value(since - 1), Value(since), symbol}));
                since = 0;
            }
        }
    }
    if (rule) {
        // The rule of a format row is drawn as a rule on every output; a DOS
        // row has no text of its own to print here.
        QOUTHZLINE({Value(h), Value(), Value(), Value(), Value(points), symbol});
    } else {
        WINQQOUTBARS_({Value(h), Value(), Value(), Value(), Value(points), symbol, a[3]});
    }
    return true;
}

bool TBWINREPORT::QOUTVSPACE_(Args a) {
    if (out_kind() == OutKind::Windows) {
        ADDTEXTLINE_({Value(rt::create(names::reports_pages::cls::TBREPORTVSPACE(), {a[0], a[1]}))});
        return true;
    }
    CHECKINGPAGESTOP();
    const int64_t n = a[0].is_number() ? a[0].as_int() : 0;
    for (int64_t i = 0; i < n; ++i)
        rlines::new_line(*this, {Value(), Value(), Value(), Value(names::reports::value::FONTNORMAL())});
    CHECKINGPAGESTART();
    return true;
}

// ---- bitmaps, images, grid lines: Windows pages only ----

Value TBWINREPORT::QOUTBITMAP(Args a) {
    if (out_kind() != OutKind::Windows) return Value(true);
    const Value e(rt::create(names::reports_pages::cls::TBREPORTBITMAP(), rlines::take(a, 6)));
    return rt::send(OPAGE, names::TBREPORTONEPAGE::Msg::ADDBITMAP(), {e});
}

Value TBWINREPORT::QOUTIMAGE(Args a) {
    if (out_kind() != OutKind::Windows) return Value(true);
    const Value e(rt::create(names::reports_pages::cls::TBREPORTIMAGE(), rlines::take(a, 5)));
    return rt::send(OPAGE, names::TBREPORTONEPAGE::Msg::ADDIMAGE(), {e});
}

Value TBWINREPORT::QOUTGRIDLINE(Args a) {
    if (out_kind() != OutKind::Windows) return Value(true);
    const Value e(rt::create(names::reports_pages::cls::TBREPORTGRIDLINE(), rlines::take(a, 3)));
    return rt::send(OPAGE, names::TBREPORTONEPAGE::Msg::ADDGRIDLINE(), {e});
}

// ---- paper feeds ----

bool TBWINREPORT::LINEFEEDREV() {
    if (rlines::truthy(ONSCREEN())) return true;
    const OutKind k = out_kind();
    if (k == OutKind::Dos) {
        if (!PRNSETUPSTR.empty()) rlines::same_line(*this, PRNSETUPSTR);
        if (USEZEROTEAR) {
            if (HWFEATURE) {
                rlines::same_line(*this, SIXINCHLEN);
            } else {
                rlines::same_line(*this, rt::replicate(REVLF, REVLFNOS));
                if (!SINGLREVLF) rlines::same_line(*this, PARTREVLF);
            }
        }
    } else if (k == OutKind::Windows && rlines::truthy(ONPRINTER())) {
        if (!PRNSETUPSTR.empty()) rlines::send_raw_file(*this, core::CompanyFiles::LINEREV_TXT, PRNSETUPSTR);
    }
    return true;
}

bool TBWINREPORT::LINEFEEDFWD() {
    const OutKind k = out_kind();
    if (k == OutKind::Dos) {
        if (!PRNRESETSTR.empty()) rlines::same_line(*this, PRNRESETSTR);
        if (USEZEROTEAR && !HWFEATURE) {
            for (int32_t i = 0; i < FWDLFNOS; ++i) rlines::new_line(*this);
        } else if (!FIRSTPAGE) {
            rlines::new_line(*this);
        }
    } else if (k == OutKind::Windows && rlines::truthy(ONPRINTER())) {
        std::string text = PRNRESETSTR;
        if (USEZEROTEAR && !HWFEATURE)
            text += rt::replicate("\r\n", FWDLFNOS);
        else if (!FIRSTPAGE)
            text += "\r\n";
        if (!text.empty()) rlines::send_raw_file(*this, core::CompanyFiles::LINEFWD_TXT, text);
    }
    return true;
}

namespace reports_engine {

void add_line_methods(ReportDef& d) {
    using T = TBWINREPORT;
    d.method("__QOUT", &T::QOUT_);
    d.method("__QQOUT", &T::QQOUT_);
    d.method("__DOSQOUT", &T::DOSQOUT_);
    d.method("__DOSQQOUT", &T::DOSQQOUT_);
    d.method("__WINQOUT", &T::WINQOUT_);
    d.method("__WINQQOUT", &T::WINQQOUT_);
    d.method("__GRIDQOUT", &T::GRIDQOUT_);
    d.method("__GRIDQQOUT", &T::GRIDQQOUT_);
    d.method("__DOSQOUTCOLS", &T::DOSQOUTCOLS_);
    d.method("__WINQOUTCOLS", &T::WINQOUTCOLS_);
    d.method("__GRIDQOUTCOLS", &T::GRIDQOUTCOLS_);
    d.method("__UNDERLINE", &T::UNDERLINE_);
    d.method("__WINQOUTHZLINE", &T::WINQOUTHZLINE_);
    d.method("__GRIDQOUTHZLINE", &T::GRIDQOUTHZLINE_);
    d.method("__WINQQOUTBARS", &T::WINQQOUTBARS_);
    d.method("__RLINE", &T::RLINE_);
    d.method("__QOUTVSPACE", &T::QOUTVSPACE_);
}

}  // namespace reports_engine
