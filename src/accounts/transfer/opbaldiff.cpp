/*
 * Works out where last year's company keeps its data, compares the two years' accounts, and writes
 * chosen closing balances back as openings. The folder from company_folder feeds
 * opening_differences, where an empty string means no company and gives an empty list. The caller
 * may unmark rows of that list before handing it to copy_closing_balances, which looks the
 * accounts up afresh by code. Each call opens and closes its own tables, so none stays open
 * between the steps.
 */
#include "accounts/transfer/opbaldiff.h"

#include <array>

#include "admin/company.names.h"
#include "admin/names.cls.h"
#include "core/appid.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/tableof.h"
#include "core/tabletools.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/kit/byname.h"
#include "util/context.h"

using rt::Value;

namespace opbaldiff_cpp {

// A balance that holds no number counts as 0, so an account without an opening balance still
// compares with last year's closing.
double diff_number_of(const Value& v) { return v.is_number() ? v.number_value() : 0.0; }

// A table of another company's folder, shared and read-only.
rt::Ref<DBFSERVER> open_in(const rt::Symbol& cls, const std::string& folder, const core::Order& order) {
    return core::open_table(cls, {.shared = true, .readonly = true, .order = order, .folder = folder});
}

}  // namespace opbaldiff_cpp

using namespace opbaldiff_cpp;

namespace accounts::transfer {

std::string company_folder(const std::string& code) {
    if (rt::alltrim(code).empty()) return {};
    rt::Ref<rt::Object> o = core::make_table(names::admin::cls::COMPANY(), {.shared = true, .readonly = true});
    core::TableOf<COMPANY>* companies = dynamic_cast<DBFSERVER*>(o.get());
    if (!companies || !companies->used()) return {};
    std::string folder;
    companies->lib_setorder(names::COMPANY::Tag::CO_SR());
    // The code is padded on the right to five characters for the lookup: "00007" is sought as it
    // is, while "7" gains four blanks and does not match it.
    if (companies->seek(Value(rt::padr(code, 5)), false))
        folder = rt::alltrim(rt::string_or_empty(companies->get(names::COMPANY::Fld::CODIR())));
    companies->CLOSE();
    if (folder.empty()) return {};
    const Value app = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID());
    auto* a = app.is_object() ? dynamic_cast<APPLICATIONID*>(app.object_value()) : nullptr;
    // Without an application object or a program folder the listed CODIR is returned as it stands.
    if (a && !a->EXECUTABLEDIR().empty()) folder = a->ADDEXECPATH(Value(folder));
    return folder;
}

std::vector<OpeningDifference> opening_differences(const std::string& last_year_folder) {
    std::vector<OpeningDifference> out;
    if (last_year_folder.empty()) return out;
    rt::Ref<DBFSERVER> current =
        core::open_table(names::tables_accounts::cls::ACCOUNT(),
                         {.shared = true, .readonly = true, .order = names::ACCOUNT::Tag::AC_SR()});
    rt::Ref<DBFSERVER> groups =
        open_in(names::tables_accounts::cls::SCHEDULE(), last_year_folder, names::SCHEDULE::Tag::SC_SR());
    rt::Ref<DBFSERVER> old = open_in(names::tables_accounts::cls::ACCOUNT(), last_year_folder, {});
    // The tables are closed also when a walk ends at a move it cannot make.
    struct Closer {
        // Pointers to the three handles above, which are declared earlier and so outlive this
        // object; a null handle is passed over.
        std::array<rt::Ref<DBFSERVER>*, 3> tables;
        ~Closer() {
            for (auto* t : tables)
                if (*t) (*t)->CLOSE();
        }
    } closer{{&old, &groups, &current}};
    if (current && groups && old) {
        for (core::first_row(*old); !old->eof(); core::next_row(*old)) {
            // An account whose group is not found is left out as well. The seek must come first,
            // since SCCODE is read from the row it reaches.
            if (!groups->seek(old->get(names::ACCOUNT::Fld::ACSCISNO()), false) ||
                rt::string_or_empty(groups->get(names::SCHEDULE::Fld::SCCODE())) != "B")
                continue;
            const Value code = old->get(names::ACCOUNT::Fld::ACISNO());
            if (!current->seek(code, false)) continue;
            const double closing = diff_number_of(old->get(names::ACCOUNT::Fld::ACCURBAL())),
                         opening = diff_number_of(current->get(names::ACCOUNT::Fld::ACOPBAL()));
            if (closing == opening) continue;
            // Both tables still stand on the matched account here, so names, codes and balances
            // come from the same pair of rows.
            out.push_back({true, rt::string_or_empty(code),
                           rt::string_or_empty(old->get(names::ACCOUNT::Fld::ACNAME())), closing, opening,
                           rt::string_or_empty(current->get(names::ACCOUNT::Fld::ACISNO()))});
        }
    }
    return out;
}

int copy_closing_balances(const std::vector<OpeningDifference>& rows) {
    rt::Ref<DBFSERVER> accounts = core::open_table(names::tables_accounts::cls::ACCOUNT(),
                                                   {.shared = true, .order = names::ACCOUNT::Tag::AC_SR()});
    if (!accounts) return 0;
    int updated = 0;
    for (const OpeningDifference& r : rows) {
        if (!r.selected || !accounts->seek(Value(r.old_code), false)) continue;
        ++updated;
        if (!accounts->RECLOCK(Value())) continue;
        accounts->put(names::ACCOUNT::Fld::ACOPBAL(), Value(r.closing));
        accounts->COMMITANDUNLOCK();
    }
    accounts->CLOSE();
    return updated;
}

}  // namespace accounts::transfer
