#include "exchange/consolidation/transactions/vouchers.h"

#include <algorithm>

#include "core/tabletools.h"
#include "core/walk.h"
#include "exchange/consolidation/transactions/exportkit.h"
#include "exchange/consolidation/transactions/workfiles.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/exchange/consolidation.h"
#include "tables/exchange/consolidation.names.h"
#include "tables/exchange/names.cls.h"
#include "tables/kit/closedatend.h"

namespace consolidation {

using rt::Value;

namespace vouchers_cpp {

// The voucher id of a ledger line as T2 holds it, in its eight characters:
// the series as stored (three characters) and the number in five, written
// as the stock documents' transaction ids write theirs (five digits up to
// 99,999, above that "A" and four base-36 digits). Series and number
// together would take nine, and cutting the last digit would give ten
// vouchers one id; this way every voucher keeps its own. Empty for a
// number that is not one (blank, or not all digits).
std::string voucher_id(const std::string& series, const std::string& number) {
    const std::string n = rt::alltrim(number);
    if (n.empty() || n.size() > 6 || !std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return {};
    const std::string code = tables::transfer_id('V', ' ', std::stol(n));
    if (code.size() != 7) return {};
    return rt::padr(series, 3).substr(0, 3) + code.substr(2);
}

}  // namespace vouchers_cpp

std::string EXPORT_VOUCHER(const Value& day, int64_t& rows) {
    namespace acls = ::names::tables_accounts::cls;
    rows = 0;
    if (!day.is_date() || day.date_value() == 0) return "The day of the vouchers is not a date";
    std::string problem;
    rt::Ref<DBFSERVER> t2 = emptied_work_table(::names::tables_exchange::cls::T2(), problem);
    if (!t2) return problem;
    const std::string branch = branch_id();
    rt::Ref<DBFSERVER> accounts = related_table(acls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR(), problem);
    rt::Ref<DBFSERVER> ledger =
        accounts ? related_table(acls::GRLEDGER(), names::GRLEDGER::Tag::GL_DV(), problem) : nullptr;
    rt::Ref<DBFSERVER> schedules =
        ledger ? related_table(acls::SCHEDULE(), names::SCHEDULE::Tag::SC_SR(), problem) : nullptr;
    tables::ClosedAtEnd closed{&t2, &schedules, &accounts, &ledger};
    if (!schedules) return problem;
    const int32_t last = day.date_value();
    show_status("Generating T2 Data Please Wait ");
    // The first line of the day or, when it has none, of a later day.
    ledger->seek(Value(rt::dtos(last)), true);
    core::Walk w(*ledger, false);
    for (; w.on(); w.next()) {
        const Value date = ledger->get(names::GRLEDGER::Fld::GLDATE());
        if (!date.is_date() || date.date_value() > last) break;
        show_status("Generating T2 Data For Date " + rt::dtoc(date.date_value()));
        const Value account = ledger->get(names::GRLEDGER::Fld::GLACISNO());
        // An account missing from the chart gives a blank name and group.
        const bool found = follow(*accounts, account);
        const bool grouped = found && follow(*schedules, accounts->get(names::ACCOUNT::Fld::ACSCISNO()));
        const std::string series = rt::string_or_text(ledger->get(names::GRLEDGER::Fld::GLVTSERIES()));
        const std::string number = rt::string_or_text(ledger->get(names::GRLEDGER::Fld::GLVHNO()));
        const std::string id = vouchers_cpp::voucher_id(series, number);
        if (id.empty())
            return "The ledger line of " + rt::dtoc(date.date_value()) + " in voucher " + rt::alltrim(series) + "-" +
                   rt::alltrim(number) + " has a voucher number that the head office's voucher id cannot hold: the " +
                   "day's vouchers were not sent.";
        if (!append_row(*t2, id, problem)) return problem;
        t2->put(names::T2::Fld::Z(), Value(branch));
        t2->put(names::T2::Fld::D(), date);
        t2->put(names::T2::Fld::C(), Value(id));
        t2->put(names::T2::Fld::T(), account);
        const std::string name =
            found ? rt::string_or_text(accounts->get(names::ACCOUNT::Fld::ACNAME())) : std::string();
        t2->put(names::T2::Fld::N(), Value(name.substr(0, std::min<size_t>(name.size(), 30))));
        t2->put(names::T2::Fld::S(), grouped ? schedules->get(names::SCHEDULE::Fld::SCNAME()) : Value(""));
        t2->put(names::T2::Fld::A(), ledger->get(names::GRLEDGER::Fld::GLAMOUNT()));
        commit_row(*t2);
        ++rows;
    }
    if (w.failed()) {
        rows = 0;
        return core::unfit_index_text(*ledger) + ": the day's vouchers were not sent.";
    }
    t2->COMMITANDUNLOCK();
    show_status("");
    return {};
}

}  // namespace consolidation
