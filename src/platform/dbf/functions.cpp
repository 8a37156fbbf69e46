// The runtime's work-area functions by name.
#include <atomic>
#include <mutex>

#include "platform/dbf/bulk.h"
#include "platform/dbf/dbf.h"
#include "platform/dbf/files.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/block.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/text.h"

namespace dbf {

namespace {

// The NETERR() answer, one per thread, so a refused open or append on one thread does not show up
// on another. with_open_errors and f_dbappend set it from results; f_neterr and set_neterr let
// program code and C++ callers change it.
thread_local bool t_neterr = false;
// Unlike the flag above, this is one setting for the whole process, and it is atomic because
// threads may read and change it at the same time. f_dbusearea reads it once for each open, so a
// change affects later opens and not tables already in use.
std::atomic<bool> g_auto_open{true};

using rt::Args;
using rt::Value;

// Gives null both for an empty area and for one whose table has been closed, so callers test one
// condition. Functions that merely ask something use this and answer a neutral value; those that
// cannot work without a table go through need() instead.
WorkArea* cur() {
    WorkArea* a = Areas::current().selected_area();
    return a && a->is_open() ? a : nullptr;
}

// The reference is never to a closed area: without an open table this throws before the caller's
// next step. The name in fn is what the error reports, so functions registered under two names
// report the one written in the code: __DBPACK raises its error as DBPACK.
WorkArea& need(const char* fn) {
    WorkArea* a = cur();
    if (!a) {
        rt::Error e = rt::Error::make(rt::EG_NOTABLE, fn, "Work area not in use");
        e.subsystem = "DBCMD";
        throw e;
    }
    return *a;
}

// Anything that is neither a string nor a symbol gives the empty text, so an omitted name and one
// of the wrong type look the same to callers. Strings lose their outer blanks; symbol names are
// taken as they are.
std::string text_arg(const Value& v) {
    if (v.is_string()) return std::string(rt::trim_view(v.string_value()));
    if (v.is_symbol()) return v.symbol_value().name();
    return {};
}

// Clamps before casting, because converting an out-of-range double to an integer is undefined in
// C++. So -3 gives 0, 5.9 gives 5 and 5000000000 gives 0xFFFFFFFF. The default is used for values
// that are not numbers, not for numbers out of range.
uint32_t uint_arg(const Value& v, uint32_t dflt = 0) {
    if (!v.is_number()) return dflt;
    double d = v.number_value();
    return d <= 0 ? 0 : d >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(d);
}

// A field position from a number, a name or a symbol; 0 when none.
size_t field_arg(WorkArea& a, const Value& v) {
    // The range is tested on the double, before the fraction is dropped. With 3 fields, 2.7 gives
    // position 2, while 0.9 and 3.5 both give 0. Positions count from 1, which leaves 0 free to
    // mean that there is no such field.
    if (v.is_number()) {
        double d = v.number_value();
        return d >= 1 && d <= static_cast<double>(a.field_count()) ? static_cast<size_t>(d) : 0;
    }
    if (v.is_symbol()) return a.field_pos_sym(v.symbol_value());
    if (v.is_string()) return a.field_pos(v.string_value());
    return 0;
}

// An area by number, alias text or symbol; 0 when none.
int area_arg(const Value& v) {
    Areas& t = Areas::current();
    if (v.is_number()) return static_cast<int>(v.number_value());
    std::string s = text_arg(v);
    if (s.empty()) return 0;
    // An open alias that is itself a single letter wins over the letter's fixed number. Otherwise
    // clearing bit 0x20 folds the case: 'c' (0x63) becomes 'C' (0x43), and 'C' - 'A' + 1 is area
    // 3.
    if (s.size() == 1 && ((s[0] >= 'A' && s[0] <= 'J') || (s[0] >= 'a' && s[0] <= 'j')) && !t.find(rt::Symbol(s)))
        return (s[0] & ~0x20) - 'A' + 1;  // the letters A..J name areas 1..10
    return t.find_number(rt::Symbol(s));
}

// Reads five arguments in a row from position first: FOR, WHILE, NEXT, RECORD and REST. DBEVAL
// passes 1 because its block comes before them; DBAPP and DBCOPY pass 2, after the file and the
// field list. The conditions are handed on unevaluated.
Scope scope_args(Args a, size_t first) {
    Scope s;
    s.for_cond = a[first];
    s.while_cond = a[first + 1];
    s.next = a[first + 2].is_number() ? static_cast<int64_t>(a[first + 2].number_value()) : 0;
    s.record = uint_arg(a[first + 3]);
    s.rest = a[first + 4].is_logical() && a[first + 4].logical_value();
    return s;
}

// Runs an operation that may be refused because another station holds the
// file: the error goes to the handler, and a default answer sets NETERR().
template <class F>
bool with_open_errors(F&& f) {
    // Ends in one of three ways: f succeeds and the flag is cleared; the error does not allow a
    // default and is rethrown; or the handler's answer is something other than a usable retry, and
    // the result is false. f must bear being run again from the start.
    for (;;) {
        try {
            f();
            t_neterr = false;
            return true;
        } catch (rt::Error& e) {
            if (!e.candefault) throw;
            Value answer = rt::handle_error(e);
            // A true answer counts as a retry only when the error allows one. Without canretry it
            // falls through and is treated like a default answer.
            if (answer.is_logical() && answer.logical_value() && e.canretry) continue;
            // Other failures leave the flag as it was: it is not cleared here, so after a false
            // result it can still hold the value of an earlier operation.
            if (e.oscode == 32 || e.oscode == 33) t_neterr = true;
            return false;
        }
    }
}

// ---- Opening, creating, closing, selecting ----------------------------------------

Value f_dbusearea(Args a) {
    bool new_area = a[0].is_logical() && a[0].logical_value();
    std::string file = text_arg(a[2]);
    OpenOptions o;
    o.alias = text_arg(a[3]);
    o.shared = a[4].is_logical() ? a[4].logical_value() : !rt::settings().exclusive;
    o.readonly = a[5].is_logical() && a[5].logical_value();
    o.production_index = auto_open();
    Areas& t = Areas::current();
    int n = new_area ? t.free_number() : t.selected();
    // The table already in this area is closed before the new one is opened. If the open then
    // fails, the area stays without an open table and the selection is unchanged, since add and
    // select come after the check.
    if (WorkArea* old = t.get(n)) old->close();
    std::shared_ptr<WorkArea> area;
    // The lambda stores the area when open returns, so after a refused attempt the pointer is
    // still empty, and a retry simply calls open again.
    bool ok = with_open_errors([&] { area = WorkArea::open(file, o); });
    if (!ok) return Value(false);
    t.add(area, n);
    t.select(n);
    return Value(true);
}

Value f_dbcreate(Args a) {
    std::string path = table_path(text_arg(a[0]), ".DBF");
    if (!a[1].is_array()) throw rt::Error::arg("DBCREATE", a, "Argument error: structure array expected");
    Table::create(path, field_defs(a[1].array_value()));
    // A production index of an earlier table of that name no longer fits.
    erase_file(companion_path(path, ".CDX"));
    // It is the presence of a logical value that opens the new table, not its being true: true
    // opens it in a free area, false in the selected one, and with no logical value the table is
    // just created.
    if (a[3].is_logical()) {
        // Rearranged into the order DBUSEAREA expects: new-area flag, driver, file, alias, shared,
        // read-only. The file is the completed path, so the table opened is the one just created.
        Value args[6] = {a[3], a[2], Value(path), a[4], Value(!rt::settings().exclusive), Value(false)};
        return f_dbusearea(Args(args, 6));
    }
    return Value(true);
}

Value f_dbclosearea(Args) {
    if (WorkArea* a = cur()) a->close();
    return Value(true);
}

Value f_dbcloseall(Args) {
    Areas::current().close_all();
    // Selection goes back to area 1 whichever area was selected before.
    Areas::current().select(1);
    return Value(true);
}

Value f_dbselectarea(Args a) {
    int n = area_arg(a[0]);
    // area_arg gives 0 both for an unknown alias and for the number 0. Testing the argument's type
    // tells them apart: an unknown alias fails, while a numeric 0 is passed on to select.
    if (n < 0 || n > Areas::kMaxAreas || (n == 0 && !a[0].is_number())) return Value(false);
    Areas::current().select(n);
    return Value(true);
}

// Looks up a number without changing the selection. A numeric argument is returned as it is, less
// its fraction, whether or not that area is in use.
Value f_select(Args a) {
    if (!a.has(0)) return Value(Areas::current().selected());
    return Value(area_arg(a[0]));
}

Value f_alias(Args a) {
    Areas& t = Areas::current();
    // No argument means the selected area. An area that exists but has no open table answers with
    // the empty text, just like one that does not exist.
    WorkArea* w = t.get(a.has(0) ? static_cast<int>(a[0].as_number("ALIAS")) : t.selected());
    return Value(w && w->is_open() ? w->alias() : std::string());
}

Value f_used(Args) { return Value(cur() != nullptr); }

// Returns the value from before the call, so setting a new one also reads the old one. An argument
// that is not logical changes nothing.
Value f_neterr(Args a) {
    bool prev = t_neterr;
    if (a[0].is_logical()) t_neterr = a[0].logical_value();
    return Value(prev);
}

Value f_rddname(Args) { return Value(cur() ? std::string("DBFCDX") : std::string()); }

Value f_rddsetdefault(Args a) {
    std::string prev = rt::settings().driver;
    // Reading goes through settings(), but a change has to go through settings_to_change(). The
    // name is stored as given, less outer blanks, and is not compared with any list of drivers
    // here.
    if (a[0].is_string()) rt::settings_to_change().driver = std::string(rt::trim_view(a[0].string_value()));
    return Value(prev);
}

Value f_dbautoopen(Args a) {
    bool prev = auto_open();
    if (a[0].is_logical()) set_auto_open(a[0].logical_value());
    return Value(prev);
}

// ---- Position -------------------------------------------------------------------

Value f_recno(Args) { return Value(cur() ? static_cast<int64_t>(cur()->recno()) : int64_t(0)); }
Value f_lastrec(Args) { return Value(cur() ? static_cast<int64_t>(cur()->lastrec()) : int64_t(0)); }
// With no table open both EOF() and BOF() are true, so a loop that runs until end of file stops at
// once instead of raising an error.
Value f_eof(Args) { return Value(cur() ? cur()->eof() : true); }
Value f_bof(Args) { return Value(cur() ? cur()->bof() : true); }
Value f_found(Args) { return Value(cur() ? cur()->found() : false); }
Value f_deleted(Args) { return Value(cur() ? cur()->deleted() : false); }

Value f_dbgotop(Args) {
    need("DBGOTOP").go_top();
    return Value(true);
}
Value f_dbgobottom(Args) {
    need("DBGOBOTTOM").go_bottom();
    return Value(true);
}
Value f_dbgoto(Args a) {
    need("DBGOTO").go_to(uint_arg(a[0]));
    return Value(true);
}
Value f_dbskip(Args a) {
    // Skips one record forward when no number is given. The cast drops the fraction towards zero,
    // so -1.7 moves back by one record.
    need("DBSKIP").skip(a[0].is_number() ? static_cast<int64_t>(a[0].number_value()) : 1);
    return Value(true);
}
Value f_dbseek(Args a) {
    // An explicit logical argument, false included, overrides the SOFTSEEK setting; the setting
    // counts only when the argument is absent or not logical.
    bool soft = a[1].is_logical() ? a[1].logical_value() : rt::settings().softseek;
    bool last = a[2].is_logical() && a[2].logical_value();
    return Value(need("DBSEEK").seek(a[0], soft, last));
}

// ---- Fields ---------------------------------------------------------------------

Value f_fieldget(Args a) {
    WorkArea* w = cur();
    if (!w) return Value();
    size_t p = field_arg(*w, a[0]);
    return p ? w->get(p) : Value();
}

Value f_fieldput(Args a) {
    WorkArea& w = need("FIELDPUT");
    size_t p = field_arg(w, a[0]);
    // An unknown field is not an error: nothing is written and the result is empty. Otherwise the
    // caller gets back the value it passed, not one read again from the record, which may differ
    // after padding to the field's length.
    if (!p) return Value();
    w.put(p, a[1]);
    return a[1];
}

Value f_fieldpos(Args a) {
    WorkArea* w = cur();
    // Trims the name first, whereas FIELDGET and FIELDPUT pass a string to field_pos untouched.
    return Value(static_cast<int64_t>(w ? w->field_pos(text_arg(a[0])) : 0));
}

Value f_fieldname(Args a) {
    WorkArea* w = cur();
    return Value(w ? w->field_name(uint_arg(a[0])) : std::string());
}

Value f_fcount(Args) { return Value(static_cast<int64_t>(cur() ? cur()->field_count() : 0)); }

// DBFIELDINFO(kind, position [, new value]): 1 name, 2 type, 3 length,
// 4 decimals, 5 alias (assignable).
Value f_dbfieldinfo(Args a) {
    WorkArea& w = need("DBFIELDINFO");
    size_t p = field_arg(w, a[1]);
    if (!p) return Value();
    // Positions count from 1 and the field vector from 0. The test above has excluded 0, so the
    // subtraction cannot wrap.
    const Field& f = w.table().fields()[p - 1];
    switch (a[0].is_number() ? static_cast<int>(a[0].number_value()) : 0) {
        case 1: return Value(f.name);
        case 2: return Value(std::string(1, f.type));
        case 3: return Value(static_cast<int64_t>(f.len));
        case 4: return Value(static_cast<int64_t>(f.dec));
        case 5: {
            // The old alias is copied out before the new one is set, because the call returns the
            // previous value.
            Value prev(w.field_alias(p).name());
            if (a.has(2)) w.set_field_alias(p, rt::Symbol(text_arg(a[2])));
            return prev;
        }
        default: return Value();
    }
}

Value f_dbstruct(Args) {
    WorkArea* w = cur();
    return w ? Value(w->structure()) : Value(rt::Array());
}

Value f_header(Args) { return Value(static_cast<int64_t>(cur() ? cur()->table().header_length() : 0)); }
Value f_recsize(Args) { return Value(static_cast<int64_t>(cur() ? cur()->table().record_length() : 0)); }

// ---- Changing records -------------------------------------------------------------

Value f_dbappend(Args) {
    bool ok = need("DBAPPEND").append();
    // Written on success as well as on failure, so NETERR() after DBAPPEND() always tells of that
    // append. The lock functions below report failure through their result alone and leave the
    // flag untouched.
    t_neterr = !ok;
    return Value(ok);
}
Value f_dbdelete(Args) {
    need("DBDELETE").delete_record();
    return Value(true);
}
Value f_dbrecall(Args) {
    need("DBRECALL").recall();
    return Value(true);
}
Value f_rlock(Args) { return Value(need("RLOCK").rlock(0)); }
// A missing record number becomes 0, so DBRLOCK() makes the same call as RLOCK(). In the same way
// DBRUNLOCK() without a number does what DBUNLOCK() does.
Value f_dbrlock(Args a) { return Value(need("DBRLOCK").rlock(uint_arg(a[0]))); }
Value f_flock(Args) { return Value(need("FLOCK").flock()); }
Value f_dbunlock(Args) {
    if (WorkArea* w = cur()) w->unlock(0);
    return Value(true);
}
Value f_dbrunlock(Args a) {
    if (WorkArea* w = cur()) w->unlock(uint_arg(a[0]));
    return Value(true);
}
Value f_dbrlocklist(Args) {
    rt::Array out;
    if (WorkArea* w = cur())
        for (uint32_t r : w->locked_records()) out.add(Value(static_cast<int64_t>(r)));
    return Value(out);
}
Value f_dbunlockall(Args) {
    Areas& t = Areas::current();
    for (int n = 1; n <= Areas::kMaxAreas; ++n) {
        WorkArea* w = t.get(n);
        if (!w && n > t.free_number() + 255) break;
        if (w && w->is_open()) w->unlock(0);
    }
    return Value(true);
}
Value f_dbcommit(Args) {
    if (WorkArea* w = cur()) w->commit();
    return Value(true);
}
Value f_dbcommitall(Args) {
    Areas& t = Areas::current();
    for (int n = 1; n <= Areas::kMaxAreas; ++n) {
        WorkArea* w = t.get(n);
        if (!w && n > t.free_number() + 255) break;
        if (w && w->is_open()) w->commit();
    }
    return Value(true);
}
Value f_dbpack(Args) {
    need("DBPACK").pack();
    return Value(true);
}
Value f_dbzap(Args) {
    need("DBZAP").zap();
    return Value(true);
}

// ---- Bulk -------------------------------------------------------------------------

Value f_dbeval(Args a) {
    WorkArea& w = need("DBEVAL");
    Value body = a[0];
    Scope s = scope_args(a, 1);
    w.each(s, [&] {
        w.eval_here(body);
        return true;
    });
    return Value();
}

Value f_dbapp(Args a) {
    WorkArea& w = need("DBAPP");
    // The selected area is the target here and the named file the source; in f_dbcopy the roles
    // are the other way round.
    append_from(w, text_arg(a[0]), field_list(a[1]), scope_args(a, 2));
    return Value(true);
}

Value f_dbcopy(Args a) {
    WorkArea& w = need("DBCOPY");
    copy_to(w, text_arg(a[0]), field_list(a[1]), scope_args(a, 2));
    return Value(true);
}

Value f_dbcopystruct(Args a) {
    copy_structure(need("DBCOPYSTRUCT"), text_arg(a[0]), field_list(a[1]));
    return Value(true);
}

// ---- Filters and relations ----------------------------------------------------------

Value f_dbsetfilter(Args a) {
    need("DBSETFILTER").set_filter(a[0], text_arg(a[1]));
    return Value(true);
}
Value f_dbclearfilter(Args) {
    if (WorkArea* w = cur()) w->clear_filter();
    return Value(true);
}
Value f_dbfilter(Args) { return Value(cur() ? cur()->filter_text() : std::string()); }

Value f_dbsetrelation(Args a) {
    WorkArea& w = need("DBSETRELATION");
    // The child is fetched as a shared_ptr, not the plain pointer used elsewhere, since
    // set_relation takes it in that form. An unknown alias and a closed area end in the same
    // argument error.
    std::shared_ptr<WorkArea> child = Areas::current().get_shared(area_arg(a[0]));
    if (!child || !child->is_open()) throw rt::Error::arg("DBSETRELATION", a, "Argument error: no such area");
    w.set_relation(child, a[1], text_arg(a[2]), a[3].is_logical() && a[3].logical_value());
    return Value(true);
}
Value f_dbclearrelation(Args) {
    if (WorkArea* w = cur()) w->clear_relations();
    return Value(true);
}
// Children are numbered from 1, and the first is meant when no number is given. The result is the
// child's area number, with 0 for no table or no such relation.
Value f_dbrselect(Args a) {
    WorkArea* w = cur();
    if (!w) return Value(0);
    auto kids = w->relation_children();
    size_t n = a[0].is_number() ? static_cast<size_t>(a[0].number_value()) : 1;
    return Value(n >= 1 && n <= kids.size() ? kids[n - 1]->number() : 0);
}

// ---- Orders ---------------------------------------------------------------------------

size_t order_arg(WorkArea& w, const Value& order, const Value& bag) {
    if (order.is_number()) return static_cast<size_t>(std::max(0.0, order.number_value()));
    std::string name = text_arg(order);
    if (name.empty()) return w.order();
    return w.order_pos(name, text_arg(bag));
}

Value f_indexord(Args) { return Value(static_cast<int64_t>(cur() ? cur()->order() : 0)); }
Value f_indexkey(Args a) {
    WorkArea* w = cur();
    if (!w) return Value("");
    // Here 0 or a negative number means the order in control, unlike in functions that use
    // order_arg, where 0 stays 0. INDEXKEY(0) therefore gives the active key, while ORDKEY(0) asks
    // for order 0.
    size_t n = a[0].is_number() && a[0].number_value() > 0 ? static_cast<size_t>(a[0].number_value()) : w->order();
    return Value(w->order_key(n));
}
Value f_ordkeyval(Args) { return cur() ? cur()->order_key_value() : Value(); }
Value f_ordkeyno(Args) { return Value(static_cast<int64_t>(cur() ? cur()->order_key_no() : 0)); }
Value f_ordkeycount(Args) { return Value(static_cast<int64_t>(cur() ? cur()->order_key_count() : 0)); }
Value f_ordname(Args a) {
    WorkArea* w = cur();
    return Value(w ? w->order_name(order_arg(*w, a[0], a[1])) : std::string());
}
Value f_ordkey(Args a) {
    WorkArea* w = cur();
    return Value(w ? w->order_key(order_arg(*w, a[0], a[1])) : std::string());
}
Value f_ordfor(Args a) {
    WorkArea* w = cur();
    return Value(w ? w->order_for(order_arg(*w, a[0], a[1])) : std::string());
}
Value f_ordbagname(Args a) {
    WorkArea* w = cur();
    return Value(w ? w->order_bag(order_arg(*w, a[0], Value())) : std::string());
}
Value f_ordnumber(Args a) {
    WorkArea* w = cur();
    return Value(static_cast<int64_t>(w ? w->order_pos(text_arg(a[0]), text_arg(a[1])) : 0));
}
Value f_ordsetfocus(Args a) {
    WorkArea* w = cur();
    if (!w) return Value("");
    // Must be read before set_order, or the function would return the new order's name. It shows
    // no sign of failure; DBSETORDER returns the result of set_order instead.
    std::string prev = w->order_name(w->order());
    if (a.has(0)) w->set_order(a[0], text_arg(a[1]));
    return Value(prev);
}
Value f_dbsetorder(Args a) {
    WorkArea& w = need("DBSETORDER");
    return Value(w.set_order(a[0], text_arg(a[1])));
}
Value f_ordscope(Args a) {
    WorkArea& w = need("ORDSCOPE");
    int which = a[0].is_number() ? static_cast<int>(a[0].number_value()) : 0;
    Value prev = w.scope(which);
    // Goes by the number of arguments rather than their content, so an empty value passed
    // explicitly still reaches set_scope. Calling with one argument reads the scope and leaves it
    // alone.
    if (a.size() > 1) w.set_scope(which, a[1]);
    return prev;
}

// DBORDERINFO(kind, index file, order [, new value]).
Value f_dborderinfo(Args a) {
    WorkArea* w = cur();
    if (!w) return Value();
    // The index file comes before the order in this call, but order_arg wants the order first,
    // hence the crossed positions.
    size_t n = order_arg(*w, a[2], a[1]);
    return order_info(*w, a[0].is_number() ? static_cast<int>(a[0].number_value()) : 0, n);
}

Value f_dbsetordercondition(Args a) {
    WorkArea::OrderCondition c;
    c.for_text = text_arg(a[0]);
    c.for_block = a[1];
    // The descending flag is the eleventh argument of the call, hence index 10.
    c.descending = a[10].is_logical() && a[10].logical_value();
    need("DBSETORDERCONDITION").set_order_condition(std::move(c));
    return Value(true);
}

Value f_dbcreateorder(Args a) {
    need("DBCREATEORDER").create_order(text_arg(a[0]), text_arg(a[1]), text_arg(a[2]), a[3],
                                       a[4].is_logical() && a[4].logical_value());
    return Value(true);
}
Value f_ordcreate(Args a) {
    // ORDCREATE names the index file first and the tag second; DBCREATEORDER takes them the other
    // way round. ORDCREATE("other.cdx", "X", "CODE") thus becomes tag X in other.cdx on key CODE.
    // Errors carry the name DBCREATEORDER.
    Value args[5] = {a[1], a[0], a[2], a[3], a[4]};
    return f_dbcreateorder(Args(args, 5));
}
Value f_dbcreateindex(Args a) {
    std::string file = text_arg(a[0]);
    std::string tag = file;
    // The tag is named after the file. The directory has to go first, or a dot in it would cut the
    // name: "./idx/goods.cdx" becomes "goods.cdx" and then "goods". The cut is at the first dot,
    // so "a.b.cdx" gives "a"; without a dot the whole name is kept.
    size_t slash = tag.find_last_of("/\\");
    if (slash != std::string::npos) tag = tag.substr(slash + 1);
    tag = tag.substr(0, tag.find('.'));
    need("DBCREATEINDEX").create_order(tag, file, text_arg(a[1]), a[2], a[3].is_logical() && a[3].logical_value());
    return Value(true);
}
Value f_dbdeleteorder(Args a) {
    WorkArea& w = need("DBDELETEORDER");
    // delete_order works by name, so a position is first turned into the name of the order there.
    std::string name = a[0].is_number() ? w.order_name(static_cast<size_t>(a[0].number_value())) : text_arg(a[0]);
    return Value(w.delete_order(name, text_arg(a[1])));
}
Value f_orddestroy(Args a) { return f_dbdeleteorder(a); }
Value f_dbsetindex(Args a) {
    need("DBSETINDEX").set_index(text_arg(a[0]));
    return Value(true);
}
Value f_dbclearindex(Args) {
    if (WorkArea* w = cur()) w->clear_indexes();
    return Value(true);
}
Value f_dbreindex(Args) {
    need("DBREINDEX").reindex();
    return Value(true);
}

// Compiled text reaches fields through the calling thread's work areas.
class ThreadAreas : public rt::WorkAreas {
public:
    rt::FieldSource* current() override { return cur(); }
    rt::FieldSource* find(rt::Symbol alias) override {
        WorkArea* w = Areas::current().find(alias);
        return w && w->is_open() ? w : nullptr;
    }
    // Returns what restore takes back afterwards. An unknown alias gives -1 and leaves the
    // selection alone; restore ignores values below 1, so callers can pair the two calls without
    // checking the result.
    int select(rt::Symbol alias) override {
        int n = Areas::current().find_number(alias);
        return n ? Areas::current().select(n) : -1;
    }
    void restore(int previous) override {
        if (previous >= 1) Areas::current().select(previous);
    }
};

}  // namespace

// Takes a position already resolved, as order_arg gives it. An unknown kind gives an empty value,
// not an error.
rt::Value order_info(WorkArea& w, int kind, size_t n) {
    switch (kind) {
        case 1: return Value(w.order_for(n));
        case 2: return Value(w.order_key(n));
        // order_key_no takes no order and works on the one in control, so for any other position
        // the answer is 0 rather than a number from the wrong order.
        case 3: return Value(static_cast<int64_t>(n == w.order() ? w.order_key_no() : 0));
        case 4: return Value(static_cast<int64_t>(w.recno()));
        case 5: return Value(w.order_name(n));
        case 6: return Value(static_cast<int64_t>(n));
        case 7: return Value(w.order_bag(n));
        case 8: return Value(".CDX");
        case 22: return Value(w.order_descending(n));
        default: return Value();
    }
}

// These four sit outside the unnamed namespace so that other sources can reach the same state as
// NETERR() and DBAUTOOPEN(). The first two act on the calling thread's flag, the other two on the
// process-wide setting.
bool neterr() noexcept { return t_neterr; }
void set_neterr(bool on) noexcept { t_neterr = on; }
bool auto_open() noexcept { return g_auto_open.load(); }
void set_auto_open(bool on) noexcept { g_auto_open.store(on); }

void register_classes();

// May be called repeatedly and from several threads: call_once runs the body once and makes
// concurrent callers wait for it. If the body throws, the next call tries again.
void register_library() {
    static std::once_flag once;
    std::call_once(once, [] {
        struct F {
            const char* name;
            rt::NativeFn fn;
        };
        // A function above can be called by name only through its entry here. Several names may
        // share one function, as RECCOUNT and LASTREC do, and then behave identically.
        static const F table[] = {
            {"DBUSEAREA", f_dbusearea}, {"DBCREATE", f_dbcreate}, {"DBCLOSEAREA", f_dbclosearea},
            {"DBCLOSEALL", f_dbcloseall}, {"DBSELECTAREA", f_dbselectarea}, {"SELECT", f_select},
            {"ALIAS", f_alias}, {"USED", f_used}, {"NETERR", f_neterr}, {"RDDNAME", f_rddname},
            {"RDDSETDEFAULT", f_rddsetdefault}, {"DBSETDRIVER", f_rddsetdefault}, {"DBAUTOOPEN", f_dbautoopen},
            {"RECNO", f_recno}, {"LASTREC", f_lastrec}, {"RECCOUNT", f_lastrec}, {"EOF", f_eof},
            {"BOF", f_bof}, {"FOUND", f_found}, {"DELETED", f_deleted}, {"DBGOTOP", f_dbgotop},
            {"DBGOBOTTOM", f_dbgobottom}, {"DBGOTO", f_dbgoto}, {"DBSKIP", f_dbskip}, {"DBSEEK", f_dbseek},
            {"FIELDGET", f_fieldget}, {"FIELDPUT", f_fieldput}, {"FIELDPOS", f_fieldpos},
            {"FIELDNAME", f_fieldname}, {"FIELD", f_fieldname}, {"FCOUNT", f_fcount},
            {"DBFIELDINFO", f_dbfieldinfo}, {"DBSTRUCT", f_dbstruct}, {"HEADER", f_header},
            {"RECSIZE", f_recsize}, {"DBAPPEND", f_dbappend}, {"DBDELETE", f_dbdelete},
            {"DBRECALL", f_dbrecall}, {"RLOCK", f_rlock}, {"DBRLOCK", f_dbrlock}, {"FLOCK", f_flock},
            {"DBUNLOCK", f_dbunlock}, {"DBRUNLOCK", f_dbrunlock}, {"DBRLOCKLIST", f_dbrlocklist},
            {"DBUNLOCKALL", f_dbunlockall}, {"DBCOMMIT", f_dbcommit}, {"DBCOMMITALL", f_dbcommitall},
            {"DBPACK", f_dbpack}, {"__DBPACK", f_dbpack}, {"DBZAP", f_dbzap}, {"__DBZAP", f_dbzap},
            {"DBEVAL", f_dbeval}, {"DBAPP", f_dbapp}, {"__DBAPP", f_dbapp}, {"DBCOPY", f_dbcopy},
            {"__DBCOPY", f_dbcopy}, {"DBCOPYSTRUCT", f_dbcopystruct}, {"__DBCOPYSTRUCT", f_dbcopystruct},
            {"DBSETFILTER", f_dbsetfilter}, {"DBCLEARFILTER", f_dbclearfilter}, {"DBFILTER", f_dbfilter},
            {"DBSETRELATION", f_dbsetrelation}, {"DBCLEARRELATION", f_dbclearrelation},
            {"DBRSELECT", f_dbrselect}, {"INDEXORD", f_indexord}, {"INDEXKEY", f_indexkey},
            {"ORDKEYVAL", f_ordkeyval}, {"ORDERKEYVAL", f_ordkeyval}, {"ORDKEYNO", f_ordkeyno},
            {"ORDKEYCOUNT", f_ordkeycount}, {"ORDNAME", f_ordname}, {"ORDKEY", f_ordkey}, {"ORDFOR", f_ordfor},
            {"ORDBAGNAME", f_ordbagname}, {"ORDNUMBER", f_ordnumber}, {"ORDSETFOCUS", f_ordsetfocus},
            {"DBSETORDER", f_dbsetorder}, {"ORDSCOPE", f_ordscope}, {"DBORDERINFO", f_dborderinfo},
            {"DBSETORDERCONDITION", f_dbsetordercondition}, {"ORDCONDSET", f_dbsetordercondition},
            {"DBCREATEORDER", f_dbcreateorder}, {"ORDCREATE", f_ordcreate}, {"DBCREATEINDEX", f_dbcreateindex},
            {"DBDELETEORDER", f_dbdeleteorder}, {"ORDDESTROY", f_orddestroy}, {"DBSETINDEX", f_dbsetindex},
            {"ORDLISTADD", f_dbsetindex}, {"DBCLEARINDEX", f_dbclearindex}, {"ORDLISTCLEAR", f_dbclearindex},
            {"DBREINDEX", f_dbreindex}, {"ORDLISTREBUILD", f_dbreindex},
        };
        // The runtime's own library is registered before the work-area functions and classes are
        // added to it.
        rt::register_library();
        for (const F& f : table) rt::register_function(f.name, f.fn);
        // Static because the runtime is given its address, which must stay valid after this lambda
        // returns.
        static ThreadAreas areas;
        rt::set_workareas(&areas);
        register_classes();
    });
}

}  // namespace dbf
