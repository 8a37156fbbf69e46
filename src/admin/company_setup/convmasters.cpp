// The converters of the older second edition's masters: groups, products,
// batches, generic names, tax types and categories; customers, suppliers,
// counter tokens, proforma details, discounts and schemes.
#include <functional>
#include <optional>

#include "admin/company_setup/converters.h"
#include "admin/company_setup/convertkit.h"
#include "admin/company_setup/names.file.h"
#include "admin/company_setup/names.msg.h"
#include "admin/company_setup/setupkit.h"
#include "core/companyfiles.h"
#include "core/context.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/tableof.h"
#include "core/tabletools.h"
#include "core/walk.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/category.names.h"
#include "tables/common/group.names.h"
#include "tables/common/medicine.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/common/product.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/linevalues.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-masters/discmas.names.h"
#include "tables/kn-masters/names.cls.h"
#include "tables/kn-masters/scheme.names.h"
#include "tables/qx-masters/batch.names.h"
#include "tables/qx-masters/discount.names.h"
#include "tables/qx-masters/groups.names.h"
#include "tables/qx-masters/names.cls.h"
#include "tables/qx-masters/party.names.h"
#include "tables/qx-masters/product.names.h"
#include "tables/qx-masters/scheme.names.h"
#include "tables/qx-masters/taxvat.names.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-sales/orders.names.h"
#include "tables/second-edition-sales/proforma.names.h"
#include "util/context.h"

using rt::Value;

namespace company_setup {

namespace convmasters_cpp {

// An old field and the field of the target it goes to; an optional one is
// copied only when the old layout has it.
struct Map {
    // Stored name of the field in the old table. The same source may stand in several pairs: the
    // tax conversion sends ABATERT to both TXABATERT and ABATERT.
    rt::Symbol from;
    // Field of the target. A pair whose target field is absent from the opened table is skipped by
    // copy without a note in the report, so a misspelt name here shows up only as a blank column.
    rt::Symbol to;
    // Set for fields that not every old layout carries. Without it a missing field is still
    // skipped, but OldTable::get names it once in the report; with it the absence counts as normal
    // and nothing is said.
    bool optional = false;
};

// Copies the mapped fields of the current old row into the current target row, in the order of the
// map. The target must already stand on its appended record, because each put writes into that
// record; run_master commits it afterwards. The fixed values of a master's `more` are written
// later and so win over a mapped value of the same field.
void copy(OldTable& old, DBFSERVER& target, const std::vector<Map>& map, ConversionReport& r) {
    for (const Map& m : map) {
        // The layout is asked before the value is read, since reading a missing field with the
        // report passed along would add a note about it.
        if (m.optional && !old.has(m.from)) continue;
        const Value v = old.get(m.from, &r);
        // NIL means the old layout lacks the field, so the target keeps what the append gave it
        // instead of having NIL written over it. The test on the target side lets one map serve
        // tables whose layouts differ by a few fields.
        if (!v.is_nil() && target.ISFIELDEXIST(Value(m.to))) target.put(m.to, v);
    }
}

// A master conversion as the procedure runs it: the target opened (or made
// afresh), the old rows read, each appended with its fields unless its key
// is taken, the old table put aside.
struct Master {
    // Sets only what each conversion has to name. The rest keeps defaults that switch a feature
    // off: no key means no duplicate test, no status means no message, no fresh_file means the
    // class's own table is used as it stands.
    Master(const char* r, core::CompanyFile o, const char* n, rt::Symbol t, bool x = false)
        : routine(r), old_file(std::move(o)), target_name(n), target(t), exclusive(x) {}
    // Name of the conversion, handed to Conversion for its journal folder and its report. Two
    // masters must not share one, or they would share a journal folder.
    const char* routine;
    // The table that is read and, when the conversion is whole, put aside. It is also what the
    // journal looks for to decide whether the conversion is due, so it is needed even when
    // old_by_class does the opening.
    core::CompanyFile old_file;
    // Text for messages only; the target is opened through the class below, or made from
    // fresh_file.
    const char* target_name;  // as the report names it
    // Decides which files the journal copies when fresh_file is not set, and which table is tested
    // for rows when it is.
    rt::Symbol target;        // the table class
    // Passed on when the class's own table is opened. A target made afresh is opened exclusively
    // by create_table whatever this says.
    bool exclusive = false;
    // A target made afresh with this layout when no table of that name holds
    // rows yet (empty: the class's own table).
    std::optional<core::CompanyFile> fresh_file;
    // Read only when the target is made afresh. It must hold the fields that the map and `more`
    // write: copy skips a missing one silently, while `more` puts its fields without that test.
    std::vector<Column> layout;
    // The duplicate test: the key of an old row and of a target row; with
    // first_wins a later old row of a key already converted is dropped.
    std::function<std::string(OldTable&, ConversionReport&)> old_key;
    // Must build its text in just the same form as old_key, since the two are compared as plain
    // strings. It is called only while the rows already in the target are gathered, before
    // anything is appended.
    std::function<std::string(DBFSERVER&)> target_key;
    // When false, two old rows with one key are both converted, provided the target did not hold
    // that key before the run. The test against the target's own rows does not depend on this
    // flag.
    bool first_wins = false;
    // Message shown while converting; null shows none.
    const char* status = nullptr;
    // True shows the message once before the walk, false shows it again for each row about to be
    // appended. Rows left out as duplicates do not show it.
    bool status_once = false;
    // Written in this order, before `more` runs.
    std::vector<Map> map;
    // The old table through its own class (null: read plain).
    std::function<rt::Ref<DBFSERVER>()> old_by_class;
    // Fixed values and look-ups written after the mapped fields.
    std::function<void(OldTable&, DBFSERVER&, ConversionReport&)> more;
};

// The key functions of a one-field code.
void keyed(Master& m, rt::Symbol old_field, rt::Symbol target_field) {
    // The symbols are captured by value because the functions run long after keyed has returned.
    // Both sides are trimmed, so a code padded to 5 characters in one table equals the same code
    // padded to 7 in the other. Rows with a blank code share the empty key and count as duplicates
    // of each other.
    m.old_key = [old_field](OldTable& o, ConversionReport& r) { return trimmed(o.get(old_field, &r)); };
    m.target_key = [target_field](DBFSERVER& t) { return trimmed(t.get(target_field)); };
}

// Whether the class's table is there and holds a row (a table not made yet
// holds none: it is not opened, which would raise an error).
bool holds_rows(rt::Symbol cls) {
    // The table file comes first in the list, before the index and memo file, so the front entry
    // is the one whose presence matters.
    const std::vector<std::string> files = class_files(cls);
    if (files.empty() || !core::file_exists(files.front())) return false;
    rt::Ref<DBFSERVER> t = open_table(cls);
    if (!t) return false;
    // The answer is taken before the table is closed again. The close matters as well: the caller
    // may go on to replace this very file with create_table.
    const bool any = t->go_top() && !t->eof();
    t->CLOSE();
    return any;
}

// Runs one master from lock to report. The order is fixed: the journal is begun by start() before
// the target is touched, the target's keys are gathered before the first append, and both tables
// are closed before finish() renames the old one. The result is true on each path, so a caller
// learns nothing from it about success; what happened stands in the report. With 12 old rows, one
// of them a code the target holds, the report reads 12 read, 11 converted, 1 left out.
bool run_master(const Master& m) {
    // These are the files the journal copies and puts back. Making a target afresh replaces its
    // table, index and memo file, so the list has to name the files of fresh_file in that case. A
    // file changed by `more` but not listed here would not be restored by an undo.
    const std::vector<std::string> changed = m.fresh_file ? table_files(*m.fresh_file) : class_files(m.target);
    // Lives until the function returns, and with it the maintenance lock, unless stop() or
    // finish() lets the lock go earlier.
    Conversion run(m.routine, m.old_file.name() + " into " + m.target_name, {m.old_file}, changed);
    // False covers both nothing to convert and a conversion that could not begin, which start()
    // has then reported itself. In either case there is nothing to close or undo here.
    if (!run.start()) return true;
    ConversionReport& r = run.report;

    // Opened only after start(), when the lock is held and files left by an interrupted run have
    // been put back. Opened sooner, it could show the state from before that recovery.
    std::unique_ptr<OldTable> old =
        m.old_by_class ? std::make_unique<OldTable>(m.old_by_class()) : std::make_unique<OldTable>(m.old_file);
    // Nothing has been written yet, so stop() simply abandons the journal and the old table stays
    // for the next open.
    if (!old->is_open()) {
        run.stop(m.old_file.name() + " could not be opened");
        return true;
    }
    // A target that holds rows keeps them; one that holds none may be made afresh.
    const bool fresh = m.fresh_file.has_value() && !holds_rows(m.target);
    // A fresh target comes back without an index and empty, which is why the key walk below is
    // skipped for it. Otherwise the class's table is opened in natural order and the old rows are
    // added behind those it holds.
    rt::Ref<DBFSERVER> target =
        fresh ? create_table(*m.fresh_file, m.layout) : open_table(m.target, core::natural_order, m.exclusive, true);
    // The old table is closed before stop(), which ends the conversion and gives up the lock.
    if (!target) {
        old->close();
        run.stop(std::string(m.target_name) + " could not be opened (it may be in use on another computer)");
        return true;
    }
    // `present` holds the keys the target had before the run, `taken` those this run has appended.
    // Keeping them apart lets the report say whether a row was left out because of the target or
    // because of an earlier old row, and lets first_wins apply to the second case alone.
    std::set<std::string> present, taken;
    // A master without a key gets no duplicate test at all: its rows are appended beside whatever
    // the target holds. What prevents doubled rows after an interruption there is the journal,
    // which puts the target back before the next run.
    if (m.old_key && !fresh) {
        // The order is remembered and set back after the walk. Order 0 walks the records
        // themselves, so the keys gathered do not depend on the state of an index.
        const Value order = Value(target->indexord());
        target->lib_setorder(Value(0));
        core::Walk w(*target);
        for (; w.on(); w.next()) present.insert(m.target_key(*target));
        target->lib_setorder(order);
        if (w.failed()) {
            // Without all its codes the duplicate test would let rows in twice.
            old->close();
            // Both tables are closed and nothing has been appended, so the conversion can be
            // abandoned instead of undone.
            target->CLOSE();
            run.stop("the rows of " + std::string(m.target_name) + " could not be read past record " +
                     std::to_string(w.stopped_at()));
            return true;
        }
    }
    if (m.status && m.status_once) status(m.status);
    // The result is not looked at: a failed move is kept in the report's `broken`, and finish()
    // then undoes the conversion. Returning from the body ends only the current row, and the walk
    // goes on with the next one.
    old->each(
        [&] {
            // Counted before the tests, so read equals converted plus left out plus failed for the
            // rows the walk reached.
            ++r.read;
            const long record = old->recno();
            // Stays empty for a master without a key and is not used then.
            std::string key;
            if (m.old_key) {
                // Built from the old row once and used for both tests, the report text and the
                // entry in `taken`.
                key = m.old_key(*old, r);
                if (present.count(key)) {
                    r.leave_out(record, std::string(m.target_name) + " holds " + key + " already");
                    return;
                }
                // Only rows that were really written are in `taken`. With codes A1, A1, B2 the
                // second A1 is left out; had the first A1 failed, the second would still be tried.
                if (m.first_wins && taken.count(key)) {
                    r.leave_out(record, "an earlier row of " + m.old_file.name() + " has the code " + key);
                    return;
                }
            }
            if (m.status && !m.status_once) status(m.status);
            // A refused append leaves no record to fill, so the fields must not be written: they
            // would land in whichever record is current. One failed row is enough for finish() to
            // undo the whole conversion, while the remaining rows are still tried so that the
            // report names each that fails.
            if (!target->APPEND(Value())) {
                r.fail(record, "it could not be appended to " + std::string(m.target_name));
                return;
            }
            // Has to be made after the append and before the first field is put. It remembers the
            // count of errors handled so far, and written() compares that with the count after the
            // commit.
            const RowWrite row;
            copy(*old, *target, m.map, r);
            // Runs after the map, so it can replace a mapped value, and before the commit, so an
            // error raised in it counts against this row.
            if (m.more) m.more(*old, *target, r);
            // Must come before written(): a refused commit raises its error here, and the row
            // would otherwise be counted as converted.
            target->COMMITANDUNLOCK();
            if (!r.written(record, row, m.target_name)) return;
            // Reached only for a converted row, since a failed one returned above.
            if (m.old_key) taken.insert(key);
        },
        r);
    // Closed before finish(), which renames this file and deletes its index file; Windows normally
    // refuses both while a file is open.
    old->close();
    target->commit();
    target->CLOSE();
    // Commits when no row failed and the walk reached its end, otherwise puts the copied files
    // back. The target has to be closed by now, as the undo replaces its files.
    run.finish();
    return true;
}

// ---- Layouts of the targets made afresh ------------------------------------------------------

const std::vector<Column> kGenericLayout = {{"GENCODE", 'C', 5, 0}, {"GENNAME", 'C', 50, 0}, {"GENCATCD", 'C', 3, 0}};

// Layout for a TAXTYPE made afresh. In a DBF the length of a numeric field counts the decimal
// point: N 9,5 holds up to 999.99999, N 8,4 up to 999.9999 and N 8,5 only up to 99.99999. The
// columns the tax map does not name stay as the append leaves them. A field added to the tax map
// or its `more` needs its column here too.
const std::vector<Column> kTaxLayout = {
    {"TXSEQNO", 'C', 7, 0},    {"TXDESC", 'C', 10, 0},     {"TXABTRATE", 'N', 9, 5},   {"TXABTFLAG", 'C', 1, 0},
    {"TXABTDESC", 'C', 15, 0}, {"TXABTAC", 'C', 7, 0},     {"TXCSTFLAG", 'L', 1, 0},   {"TXRSTRATE", 'N', 8, 4},
    {"TXPOSTAC", 'C', 7, 0},   {"TXTAXAC", 'C', 7, 0},     {"TXFORM", 'C', 10, 0},     {"TXFLAG", 'C', 1, 0},
    {"TXLESSBY", 'N', 8, 4},   {"TXLESSMRP", 'L', 1, 0},   {"TXSCHRG", 'N', 8, 5},     {"TXSCHAC", 'C', 7, 0},
    {"TXADSCHRG", 'N', 8, 4},  {"TXADSCHAC", 'C', 7, 0},   {"TXBEFOREDS", 'L', 1, 0},  {"TXMRPFLAG", 'L', 1, 0},
    {"TXABATERT", 'N', 8, 5},  {"TXLTEFLAG", 'L', 1, 0},   {"TXMRPINCIC", 'L', 1, 0},  {"TXFQTYFLAG", 'L', 1, 0},
    {"TXICFQFLAG", 'L', 1, 0}, {"TXFQGVFLAG", 'L', 1, 0},  {"TXPROMORT", 'N', 8, 5},   {"TXVATFLAG", 'L', 1, 0},
    {"TXABTONMRP", 'L', 1, 0}, {"TXRPOSTAC", 'C', 7, 0},   {"TXBPOSTAC", 'C', 7, 0},   {"TXEPOSTAC", 'C', 7, 0},
    {"TXTAXDESC", 'C', 15, 0}, {"TXSCDESC", 'C', 15, 0},   {"TXADSCDESC", 'C', 15, 0}, {"TXSCON", 'C', 1, 0},
    {"TXADSCON", 'C', 1, 0},   {"TXINCLINRT", 'N', 8, 5},  {"TXCSTRATE", 'N', 8, 4},   {"TXCSTSEQNO", 'C', 7, 0},
    {"TXNTSEQNO", 'C', 7, 0},  {"TXITEMDESC", 'C', 20, 0}, {"TXSCHNO", 'C', 10, 0},    {"TXSCHSRNO", 'C', 10, 0},
    {"TXINCLLTE", 'L', 1, 0},  {"ABATERT", 'N', 8, 5},     {"TXVATINCL", 'L', 1, 0},
};

// Layout for a CUSTOMER made afresh, used only when no customer table holds rows. It is wider than
// the map, so columns such as CUCRLIMIT (N 12,2, up to 999999999.99) exist but are not filled by
// the conversion. CUDAY is N 1,0 and takes a single digit.
const std::vector<Column> kCustomerLayout = {
    {"CUCODE", 'C', 7, 0},      {"CUNAME", 'C', 40, 0},    {"CUADDRESS1", 'C', 30, 0}, {"CUADDRESS2", 'C', 30, 0},
    {"CUADDRESS3", 'C', 30, 0}, {"CUPERSON", 'C', 30, 0},  {"CUSTATION", 'C', 15, 0},  {"CUPINCODE", 'C', 7, 0},
    {"CUPHONE", 'C', 20, 0},    {"CUSRT", 'C', 1, 0},      {"CUDLNO", 'C', 30, 0},     {"CUDLNO1", 'C', 30, 0},
    {"CURESPHONE", 'C', 20, 0}, {"CUFAX", 'C', 20, 0},     {"CUSTATUS", 'C', 1, 0},    {"CUCREDITDY", 'N', 3, 0},
    {"CUCRDISC", 'L', 1, 0},    {"CUSCISNO", 'N', 3, 0},   {"CUSPCODE", 'C', 5, 0},    {"CULOCALITY", 'C', 20, 0},
    {"CUSTNO", 'C', 25, 0},     {"CUSTDT", 'D', 8, 0},     {"CUCSTNO", 'C', 25, 0},    {"CUBANK", 'C', 30, 0},
    {"CUBADDRESS", 'C', 30, 0}, {"CUTRANS", 'C', 30, 0},   {"CUCRLIMIT", 'N', 12, 2},  {"CUPNAME", 'C', 40, 0},
    {"CUCRLOCKDY", 'N', 3, 0},  {"CURATEHIKE", 'N', 5, 2}, {"CUPCODE", 'C', 40, 0},    {"CUACISNO", 'C', 7, 0},
    {"CUMOBILE", 'C', 50, 0},   {"CUDLVALDT", 'D', 8, 0},  {"CUEMAIL", 'C', 100, 0},   {"PAGERNO", 'C', 20, 0},
    {"RNDOFF", 'L', 1, 0},      {"CUDAY", 'N', 1, 0},
};

// Layout for a SUPPLIER made afresh. It has no relation in code to the customer layout, so a
// change wanted for both has to be made in each. SUSCISNO is N 3,0, enough for the fixed 10 the
// conversion writes.
const std::vector<Column> kSupplierLayout = {
    {"SUCODE", 'C', 7, 0},      {"SUNAME", 'C', 40, 0},     {"SUADDRESS1", 'C', 30, 0}, {"SUADDRESS2", 'C', 30, 0},
    {"SUADDRESS3", 'C', 30, 0}, {"SUPERSON", 'C', 30, 0},   {"SUSTATION", 'C', 15, 0},  {"SUPINCODE", 'C', 7, 0},
    {"SUPHONE", 'C', 20, 0},    {"SUDLNO", 'C', 30, 0},     {"SUDLNO1", 'C', 30, 0},    {"SURESPHONE", 'C', 20, 0},
    {"SUFAX", 'C', 20, 0},      {"SUSTATUS", 'C', 1, 0},    {"SUCREDITDY", 'N', 3, 0},  {"SUSCISNO", 'N', 3, 0},
    {"SUSPCODE", 'C', 5, 0},    {"SULOCALITY", 'C', 20, 0}, {"SUSTNO", 'C', 25, 0},     {"SUSTDT", 'D', 8, 0},
    {"SUCSTNO", 'C', 25, 0},    {"SUPPNAME", 'C', 40, 0},   {"SUPMNAME", 'C', 40, 0},   {"SUACISNO", 'C', 7, 0},
    {"SUMOBILE", 'C', 50, 0},   {"SUEMAIL", 'C', 100, 0},   {"PAGERNO", 'C', 20, 0},    {"RNDOFF", 'L', 1, 0},
    {"SUPDAY", 'N', 1, 0},      {"SUPNAME", 'C', 40, 0},
};

// An old party table opened exclusively through its class by its full name.
std::function<rt::Ref<DBFSERVER>()> old_party(const rt::Symbol& cls, const core::CompanyFile& file) {
    // Class and file are captured by value, since the opening happens later, inside run_master,
    // once the lock is held. Folder and name are joined without a separator, so default_dir has to
    // end in one.
    return [cls, file] {
        return core::open_table(cls, {.file = rt::settings().default_dir + file.name(), .shared = false});
    };
}

// An old table read through its class in natural order.
std::function<rt::Ref<DBFSERVER>()> old_by_class(const rt::Symbol& cls) {
    // Shared, unlike the party tables, and with order 0, so the rows come in record order. The
    // opening is put off in the same way until run_master asks for it.
    return [cls] { return core::open_table(cls, {.shared = true, .order = Value(0)}); };
}

}  // namespace convmasters_cpp
using namespace convmasters_cpp;

// Converts groups by code. A code GROUP holds already keeps its present row, and among old rows
// with one code the first in record order is taken.
bool UPDATEDATAINNEWGROUP() {
    Master m("UPDATEDATAINNEWGROUP", core::CompanyFile::dbf(::names::tables_qx_masters::cls::C_GROUP()), "GROUP", ::names::tables_common::cls::GROUP());
    // The same pair stands at the head of the map. Key and mapped field have to agree, or the
    // duplicate test would check another field than the one written.
    keyed(m, names::C_GROUP::Fld::GPCD(), names::GROUP::Fld::GPCODE());
    m.first_wins = true;
    m.status = "Appending in Group Please Wait.....";
    // Plain one-to-one copies. None is optional, so a field the old layout lacks is named in the
    // report and left as appended.
    m.map = {{names::C_GROUP::Fld::GPCD(), names::GROUP::Fld::GPCODE()},
             {names::C_GROUP::Fld::GPNAME(), names::GROUP::Fld::GPNAME()},
             {names::C_GROUP::Fld::SHORTNAME(), names::GROUP::Fld::SHORTNAME()},
             {names::C_GROUP::Fld::ADRESS1(), names::GROUP::Fld::ADRESS1()},
             {names::C_GROUP::Fld::ADRESS2(), names::GROUP::Fld::ADRESS2()},
             {names::C_GROUP::Fld::STATE(), names::GROUP::Fld::STATE()},
             {names::C_GROUP::Fld::TXSCD(), names::GROUP::Fld::TXSCD()},
             {names::C_GROUP::Fld::TXPCD(), names::GROUP::Fld::TXPCD()},
             {names::C_GROUP::Fld::LT(), names::GROUP::Fld::LT()},
             {names::C_GROUP::Fld::LTRT(), names::GROUP::Fld::LTRT()},
             {names::C_GROUP::Fld::SUPCD(), names::GROUP::Fld::SUPCD()},
             {names::C_GROUP::Fld::LTILESSBY(), names::GROUP::Fld::LTILESSBY()},
             {names::C_GROUP::Fld::LTELESSBY(), names::GROUP::Fld::LTELESSBY()},
             {names::C_GROUP::Fld::MARGIN(), names::GROUP::Fld::MARGIN()}};
    return run_master(m);
}

bool UPDATEDATAINNEWPRODUCT() {
    // The products a company holds already stay as they are: an old product
    // table that comes back (a restore, a copy by hand) adds only the codes
    // the company lacks.
    Master m("UPDATEDATAINNEWPRODUCT", core::CompanyFile::dbf(::names::tables_qx_masters::cls::C_PD1MST()), "PRODUCT", ::names::tables_common::cls::PRODUCT(), true);
    // Needed for the rule above: this test is what keeps the rows of PRODUCT from gaining a second
    // row with the same code.
    keyed(m, names::C_PD1MST::Fld::PDCD(), names::PRODUCT::Fld::PDCODE());
    m.first_wins = true;
    m.status = "Appending in Product Please Wait.....";
    // The tax codes TXSCD and TXPCD become PDSTXSEQNO and PDPTXSEQNO here. The batch conversion
    // later reads those two fields from PRODUCT, so a change of these pairs reaches the batches as
    // well. RECONDATE is the one optional field.
    m.map = {{names::C_PD1MST::Fld::PDCD(), names::PRODUCT::Fld::PDCODE()},
             {names::C_PD1MST::Fld::PDNAME(), names::PRODUCT::Fld::PDNAME()},
             {names::C_PD1MST::Fld::PACKING(), names::PRODUCT::Fld::PDPACKING()},
             {names::C_PD1MST::Fld::PDCATCD(), names::PRODUCT::Fld::PDCATCD()},
             {names::C_PD1MST::Fld::GPCD(), names::PRODUCT::Fld::PDGPCODE()},
             {names::C_PD1MST::Fld::GENCD(), names::PRODUCT::Fld::PDGENCODE()},
             {names::C_PD1MST::Fld::UDF1(), names::PRODUCT::Fld::UDF1()},
             {names::C_PD1MST::Fld::UDF2(), names::PRODUCT::Fld::UDF2()},
             {names::C_PD1MST::Fld::TXSCD(), names::PRODUCT::Fld::PDSTXSEQNO()},
             {names::C_PD1MST::Fld::TXPCD(), names::PRODUCT::Fld::PDPTXSEQNO()},
             {names::C_PD1MST::Fld::SHID(), names::PRODUCT::Fld::PDSHELFID()},
             {names::C_PD1MST::Fld::CONVFACTOR(), names::PRODUCT::Fld::PDLOWUNIT()},
             {names::C_PD1MST::Fld::LT(), names::PRODUCT::Fld::LT()},
             {names::C_PD1MST::Fld::LTRT(), names::PRODUCT::Fld::LTRT()},
             {names::C_PD1MST::Fld::OPQTY1(), names::PRODUCT::Fld::PDOPQTY()},
             {names::C_PD1MST::Fld::OPQTY2(), names::PRODUCT::Fld::PDOPQTY2()},
             {names::C_PD1MST::Fld::CURQTY1(), names::PRODUCT::Fld::PDCURQTY()},
             {names::C_PD1MST::Fld::CURQTY2(), names::PRODUCT::Fld::PDCURQTY2()},
             {names::C_PD1MST::Fld::ADJQTY1(), names::PRODUCT::Fld::ADJQTY1()},
             {names::C_PD1MST::Fld::ADJQTY2(), names::PRODUCT::Fld::ADJQTY2()},
             {names::C_PD1MST::Fld::MINLEVEL(), names::PRODUCT::Fld::PDMINSTOCK()},
             {names::C_PD1MST::Fld::MAXLEVEL(), names::PRODUCT::Fld::PDMAXSTOCK()},
             {names::C_PD1MST::Fld::DISDATE(), names::PRODUCT::Fld::PDDISDT()},
             {names::C_PD1MST::Fld::UNITCD(), names::PRODUCT::Fld::UNITCD()},
             {names::C_PD1MST::Fld::UNITPUR(), names::PRODUCT::Fld::UNITPUR()},
             {names::C_PD1MST::Fld::SCHEDULE(), names::PRODUCT::Fld::SCHEDULE()},
             {names::C_PD1MST::Fld::LOTNO(), names::PRODUCT::Fld::LOTNO()},
             {names::C_PD1MST::Fld::RECONDATE(), names::PRODUCT::Fld::RECONDATE(), true}};
    // The old product has no field mapped to the box size, so each converted product gets 1. The
    // batch conversion takes its box size from here.
    m.more = [](OldTable&, core::TableOf<PRODUCT>& t, ConversionReport&) {
        t.put(names::PRODUCT::Fld::PDBOXSIZE(), Value(1));
    };
    return run_master(m);
}

// Converts batches by product and batch number together. There is no first_wins: two old rows of
// the same product and batch are both appended when BATCH held neither. Box size and tax numbers
// are not in the old batch and come from PRODUCT, so products should be converted before their
// batches.
bool UPDATEDATAINNEWBATCH() {
    Master m("UPDATEDATAINNEWBATCH", core::CompanyFile::dbf(::names::tables_qx_masters::cls::C_BATCH()), "BATCH", ::names::tables_common::cls::BATCH());
    m.status = "Appending in Batch Please Wait.....";
    // A batch the table holds already (product and batch number) stays.
    m.old_key = [](OldTable& o, ConversionReport& r) {
        // The words in the key do two jobs. They keep the parts apart, so product A1 batch 2 and
        // product A batch 12 do not both become A12, and they make the report read "BATCH holds
        // product A1 batch 2 already".
        return "product " + trimmed(o.get(names::C_BATCH::Fld::PDCD(), &r)) + " batch " +
               trimmed(o.get(names::C_BATCH::Fld::BHNO(), &r));
    };
    m.target_key = [](core::TableOf<BATCH>& t) {
        // Same wording as the old key, letter for letter; a difference in a single space would
        // make the duplicate test miss.
        return "product " + trimmed(t.get(names::BATCH::Fld::BHPDCODE())) + " batch " +
               trimmed(t.get(names::BATCH::Fld::BHNO()));
    };
    // EXDUTY is optional; the other fields are named in the report when the old layout lacks them.
    // The box size and the two tax numbers are absent on purpose, being written by the look-up
    // below.
    m.map = {{names::C_BATCH::Fld::BHNO(), names::BATCH::Fld::BHNO()},
             {names::C_BATCH::Fld::PDCD(), names::BATCH::Fld::BHPDCODE()},
             {names::C_BATCH::Fld::EXPIRY(), names::BATCH::Fld::BHEXPIRY()},
             {names::C_BATCH::Fld::MFGDATE(), names::BATCH::Fld::BHMFG()},
             {names::C_BATCH::Fld::LT(), names::BATCH::Fld::LT()},
             {names::C_BATCH::Fld::LTRT(), names::BATCH::Fld::LTRT()},
             {names::C_BATCH::Fld::MRP(), names::BATCH::Fld::BHMRP()},
             {names::C_BATCH::Fld::TPR(), names::BATCH::Fld::BHTPR()},
             {names::C_BATCH::Fld::PURRT(), names::BATCH::Fld::BHPPRICE()},
             {names::C_BATCH::Fld::PURRTINCTX(), names::BATCH::Fld::PURRTINCTX()},
             {names::C_BATCH::Fld::NETRT(), names::BATCH::Fld::BHNPRICE()},
             {names::C_BATCH::Fld::SALRT(), names::BATCH::Fld::BHSPRICE()},
             {names::C_BATCH::Fld::VATPERUNIT(), names::BATCH::Fld::VATPERUNIT()},
             {::names::admin_company_setup::file::C_BATCH::WSALRT(), names::BATCH::Fld::BHIPRICE()},
             {names::C_BATCH::Fld::TRADERT(), names::BATCH::Fld::BHTPRICE()},
             {names::C_BATCH::Fld::OPQTY1(), names::BATCH::Fld::BHOPQTY()},
             {names::C_BATCH::Fld::OPQTY2(), names::BATCH::Fld::BHOPQTY2()},
             {names::C_BATCH::Fld::CURQTY1(), names::BATCH::Fld::BHCURQTY()},
             {names::C_BATCH::Fld::CURQTY2(), names::BATCH::Fld::BHCURQTY2()},
             {names::C_BATCH::Fld::ADJQTY1(), names::BATCH::Fld::ADJQTY1()},
             {names::C_BATCH::Fld::ADJQTY2(), names::BATCH::Fld::ADJQTY2()},
             {names::C_BATCH::Fld::OPFRQTY(), names::BATCH::Fld::BHOPFRQTY()},
             {names::C_BATCH::Fld::CURFRQTY(), names::BATCH::Fld::BHCURFRQTY()},
             {names::C_BATCH::Fld::LOTNO(), names::BATCH::Fld::LOTNO()},
             {names::C_BATCH::Fld::EXDUTY(), names::BATCH::Fld::BHEXDUTY(), true}};
    // Opened in the order of the product code, which the seek below needs. It is opened even when
    // there turns out to be no old batch table, and may be null, in which case the batches get box
    // size 1.
    rt::Ref<DBFSERVER> products = open_table(::names::tables_common::cls::PRODUCT(), ::names::PRODUCT::Tag::PD_CD());
    // Takes `products` by reference, which holds because run_master has finished with the function
    // before this routine returns.
    m.more = [&products](OldTable& old, core::TableOf<BATCH>& t, ConversionReport& r) {
        const Value code = old.get(names::C_BATCH::Fld::PDCD(), &r);
        // The code is padded to 12 characters before the seek, so P100 is looked up with eight
        // trailing blanks.
        if (products && products->seek(Value(rt::padr(rt::string_or_empty(code), 12)), false)) {
            t.put(names::BATCH::Fld::BHBOXSIZE(),
                  Value(tables::at_least_one(products->get(names::PRODUCT::Fld::PDBOXSIZE()))));
            // Written only for a product that was found; otherwise the two tax numbers stay as the
            // append left them.
            t.put(names::BATCH::Fld::BHSTXSEQNO(), products->get(names::PRODUCT::Fld::PDSTXSEQNO()));
            t.put(names::BATCH::Fld::BHPTXSEQNO(), products->get(names::PRODUCT::Fld::PDPTXSEQNO()));
        } else {
            // No product table or no such product: the batch is still converted, with a box size
            // of 1 and not 0.
            t.put(names::BATCH::Fld::BHBOXSIZE(), Value(1));
        }
    };
    run_master(m);
    // Closed only after the run, since the look-up uses it for each appended batch.
    if (products) products->CLOSE();
    return true;
}

// Converts generic names. GENMAST is made afresh from the three-column layout when it holds no
// rows; when it holds some, the old rows are added behind them and codes already there are left
// out.
bool UPDATEDATAINNEWGENMAST() {
    Master m("UPDATEDATAINNEWGENMAST", core::CompanyFile::dbf(::names::tables_qx_masters::cls::C_GENMST()), "GENMAST", ::names::tables_common::cls::GENMAST(), true);
    // Setting this also switches the journal from the class's files to the files of this table, so
    // it has to name the table the class opens.
    m.fresh_file = core::CompanyFiles::GENMAST_dbf;
    m.layout = kGenericLayout;
    keyed(m, names::C_GENMST::Fld::GENCD(), names::GENMAST::Fld::GENCODE());
    m.first_wins = true;
    m.status = "Appending in Genmast Please Wait.....";
    m.map = {{names::C_GENMST::Fld::GENCD(), names::GENMAST::Fld::GENCODE()},
             {names::C_GENMST::Fld::GENNAME(), names::GENMAST::Fld::GENNAME()}};
    return run_master(m);
}

// Converts tax types, into a fresh TAXTYPE when it holds no rows. Without first_wins, old rows
// repeating a code among themselves are all converted; only codes TAXTYPE held before are left
// out.
bool UPDATEDATAINNEWTAX() {
    Master m("UPDATEDATAINNEWTAX", core::CompanyFile::dbf(::names::tables_qx_masters::cls::C_TAXMST()), "TAXTYPE", ::names::tables_common::cls::TAXTYPE(), true);
    m.fresh_file = core::CompanyFiles::TAXTYPE_dbf;
    m.layout = kTaxLayout;
    keyed(m, names::C_TAXMST::Fld::TXCD(), names::TAXTYPE::Fld::TXSEQNO());
    m.status = "Appending in Tax Please Wait.....";
    // ABATERT is sent to two fields, TXABATERT and ABATERT. The last four pairs are optional, so
    // an old layout without them converts without notes.
    m.map = {{names::C_TAXMST::Fld::TXCD(), names::TAXTYPE::Fld::TXSEQNO()},
             {names::C_TAXMST::Fld::DESC(), names::TAXTYPE::Fld::TXDESC()},
             {names::C_TAXMST::Fld::CATEGORY(), names::TAXTYPE::Fld::TXFLAG()},
             {names::C_TAXMST::Fld::POSTAC(), names::TAXTYPE::Fld::TXPOSTAC()},
             {names::C_TAXMST::Fld::TAXAC(), names::TAXTYPE::Fld::TXTAXAC()},
             {names::C_TAXMST::Fld::TAXRT(), names::TAXTYPE::Fld::TXRSTRATE()},
             {names::C_TAXMST::Fld::SCRATE(), names::TAXTYPE::Fld::TXSCHRG()},
             {names::C_TAXMST::Fld::SCAC(), names::TAXTYPE::Fld::TXSCHAC()},
             {names::C_TAXMST::Fld::ABTRATE(), names::TAXTYPE::Fld::TXABTRATE()},
             {names::C_TAXMST::Fld::ABATERT(), names::TAXTYPE::Fld::TXABATERT()},
             {names::C_TAXMST::Fld::ABTFLAG(), names::TAXTYPE::Fld::TXABTFLAG()},
             {names::C_TAXMST::Fld::ABTDESC(), names::TAXTYPE::Fld::TXABTDESC()},
             {names::C_TAXMST::Fld::MRPFLAG(), names::TAXTYPE::Fld::TXMRPFLAG()},
             {names::C_TAXMST::Fld::LTEFLAG(), names::TAXTYPE::Fld::TXLTEFLAG()},
             {names::C_TAXMST::Fld::FQTYFLAG(), names::TAXTYPE::Fld::TXFQTYFLAG()},
             {names::C_TAXMST::Fld::ICFQFLAG(), names::TAXTYPE::Fld::TXICFQFLAG()},
             {names::C_TAXMST::Fld::FQGVFLAG(), names::TAXTYPE::Fld::TXFQGVFLAG()},
             {names::C_TAXMST::Fld::TXINCL(), ::names::admin_company_setup::file::TAXTYPE::TXINCLINRT()},
             {names::C_TAXMST::Fld::TXINCLLTE(), names::TAXTYPE::Fld::TXINCLLTE()},
             {names::C_TAXMST::Fld::ABATERT(), names::TAXTYPE::Fld::ABATERT()},
             {names::C_TAXMST::Fld::PROMORT(), names::TAXTYPE::Fld::TXPROMORT()},
             {names::C_TAXMST::Fld::TXCSTFLAG(), names::TAXTYPE::Fld::TXCSTFLAG()},
             {names::C_TAXMST::Fld::TXFORM(), names::TAXTYPE::Fld::TXFORM()},
             {names::C_TAXMST::Fld::TXITEMDESC(), names::TAXTYPE::Fld::TXITEMDESC(), true},
             {names::C_TAXMST::Fld::TXSCHNO(), names::TAXTYPE::Fld::TXSCHNO(), true},
             {names::C_TAXMST::Fld::TXSCHSRNO(), names::TAXTYPE::Fld::TXSCHSRNO(), true},
             {names::C_TAXMST::Fld::TXVATINCL(), names::TAXTYPE::Fld::TXVATINCL(), true}};
    // The flag is derived, so it is not in the map. Fields are tested with has() before they are
    // read, which keeps a layout without them from raising notes in the report.
    m.more = [](OldTable& old, core::TableOf<TAXTYPE>& t, ConversionReport& r) {
        // Tax before discount: always without the old flag, and whenever VAT is included.
        const bool before = !old.has(names::C_TAXMST::Fld::BEFOREDS()) ||
                            (old.has(names::C_TAXMST::Fld::TXVATINCL()) &&
                             rt::is_true(old.get(names::C_TAXMST::Fld::TXVATINCL(), &r))) ||
                            rt::is_true(old.get(names::C_TAXMST::Fld::BEFOREDS(), &r));
        // With BEFOREDS false and TXVATINCL true the result is true; with both false it is false;
        // with no BEFOREDS field it is true whatever TXVATINCL says.
        t.put(names::TAXTYPE::Fld::TXBEFOREDS(), Value(before));
    };
    return run_master(m);
}

// Converts categories. Old and new table use the same field names, so the names of CATMST serve on
// both sides of the key and the map.
bool UPDATEDATAINPDCAT() {
    Master m("UPDATEDATAINPDCAT", core::CompanyFiles::C_PDTYPE_DBF, "CATMST", ::names::tables_common::cls::CATMST());
    // Here the first symbol is read from the old table and the second from the target, although
    // they are the same name.
    keyed(m, names::CATMST::Fld::PDCATCD(), names::CATMST::Fld::PDCATCD());
    m.first_wins = true;
    m.status = "Appending in Category Please Wait.....";
    m.map = {{names::CATMST::Fld::PDCATCD(), names::CATMST::Fld::PDCATCD()},
             {names::CATMST::Fld::PDCATNAME(), names::CATMST::Fld::PDCATNAME()},
             {names::CATMST::Fld::TXSCD(), names::CATMST::Fld::TXSCD()},
             {names::CATMST::Fld::TXPCD(), names::CATMST::Fld::TXPCD()},
             {names::CATMST::Fld::PDCATCOLOR(), names::CATMST::Fld::PDCATCOLOR()},
             {names::CATMST::Fld::ALLOWCSALE(), names::CATMST::Fld::ALLOWCSALE()}};
    return run_master(m);
}

// Converts customers, into a fresh CUSTOMER when it holds no rows. Customer codes repeated within
// the old table are not dropped, as first_wins is not set.
bool UPDATEDATAINNEWCUSTOMER() {
    Master m("UPDATEDATAINNEWCUSTOMER", core::CompanyFile::dbf(::names::tables_qx_masters::cls::C_CUMST()), "CUSTOMER", ::names::tables_common::cls::CUSTOMER(), true);
    m.fresh_file = core::CompanyFiles::Customer_dbf;
    m.layout = kCustomerLayout;
    keyed(m, names::C_CUMST::Fld::CUCD(), names::CUDLTBL::Fld::CUCODE());
    m.status = "Appending in Customer Please Wait.....";
    // Opens the old table exclusively, so no other station can change it while its rows are read.
    // A table in use elsewhere ends in stop() and is tried again at the next open.
    m.old_by_class = old_party(names::tables_qx_masters::cls::C_CUMST(), core::CompanyFiles::C_CUMST_Dbf);
    m.map = {{names::C_CUMST::Fld::CUCD(), names::CUSTOMER::Fld::CUCODE()},
             {names::C_CUMST::Fld::CUNAME(), names::CUSTOMER::Fld::CUNAME()},
             {names::C_CUMST::Fld::ADDRESS1(), names::CUSTOMER::Fld::CUADDRESS1()},
             {names::C_CUMST::Fld::ADDRESS2(), names::CUSTOMER::Fld::CUADDRESS2()},
             {names::C_CUMST::Fld::ADDRESS3(), names::CUSTOMER::Fld::CUADDRESS3()},
             {names::C_CUMST::Fld::STATION(), names::CUSTOMER::Fld::CUSTATION()},
             {names::C_CUMST::Fld::PHONE(), names::CUSTOMER::Fld::CUPHONE()},
             {names::C_CUMST::Fld::ACISNO(), names::CUSTOMER::Fld::CUACISNO()},
             {names::C_CUMST::Fld::CREDITDAY(), names::CUSTOMER::Fld::CUCREDITDY()},
             {names::C_CUMST::Fld::DLNO(), names::CUSTOMER::Fld::CUDLNO()},
             {names::C_CUMST::Fld::PAGERNO(), names::CUSTOMER::Fld::PAGERNO()},
             {names::C_CUMST::Fld::MOBILENO(), names::CUSTOMER::Fld::CUMOBILE()},
             {names::C_CUMST::Fld::EMAIL(), names::CUSTOMER::Fld::CUEMAIL()},
             {names::C_CUMST::Fld::CUSTATUS(), names::CUSTOMER::Fld::CUSTATUS()},
             {names::C_CUMST::Fld::CSTNO(), names::CUSTOMER::Fld::CUCSTNO()},
             {names::C_CUMST::Fld::STNO(), names::CUSTOMER::Fld::CUSTNO()},
             {names::C_CUMST::Fld::STDT(), names::CUSTOMER::Fld::CUSTDT()},
             {names::C_CUMST::Fld::RNDOFF(), names::CUSTOMER::Fld::RNDOFF()},
             {names::C_CUMST::Fld::CUDAY(), names::CUSTOMER::Fld::CUDAY()}};
    // Two values the old customer row does not supply, the same for each converted customer. They
    // go in after the map and only into appended rows; customers the table held before are not
    // touched.
    m.more = [](OldTable&, core::TableOf<CUSTOMER>& t, ConversionReport&) {
        t.put(names::CUSTOMER::Fld::CUSCISNO(), Value(9));
        t.put(names::CUSTOMER::Fld::CUSRT(), Value("S"));
    };
    return run_master(m);
}

// Works like the customer conversion, with its own layout, key and old table opened exclusively.
bool UPDATEDATAINNEWSUPPLIER() {
    Master m("UPDATEDATAINNEWSUPPLIER", core::CompanyFile::dbf(::names::tables_qx_masters::cls::C_SUPMST()), "SUPPLIER", ::names::tables_common::cls::SUPPLIER(), true);
    m.fresh_file = core::CompanyFiles::Supplier_dbf;
    m.layout = kSupplierLayout;
    keyed(m, names::C_SUPMST::Fld::SUPCD(), names::SUPPLIER::Fld::SUCODE());
    m.status = "Appending in Supplier Please Wait.....";
    m.old_by_class = old_party(names::tables_qx_masters::cls::C_SUPMST(), core::CompanyFiles::C_SUPMST_Dbf);
    // The supplier's name is the old print name.
    m.map = {{names::C_SUPMST::Fld::SUPCD(), names::SUPPLIER::Fld::SUCODE()},
             {names::C_SUPMST::Fld::SUPNAME(), names::SUPPLIER::Fld::SUNAME()},
             {names::C_SUPMST::Fld::ADDRESS1(), names::SUPPLIER::Fld::SUADDRESS1()},
             {names::C_SUPMST::Fld::ADDRESS2(), names::SUPPLIER::Fld::SUADDRESS2()},
             {names::C_SUPMST::Fld::ADDRESS3(), names::SUPPLIER::Fld::SUADDRESS3()},
             {names::C_SUPMST::Fld::STATION(), names::SUPPLIER::Fld::SUSTATION()},
             {names::C_SUPMST::Fld::PHONE(), names::SUPPLIER::Fld::SUPHONE()},
             {names::C_SUPMST::Fld::ACISNO(), names::SUPPLIER::Fld::SUACISNO()},
             {names::C_SUPMST::Fld::CREDITDAY(), names::SUPPLIER::Fld::SUCREDITDY()},
             {names::C_SUPMST::Fld::DLNO(), names::SUPPLIER::Fld::SUDLNO()},
             {names::C_SUPMST::Fld::PAGERNO(), names::SUPPLIER::Fld::PAGERNO()},
             {names::C_SUPMST::Fld::MOBILENO(), names::SUPPLIER::Fld::SUMOBILE()},
             {names::C_SUPMST::Fld::EMAIL(), names::SUPPLIER::Fld::SUEMAIL()},
             {names::C_SUPMST::Fld::SUPSTATUS(), names::SUPPLIER::Fld::SUSTATUS()},
             {names::C_SUPMST::Fld::CSTNO(), names::SUPPLIER::Fld::SUCSTNO()},
             {names::C_SUPMST::Fld::STNO(), names::SUPPLIER::Fld::SUSTNO()},
             {names::C_SUPMST::Fld::STDT(), names::SUPPLIER::Fld::SUSTDT()},
             {names::C_SUPMST::Fld::RNDOFF(), names::SUPPLIER::Fld::RNDOFF()},
             {names::C_SUPMST::Fld::SUPNAME(), names::SUPPLIER::Fld::SUPNAME()},
             {names::C_SUPMST::Fld::SUPDAY(), names::SUPPLIER::Fld::SUPDAY()}};
    m.more = [](OldTable&, core::TableOf<SUPPLIER>& t, ConversionReport&) {
        // A fixed value for each converted supplier; converted customers get 9 in their own field
        // instead.
        t.put(names::SUPPLIER::Fld::SUSCISNO(), Value(10));
    };
    return run_master(m);
}

// Moves the rows of C_Counter into C_COUNT. No key is set, so the rows are added to those already
// there without a duplicate test, and no status message is shown.
bool ADDDATATOCOUNTER() {
    // Comes before the test for the old table, so the two commands run whenever C_Count is absent,
    // even with nothing to convert. Without a main window they do nothing, and the conversion then
    // depends on C_COUNT opening as it is.
    if (!in_company(core::CompanyFiles::C_Count_Dbf)) {
        main_window(names::admin_company_setup::msg::CHECKDBFFORVARIFY());
        main_window(names::admin_company_setup::msg::CREATENTX(), {Value(true), Value(false)});
    }
    // Ends here before a Conversion is made, so no lock is taken when there is no old counter
    // table.
    if (!in_company(core::CompanyFiles::C_Counter_DBF)) return true;
    Master m("ADDDATATOCOUNTER", core::CompanyFiles::C_Counter_DBF, "C_COUNT", ::names::tables_second_edition_sales::cls::C_COUNT());
    // Both tables use the same field names, so each field is copied under its own name.
    m.map = {{names::C_COUNT::Fld::SEQNO(), names::C_COUNT::Fld::SEQNO()},
             {names::C_COUNT::Fld::SDATE(), names::C_COUNT::Fld::SDATE()},
             {names::C_COUNT::Fld::PTNAME(), names::C_COUNT::Fld::PTNAME()},
             {names::C_COUNT::Fld::URCD(), names::C_COUNT::Fld::URCD()},
             {names::C_COUNT::Fld::SSEQNO(), names::C_COUNT::Fld::SSEQNO()},
             {names::C_COUNT::Fld::CTIME(), names::C_COUNT::Fld::CTIME()},
             {names::C_COUNT::Fld::PMTRCD(), names::C_COUNT::Fld::PMTRCD()},
             {names::C_COUNT::Fld::DUEAMT(), names::C_COUNT::Fld::DUEAMT()}};
    return run_master(m);
}

// Converts proforma lines. There is no key, so lines are added without a duplicate test. The map
// is built in two steps, first the fixed fields and then those that depend on the settings, and
// the entry number is converted apart.
bool UPDATEDATAINNEWPERFORMA() {
    Master m("UPDATEDATAINNEWPERFORMA", core::CompanyFiles::C_PerDtl_DBF, "PERDTL", ::names::tables_second_edition_sales::cls::PERDTL());
    m.status = "Appending in Performa Please Wait.....";
    m.map = {{names::PERDTL::Fld::STSR(), names::PERDTL::Fld::STSR()},
             {names::PERDTL::Fld::STSEQSR(), names::PERDTL::Fld::STSEQSR()},
             {names::PERDTL::Fld::STISEQNO(), names::PERDTL::Fld::STISEQNO()},
             {names::PERDTL::Fld::STISEQSR(), names::PERDTL::Fld::STISEQSR()},
             {names::PERDTL::Fld::STOSEQNO(), names::PERDTL::Fld::STOSEQNO()},
             {names::PERDTL::Fld::STDATE(), names::PERDTL::Fld::STDATE()},
             {names::PERDTL::Fld::PDCD(), names::PERDTL::Fld::PDCD()},
             {names::PERDTL::Fld::BHNO(), names::PERDTL::Fld::BHNO()},
             {names::PERDTL::Fld::TOTQTY1(), names::PERDTL::Fld::TOTQTY1()},
             {names::PERDTL::Fld::TOTQTY2(), names::PERDTL::Fld::TOTQTY2()},
             {names::PERDTL::Fld::SCHBASEQTY(), names::PERDTL::Fld::SCHBASEQTY()},
             {names::PERDTL::Fld::SCHFREEQTY(), names::PERDTL::Fld::SCHFREEQTY()},
             {names::PERDTL::Fld::TXCD(), names::PERDTL::Fld::TXCD()},
             {names::PERDTL::Fld::CONVFACTOR(), names::PERDTL::Fld::CONVFACTOR()},
             {names::PERDTL::Fld::EXPIRY(), names::PERDTL::Fld::EXPIRY()},
             {names::PERDTL::Fld::RATE(), names::PERDTL::Fld::RATE()},
             {names::PERDTL::Fld::TPR(), names::PERDTL::Fld::TPR()},
             {names::PERDTL::Fld::NETRT(), names::PERDTL::Fld::NETRT()},
             {names::PERDTL::Fld::NETRTINCTX(), names::PERDTL::Fld::NETRTINCTX()},
             {names::PERDTL::Fld::LT(), names::PERDTL::Fld::LT()},
             {names::PERDTL::Fld::LTRT(), names::PERDTL::Fld::LTRT()},
             {names::PERDTL::Fld::DISCRT(), names::PERDTL::Fld::DISCRT()},
             {names::PERDTL::Fld::CDISCBASIS(), names::PERDTL::Fld::CDISCBASIS()},
             {names::PERDTL::Fld::NDISCBASIS(), names::PERDTL::Fld::NDISCBASIS()}};
    // The fields the settings give the table.
    if (tables::sys_flag(names::SYSCONSTCLASS::Msg::EDITDISCTYPE()))
        m.map.push_back({names::PERDTL::Fld::DISCTYPE(), names::PERDTL::Fld::DISCTYPE()});
    // Not tied to a setting, like LOTNO further down, though both stand among fields that are. A
    // field left out because its setting is off is neither copied nor mentioned in the report.
    m.map.push_back({names::PERDTL::Fld::NETDISCRT(), names::PERDTL::Fld::NETDISCRT()});
    if (tables::sys_flag(names::SYSCONSTCLASS::Msg::EDITSCHDISC())) {
        m.map.push_back({names::PERDTL::Fld::SDISCRT(), names::PERDTL::Fld::SDISCRT()});
        m.map.push_back({names::PERDTL::Fld::SDISCTYPE(), names::PERDTL::Fld::SDISCTYPE()});
    }
    if (tables::sys_flag(names::SYSCONSTCLASS::Msg::EDITLOTDISC()))
        m.map.push_back({names::PERDTL::Fld::LOTDISC(), names::PERDTL::Fld::LOTDISC()});
    m.map.push_back({names::PERDTL::Fld::LOTNO(), names::PERDTL::Fld::LOTNO()});
    // PART is copied only for a width above 0; with the default of 0 it is left out.
    if (tables::sys_int(names::SYSCONSTCLASS::Msg::EXTRAFWIDTH(), 0) > 0)
        m.map.push_back({names::PERDTL::Fld::PART(), names::PERDTL::Fld::PART()});
    // The entry number, kept as text in the old table.
    m.more = [](OldTable& old, core::TableOf<PERDTL>& t, ConversionReport& r) {
        // Kept out of the map because copy would pass the text on unchanged. A value that is a
        // number already is taken as it is.
        const Value no = old.get(names::PERDTL::Fld::STSEQNO(), &r);
        // The text is read up to the first character that is not part of a number: " 125" gives
        // 125, "12A" gives 12, and a blank or purely alphabetic text gives 0 without an error, so
        // the row still counts as converted.
        t.put(names::PERDTL::Fld::STSEQNO(),
              Value(no.is_number() ? no.number_value() : std::atof(rt::string_or_empty(no).c_str())));
    };
    return run_master(m);
}

// Converts discounts by group and customer. No key is set, so old rows are added even where
// DISCMAS already has one for the same pair.
bool UPDATEDATAINKNDISCOUNT() {
    Master m("UPDATEDATAINKNDISCOUNT", core::CompanyFile::dbf(::names::tables_qx_masters::cls::C_DICMST()), "DISCMAS", ::names::tables_kn_masters::cls::DISCMAS());
    m.status = "Appending in Discount Please Wait.....";
    // One message for the whole run instead of one per row.
    m.status_once = true;
    m.old_by_class = old_by_class(names::tables_qx_masters::cls::C_DICMST());
    m.map = {{names::C_DICMST::Fld::GPCD(), names::DISCMAS::Fld::MDGPCODE()},
             {names::C_DICMST::Fld::CUCD(), names::DISCMAS::Fld::MDCUCODE()},
             {names::C_DICMST::Fld::CASH(), names::DISCMAS::Fld::MDCASH()},
             {names::C_DICMST::Fld::CREDIT(), names::DISCMAS::Fld::MDCREDIT()},
             {names::C_DICMST::Fld::LESS(), names::DISCMAS::Fld::MDLESS()}};
    return run_master(m);
}

// Converts schemes, again without a key, so the rows of SCHMAS stay and the old ones follow them.
// The old table is read shared and in record order through its class.
bool UPDATEDATAINKNSCHEME() {
    Master m("UPDATEDATAINKNSCHEME", core::CompanyFile::dbf(::names::tables_qx_masters::cls::C_CSCHMS()), "SCHMAS", ::names::tables_kn_masters::cls::SCHMAS());
    m.status = "Appending in Scheme Please Wait.....";
    m.status_once = true;
    m.old_by_class = old_by_class(names::tables_qx_masters::cls::C_CSCHMS());
    m.map = {{names::C_SCHMST::Fld::PDCD(), names::SCHMAS::Fld::SMPDCODE()},
             {names::C_SCHMST::Fld::IDATE(), names::SCHMAS::Fld::SMIDATE()},
             {names::C_SCHMST::Fld::BASEQTY(), names::SCHMAS::Fld::SMBASEQTY()},
             {names::C_SCHMST::Fld::FREEQTY(), names::SCHMAS::Fld::SMFREEQTY()}};
    // Fixed values for two fields the map does not fill, written into the appended rows alone;
    // rows SCHMAS held before keep theirs.
    m.more = [](OldTable&, core::TableOf<SCHMAS>& t, ConversionReport&) {
        t.put(names::SCHMAS::Fld::SMSR(), Value("S"));
        t.put(names::SCHMAS::Fld::SMCATEGORY(), Value("ABC"));
    };
    return run_master(m);
}

}  // namespace company_setup
