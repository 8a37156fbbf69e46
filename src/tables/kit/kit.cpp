// The shared helpers of the table classes (the headers of this folder).
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/appinfo.h"
#include "core/context.h"
#include "core/dbfserver.names.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/names.setting.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/tabletools.h"
#include "core/ui.h"
#include "platform/dbf/files.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/gui/app.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "platform/runtime/transform.h"
#include "settings/sysconst.names.h"
#include "tables/exchange/exchange.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/byname.h"
#include "tables/kit/closedatend.h"
#include "tables/kit/declare.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/events.h"
#include "tables/kit/fieldnumber.h"
#include "tables/kit/held.h"
#include "tables/kit/linevalues.h"
#include "tables/kit/numbertext.h"
#include "tables/kit/oldfile.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/quantities.h"
#include "tables/kit/selftable.h"
#include "tables/kit/settings.h"
#include "tables/kit/status.h"
#include "tables/kit/times.h"
#include "tables/kit/values.h"
#include "util/boxloose.h"
#include "util/context.h"
#include "util/words.h"

using rt::Value;

namespace tables {

namespace kit_cpp {

// A value of the wrong type counts as missing: NIL or a text gives the default, so the setting
// readers below need no type test of their own. text_or does the same for texts, but an empty text
// is still a text and is returned as it is, not replaced by the default.
int int_of(const Value& v, int dflt) { return v.is_number() ? static_cast<int>(v.as_int()) : dflt; }
std::string text_or(const Value& v, const std::string& dflt) {
    return v.is_string() ? std::string(v.string_value()) : dflt;
}

}  // namespace kit_cpp

// ---- Settings

std::string sys_text(rt::Symbol name, const std::string& dflt) {
    return kit_cpp::text_or(core::setting(GOSYSCONST, name), dflt);
}
int sys_int(rt::Symbol name, int dflt) { return kit_cpp::int_of(core::setting(GOSYSCONST, name), dflt); }
bool sys_flag(rt::Symbol name) { return core::flag(GOSYSCONST, name); }
std::string global_text(rt::Symbol name, const std::string& dflt) {
    return kit_cpp::text_or(core::setting(GOGLOBALCONST, name), dflt);
}
int global_int(rt::Symbol name, int dflt) { return kit_cpp::int_of(core::setting(GOGLOBALCONST, name), dflt); }
bool kn_flag(rt::Symbol name) { return core::flag(GOKNCONST, name); }
std::string kn_text(rt::Symbol name, const std::string& dflt) {
    return kit_cpp::text_or(core::setting(GOKNCONST, name), dflt);
}

// The edition is told by the first letter of the version text alone. When APPID holds no object
// the text stays empty and the answer is FALSE.
bool second_edition_running() {
    Value app = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID());
    std::string version = app.is_object() ? rt::alltrim(core::version_text(app)) : std::string();
    return !version.empty() && version[0] == 'C';
}

// ---- Batch keys

int bhno_width() { return global_int(names::GLOBALCONSTCLASS::Msg::BHNOWIDTH(), 10); }

// Reads the width setting on each call, which is what the form taking a width spares a long pass.
std::string batch_key(const std::string& code, const Value& batch_no) {
    return batch_key(code, batch_no, bhno_width());
}

std::string batch_key(const std::string& code, const Value& batch_no, int width) {
    // The code is not padded here, so a caller whose index pads it must pass product_key(code).
    // With code "P1", batch " 7 " and width 10 the key is "P1", nine blanks and "7".
    return code + rt::padl(rt::alltrim(rt::string_or_empty(batch_no)), width);
}

std::string batch_key_part(const rt::Symbol& field) {
    // This text must pad exactly as batch_key does, or a key made there would not match an index
    // built from it. The width is written in as it stands at the call: field F with width 10 gives
    // "PADL(ALLTRIM(F),10)".
    return "PADL(ALLTRIM(" + field.name() + ")," + std::to_string(bhno_width()) + ")";
}

std::string product_key(const std::string& code) { return rt::padr(code, 12); }

std::string after_code(const std::string& code) {
    std::string k = product_key(code);
    // Serves as the upper bound of a range: "AB" becomes "AB", nine blanks and "!", since the
    // blank (32) in the twelfth place becomes 33. Longer keys starting with the padded code sort
    // below it. The step through unsigned char keeps the addition right for characters above 127,
    // where char may be signed.
    k[11] = static_cast<char>(static_cast<unsigned char>(k[11]) + 1);
    return k;
}

// ---- Declarations

rt::Array fields_with_caption(std::span<const core::FieldDecl> rows, const rt::Symbol& field, const Value& caption) {
    rt::Array out = core::build_fields(rows);
    // The built array counts from 1 and the declared rows from 0, hence at(i + 1). This relies on
    // build_fields giving one entry per row in the same order, with the caption as the entry's
    // fourth element.
    for (size_t i = 0; i < rows.size(); ++i)
        if (field.name() == rows[i].symbol) out.at(i + 1).array_value().at(4) = caption;
    return out;
}

Value remark_prompt() {
    return Value(sys_text(names::SYSCONSTCLASS::Msg::INVREMPROMPT(), rt::padr("Batch to Print", 15)));
}

Value next_number_rule(const rt::Symbol& field) {
    // The block runs long after this call has returned, so it captures its own copy of the symbol,
    // not the reference.
    const rt::Symbol f = field;
    return Value(rt::make_block(
        [f](rt::Args a) {
            auto s = rt::ref_cast<DBFSERVER>(a[0].as_object());
            // num() turns a value that is no number into 0, so numbering starts at 1 there; after
            // a line numbered 7 the rule gives 8.
            return Value(num(s->get(f)) + 1);
        },
        "{|o| o:" + field.name() + " + 1}"));
}

// ---- Values and their text forms

double num(const Value& v) { return v.is_number() ? v.number_value() : 0.0; }

double field_num(dbf::WorkArea& a, size_t pos, char type) {
    return number_in_place(type) ? a.field_number(pos) : num(a.get(pos));
}

// Zero, negative and non-numeric sizes all give 1, as does 0.5, so a division by the result can
// neither fail nor change sign.
double at_least_one(const Value& box) { return std::max(num(box), 1.0); }

bool letter_in(std::string_view letter, std::string_view set) {
    // The length test matters because find would report an empty text as present in any set. "RW"
    // is refused against the set "RW", as only single letters count.
    return letter.size() == 1 && set.find(letter[0]) != std::string_view::npos;
}

std::string number_text_or_empty(const Value& n) {
    if (!n.is_number()) return std::string();
    double d = n.number_value();
    // Below 1e15 a whole double is exact and fits int64_t, so the cast loses nothing: 12.0 gives
    // "12". Fractions and larger numbers go through STR and keep the decimals they carry.
    if (d == std::floor(d) && std::fabs(d) < 1e15) return std::to_string(static_cast<int64_t>(d));
    return rt::alltrim(rt::str(n));
}

std::string number_text(const Value& n) { return n.is_number() ? number_text_or_empty(n) : "0"; }

std::string pair_text(DBFSERVER& s, rt::Symbol first, int first_width, rt::Symbol second, int second_width) {
    // With 12 at width 5 and 7 at width 4 the text is "   12 - 7   ": both numbers lie against the
    // dash, so the dashes line up from row to row.
    return rt::padl(number_text(s.get(first)), first_width) + " - " +
           rt::padr(number_text(s.get(second)), second_width);
}

std::string pair_text_with_decimals(const Value& first, int first_width, const Value& second, int second_width) {
    return rt::padl(rt::alltrim(rt::str(first)), first_width) + " - " +
           rt::padr(rt::alltrim(rt::str(second)), second_width);
}

std::string box_loose_qty(const Value& qty, const Value& box, int decimals, int width) {
    return GETBOXLOOSEQTY(Value(num(qty)), Value(num(box)), Value(decimals), Value(width));
}

double boxes_of_box_loose(const Value& qty, const Value& units) {
    // The decimals of a box.loose quantity are a count of loose units in hundredths, not a
    // fraction of a box. 2.05 with 10 units to the box means 2 boxes and 5 loose, and gives 2 +
    // 0.05 / 10 * 100 = 2.5.
    const double q = rt::round_half_away(num(qty), 2);
    double per_box = num(units);
    // A box size of zero or no number counts as 100, which leaves the quantity as it was (2.05
    // stays 2.05) and avoids dividing by zero.
    if (per_box == 0) per_box = 100;
    const double whole = std::trunc(q);
    // The subtraction leaves binary noise (2.05 - 2 is slightly under 0.05), so the fraction is
    // rounded again before it is tested and scaled. trunc keeps the sign with both parts, so -2.05
    // at 10 to the box gives -2.5.
    const double fraction = rt::round_half_away(q - whole, 2);
    if (fraction == 0) return q;
    return whole + fraction / per_box * 100;
}

// Lets quantities be compared as whole numbers: 0.1 + 0.2 and 0.3 differ as doubles but both give
// 300.
long long thousandths(double q) { return std::llround(q * 1000); }

std::string line_disc_type(const Value& own_type) {
    const std::string setting = sys_text(names::SYSCONSTCLASS::Msg::DISCTYPE());
    std::string type = "%";
    // The setting only decides whether the line's own letter counts; it is never used as the type
    // itself. With DISCTYPE "R", a line marked "W" gives "W" and an unmarked line gives "%".
    if (setting == "R" || setting == "W" || sys_flag(names::SYSCONSTCLASS::Msg::EDTDISCTYPE()))
        type = rt::string_or_empty(own_type);
    return type == "R" || type == "W" ? type : std::string("%");
}

std::string month_year2(const Value& date) { return rt::right(DTOC2(date), 5); }

std::string time_hhmmss() { return rt::time_of_day().substr(0, 8); }
std::string time_hhmm() { return rt::time_of_day().substr(0, 5); }

std::string six_digits(const Value& number) {
    // NIL becomes an empty text and so "000000"; 42 gives "000042". A text keeps its letters here
    // ("A1" gives "0000A1"), whereas six_digits_of_number writes "000000" for it.
    std::string t = number.is_nil() ? std::string() : rt::pad_text(number);
    return rt::padl(t, 6, '0');
}

std::string six_digits_of_number(const Value& number) { return rt::padl(number_text_or_empty(number), 6, '0'); }

Value entry_number(const Value& number) { return rt::val(six_digits(number)); }

size_t field_width(DBFSERVER& s, rt::Symbol field) {
    dbf::WorkArea* a = s.area();
    // Field positions count from 1, so 0 can stand for both a server without a work area and an
    // unknown field; the field list itself counts from 0.
    const size_t pos = a ? s.field_pos(Value(field)) : 0;
    return pos ? a->table().fields()[pos - 1].len : 0;
}

// ---- The old structure

Value old_field(const Value& old_structure, const rt::Symbol& field) {
    // A structure that is not an array yields NIL for each field asked for, so had_field then
    // reports every field as new. Each row holds the field's name, type and length as elements 1
    // to 3, and names are compared trimmed and without regard to case.
    if (!old_structure.is_array()) return Value();
    const std::string wanted = rt::upper(rt::alltrim(field.view()));
    for (const Value& r : old_structure.array_value()) {
        if (!r.is_array()) continue;
        if (rt::upper(rt::alltrim(rt::string_or_name(r.array_value().get(1)))) == wanted) return r;
    }
    return Value();
}

bool had_field(const Value& old_structure, const rt::Symbol& field) {
    return !old_field(old_structure, field).is_nil();
}

int old_length(const Value& old_structure, const rt::Symbol& field) {
    Value r = old_field(old_structure, field);
    return r.is_nil() ? 0 : kit_cpp::int_of(r.array_value().get(3), 0);
}

std::string old_type(const Value& old_structure, const rt::Symbol& field) {
    Value r = old_field(old_structure, field);
    return r.is_nil() ? std::string() : rt::upper(rt::alltrim(rt::string_or_name(r.array_value().get(2))));
}

// A file that cannot be opened raises nothing to the caller: table_ stays null, is_open() reports
// it and the other methods then do nothing or return FALSE or NIL. row_ must hold a whole record,
// because read_record fills it through a raw pointer.
OldFile::OldFile(const std::string& path, bool writable) {
    try {
        table_ = dbf::Table::open(dbf::resolve_path(path), !writable, !writable);
        row_.assign(table_->record_length(), ' ');
    } catch (const rt::Error&) {
        table_.reset();
    }
}

OldFile::~OldFile() { close(); }

bool OldFile::next() {
    if (!table_) return false;
    // recno_ starts at 0, before the first row, so the first call lands on record 1. At the end it
    // stands beyond the count, which makes get() return NIL instead of the last row's stale bytes.
    while (++recno_ <= table_->count()) {
        table_->read_record(recno_, row_.data());
        // The first byte of a record is its deletion mark, so the row has to be read before it can
        // be passed over.
        if (!(rt::settings().deleted_hidden && row_[0] == dbf::Table::kDeleted)) return true;
    }
    return false;
}

bool OldFile::go_to(uint32_t recno) {
    // A refused number leaves the current row in place. Unlike next(), this also lands on deleted
    // rows, and a following next() goes on from here: after go_to(5) it tries record 6.
    if (!table_ || recno < 1 || recno > table_->count()) return false;
    recno_ = recno;
    table_->read_record(recno_, row_.data());
    return true;
}

Value OldFile::get(std::string_view field) const {
    if (!table_ || recno_ < 1 || recno_ > table_->count()) return Value();
    size_t pos = table_->field_pos(field);
    return pos ? table_->get(row_.data(), pos - 1) : Value();
}

std::string OldFile::text(std::string_view field) const { return rt::string_or_empty(get(field)); }

void OldFile::pack() {
    if (!table_) return;
    table_->pack();
    table_->commit();
    // Packing renumbers the records, so the old position means nothing; the next call of next()
    // starts again at the first row.
    recno_ = 0;
}

void OldFile::close() {
    // May be called repeatedly: after the reset there is no table left, so the destructor does
    // nothing after an explicit close.
    if (table_) table_->close();
    table_.reset();
}

// ---- The status bar

void send_status(const std::string& text, int kind) {
    rt::try_send(GOMAINWINDOW, gui::msg::STATUSMESSAGE(), {Value(text), Value(kind)});
}

void status_message(const std::string& text, int kind) {
    // Kind 1 goes to the user interface's status text directly; the other kinds are sent to the
    // main window. Kind 0 is sent without a kind argument, and an empty text is sent as NIL, where
    // send_status sends the empty text itself.
    if (kind == 1) {
        core::ui().status_text(text);
        return;
    }
    Value shown = text.empty() ? Value() : Value(text);
    if (kind == 0)
        rt::try_send(GOMAINWINDOW, gui::msg::STATUSMESSAGE(), {shown});
    else
        rt::try_send(GOMAINWINDOW, gui::msg::STATUSMESSAGE(), {shown, Value(kind)});
}

// ---- The hook's own table

bool open_self_natural(DBFSERVER& s) {
    s.OPEN({Value(), Value(false), Value(false)});
    if (!s.used()) return false;
    // Order 0 is record order. A step that rewrites key fields can then visit each row once,
    // whereas in an index order a changed key would move the row under the walk.
    s.lib_setorder(Value(0));
    s.go_top();
    return true;
}

bool open_self_ordered(DBFSERVER& table, bool exclusive) {
    if (exclusive)
        table.OPEN({Value(), Value(false), Value(false)});
    else
        table.OPEN({});
    if (!table.used()) return false;
    table.go_top();
    return true;
}

void close_self(DBFSERVER& s) {
    if (!s.used()) return;
    s.commit();
    s.CLOSE();
}

void upgrade_step(DBFSERVER& s, const char* text, int kind, const std::function<void()>& body, bool clear) {
    // When the table does not open, the body is not run and no message appears. A null text runs
    // the step silently.
    if (!open_self_natural(s)) return;
    if (text) send_status(text, kind);
    body();
    close_self(s);
    if (text && clear) send_status("", kind);
}

void each_record(DBFSERVER& s, const std::function<void()>& body) {
    // Walks in whatever order is set, so a body that changes the key of that order needs order 0
    // first, as upgrade_step sets it, or each_record_natural.
    for (s.go_top(); !s.eof(); s.skip(1)) body();
}

void each_record_natural(DBFSERVER& table, const std::function<void()>& fn) {
    if (!table.used()) return;
    // The caller's order is put back at the end, but not its record: the table has been walked to
    // its end, so a caller that needs its row must find it again.
    const int64_t order = table.indexord();
    table.lib_setorder(Value(0));
    bool locked = table.flock();
    table.go_top();
    while (!table.eof()) {
        fn();
        table.skip(1);
    }
    table.commit();
    // Unlocks only when the file lock was obtained by this call.
    if (locked) table.unlock();
    table.lib_setorder(Value(order));
}

void replace_all(DBFSERVER& s, rt::Symbol field, const std::function<Value()>& value,
                 const std::function<bool()>& condition) {
    each_record(s, [&] {
        if (!condition || condition()) s.put(field, value());
    });
}

void fill_empty(DBFSERVER& table, rt::Symbol field, const Value& value, const std::function<bool()>& also) {
    // An empty `also` means no further condition. It is asked only for rows whose field is empty,
    // with the table standing on that row.
    each_record_natural(table, [&] {
        if (table.get(field).is_empty() && (!also || also())) table.put(field, value);
    });
}

void fill_new_field(DBFSERVER& table, const Value& old_structure, const rt::Symbol& field, const char* text,
                    const std::function<void()>& fill) {
    // The structure is tested first, so a table that already had the field is not even opened. The
    // table must be closed before the call, as it is opened and closed here.
    if (had_field(old_structure, field) || !open_self_ordered(table, false)) return;
    status_message(text, 4);
    // The walk commits its writes before it returns, so the CLOSE that follows needs no commit of
    // its own.
    each_record_natural(table, fill);
    table.CLOSE();
    status_message("", 4);
}

// ---- Other tables by class name

rt::Ref<DBFSERVER> open_table(rt::Symbol cls, rt::Args args) {
    if (!rt::is_class(cls)) return {};
    auto s = rt::ref_cast<DBFSERVER>(rt::create(cls, args));
    if (!s || !s->used()) return {};
    return s;
}

rt::Ref<DBFSERVER> table_by_name(rt::Symbol cls, rt::Args args) {
    // The class is tested before anything is made. Unlike open_table, an object that did not open
    // is still returned, so its caller can look into it.
    if (!rt::is_class(cls)) return {};
    return rt::ref_cast<DBFSERVER>(rt::try_create(cls, args));
}

rt::Ref<DBFSERVER> open_checked(rt::Symbol cls, const Value& order, bool readonly) {
    return core::open_table(cls, {.readonly = readonly, .order = order, .open = core::Opening::Checked});
}

rt::Ref<DBFSERVER> checked_table(rt::Symbol cls, bool exclusive) {
    return core::make_table(cls, {.shared = !exclusive, .open = core::Opening::Checked});
}

rt::Ref<DBFSERVER> open_foreign(rt::Symbol cls, bool principal_bound, const core::TableOptions& how) {
    if (rt::is_class(cls)) return core::open_table(cls, how);
    // Until the class is there: a plain server over its file, when the file exists.
    core::TableOptions plain = how;
    plain.file = cls.name();
    // Made closed because the server itself supplies the folder and file name for the existence
    // test below; only a file found there is then opened.
    plain.open = core::Opening::Closed;
    auto s =
        core::make_table(principal_bound ? ::names::core::cls::PDBFSERVER() : ::names::core::cls::DBFSERVER(), plain);
    if (!s || !core::file_exists(s->pcomp_file(s->DBFPATH() + rt::string_or_name(s->CNAME)))) return {};
    // The arguments come from `how`, not from `plain`, whose opening was changed to Closed for the
    // making of the server.
    const std::vector<Value> args = core::init_args(how);
    s->OPEN({args[4], args[1], args[2]});
    if (!s->used()) return {};
    return s;
}

void close_table(const rt::Ref<DBFSERVER>& table) {
    if (table) table->CLOSE();
}

// Keeps pointers to the caller's references, not the tables. The references must therefore be
// declared before this object, so that they are still alive when its destructor reads them.
ClosedAtEnd::ClosedAtEnd(std::initializer_list<rt::Ref<DBFSERVER>*> tables) : tables_(tables) {}

ClosedAtEnd::~ClosedAtEnd() {
    for (const rt::Ref<DBFSERVER>* t : tables_) close_table(*t);
}

Value open_held(const rt::Symbol& cls, const core::Order& order) {
    rt::Ref<DBFSERVER> t = open_checked(cls, order, true);
    return t ? Value(t) : Value();
}

void close_held(Value& held) {
    if (DBFSERVER* t = table_of(held); t && t->used()) t->CLOSE();
    // The value is cleared even when it held no open table, so a second call is harmless.
    held = Value();
}

std::string held_field(const Value& table, const core::Order& order, const std::string& key,
                       const rt::Symbol& key_field, const rt::Symbol& field) {
    DBFSERVER* t = table_of(table);
    const std::string wanted = rt::rtrim(key);
    if (!t || !t->used() || rt::alltrim(wanted).empty()) return "";
    t->lib_setorder(order);
    // The row's own key is checked after the seek, since a seek can stop on a longer key: looking
    // for "AB" may land on "ABC", which is refused. Trailing blanks and case are ignored on both
    // sides; leading blanks count.
    if (!t->seek(Value(wanted), false) ||
        rt::upper(rt::rtrim(rt::string_or_text(t->get(key_field)))) != rt::upper(wanted))
        return "";
    return rt::rtrim(rt::string_or_text(t->get(field)));
}

void let_window_events_run() {
    // Does nothing on any other thread, so a walk may call it wherever it runs.
    if (gui::model().on_window_thread()) gui::pump_events();
}

rt::Ref<DBFSERVER> attached(const Value& holder) {
    return holder.is_object() ? rt::ref_cast<DBFSERVER>(holder.as_object()) : rt::Ref<DBFSERVER>();
}

Value attached_field(const Value& master, const Value& key, rt::Symbol field) {
    rt::Ref<DBFSERVER> m = attached(master);
    // An attached master that has been closed gives NIL as well. The seek's result is not looked
    // at, so a caller cannot tell a missing key from a row whose field is blank.
    if (!m || !m->used()) return Value();
    m->seek(key, false);
    return m->get(field);
}

Value translated_order(const Value& order, std::initializer_list<std::pair<const char*, const char*>> names) {
    if (!order.is_string()) return order;
    const std::string name = rt::upper(rt::alltrim(order.string_value()));
    // The first match returns at once, so pairs are not chained: with {"A","B"} and {"B","A"}, " a
    // " gives "B". The "from" names must be upper case to match, and a text matching none comes
    // back trimmed and upper-cased.
    for (const auto& [from, to] : names)
        if (name == from) return Value(to);
    return Value(name);
}

// The pointer owns nothing: it is good only while a value or reference still holds the table. Use
// attached() to keep the table alive beyond that.
DBFSERVER* table_of(const rt::Value& v) { return v.is_object() ? dynamic_cast<DBFSERVER*>(v.object_value()) : nullptr; }


}  // namespace tables
