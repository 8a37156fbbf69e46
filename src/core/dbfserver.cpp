/*
 * Serves one table to the program: it finds the file, opens it with its declared fields and
 * orders, and adds rounding, validation, lock retries and index repair around the library class
 * DBSERVER. INIT settles folder, file name, driver and sharing in State, then normally goes on to
 * OPEN, which may create or check the table and uses open_and_apply to open the file, bind fields,
 * attach indexes and choose the order. Overriding methods do their own part and reach the base
 * version through library(). File names are put together from folder_, prefix_ and CNAME, so these
 * must be settled before opening. Maintenance work lies in free functions that read State through
 * DbfServerAccess and are entered as methods in static_class.
 */
#include "core/dbfserver.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <unordered_map>

#include "core/appfolder.h"
#include "core/context.h"
#include "core/dbfmaintain.h"
#include "core/dbfserver.names.h"
#include "core/fieldclasses.h"
#include "core/filesystem.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/names.msg.h"
#include "core/order.h"
#include "core/pdbfserver.h"
#include "core/quietsharing.h"
#include "core/tabledecl.h"
#include "core/tabletools.h"
#include "core/ui.h"
#include "platform/dbf/bulk.h"
#include "platform/dbf/claim.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/dbf.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/gui/messages.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/runtime/block.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "platform/runtime/transform.h"
#include "util/context.h"
#include "util/files.h"

using rt::Value;

namespace {

// A forward slash counts as well, since INIT cuts the folder off at the last of either sign.
bool has_backslash(std::string_view s) { return s.find('\\') != std::string_view::npos || s.find('/') != std::string_view::npos; }

std::string order_text(const Value& v) {
    if (v.is_number()) return rt::alltrim(rt::str(v));
    return rt::string_or_name(v);
}

// An alias no open area of this thread uses, made from a name.
std::string free_alias(std::string base) {
    // The name is cut at its first dot, so "stock.dbf" gives STOCK; a name that starts with a dot
    // leaves nothing and becomes TABLE.
    base = rt::upper_ascii(base.substr(0, base.find('.')));
    if (base.empty()) base = "TABLE";
    dbf::Areas& areas = dbf::Areas::current();
    if (!areas.find(rt::Symbol(base))) return base;
    // Numbering starts at 2: with STOCK and STOCK_2 in use the result is STOCK_3. The loop ends
    // because a thread has only finitely many open areas.
    for (int n = 2;; ++n) {
        std::string a = base + "_" + std::to_string(n);
        if (!areas.find(rt::Symbol(a))) return a;
    }
}

}  // namespace

namespace core {

std::shared_ptr<dbf::WorkArea> open_scratch_area(const std::string& file, bool shared, const std::string& alias) {
    try {
        dbf::OpenOptions o;
        o.shared = shared;
        o.readonly = false;
        // Callers here want only the table's structure, so the compound index is left out of the
        // opening.
        o.production_index = false;
        o.alias = free_alias(alias);
        auto a = dbf::WorkArea::open(file, o);
        // free_alias looks names up among the thread's areas, so the area has to be entered there
        // before another scratch area is opened, or both could get the same alias.
        dbf::Areas::current().add(a, dbf::Areas::current().free_number());
        return a;
    } catch (const rt::Error&) {
        return nullptr;
    }
}

// FALSE tells that closing raised an error; nothing is thrown on to the caller for an rt::Error.
bool close_scratch_area(const std::shared_ptr<dbf::WorkArea>& a) {
    try {
        a->close();
        return true;
    } catch (const rt::Error&) {
        return false;
    }
}

}  // namespace core

// ---- Construction and opening -------------------------------------------------------------

struct DBFSERVER::State {
    // Either empty or ending in a slash or backslash once INIT has run. File names are simply
    // appended to it, so a value without the separator would run folder and name together.
    std::string folder_;
    // A string or an array as given to INIT, or the driver of the settings. open_and_apply uses it
    // only when it is a string that is not blank.
    rt::Value driver_value_;
    bool readonly_ = false;
    // Not logical until INIT or OPEN settles it; the readers then fall back on the exclusive
    // setting.
    rt::Value shared_;
    // Empty or exactly one character, as SET_PCOMP leaves it; pcomp_file and PCOMPFILE put it into
    // file names.
    std::string prefix_;
    rt::Value order_ = rt::Value(1);
    // The text of the filter when one was given, otherwise its block; NIL without a filter.
    rt::Value filter_;
    // Asks the next OPEN to create a missing table and compare its structure. OPEN clears it, so
    // it acts once.
    bool check_structure_ = false;
    // The work area whose walk cut short the user has been told of.
    const dbf::WorkArea* told_cut_short_ = nullptr;
};

// What the maintenance operations (dbfmaintain.cpp) read of the server.
const Value& core::DbfServerAccess::driver(const DBFSERVER& s) { return s.state_->driver_value_; }
const Value& core::DbfServerAccess::order(const DBFSERVER& s) { return s.state_->order_; }
Value core::DbfServerAccess::library(DBFSERVER& s, rt::Symbol method, rt::Args a) { return s.library(method, a); }

DBFSERVER::DBFSERVER() : state_(std::make_unique<State>()) {}
// The copy gets a State of its own, so a later change of prefix, order or filter in one object
// does not show in the other.
DBFSERVER::DBFSERVER(const DBFSERVER& o) : DBSERVER(o), CNAME(o.CNAME), state_(std::make_unique<State>(*o.state_)) {}
// Defined here because the unique_ptr needs the complete State to destroy it.
DBFSERVER::~DBFSERVER() = default;

std::string DBFSERVER::PCOMP() const { return state_->prefix_; }
std::string DBFSERVER::DBFPATH() const { return state_->folder_; }
rt::Value DBFSERVER::FILTERUSUAL() const { return state_->filter_; }
const std::string& DBFSERVER::prefix() const { return state_->prefix_; }

// Looks the method up in DBSERVER's class and not in the object's own. That lets an override such
// as APPEND or FIELDPUT call the base version; sent to the object by name, the message would come
// back to the override.
Value DBFSERVER::library(rt::Symbol method, rt::Args a) {
    const rt::MethodFn* fn = DBSERVER::static_class().find_method(method);
    if (!fn) {
        rt::Error e = rt::Error::make(rt::EG_NOMETHOD, method.name(),
                                      std::string("No exported method: DBSERVER:") + method.name());
        throw e;
    }
    return (*fn)(*this, a);
}

Value DBFSERVER::spec(const rt::Symbol& spec_class, rt::Args args) { return core::make_field_spec(spec_class, args); }

rt::Array DBFSERVER::fielddesc() { return rows_of(declared_fielddesc()); }
rt::Array DBFSERVER::indexlist() { return rows_of(declared_indexlist()); }

// Arguments by place: 0 file, 1 shared, 2 read only, 3 driver, 4 order, 5 prefix, 6 the value
// handed to PREINIT, 7 whether to open, 8 folder. OPENNEW fills the same places, so a change of
// order here must be made there too. Without a file the class name serves as table name.
Value DBFSERVER::INIT(rt::Args a) {
    Value file = a[0];
    Value open = a[7].is_nil() ? Value(true) : a[7];
    if (file.is_nil()) file = Value(class_name().name());
    std::string name = rt::alltrim(rt::string_or_name(file));

    // The folder: the file's own, else the given one (under the program
    // folder when relative), else the default folder.
    if (has_backslash(name)) {
        // "C:\DATA\STOCK.DBF" gives the folder "C:\DATA\", separator kept, and the name
        // "STOCK.DBF". A folder in the name wins over the one in argument 8.
        size_t cut = name.find_last_of("\\/");
        state_->folder_ = name.substr(0, cut + 1);
        name = name.substr(cut + 1);
    } else if (rt::alltrim(rt::string_or_name(a[8])).empty()) {
        state_->folder_ = rt::settings().default_dir;
        if (!state_->folder_.empty() && state_->folder_.back() != '\\' && state_->folder_.back() != '/') state_->folder_ += '\\';
    } else {
        std::string f = rt::string_or_name(a[8]);
        Value app = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID());
        // Only with an application object can the folder be completed; without one it is used as
        // it was given.
        if (app.is_object()) f = core::add_exec_path(app, f);
        f = rt::alltrim(f);
        if (f.empty() || (f.back() != '\\' && f.back() != '/')) f += '\\';
        state_->folder_ = f;
    }
    // "STOCK" becomes "STOCK.DBF", while a name with any dot, such as "STOCK.IMP", keeps its own
    // extension.
    CNAME = Value(name.find('.') == std::string::npos ? name + ".DBF" : name);

    // A logical argument wins, then a value already in State, then the opposite of the exclusive
    // setting. From here on shared_ is logical.
    if (a[1].is_logical()) state_->shared_ = a[1];
    else if (!state_->shared_.is_logical()) state_->shared_ = Value(!rt::settings().exclusive);
    if (a[2].is_logical()) state_->readonly_ = a[2].logical_value();
    state_->driver_value_ = a[3].is_string() || a[3].is_array() ? a[3] : Value(rt::settings().driver);
    if (!a[4].is_nil()) state_->order_ = a[4];

    PREINIT({a[6]});
    // A given prefix replaces an existing one but never introduces one: unless the subclass or
    // PREINIT has set a prefix before this point, argument 5 is ignored and the table stays
    // unprefixed.
    if (!a[5].is_nil() && !state_->prefix_.empty()) SET_PCOMP(a[5]);

    // Any number means open, and 2 also asks for the structure check. The number is turned into
    // TRUE so that the test below does not depend on its value.
    if (open.is_number()) {
        if (open.number_value() == 2) state_->check_structure_ = true;
        open = Value(true);
    }
    if (rt::is_true(open))
        OPEN({state_->order_, state_->shared_, Value(state_->readonly_)});

    std::string cls = class_name().name();
    hyperlabel_ = Value(HYPERLABEL::make(class_name(), cls, std::string(), Value(cls)));
    return Value(this);
}

// A hook that runs before the prefix is taken and the table opened. INIT does not look at its
// result.
Value DBFSERVER::PREINIT(rt::Args) { return Value(true); }

// Arguments: 0 order, 1 shared, 2 read only. Each normal return gives TRUE, also when the file
// could not be opened or is used without its index, so a caller has to ask used() whether there is
// a table.
Value DBFSERVER::OPEN(rt::Args a) {
    // A stored text's run makes and upgrades no table (the table engine
    // refuses it, and what it made would outlive the run): the table opens
    // as it is, and a missing one stays missing.
    if (state_->check_structure_ && rt::stored_text_evaluated()) state_->check_structure_ = false;
    if (state_->check_structure_) {
        // Cleared before the work starts, so that an OPEN of this object reached from the steps
        // below does not begin the check again.
        state_->check_structure_ = false;
        CREATEIFNOTEXIST();
        // The table is normally still closed here; GETDBSTRUCT then reads the columns through a
        // scratch area and closes it before the file system object goes to work on the table.
        Value structure(GETDBSTRUCT());
        if (ISSTRUCTURECHANGED(structure)) {
            rt::Array row{Value(CNAMEWITHOUTEXT()), Value(state_->prefix_)};
            TBFILESYSTEM::static_class();
            rt::Ref<rt::Object> runner = rt::create(::names::core::cls::TBFILESYSTEM(), {Value(rt::Array{Value(row)})});
            rt::send(*runner, gui::msg::SHOW(), {Value("V"), Value(true), Value(false)});
        }
    }
    // The modes are taken only while the table is closed. On an open table they would no longer
    // describe how the file was really opened.
    if (!used()) {
        if (a[1].is_logical()) state_->shared_ = a[1];
        if (a[2].is_logical()) state_->readonly_ = a[2].logical_value();
    }
    const bool shared = state_->shared_.is_logical() ? state_->shared_.logical_value() : !rt::settings().exclusive;
    // An index whose key does more than compute (a received file, or one
    // another program wrote) is not used. The table this program declares
    // gets its index built again from its own keys; any other, and one
    // opened read only, opens without it. Either way the user is told.
    // While the index is built again the refused one lies aside under
    // ".CD_": found there, a build that was cut short is made again before
    // the half-made index is opened.
    const std::string index = pcomp_file(state_->folder_ + INDEXFILENAME());
    // Only the last letter changes: "STOCK.CDX" is set aside as "STOCK.CD_" in the same folder.
    const std::string aside = index.substr(0, index.size() - 1) + "_";
    const std::string table = pcomp_file(state_->folder_ + rt::string_or_name(CNAME));
    // All three must hold for a rebuild: declared orders to build from, one compound file that can
    // be set aside as a whole (an NTX table has a file per order), and permission to write.
    const bool owned = !indexlist().empty() && !core::driver_is_ntx(*this) && !state_->readonly_;
    // Both callers reach this with the table closed, which the build needs because it opens the
    // table exclusively. Afterwards the table is opened again in the mode that was asked for.
    auto build_again = [&] {
        // The one set aside goes once the index holds every declared tag
        // (a build that failed half-way, the disk full, is made again).
        if (core::create_all_index(*this, state_->prefix_, 0, 0, nullptr) && index_whole(table)) {
            // Erased last: if the run ends at any point before this, the file is still there and
            // tells the next OPEN to build again.
            core::erase_file(aside);
            rt::fault_step("refused index erased");
        }
        // A second refusal is only reported. There is no further attempt, so a key that is refused
        // each time cannot keep OPEN going round.
        std::string again;
        open_and_apply(a[0], shared, again);
        if (!again.empty())
            core::ui().error_box(GOMAINWINDOW, again + "\r\nThe table " + table + " is used without it.");
        return Value(true);
    };
    if (owned && !used() && core::file_exists(aside)) {
        core::ui().error_box(GOMAINWINDOW, "The index of " + table +
                                               " was not built whole: it is built again from the keys this program "
                                               "gives it.");
        return build_again();
    }
    std::string refused;
    open_and_apply(a[0], shared, refused);
    if (refused.empty()) return Value(true);
    if (!owned) {
        core::ui().error_box(GOMAINWINDOW, refused + "\r\nThe table " + table + " is used without it.");
        return Value(true);
    }
    core::ui().error_box(GOMAINWINDOW, refused + "\r\nThe index of " + table +
                                           " is built again from the keys this program gives it.");
    // The file must be closed before its index is renamed and before the build opens the table
    // exclusively. The qualified name calls this class's CLOSE even where a subclass has its own.
    DBFSERVER::CLOSE();
    if (!os::rename_file(index, aside).ok()) {
        core::ui().error_box(GOMAINWINDOW,
                             "The index " + index + " cannot be set aside.\r\nThe table " + table + " is used without it.");
        // Whatever is refused this time is not shown, because the user has just been told that the
        // table is used without its index.
        std::string again;
        open_and_apply(a[0], shared, again);
        return Value(true);
    }
    rt::fault_step("refused index set aside");
    return build_again();
}

// Compares numbers only: the tags declared over all index rows against the orders the opened file
// has. Rows declaring 3 and 2 tags need 5 orders. Names and keys are not compared.
bool DBFSERVER::index_whole(const std::string& table) {
    size_t declared = 0;
    for (const Value& r : indexlist())
        if (r.is_array() && r.array_value().size() >= 3 && r.array_value().get(3).is_array())
            declared += r.array_value().get(3).array_value().size();
    bool whole = true;
    // Errors during the test answer the question instead of reaching the user: the handler notes
    // FALSE and lets the engine go on.
    rt::ErrorHandlerScope quiet([&whole](rt::Error&) {
        whole = false;
        return Value(false);
    });
    try {
        // Opened shared, read only and with its compound index, beside any other use of the file.
        // This area is not entered among the thread's areas here, and it is closed below.
        auto a = dbf::WorkArea::open(os::resolve(table), dbf::OpenOptions{true, true, true, "INDEXWHOLE"});
        // The earlier value is kept in the test, so an error noted by the handler still counts
        // when the number of orders happens to match.
        whole = whole && a->order_count() == declared;
        a->close();
    } catch (const rt::Error&) {
        whole = false;
    }
    return whole;
}

// Opens the file if it is closed, then binds fields, attaches indexes and sets the order. A
// refused index does not stop the opening; its error text comes back in `refused`, which stays
// empty when no index was refused.
void DBFSERVER::open_and_apply(const Value& order, bool shared, std::string& refused) {
    // Taken before the catcher below is installed. Fetched inside it, the current handler could be
    // the catcher itself, which would then call itself without end.
    const rt::ErrorHandler outer = rt::error_handler();
    rt::ErrorHandlerScope catcher([&refused, &outer](rt::Error& e) -> Value {
        if (dbf::is_refused_index(e)) {
            // Several indexes may be refused in one opening; the first text is kept for the
            // message.
            if (refused.empty()) refused = e.text();
            return Value(false);
        }
        // Other errors go where they would have gone without the catcher: to the earlier handler,
        // or up as an exception when there is none.
        if (!outer) throw e;
        return outer(e);
    });
    // Remembered now because used() changes with open_file. APPLYFIELDS and APPLYINDEXES take
    // their shorter way only for a file opened just now.
    const bool opening = !used();
    if (opening) {
        // A blank string or an array names no single driver, so the one of the settings is used.
        driver_ = state_->driver_value_.is_string() && !rt::trim_view(state_->driver_value_.string_value()).empty()
                      ? rt::upper_ascii(rt::trim_view(state_->driver_value_.string_value()))
                      : rt::settings().driver;
        status_ = Value();
        open_file(pcomp_file(state_->folder_ + rt::string_or_name(CNAME)), shared, state_->readonly_);
    }
    if (used()) {
        core::APPLYFIELDS(*this, opening);
        // Without an attached index there is nothing to order by, and a NIL order leaves the one
        // APPLYINDEXES chose. SETORDER itself tells the user when the order does not exist.
        if (core::APPLYINDEXES(*this, opening) && !order.is_nil()) DBFSERVER::SETORDER(order, Value());
    }
}

// Opens the same table a second time in a new object of the same class, by default in the current
// order. The folder is handed over separately because CNAME holds the file name alone.
Value DBFSERVER::OPENNEW(rt::Args a) {
    Value order = a[0].is_nil() ? Value(indexord()) : a[0];
    Value shared = a[1].is_logical() ? a[1] : state_->shared_;
    Value readonly = a[2].is_logical() ? a[2] : Value(state_->readonly_);
    return Value(rt::create(class_name(), {CNAME, shared, readonly, state_->driver_value_, order, Value(state_->prefix_), Value(),
                                           Value(true), Value(state_->folder_)}));
}

Value DBFSERVER::CLOSE() {
    // A later area may be created at the address of this one; without the reset its own cut-short
    // walk would look as if it had been told already.
    state_->told_cut_short_ = nullptr;
    if (used()) return DBSERVER::CLOSE();
    return Value(true);
}

// A reader whose loop ended at a move it could not make would show or use
// what it read as if it were all: the table is named once for the area,
// with what to do.
void DBFSERVER::walk_cut_short(const rt::Error& e) {
    if (e.gencode != rt::EG_CORRUPTION && e.gencode != rt::EG_READ) return;  // e.g. a write refused by a full disk
    if (!area() || state_->told_cut_short_ == area()) return;
    // Set before the box is shown, so that another walk that fails while the box is open does not
    // bring up a second one.
    state_->told_cut_short_ = area();
    core::ui().error_box(GOMAINWINDOW, core::unfit_index_text(*this) +
                                           ". It could not be read to its end: what was made from it is incomplete.");
}

// Keeps the first character only, and a leading 1 means no prefix: 2 gives "2", "23" gives "2",
// and 1 as well as 10 give an empty prefix. A table already open keeps its file; the new prefix
// counts for names made afterwards.
std::string DBFSERVER::SET_PCOMP(const Value& v) {
    std::string t = v.is_number() ? rt::alltrim(rt::str(v)) : rt::string_or_name(v);
    state_->prefix_ = t.empty() || t[0] == '1' ? std::string() : t.substr(0, 1);
    return state_->prefix_;
}

std::string DBFSERVER::pcomp_file(const std::string& name) const { return core::with_prefix(name, state_->prefix_); }

// Strings and FILESPEC objects get the prefix; any other value, NIL included, comes back as it is,
// so optional file arguments can be passed through without a test.
Value DBFSERVER::PCOMPFILE(const Value& file) const {
    if (state_->prefix_.empty()) return file;
    if (file.is_string()) return Value(pcomp_file(std::string(file.string_value())));
    if (file.is_object()) {
        if (auto* spec = dynamic_cast<FILESPEC*>(file.object_value())) {
            // The prefix goes into a clone, because the caller may use its FILESPEC again: changed
            // in place, a name would become "2STOCK" the first time and "22STOCK" the next.
            rt::Ref<rt::Object> copy = rt::clone(*spec);
            if (auto* c = dynamic_cast<FILESPEC*>(copy.get())) {
                c->name_ = state_->prefix_ + c->name_;
                return Value(copy);
            }
        }
    }
    return file;
}

std::string DBFSERVER::CNAMEWITHOUTEXT() const { return core::stem_of(rt::string_or_name(CNAME)); }
std::string DBFSERVER::INDEXFILENAME() const { return CNAMEWITHOUTEXT() + ".CDX"; }

// Turns each declared row into {name, type, length, decimals}, the form in which a file's
// structure is compared and created. The name is the row's second place and the spec its third.
// Rows keep the declared order.
rt::Array DBFSERVER::FIELDDESCSTRUCT() {
    rt::Array out;
    for (const Value& r : fielddesc()) {
        rt::Array row = r.as_array("FIELDDESCSTRUCT");
        core::SpecShape s = core::spec_shape(row.get(3));
        // A date column takes 8 characters in the file whatever length its spec gives; using the
        // spec's length could make an unchanged table look changed.
        out.add(Value(rt::Array{Value(rt::string_or_name(row.get(2))), Value(s.type),
                                Value(s.type == "D" ? 8 : s.length), Value(s.decimals)}));
    }
    return out;
}

// An open table answers from itself. A closed one is opened for a moment in a scratch area, and an
// empty array means that this failed.
rt::Array DBFSERVER::GETDBSTRUCT() {
    if (used()) return dbstruct();
    core::QuietSharingScope quiet;
    auto area = core::open_scratch_area(pcomp_file(state_->folder_ + rt::string_or_name(CNAME)), true, class_name().name());
    if (!area) return rt::Array();
    rt::Array s = area->structure();
    core::close_scratch_area(area);
    return s;
}

// Goes straight to the library: no prefix is added and no message appears when the order is
// missing.
bool DBFSERVER::lib_setorder(const Value& order) { return rt::is_true(library(dbf::msg::SETORDER(), {order})); }

bool DBFSERVER::SETORDER(const Value& order, const Value& index_file) {
    Value file = index_file.is_nil() ? index_file : PCOMPFILE(index_file);
    // Under DBFNTX an order is a file and its name needs the prefix; a tag in a compound index
    // does not. With the prefix "2", BYNAME is looked for as 2BYNAME in the first case and as
    // BYNAME in the second.
    Value o = core::driver_is_ntx(*this) && order.is_string() ? PCOMPFILE(order) : order;
    bool ok = rt::is_true(library(dbf::msg::SETORDER(), {o, file}));
    // On a closed table the failure is returned without a message.
    if (!ok && used()) {
        std::string text = "Invalid Order " + order_text(order) + "\r\n" + "of Table " +
                           (index_file.is_nil() ? CNAMEWITHOUTEXT() : rt::string_or_name(index_file)) + "\r\n";
        // The platform keeps no call stack of the program's routines: the
        // first level names the table class, the others stay empty.
        for (int level = 1; level <= 8; ++level)
            text += "Called From " + (level == 1 ? class_name().name() + ":SETORDER" : std::string()) + " At 0\r\n";
        core::ui().error_box(GOMAINWINDOW, text);
    }
    return ok;
}

// ---- Structure, creation and indexes --------------------------------------------------------

bool DBFSERVER::ISSTRUCTURECHANGED(const Value& structure) {
    // Anything but an array stands for the columns of this server's own table, which must then be
    // open.
    rt::Array file = structure.is_array() ? structure.array_value() : dbstruct();
    return core::structure_changed(file, FIELDDESCSTRUCT());
}

// Works on a closed table and does not open it for use. The result is TRUE whatever was or could
// be made, so callers must look at the files or at used() afterwards.
bool DBFSERVER::CREATEIFNOTEXIST() {
    std::string table = pcomp_file(state_->folder_ + EXTENSION(CNAME, Value("DBF")));
    if (!core::file_exists(table)) {
        // The name goes in without the prefix because DBFCREATE adds it. The indexes come next, as
        // they are built from the new table, and the POSTCHANGENEWDBF hook runs last.
        DBFCREATE({Value(state_->folder_ + rt::string_or_name(CNAME))});
        CREATEALLINDEX({});
        POSTCHANGENEWDBF({Value()});
    }
    // An index file whose making was cut short (a kill while the table was
    // made, or its first index built) is shorter than the header and root
    // page of a compound index, or ends inside a page: it is made again, as
    // a missing one is, when no other station has the table open (one that
    // is making it now does).
    const std::string index = pcomp_file(state_->folder_ + INDEXFILENAME());
    if (!core::driver_is_ntx(*this) && core::file_exists(index)) {
        std::error_code ec;
        const auto size = std::filesystem::file_size(os::resolve(index), ec);
        // A file of 700 bytes is below 1024, and one of 1300 leaves 276 over a multiple of 512, so
        // both count as cut short; 1536 passes. When the size cannot be read the file is left
        // alone.
        if (!ec && (size < 1024 || size % 512 != 0)) {
            bool alone = false;
            try {
                core::QuietSharingScope quiet;
                // An exclusive opening is the test for being alone: it raises an error while
                // another station has the table, `alone` then stays false and the index is not
                // touched.
                auto t = dbf::Table::open(os::resolve(table), false, false);
                alone = true;
                t->close();
            } catch (const rt::Error&) {
            }
            if (alone) core::erase_file(index);
        }
    }
    // This also builds the index just erased above. It waits while the file's columns differ from
    // the declared ones, since the declared keys may use columns the file does not have yet.
    if (!core::file_exists(index) && !ISSTRUCTURECHANGED(Value(GETDBSTRUCT()))) CREATEALLINDEX({});
    return true;
}

// Arguments 0 and 1 are the file, without prefix, and the structure; NIL takes the declared one.
// An existing file is never replaced: the answer is then FALSE, as it is when creation fails.
Value DBFSERVER::DBFCREATE(rt::Args a) {
    Value structure = a[1].is_nil() ? Value(FIELDDESCSTRUCT()) : a[1];
    std::string name = rt::string_or_name(PCOMPFILE(a[0]));
    // A name without any dot is looked for with .DBF as well, so that "STOCK" does not pass over
    // an existing STOCK.DBF.
    if (core::file_exists(name) || (name.find('.') == std::string::npos && core::file_exists(name + ".DBF")))
        return false;
    try {
        rt::Ref<rt::Object> spec = rt::create(::names::platform_dbf::cls::DBFILESPEC(), {Value(name), a[2], a[4]});
        return rt::is_true(
            rt::send(*spec, names::DBFILESPEC::Msg::CREATE(), {Value(name), structure, a[2], a[3], a[4]}));
    } catch (rt::Error& e) {
        // A table that cannot be created is reported by the caller.
        return false;
    }
}

// Arguments: 0 prefix (NIL for the server's own, an empty text for none), 1 step, 2 steps, 3
// progress window.
Value DBFSERVER::CREATEALLINDEX(rt::Args a) {
    std::string prefix = a[0].is_nil() ? state_->prefix_ : rt::string_or_name(a[0]);
    long step = a[1].is_number() ? static_cast<long>(a[1].number_value()) : 0;
    long steps = a[2].is_number() ? static_cast<long>(a[2].number_value()) : 0;
    if (a[3].is_object()) {
        // The wrapper lives only for this call, which is long enough because create_all_index has
        // finished when it returns.
        core::ValueProgress p(a[3]);
        return core::create_all_index(*this, prefix, step, steps, &p);
    }
    return core::create_all_index(*this, prefix, step, steps, nullptr);
}

namespace {

// Whether a name gives a folder of its own (a drive, a slash or backslash).
bool names_folder(const std::string& name) {
    // "C:STOCK.CDX" has no slash but still names a drive, hence the test of the second character.
    return name.find_first_of("\\/") != std::string::npos || (name.size() >= 2 && name[1] == ':');
}

// The folder a file lies in, its links and ".." followed.
std::filesystem::path real_folder(const std::string& file) {
    // weakly_canonical also accepts a path whose last part does not exist, which is the usual case
    // for an index about to be made. If the path cannot be resolved the result is empty, and
    // CREATEORDER refuses it.
    std::error_code ec;
    std::filesystem::path p = std::filesystem::weakly_canonical(os::resolve(file), ec);
    return ec ? std::filesystem::path() : p.parent_path();
}

}  // namespace

// Arguments: 0 order, 1 file as text or FILESPEC, 2 key, 3 block, 4 unique. The folder is checked
// before anything is handed to the library, so a refused name creates no file.
Value DBFSERVER::CREATEORDER(rt::Args a) {
    Value order = core::driver_is_ntx(*this) ? PCOMPFILE(Value(rt::string_or_name(a[0]))) : Value(rt::string_or_name(a[0]));
    // An index file lies beside its table: a bare name goes into the table's
    // folder, and a name that leads anywhere else is refused.
    Value file = a[1];
    // Neither text nor object leaves this empty: the check is skipped and the library gets the
    // argument as it came.
    const std::string named = file.is_string() ? rt::alltrim(file.string_value())
                              : file.is_object()
                                  ? rt::string_or_empty(rt::access(file, names::FILESPEC::Msg::FULLPATH()))
                                  : std::string();
    if (!named.empty()) {
        const std::string placed = names_folder(named) ? named : state_->folder_ + named;
        const std::string table = pcomp_file(state_->folder_ + rt::string_or_name(CNAME));
        // Resolved folders are compared, not texts, so "C:\DATA\..\DATA\X.CDX" still matches a
        // table in C:\DATA. The empty test is needed as two folders that both failed to resolve
        // would otherwise be equal.
        if (real_folder(placed).empty() || real_folder(placed) != real_folder(table)) {
            rt::Error e = rt::Error::file(rt::EG_CREATE, named,
                                          "The index file " + named + " lies outside the folder of its table " + table);
            e.operation = "DBSERVER:CREATEORDER";
            e.subsystem = "DBFCDX";
            // The error goes through the server's own error handling; if that returns, the order
            // is still not made and the answer is FALSE.
            on_error(e);
            return Value(false);
        }
        // Text is replaced by the full name that was checked, so a bare name does not depend on
        // the current directory.
        if (file.is_string()) file = Value(placed);
    }
    return library(dbf::msg::CREATEORDER(), {order, PCOMPFILE(file), a[2], a[3], a[4]});
}

bool DBFSERVER::create_order(const core::Order& order, const std::string& file, const std::string& key,
                             const Value& block, bool unique) {
    return rt::is_true(CREATEORDER({order.value(), Value(file), Value(key), block, Value(unique)}));
}

// ---- Locking, appending and error text ---------------------------------------------------

bool DBFSERVER::rlock_current() { return rlock(rows_recno()); }

// Deletes a record only if its lock is free at this moment. Held means the lock was refused; Stays
// means there is no such record, it is deleted already, or `still` no longer agrees.
DBFSERVER::Removal DBFSERVER::delete_unheld(long recno, const std::function<bool()>& still) {
    dbf::WorkArea* a = area();
    if (!a || !go_to(recno) || eof() || a->deleted()) return Removal::Stays;
    if (!a->rlock(0, false)) return Removal::Held;
    // Another station may have changed or deleted the record before the lock was given, so both
    // conditions are asked again under the lock.
    const bool gone = !a->deleted() && still();
    if (gone) delete_record();
    // Runs whether or not the record was deleted, so the lock taken above is released on both
    // ways.
    COMMITANDUNLOCK();
    return gone ? Removal::Deleted : Removal::Stays;
}

// Tries once at once, then in rounds of `tries` attempts a second apart with a question after each
// round. At end of file it answers TRUE without a lock, as there is no record to hold.
bool DBFSERVER::RECLOCK(const Value& tries) {
    if (eof()) return true;
    // A wait for another station's index or memo lock that the user gave up
    // (the question below, asked by the engine) ends the tries as well.
    const unsigned long given_up = dbf::lock_waits_given_up();
    // Both counters are read before the first attempt; only the comparison afterwards shows
    // whether that attempt raised an error or a wait was given up.
    const unsigned long errors = rt::errors_handled();
    if (rlock()) return true;
    // A write that failed on the way (a full disk, not a lock given up)
    // has been told through the error handler: there is no lock to wait
    // for, and the writer says what became of its work.
    if (rt::errors_handled() != errors && dbf::lock_waits_given_up() == given_up) return false;
    // The default of 5 makes a round of about five seconds. With 0 or less the round is empty and
    // the question comes at once.
    const long n = tries.is_number() ? static_cast<long>(tries.number_value()) : 5;
    while (dbf::lock_waits_given_up() == given_up) {
        core::ui().status_text("Waiting to Lock record");
        for (long i = 0; i < n && dbf::lock_waits_given_up() == given_up; ++i) {
            if (rlock_current()) {
                core::ui().status_text("");
                return true;
            }
            core::ui().sleep_ms(1000);
        }
        // The user has already said No to waiting, so the same question is not put again; the way
        // leads straight to the logged message below.
        if (dbf::lock_waits_given_up() != given_up) break;
        if (!core::ui().yes_no_box(GOMAINWINDOW, "Network Error", "Keep Trying to lock record ?")) break;
    }
    core::ui().log_error_box(GOMAINWINDOW, "Transaction not Saved properly.Please Check the transaction Table " +
                                               CREATEERRORSTRING());
    return false;
}

// Follows the scheme of RECLOCK, except that each attempt is a new append through the library.
// FALSE means no record was added, so a caller must not go on to write fields.
bool DBFSERVER::APPEND(const Value& tries) {
    const unsigned long given_up = dbf::lock_waits_given_up();
    const unsigned long errors = rt::errors_handled();
    if (rt::is_true(library(dbf::msg::APPEND()))) return true;
    // An error other than a lock given up has been handled already; trying again would not cure
    // it, so neither the waiting nor the final box follows.
    if (rt::errors_handled() != errors && dbf::lock_waits_given_up() == given_up) return false;
    const long n = tries.is_number() ? static_cast<long>(tries.number_value()) : 5;
    while (dbf::lock_waits_given_up() == given_up) {
        core::ui().status_text("Waiting to Append record");
        for (long i = 0; i < n && dbf::lock_waits_given_up() == given_up; ++i) {
            if (rt::is_true(library(dbf::msg::APPEND()))) {
                core::ui().status_text("");
                return true;
            }
            core::ui().sleep_ms(1000);
        }
        if (dbf::lock_waits_given_up() != given_up) break;
        if (!core::ui().yes_no_box(GOMAINWINDOW, "Network Error", "Keep Trying to add record ?")) break;
    }
    core::ui().log_error_box(GOMAINWINDOW, "Transaction not Saved properly.Please Check the transaction Table " +
                                               CREATEERRORSTRING());
    return false;
}

bool DBFSERVER::COMMITANDUNLOCK() {
    // Read before the commit, so that the lock released afterwards is that of the row just
    // written, wherever the commit leaves the record pointer.
    const uint32_t recno = rows_recno();
    if (commit()) {
        unlock(recno);
        return true;
    }
    // A commit refused (a full disk) was told and dropped the change it
    // could not write; the row goes all the same, without a second word: a
    // writer that kept it would hold it into its next voucher's key or
    // turn, where another station holding that and waiting for this row
    // would wait for ever.
    if (dbf::WorkArea* a = area(); a && a->is_open() && recno != 0) {
        // A failing unlock must not hide the refused commit: whatever it throws is dropped, and
        // the answer is FALSE in any case.
        try {
            a->unlock(recno);
        } catch (...) {
        }
    }
    return false;
}

std::string DBFSERVER::CREATEERRORSTRING() {
    if (dbf::WorkArea* a = area()) return core::record_text(*a);
    return "'' Record No. 0\r\n";
}

rt::Array DBFSERVER::LOGFIELDDESCSTRU() { return core::log_layout(fielddesc()); }

// ---- Field access, search and filters -------------------------------------------------------

Value DBFSERVER::FIELDPUT(const Value& field, const Value& value) {
    // A value for a numeric field is first rounded to the field's decimals, then validated, and
    // only then written. Other types go to the library without a validation here.
    Value spec = field_spec(field);
    Value v = value;
    Value valid(true);
    if (spec.is_object() && rt::string_or_name(rt::access(spec, names::FIELDSPEC::Msg::VALTYPE())) == "N") {
        if (v.is_number()) {
            // Halves go away from zero: in a field without decimals 2.5 is stored as 3 and -2.5 as
            // -3, as whole numbers. Rounding comes before the validation, so that what is tested
            // is what will be written.
            int dec = static_cast<int>(rt::access(spec, dbf::msg::DECIMALS()).as_number());
            v = dec > 0 ? Value::number(rt::round_half_away(v.number_value(), dec), dec)
                        : Value(static_cast<int64_t>(rt::round_half_away(v.number_value(), 0)));
        }
        valid = rt::send(spec, names::FIELDSPEC::Msg::PERFORMVALIDATIONS(), {v});
    }
    // Only a logical FALSE refuses the value; a validation that answers with anything else lets it
    // through.
    if (!valid.is_logical() || valid.logical_value()) return library(dbf::msg::FIELDPUT(), {field, v});

    Value fsym = library(::names::DBSERVER::Msg::FIELDSYM(), {field});
    std::string name = fsym.is_symbol() ? fsym.symbol_value().name() : rt::string_or_name(field);
    // Finds the caption for the message: the row whose first place is this field's symbol gives
    // its fourth place, or the symbol itself when the row is shorter. Without a match the name
    // found above stays.
    for (const Value& r : fielddesc()) {
        rt::Array row = r.array_value();
        const Value& s = row.get(1);
        rt::Symbol rs = s.is_symbol() ? s.symbol_value() : rt::Symbol(rt::string_or_name(s));
        if (fsym.is_symbol() && rs == fsym.symbol_value()) {
            name = row.size() >= 4 ? rt::string_or_name(row.get(4)) : rs.name();
            break;
        }
    }
    core::ui().error_box(GOMAINWINDOW, "Invalid Value in " + rt::alltrim(name) + " Field");
    rt::send(spec, names::FIELDSPEC::Msg::CLEARSTATUS());
    // Nothing was written, yet the rounded value is returned, so the result does not show the
    // refusal.
    return v;
}

Value DBFSERVER::FIELDPUTCONDITIONAL(const Value& field, const Value& value, const Value& overwrite) {
    // An empty value is never written, not even with `overwrite`, so this cannot be used to blank
    // a field.
    if ((rt::is_true(overwrite) || field_get(field).is_empty()) && !value.is_empty())
        FIELDPUT(field, value);
    return value;
}

// Makes the buffer for one record, a row {name, NIL} per declared field. COPYTOFIELDARRAY fills
// the second places from the current record and COPYFROMFIELDARRAY writes them to whichever record
// is current then.
rt::Array DBFSERVER::FIELDCOPYARRAY() {
    rt::Array out;
    for (const Value& r : FIELDDESCSTRUCT()) out.add(Value(rt::Array{r.array_value().get(1), Value()}));
    return out;
}

bool DBFSERVER::COPYTOFIELDARRAY(const Value& buffer) {
    for (const Value& pair : rows_of(buffer)) {
        rt::Array p = pair.array_value();
        p.at(2) = field_get(p.get(1));
    }
    return true;
}

// Each value passes through FIELDPUT with its rounding and validation. A refused one brings its
// message and the loop goes on, so TRUE does not mean that all values were stored.
bool DBFSERVER::COPYFROMFIELDARRAY(const Value& buffer) {
    for (const Value& pair : rows_of(buffer)) {
        rt::Array p = pair.array_value();
        FIELDPUT(p.get(1), p.get(2));
    }
    return true;
}

// Here the first place is the field as declared, and the caption follows in the third. The value
// still sits second, so both copying methods accept this buffer too.
rt::Array DBFSERVER::FIELDCOPYARRAYWITHREMARK() {
    rt::Array out;
    for (const Value& r : fielddesc()) {
        rt::Array row = r.array_value();
        out.add(Value(rt::Array{row.get(1), Value(), row.size() >= 4 ? row.get(4) : Value("")}));
    }
    return out;
}

rt::Array DBFSERVER::FIELDDESCSTRUCTWITHREMARK() {
    rt::Array out;
    rt::Array desc = fielddesc();
    rt::Array st = FIELDDESCSTRUCT();
    // The two lists can be walked by one index because FIELDDESCSTRUCT makes one row per declared
    // field in the same order. A result row is {name, type, length, decimals, caption, declared
    // field}.
    for (size_t i = 1; i <= desc.size(); ++i) {
        rt::Array row = desc.at(i).array_value();
        rt::Array s = st.at(i).array_value().clone();
        s.add(row.size() >= 4 ? row.get(4) : Value(""));
        s.add(row.get(1));
        out.add(Value(s));
    }
    return out;
}

// An open table is asked directly; for a closed one the file's columns are read through a scratch
// area. FALSE is also the answer when the file is missing or cannot be opened, so it does not
// prove that the column is absent.
bool DBFSERVER::ISFIELDEXIST(const Value& field) {
    std::string name = rt::upper(rt::alltrim(rt::string_or_name(field)));
    if (used()) {
        Value pos = library(dbf::msg::FIELDPOS(), {Value(name)});
        return pos.is_number() && pos.number_value() > 0;
    }
    std::string cname = rt::string_or_name(CNAME);
    std::string file = pcomp_file(state_->folder_ + (cname.find('.') == std::string::npos ? cname + ".DBF" : cname));
    if (!core::file_exists(file)) return false;
    core::QuietSharingScope quiet;
    auto a = core::open_scratch_area(file, true, "TMPAlias");
    if (!a) return false;
    rt::Array s = a->structure();
    core::close_scratch_area(a);
    for (const Value& r : s)
        if (rt::upper(rt::alltrim(rt::string_or_name(r.array_value().get(1)))) == name) return true;
    return false;
}

Value DBFSERVER::COUNT(rt::Args a) {
    // Without a condition a block that is true for each record is passed, so everything within the
    // other two arguments is counted.
    Value cond = a[0].is_nil() ? Value(rt::make_block([](rt::Args) { return Value(true); }, "{|| .T. }")) : a[0];
    return library(::names::DBFSERVER::Msg::COUNT(), {cond, a[1], a[2]});
}

Value DBFSERVER::SETFILTER(const Value& block, const Value& text) {
    // Noted before the library is called, for FILTERUSUAL to return later.
    state_->filter_ = text.is_nil() ? block : text;
    return library(dbf::msg::SETFILTER(), {block, text});
}

Value DBFSERVER::CLEARFILTER() {
    state_->filter_ = Value();
    return library(dbf::msg::CLEARFILTER());
}

rt::Array DBFSERVER::LISINDEXVIEW() {
    rt::Array out;
    for (const Value& r : indexlist())
        for (const Value& t : rows_of(r.array_value().get(3))) {
            // Tags of all index files go into one flat list, each with its first and fourth place.
            rt::Array tag = t.array_value();
            out.add(Value(rt::Array{tag.get(1), tag.get(4)}));
        }
    return out;
}

// ---- Library operations for C++ table classes --------------------------------------------

Value DBFSERVER::get(rt::Symbol field) { return field_get(Value(field)); }
// Goes through FIELDPUT, so C++ callers get the same rounding, validation and message as stored
// texts.
void DBFSERVER::put(rt::Symbol field, const Value& v) { FIELDPUT(Value(field), v); }
// The moves and the place are the work the library's row messages do
// (EOF, BOF, SKIP, GOTO, RECNO), called directly: a walk makes them once a
// row, where finding the message and packing its arguments cost more than
// the move itself.
bool DBFSERVER::eof() { return !used() || rows_eof(); }
// A closed table counts as being at both ends, so a loop that runs until eof() or bof() stops at
// once.
bool DBFSERVER::bof() { return !used() || rows_bof(); }
bool DBFSERVER::skip(long n) { return rows_skip(static_cast<int64_t>(n), nullptr); }
bool DBFSERVER::go_to(long n) {
    // Without the clamp a negative number would wrap: -1 would become record 4294967295. Now it
    // becomes 0, and numbers too large stop at the highest record number.
    return rows_goto(static_cast<uint32_t>(std::clamp<long>(n, 0, UINT32_MAX)), nullptr);
}
long DBFSERVER::recno() { return static_cast<long>(rows_recno()); }
bool DBFSERVER::flock() { return rt::is_true(library(::names::DBSERVER::Msg::FLOCK())); }
void DBFSERVER::refresh() { library(gui::msg::REFRESH()); }
void DBFSERVER::pack() { library(names::DBSERVER::Msg::PACK()); }

// ---- PDBFSERVER -----------------------------------------------------------------------------

Value PDBFSERVER::INIT(rt::Args a) {
    // Must come before DBFSERVER::INIT, which opens the table under the prefix and accepts a
    // prefix argument only when one is already set.
    SET_PCOMP(Value(GETPCODE(core::setting(GOKNCONST, ::names::DBFSERVER::Msg::PCOMP(), Value("")))));
    return DBFSERVER::INIT(a);
}

// ---- Registration ---------------------------------------------------------------------------

namespace {

// Another station keeps the index or memo lock of a shared table past the
// engine's wait: the question of a refused record lock, asked where the
// lock is wanted (nothing is changed yet; No ends the operation).
bool keep_waiting_for_lock(const rt::Error&) {
    return core::ui().yes_no_box(GOMAINWINDOW, "Network Error", "Keep Trying to lock record ?");
}

}  // namespace

const rt::Class& DBFSERVER::static_class() {
    using D = DBFSERVER;
    // The maintenance operations are free functions (dbfmaintain.h).
    using Fn = std::function<Value(D&, rt::Args)>;
    // A static initialised through the comma operator: the question is handed to the engine once,
    // when the class is first asked for.
    static const bool question = (dbf::set_lock_wait_question(keep_waiting_for_lock), true);
    (void)question;
    // FIELDDESC and INDEXLIST answer empty arrays and the change hooks TRUE, so a class that
    // declares none of them still works. Called by name, APPLYFIELDS and APPLYINDEXES run with
    // `opened` false, as for a table that has been open for a while.
    static const rt::Class& c =
        rt::ClassDef<D>("DBFSERVER", DBSERVER::static_class())
            .creatable()
            .declared()
            .assign("PCOMP", &D::SET_PCOMP)
            .access("FIELDDESC", std::function<Value(D&)>([](D&) { return Value(rt::Array()); }))
            .access("INDEXLIST", std::function<Value(D&)>([](D&) { return Value(rt::Array()); }))
            .method("APPLYFIELDS", Fn([](D& d, rt::Args) { return Value(core::APPLYFIELDS(d)); }))
            .method("APPLYINDEXES", Fn([](D& d, rt::Args) { return Value(core::APPLYINDEXES(d)); }))
            .method("SETINDEX", Fn([](D& d, rt::Args a) { return core::SETINDEX(d, a[0]); }))
            .method("PRECHANGE", std::function<Value(D&, rt::Args)>([](D&, rt::Args) { return Value(true); }))
            .method("POSTCHANGE", std::function<Value(D&, rt::Args)>([](D&, rt::Args) { return Value(true); }))
            .method("POSTCHANGENEWDBF", &D::POSTCHANGENEWDBF)
            .method("DELETEINDEXES", Fn([](D& d, rt::Args a) { return Value(core::DELETEINDEXES(d, a[0])); }))
            .method("CREATEINDEX", Fn([](D& d, rt::Args a) { return core::CREATEINDEX(d, a); }))
            .method("INDEXLISTARRAY", Fn([](D& d, rt::Args a) { return Value(core::INDEXLISTARRAY(d, a[0], a[1])); }))
            .method("COPYDB", Fn([](D& d, rt::Args a) { return core::COPYDB(d, a); }))
            .method("REPAIRDBF", Fn([](D& d, rt::Args a) { return core::REPAIRDBF(d, a); }))
            .method("FIELDINFO", Fn([](D& d, rt::Args a) { return core::FIELDINFO(d, a); }))
            .method("TBLOCATE", Fn([](D& d, rt::Args a) { return Value(core::TBLOCATE(d, a[0], a[1], a[2])); }))
            .access("ORDERKEYVAL", std::function<Value(D&)>([](D& d) { return d.order_key_value(); }))
            .method("LISTALLINDEX", Fn([](D& d, rt::Args) { return Value(core::LISTALLINDEX(d)); }))
            .build();
    return c;
}

const rt::Class& PDBFSERVER::static_class() {
    // Adds no methods of its own; the difference from DBFSERVER lies in INIT.
    static const rt::Class& c =
        rt::ClassDef<PDBFSERVER>("PDBFSERVER", DBFSERVER::static_class()).creatable().declared().build();
    return c;
}
