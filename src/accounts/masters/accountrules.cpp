/*
 * Makes account codes, works out opening and current balances, and searches the tables for
 * whatever still refers to an account or a schedule. The code and balance rules work on their
 * arguments alone, while the searches open a read-only table for one look and close it again. The
 * names account_uses gathers are the ones uses_message joins into the refusal text.
 */
#include "accounts/masters/accountrules.h"

#include <cmath>

#include "core/dbfserver.h"
#include "core/opentable.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/kit/byname.h"

using rt::Value;

namespace accounts::masters {

std::string initials_code(const std::string& name) {
    std::string code = name.substr(0, 1), rest = name;
    // With "A B C D E F G H" (15 characters) i takes 1, 4, 7, 10 and 13, adding B to F; the next
    // value, 16, ends the walk.
    for (size_t i = 1; i <= name.size(); ++i) {
        const size_t at = rest.find(' ');
        if (at != std::string::npos) {
            if (at + 1 < rest.size()) code += rest[at + 1];
            rest = rest.substr(at + 1);
            i += at + 1;
        }
    }
    return rt::padr(rt::upper(code), 7);
}

double signed_opening(double amount, const std::string& side) {
    return (rt::alltrim(side) == "D" ? -1.0 : 1.0) * amount;
}

double moved_current(double current, double old_opening, double new_opening) {
    return rt::round2(current - old_opening + new_opening);
}

std::vector<std::string> account_uses(const Value& accounts, const std::string& code, double opening) {
    std::vector<std::string> uses;
    if (accounts.is_object() && rt::is_method(*accounts.object_value(), names::ACCOUNT::Msg::CHECKEXTRATABLES())) {
        Value found = rt::send(accounts, names::ACCOUNT::Msg::CHECKEXTRATABLES(), {Value(code)});
        if (found.is_array())
            for (const Value& v : found.array_value()) uses.push_back(rt::string_or_empty(v));
    }
    rt::Ref<DBFSERVER> ledger = core::open_table(names::tables_accounts::cls::GRLEDGER(),
                                                 {.readonly = true, .order = names::GRLEDGER::Tag::GL_AC()});
    bool lines = false;
    if (ledger && ledger->used()) {
        ledger->seek(Value(code), true);
        // The seek can stop at a longer code, so the code found is compared at the full 7
        // characters: "C0" must not count the lines of "C01".
        lines =
            !ledger->eof() && rt::string_or_empty(ledger->get(names::GRLEDGER::Fld::GLACISNO())) == rt::padr(code, 7);
        ledger->CLOSE();
    }
    // An opening balance is named just when no ledger line was found; under half a hundredth it
    // counts as zero.
    if (lines)
        uses.push_back("Accounts");
    else if (std::fabs(opening) >= 0.005)
        uses.push_back("Opening Bal.");
    return uses;
}

std::string uses_message(const std::vector<std::string>& uses) {
    std::string list;
    for (const std::string& u : uses) list += u + "\r\n";
    // Drops the line break after the last entry; the size test covers an empty list.
    if (list.size() >= 2) list.resize(list.size() - 2);
    return "Account Entries exist in the following options : \r\n" + list + "; " + "\r\n" + " Can't Delete";
}

bool schedule_has_accounts(int32_t schedule) {
    rt::Ref<DBFSERVER> accounts = core::open_table(names::tables_accounts::cls::ACCOUNT(),
                                                   {.readonly = true, .order = names::ACCOUNT::Tag::AC_SC()});
    if (!accounts) return false;
    accounts->seek(Value(rt::padl(std::to_string(schedule), 3, '0')), true);
    const Value in = accounts->eof() ? Value() : accounts->get(names::ACCOUNT::Fld::ACSCISNO());
    // At the end of the table the number reads as 0, so without the eof test schedule 0 would seem
    // to have accounts.
    const bool found = !accounts->eof() && (in.is_number() ? in.number_value() : 0.0) == schedule;
    accounts->CLOSE();
    return found;
}

}  // namespace accounts::masters
