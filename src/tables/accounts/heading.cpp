// A customer's heading on the account reports and the e-mail address book
// gathered from the account addresses, representatives and sales persons.
#include "core/opentable.h"
#include "core/printcodes.names.h"
#include "core/ui.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/chart.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/names.msg.h"
#include "tables/accounts/places.h"
#include "tables/accounts/places.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/oldfile.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/salesperson.names.h"
#include "tables/kn-masters/msr.names.h"
#include "tables/kn-masters/names.cls.h"
#include "util/context.h"
#include "util/files.h"

using rt::Value;

namespace heading_cpp {

// A printer escape of the report's font object ("" without one).
std::string escape(const Value& report, rt::Symbol name) {
    // Either check failing gives "", so a heading asked for without a report or font is plain
    // text.
    if (!report.is_object()) return std::string();
    const Value font = rt::access(report, gui::msg::FONT());
    return font.is_object() ? rt::string_or_empty(rt::access(font, name)) : std::string();
}

// The lead goes in only with its text, so an empty phone leaves no stray ", Ph. " in the line.
std::string part(const char* lead, const std::string& text) { return text.empty() ? std::string() : lead + text; }

}  // namespace heading_cpp

// Looks the code up in a customer table of its own, so the accounts row this server stands on does
// not move. The array has two entries when two_lines is true and one otherwise, found or not, so a
// caller can index it without checking.
rt::Array ACCOUNT::ACCOUNTHEADINGOTHER(const Value& report, const Value& code, const Value& two_lines) {
    const bool two = rt::is_true(two_lines);
    rt::Ref<DBFSERVER> customers =
        core::open_table(names::tables_common::cls::CUSTOMER(), {.order = names::CUSTOMER::Tag::CU_CD()});
    // Covers both a table that did not open and a code that is not there. The reference may be
    // empty here, hence close_table instead of CLOSE on the object.
    if (!customers || !customers->seek(code, false)) {
        tables::close_table(customers);
        return two ? rt::Array{Value(""), Value("")} : rt::Array{Value("")};
    }
    const std::string on = heading_cpp::escape(report, names::core::FONTCONSTCLASS::Msg::EXP_COMP()),
                      off = heading_cpp::escape(report, names::core::FONTCONSTCLASS::Msg::EXP_C_OFF());
    DBFSERVER& c = *customers;
    // With name Acme, code " C12 ", station Pune, no phone and mobile 98, the text between the
    // escapes is "Acme(C12),Pune,(M). 98". Each line switches the font on and off itself, so no
    // print state carries over to the next.
    const std::string line1 = on + tables::trimmed(c, names::CUSTOMER::Fld::CUNAME()) + "(" +
                              rt::alltrim(rt::string_or_empty(code)) + ")" +
                              heading_cpp::part(",", tables::trimmed(c, names::CUSTOMER::Fld::CUSTATION())) +
                              heading_cpp::part(", Ph. ", tables::trimmed(c, names::CUSTOMER::Fld::CUPHONE())) +
                              heading_cpp::part(",(M). ", tables::trimmed(c, names::CUSTOMER::Fld::CUMOBILE())) + off;
    rt::Array out{Value(line1)};
    if (two)
        out.add(Value(on + tables::trimmed(c, names::CUSTOMER::Fld::CUADDRESS1()) + "(" +
                      tables::trimmed(c, names::CUSTOMER::Fld::CULOCALITY()) + ")" + off));
    // The lines are already copied into strings, so nothing reads the customer row after this.
    customers->CLOSE();
    return out;
}

// Appends to both arrays from three sources in turn: account addresses, representatives, sales
// persons. Rows without a mail address are left out, and an address that occurs twice is entered
// twice.
void ACADDRES::email_book(rt::Array& book, rt::Array& selection) {
    // The one place that adds to either array, which keeps row n of selection belonging to row n
    // of book. Each pick starts as FALSE.
    auto enter = [&](const Value& name, const Value& mail, const Value& person, const Value& code,
                     const Value& station) {
        book.add(Value(rt::Array{name, mail, person, code, station}));
        selection.add(Value(rt::Array{code, Value(false), mail}));
    };
    // The caller's order is put back after the walk, but the record position is not: the server
    // has run to its end by then.
    const Value order(indexord());
    SETORDER(names::ACADDRES::Tag::ACADD_NM(), Value());
    // AC_SR is needed because the account is sought by its ACISNO. If the table does not open, the
    // addresses are still listed, with a NIL name.
    rt::Ref<DBFSERVER> accounts =
        core::open_table(names::tables_accounts::cls::ACCOUNT(), {.order = names::ACCOUNT::Tag::AC_SR()});
    for (go_top(); !eof(); skip(1)) {
        // continue still runs skip(1) in the loop header, so the walk moves on.
        if (tables::trimmed(*this, names::ACADDRES::Fld::ACEMAIL()).empty()) continue;
        Value name;
        if (accounts) {
            accounts->seek(get(names::ACADDRES::Fld::ACISNO()), false);
            name = accounts->get(names::ACCOUNT::Fld::ACNAME());
        }
        enter(name, get(names::ACADDRES::Fld::ACEMAIL()), get(names::ACADDRES::Fld::ACPERSON()),
              get(names::ACADDRES::Fld::ACISNO()), get(names::ACADDRES::Fld::ACSTATION()));
    }
    tables::close_table(accounts);
    lib_setorder(order);

    rt::Ref<DBFSERVER> reps = core::open_table(names::tables_kn_masters::cls::MSR(), {.order = Value(1)});
    if (reps) {
        for (reps->go_top(); !reps->eof(); reps->skip(1))
            if (!tables::trimmed(*reps, names::MSR::Fld::MREMAIL()).empty())
                enter(reps->get(names::MSR::Fld::MRNAME()), reps->get(names::MSR::Fld::MREMAIL()),
                      reps->get(names::MSR::Fld::MRNAME()), reps->get(names::MSR::Fld::MRCODE()),
                      reps->get(names::MSR::Fld::MRSTATION()));
        reps->CLOSE();
    }

    // This file is read straight from the data path; when it cannot be opened it adds nothing.
    // next() has to come before the first read. The station is passed as "" so that these rows
    // have five elements like the others.
    const std::string spmas = DBFPATH() + "SPMAS.DBF";
    if (tables::OldFile people(spmas); people.is_open()) {
        while (people.next())
            if (!rt::alltrim(people.text(::names::SPMAS::Fld::SPEMAIL())).empty())
                enter(people.get(::names::SPMAS::Fld::SPNAME()), people.get(::names::SPMAS::Fld::SPEMAIL()),
                      people.get(::names::SPMAS::Fld::SPNAME()), people.get(::names::SPMAS::Fld::SPCODE()), Value(""));
    }
}

// Builds the book, then lets the user pick from it unless the third argument is FALSE. The fifth
// argument is not read.
bool ACADDRES::LOADEMAILBOOK(rt::Args a) {
    rt::Array book, selection;
    email_book(book, selection);
    // The book and the picks go to the first two arguments passed by reference.
    auto hand_back = [&] {
        rt::store(a, 0, Value(book));
        rt::store(a, 1, Value(selection));
    };
    // Only a logical FALSE skips the dialog; NIL or a value of another type shows it. The picks
    // handed back are then all FALSE.
    if (a[2].is_logical() && !a[2].logical_value()) {
        hand_back();
        return true;
    }
    // An argument of the wrong type counts as not given, so the caption, 20 rows and width 70 each
    // fall back on their own.
    const std::string caption = a[3].is_string() ? rt::string_or_empty(a[3]) : "Email Book";
    const int rows = a[5].is_number() ? static_cast<int>(a[5].as_int()) : 20;
    const int width = a[6].is_number() ? static_cast<int>(a[6].as_int()) : 70;
    const bool chosen = core::ui().select_rows(a[7], book, selection, caption, rows, width);
    // Runs after the dialog so that the picks reach the caller, and whatever the answer was: the
    // result, not the arrays, tells whether the user chose.
    hand_back();
    return chosen;
}
