/*
 * Fills address rows from two party masters, matching them on the party code cut or padded to
 * seven characters. The run enters at update_account_addresses, which takes the maintenance lock,
 * then an undo log, then the three tables, and sends the customers and after them the suppliers
 * through post_parties. That loop decides which rows to skip and hands the rest to
 * ACADDRESSPOSTNEW, which writes one row. A row that cannot be had, or a log that refuses,
 * surfaces as an exception and rolls both passes back. The function registered by name uses the
 * same row writer without a log, so its writes stand at once.
 */
#include "accounts/masters/addressupdate.h"

#include <stdexcept>

#include "admin/names.field.h"
#include "core/dbfserver.h"
#include "core/maintlock.h"
#include "core/tableof.h"
#include "core/undolog.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/places.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/existingtable.h"
#include "tables/kit/attached.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "util/ui.h"

using rt::Value;

namespace addressupdate_cpp {

using FieldOf = rt::NameConstant;

// The address fields in the order of ACADDRESSPOSTNEW's arguments after
// the code, and the party masters' fields that fill them.
constexpr FieldOf kAddressFields[] = {
    &names::ACADDRES::Fld::ACADDRESS1, &names::ACADDRES::Fld::ACADDRESS2, &names::ACADDRES::Fld::ACADDRESS3,
    &names::ACADDRES::Fld::ACPERSON,   &names::ACADDRES::Fld::ACSTATION,  &names::ACADDRES::Fld::ACPINCODE,
    &names::ACADDRES::Fld::ACPHONE1,   &names::ACADDRES::Fld::ACPHONE2,   &names::ACADDRES::Fld::ACMOBILE,
    &names::ACADDRES::Fld::ACFAX,      &names::ACADDRES::Fld::ACLOCNAME,  &names::ACADDRES::Fld::ACTIN,
    &names::ACADDRES::Fld::ACTINDT,    &names::ACADDRES::Fld::ACCSTNO};
// Matched to kAddressFields by position alone: entry 7, CURESPHONE, lands in ACPHONE2 and entry
// 10, CULOCALITY, in ACLOCNAME. Reordering one list without the others would put values in the
// wrong columns with no error.
constexpr FieldOf kCustomerFields[] = {
    &names::CUSTOMER::Fld::CUADDRESS1, &names::CUSTOMER::Fld::CUADDRESS2, &names::CUSTOMER::Fld::CUADDRESS3,
    &names::CUSTOMER::Fld::CUPERSON,   &names::CUSTOMER::Fld::CUSTATION,  &names::CUSTOMER::Fld::CUPINCODE,
    &names::CUSTOMER::Fld::CUPHONE,    &names::CUSTOMER::Fld::CURESPHONE, &names::CUSTOMER::Fld::CUMOBILE,
    &names::CUSTOMER::Fld::CUFAX,      &names::CUSTOMER::Fld::CULOCALITY, &names::CUSTOMER::Fld::CUSTNO,
    &names::CUSTOMER::Fld::CUSTDT,     &names::CUSTOMER::Fld::CUCSTNO};
// Same positions as the customer list. post_parties takes exactly fourteen entries, so a list of
// another length does not compile.
constexpr FieldOf kSupplierFields[] = {
    &names::SUPPLIER::Fld::SUADDRESS1, &names::SUPPLIER::Fld::SUADDRESS2, &names::SUPPLIER::Fld::SUADDRESS3,
    &names::SUPPLIER::Fld::SUPERSON,   &names::SUPPLIER::Fld::SUSTATION,  &names::SUPPLIER::Fld::SUPINCODE,
    &names::SUPPLIER::Fld::SUPHONE,    &names::SUPPLIER::Fld::SURESPHONE, &names::SUPPLIER::Fld::SUMOBILE,
    &names::SUPPLIER::Fld::SUFAX,      &names::SUPPLIER::Fld::SULOCALITY, &names::SUPPLIER::Fld::SUSTNO,
    &names::SUPPLIER::Fld::SUSTDT,     &names::SUPPLIER::Fld::SUCSTNO};

// Carries the message for the user out of post_parties; update_account_addresses catches it,
// undoes the run and returns the text as its error.
struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// "C1" becomes C1 and five blanks, while a longer code keeps its first seven characters, so codes
// that differ only after the seventh share one row. Inner blanks stay: "A B" and "AB" are
// different keys.
std::string key_of(const Value& code) { return rt::padr(rt::string_or_empty(code), 7).substr(0, 7); }

// One master's parties into the address table.
void post_parties(DBFSERVER& parties, DBFSERVER& addresses, core::UndoLog& log, bool overwrite,
                  const rt::Symbol& code_field, const rt::Symbol& name_field, const FieldOf (&fields)[14],
                  const std::string& what) {
    for (parties.go_top(); !parties.eof(); parties.skip(1)) {
        const Value code = parties.get(code_field);
        // This seek only serves the decision to skip; ACADDRESSPOSTNEW seeks the code again for
        // itself.
        const bool found = addresses.seek(Value(key_of(code)), false);
        // A first line of blanks counts as empty, and the whole row is then refilled, its person
        // and phones included. A row the customer pass has just filled counts as filled, so
        // without overwrite a supplier with the same code is passed over.
        if (found && !overwrite &&
            !rt::alltrim(tables::field_text(addresses, names::ACADDRES::Fld::ACADDRESS1())).empty())
            continue;
        util::ui().status_text("Updating " + what + " " + tables::field_text(parties, name_field));
        std::vector<Value> values;
        for (FieldOf f : fields) values.push_back(parties.get(f()));
        if (!ACADDRESSPOSTNEW(addresses, code, values, &log))
            throw Refused("The address of " + rt::alltrim(rt::string_or_empty(code)) +
                          " could not be written: nothing was changed.");
        // Reached once for each party written, not for the skipped ones; the tests stop a run here
        // by this name and a count.
        rt::fault_step("address update");
    }
}

}  // namespace addressupdate_cpp

using namespace addressupdate_cpp;

bool ACADDRESSPOSTNEW(core::TableOf<ACADDRES>& addresses, const Value& code, const std::vector<Value>& fields,
                      core::UndoLog* log) {
    // Gathered first so that the log gets the row's fields in a single call.
    std::vector<std::pair<rt::Symbol, Value>> row;
    if (!addresses.seek(Value(key_of(code)), false)) {
        // With a log the new row must be appended through it, or a roll back would not know of the
        // row.
        if (log ? !log->append(addresses) : !addresses.APPEND(Value())) return false;
        // The code is stored only in a new row; a row that was found keeps the one it has.
        row.push_back({names::ACADDRES::Fld::ACISNO(), Value(rt::rtrim(rt::string_or_empty(code)))});
    } else if (!addresses.RECLOCK(Value())) {
        return false;
    }
    // The list decides the count: values past the fourteenth are ignored, and a shorter list
    // leaves a default Value for the remaining fields.
    for (size_t i = 0; i < std::size(kAddressFields); ++i)
        row.push_back({kAddressFields[i](), i < fields.size() ? fields[i] : Value()});
    if (log) {
        log->put_all(addresses, row);
    } else {
        for (const auto& [field, value] : row) addresses.put(field, value);
    }
    // Done row by row, before the log's own commit, so the rows of a run under way already stand
    // in the table and only the log can take them back.
    addresses.COMMITANDUNLOCK();
    return true;
}

namespace accounts {

bool update_account_addresses(bool overwrite, std::string* error) {
    // Returns false so that a refusal is one return statement; callers may pass a null error.
    auto fail = [&](const std::string& text) {
        if (error) *error = text;
        return false;
    };
    // Declared first and so destroyed last: the lock outlives the log and the table references.
    core::MaintenanceLock lock("Update Account Address");
    if (!lock.held()) return fail(lock.refusal());
    core::UndoLog log;
    if (!log.ok()) return fail(log.refused("the account addresses were not updated"));
    std::string file;
    // Each opening depends on the one before, so the chain stops at the first failure. Testing
    // addresses alone then covers all three, and file still names the table that failed.
    rt::Ref<DBFSERVER> customers =
        tables::open_as_it_stands(names::tables_common::cls::CUSTOMER(), names::CUSTOMER::Tag::CU_CD(), file);
    rt::Ref<DBFSERVER> suppliers = customers ? tables::open_as_it_stands(names::tables_common::cls::SUPPLIER(),
                                                                         names::SUPPLIER::Tag::SU_CD(), file)
                                             : nullptr;
    rt::Ref<DBFSERVER> addresses = suppliers ? tables::open_as_it_stands(names::tables_accounts::cls::ACADDRES(),
                                                                         names::ACADDRES::Tag::ACADD_SR(), file)
                                             : nullptr;
    // Called before each return below, also to clear the status text left by post_parties.
    auto close_all = [&] {
        for (auto* t : {&customers, &suppliers, &addresses}) tables::close_table(*t);
        util::ui().status_text("");
    };
    if (!addresses) {
        close_all();
        return fail(file + " could not be opened: nothing was changed.");
    }
    // Order 0 walks the masters in record order. The address table keeps its ACADD_SR order, which
    // the seeks by code need.
    customers->lib_setorder(Value(0));
    suppliers->lib_setorder(Value(0));
    try {
        post_parties(*customers, *addresses, log, overwrite, names::CUSTOMER::Fld::CUCODE(),
                     names::CUSTOMER::Fld::CUNAME(), kCustomerFields, "Customer");
        post_parties(*suppliers, *addresses, log, overwrite, names::SUPPLIER::Fld::SUCODE(),
                     names::SUPPLIER::Fld::SUNAME(), kSupplierFields, "Supplier");
        // One commit for both passes: a supplier that fails also undoes the customers' rows. It
        // stands inside the try so that a LogRefused raised here is rolled back too.
        log.commit();
    } catch (const Refused& r) {
        // Rolled back while the address table the log wrote through is still open.
        log.roll_back();
        close_all();
        return fail(r.what());
    } catch (const core::LogRefused&) {
        log.roll_back();
        close_all();
        return fail(core::refusal_text("the account addresses were not updated"));
    }
    close_all();
    return true;
}

void register_address_update() {
    rt::register_function("ACADDRESSPOSTNEW", [](rt::Args a) {
        if (DBFSERVER* t = tables::table_of(a[0])) {
            std::vector<Value> fields;
            // Arguments 2 to 15 are the fourteen fields, after the table and the code; later ones
            // are dropped.
            for (size_t i = 2; i < 16; ++i) fields.push_back(a[i]);
            ACADDRESSPOSTNEW(*t, a[1], fields);
        }
        return Value(true);
    });
}

}  // namespace accounts
