// The customer, schedule, message, pending-bill and cheque lookups.
#include <cstdio>

#include "core/context.h"
#include "core/globalconst.names.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/settings.h"
#include "settings/knconst.names.h"
#include "settings/sysconst.names.h"
#include "ui/classdef.h"
#include "ui/grid/browser.h"
#include "ui/lookups/lookupclasses.h"
#include "ui/lookups/lookupclasses.names.h"
#include "ui/lookups/names.cls.h"
#include "ui/lookups/names.tag.h"
#include "ui/window/table.h"
#include "util/context.h"

namespace ui {

namespace parties_detail {

constexpr const char* kCashName = "CASH SALES AT COUNTER";

std::string setting_text(const rt::Value& holder, rt::Symbol name) {
    return rt::string_or_empty(core::setting(holder, name));
}

// Only lengthens: a text already longer than n comes back whole, so bill_key cuts its result
// afterwards.
std::string pad_to(std::string s, size_t n) {
    if (s.size() < n) s.append(n - s.size(), ' ');
    return s;
}

// The principal filter of the customer lists, when principals keep
// customers of their own.
void principal_filter(TBTABLESLE& e) {
    // Both switches must be on; otherwise the lookup's filter is left as it was.
    if (!core::flag(GOSYSCONST, names::SYSCONSTCLASS::Msg::MULTIPCOMP()) ||
        !core::flag(GOSYSCONST, names::SYSCONSTCLASS::Msg::ENABLEPCUST()))
        return;
    std::string pcomp = setting_text(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP());
    // The $ operator tests whether the left text occurs in the right one. With PCOMP "A",
    // customers whose CUPCODE is blank, contains 1 or contains A are listed, so "AB" shows and "B"
    // does not.
    e.set_TBFILTER(rt::Value("Empty(CUPCODE) .or. '1' $ CUPCODE .or. '" + pcomp + "' $ CUPCODE"));
}

std::string field_text(const rt::Value& server, rt::Symbol field) {
    return rt::string_or_text(rt::send(server, dbf::msg::FIELDGET(), {rt::Value(field)}));
}

}  // namespace parties_detail

using namespace parties_detail;

// ---- customers ----------------------------------------------------------------------------

ECUSTOMERNAMESLE::ECUSTOMERNAMESLE() : ECUSTOMERNAMESLE(names::ui_lookups::cls::ECUSTOMERNAMESLE()) {}
// The row symbol lets the code lookup reuse this constructor with a catalogue row of its own.
ECUSTOMERNAMESLE::ECUSTOMERNAMESLE(const rt::Symbol& row) : CatalogueLookup(find_lookup_row(row), nullptr) {}
ECUSTOMERCODESLE::ECUSTOMERCODESLE() : ECUSTOMERNAMESLE(names::ui_lookups::cls::ECUSTOMERCODESLE()) {}

// The 21 characters of the name are filled up with 19 blanks; the code lookup gives the name
// without them.
std::string ECUSTOMERNAMESLE::CASHACNAME() { return pad_to(kCashName, 40); }
std::string ECUSTOMERCODESLE::CASHACNAME() { return kCashName; }
std::string ECUSTOMERNAMESLE::CASHACISNO() { return setting_text(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CASH()); }
// This is what ISCASH compares the text with: the name in this lookup, the cash account's number
// in the code lookup.
std::string ECUSTOMERNAMESLE::cash_value() { return CASHACNAME(); }
std::string ECUSTOMERCODESLE::cash_value() { return CASHACISNO(); }

bool ECUSTOMERNAMESLE::ISCASH() {
    if (!ALLOWCASH) return false;
    // The edit's text as its field spec holds it: padded to the width.
    std::string cash = cash_value();
    // The typed name without trailing blanks is 21 characters long and is padded to 40 before the
    // comparison. A text longer than the cash value is not cut, so it does not match.
    return rt::exact_equal(rt::Value(pad_to(text(), cash.size())), rt::Value(cash));
}

// Cash is accepted without a search, which leaves the table on whatever row it had. That is why
// CUCODE and CUNAME ask ISCASH before they read a field: otherwise they would return the data of
// an unrelated customer.
bool ECUSTOMERNAMESLE::TBSEEK() { return ISCASH() || CatalogueLookup::TBSEEK(); }

std::string ECUSTOMERNAMESLE::CUCODE() {
    if (ISCASH()) return CASHACISNO();
    return rt::string_or_text(FIELDGET({rt::Value(names::ui::ECUSTOMERNAMESLE::Msg::CUCODE())}));
}

std::string ECUSTOMERNAMESLE::CUNAME() {
    if (ISCASH()) return CASHACNAME();
    return rt::string_or_text(FIELDGET({rt::Value(names::ui::ECUSTOMERNAMESLE::Msg::CUNAME())}));
}

// The filter is set before the base method runs, so it is already in place for whatever that does
// with the new table.
rt::Value ECUSTOMERNAMESLE::POSTCREATETABLE(rt::Args a) {
    principal_filter(*this);
    return CatalogueLookup::POSTCREATETABLE(a);
}

ECUSTOMERDLSLE::ECUSTOMERDLSLE()
    : CatalogueLookup(find_lookup_row(names::ui_lookups::cls::ECUSTOMERDLSLE()), nullptr) {}

// The same principal filter as in the customer name lookup, but this class has no cash handling.
rt::Value ECUSTOMERDLSLE::POSTCREATETABLE(rt::Args a) {
    principal_filter(*this);
    return CatalogueLookup::POSTCREATETABLE(a);
}

// ---- schedules ----------------------------------------------------------------------------

EREPCUSTSCHEDULENAMESLE::EREPCUSTSCHEDULENAMESLE()
    : EREPCUSTSCHEDULENAMESLE(names::ui_lookups::cls::EREPCUSTSCHEDULENAMESLE()) {}
EREPCUSTSCHEDULENAMESLE::EREPCUSTSCHEDULENAMESLE(const rt::Symbol& row)
    : CatalogueLookup(find_lookup_row(row), nullptr) {}
EREPSUPSCHEDULENAMESLE::EREPSUPSCHEDULENAMESLE()
    : EREPCUSTSCHEDULENAMESLE(names::ui_lookups::cls::EREPSUPSCHEDULENAMESLE()) {}

// Apart from their catalogue rows, the two schedule lookups differ just in this choice of setting;
// POSTCREATETABLE below serves both.
rt::Symbol EREPCUSTSCHEDULENAMESLE::schedule_setting() const { return names::SYSCONSTCLASS::Msg::SCH_CUST(); }
rt::Symbol EREPSUPSCHEDULENAMESLE::schedule_setting() const { return names::SYSCONSTCLASS::Msg::SUPSCISNO(); }

rt::Value EREPCUSTSCHEDULENAMESLE::POSTCREATETABLE(rt::Args a) {
    rt::Value n = core::setting(GOSYSCONST, schedule_setting());
    // A setting that is missing, not a number or zero sets no filter here.
    long number = n.is_number() ? static_cast<long>(n.as_long()) : 0;
    if (number != 0) {
        char num[32];
        // The width 3 is a minimum: 7 gives "SCISNO=  7 .or.  SCMISNO=  7", and 1234 is written
        // whole. The extra blanks do not matter in the expression. A row passes when either field
        // holds the number.
        std::snprintf(num, sizeof num, "%3ld", number);
        set_TBFILTER(rt::Value(std::string("SCISNO=") + num + " .or.  SCMISNO=" + num));
    }
    return CatalogueLookup::POSTCREATETABLE(a);
}

// ---- messages ----------------------------------------------------------------------------

EMESSAGESLE::EMESSAGESLE() : CatalogueLookup(find_lookup_row(names::ui_lookups::cls::EMESSAGESLE()), nullptr) {}

rt::Value EMESSAGESLE::POSTCREATETABLE(rt::Args a) {
    // Rows containing ZZ are listed whatever the principal. The others must contain PCOMP and MMSR
    // joined: "A" and "X" look for 'AX'. The text is built once here, so MMSR has to be set before
    // the table is created.
    set_TBFILTER(rt::Value(" 'ZZ' $ MSGSR .or. '" + setting_text(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP()) + MMSR +
                           "' $ MSGSR"));
    return CatalogueLookup::POSTCREATETABLE(a);
}

// ---- pending bills ----------------------------------------------------------------------

DUELISTSLE::DUELISTSLE() : CatalogueLookup(find_lookup_row(names::ui_lookups::cls::DUELISTSLE()), nullptr) {}

rt::Value DUELISTSLE::PREINIT(rt::Args a) {
    // SETFILTER skips a filter equal to PFILTER. Emptying it here makes sure that the first call
    // after a new start does reach the table.
    PFILTER.clear();
    return CatalogueLookup::PREINIT(a);
}

// Limits the list to the bills of one account up to a date. The three arguments are stored even
// when there is no server yet. SETFILTER reads EXCLUDEVTSERIES, so this method has to run first
// when that series changes.
rt::Value DUELISTSLE::SETSCOPE(rt::Args a) {
    MACISNO = rt::string_or_empty(a[0]);
    EXCLUDEVTSERIES = rt::string_or_empty(a[1]);
    ASONDATE = a[2];
    // TBSEEK puts CTAG before the typed text, because SERVERSEEK compares keys that begin with the
    // account.
    CTAG = MACISNO;
    if (OSERVER.is_object()) {
        rt::send(OSERVER, dbf::msg::SETORDER(), {names::ui_lookups::tag::GL_AC()});
        rt::send(OSERVER, dbf::msg::ORDERSCOPE(), {rt::Value(0), rt::Value(MACISNO)});
        // dtos writes year, month and day as eight digits, so that dates sort correctly as text
        // behind the account. Without a date both ends of the scope are the account alone.
        std::string until = ASONDATE.is_date() ? rt::dtos(ASONDATE.date_value()) : std::string();
        rt::send(OSERVER, dbf::msg::ORDERSCOPE(), {rt::Value(1), rt::Value(MACISNO + until)});
        // The row held before may lie outside the new scope, so the server moves to the first row
        // inside it.
        rt::send(OSERVER, dbf::msg::GOTOP());
    }
    if (TBTABLE* l = table())
        if (TBBROWSER* g = l->grid()) g->REFRESH({});
    return rt::Value(true);
}

rt::Value DUELISTSLE::SETFILTER(rt::Args a) {
    std::string series = rt::string_or_empty(a[0]);
    // A bill is open while its three amounts add up to at least 0.01 either way: 500, -300 and
    // -150 leave 50 and stay listed, while 500, -300 and -200 leave 0 and drop out. The small
    // limit keeps rounding remainders from counting as open.
    std::string f = "_FIELD->GLVTSERIES<>'CB ' .and. _FIELD->GLVTSERIES<>'" + EXCLUDEVTSERIES + "' .and. (" +
                    "Abs(_FIELD->GLAMOUNT+_FIELD->GLLINK+_FIELD->GLLINKED)>=0.01";
    // The bill being linked stays in the list even when it is settled.
    if (!series.empty())
        f += " .or. (_FIELD->GLVTSERIES=='" + series + "' .and. _FIELD->GLVHNO=='" + rt::string_or_empty(a[1]) +
             "' .and. _FIELD->GLISNO=='" + rt::string_or_empty(a[2]) + "')";
    // This closes the bracket opened before Abs, so the .or. loosens just the amount test. A bill
    // of the series 'CB ' or of the excluded series stays hidden even when it is the one named.
    f += ")";
    if (f != PFILTER) {
        set_TBFILTER(rt::Value(f));
        PFILTER = f;
    }
    return rt::Value(true);
}

// The field names must be supplied before a due line is read; an error is raised here instead of
// following a null pointer.
const DUELISTSLE::LineFields& DUELISTSLE::line_fields() {
    if (!lines) throw rt::Error::make(1, "DUELISTSLE", "no ledger fields were given to read the due lines by");
    return *lines;
}

// Series, dash and number fill exactly 13 characters, so the item always starts at the 14th.
// Series "SB " and number "12345678" make 12 characters and get one blank; a longer pair is cut.
std::string DUELISTSLE::bill_key() {
    const LineFields& f = line_fields();
    std::string k = field_text(OSERVER, f.series()) + "-" + field_text(OSERVER, f.number());
    k = pad_to(k, 13);
    k.resize(13);
    return k + field_text(OSERVER, f.item());
}

rt::Value DUELISTSLE::ORDERKEYVAL() {
    // Past the last row there is no bill to read, so the key is empty.
    if (at_end()) return rt::Value("");
    return rt::Value(bill_key());
}

// Walks the rows from the top and compares the account plus bill key of each, so the time taken
// grows with the number of rows in the scope. The whole key must match; the beginning of a bill
// number finds nothing. After a failure the server stands on the first row, not at the end.
rt::Value DUELISTSLE::SERVERSEEK(rt::Args a) {
    if (!OSERVER.is_object()) return rt::Value(false);
    // Both sides are padded to 22, so missing trailing blanks do not prevent a match.
    std::string key = pad_to(rt::string_or_text(a[0]), 22);
    rt::send(OSERVER, dbf::msg::GOTOP());
    while (!at_end()) {
        std::string row = pad_to(field_text(OSERVER, line_fields().account()) + bill_key(), 22);
        if (row == key) return rt::Value(true);
        rt::send(OSERVER, dbf::msg::SKIP(), {rt::Value(1)});
    }
    rt::send(OSERVER, dbf::msg::GOTOP());
    return rt::Value(false);
}

// Ignores the order asked for, so the one chosen by SETSCOPE stays in force.
rt::Value DUELISTSLE::SETORDER(rt::Args) { return rt::Value(2); }

bool DUELISTSLE::TBSEEK() {
    bool soft = rt::settings().softseek;
    rt::settings().softseek = true;
    // The destructor puts the old setting back on each way out, including the early return for a
    // blank text and an exception from the search.
    struct Back {
        bool v;
        ~Back() { rt::settings().softseek = v; }
    } back{soft};
    if (ALLOWBLANK && lookup_trim(text()).empty()) {
        // One past the last record, say 121 of 120, puts the server at its end. ORDERKEYVAL then
        // gives an empty key and not that of a bill picked earlier.
        if (OSERVER.is_object())
            rt::send(OSERVER, dbf::msg::GOTO(), {rt::Value(int_of(prop(OSERVER, dbf::msg::LASTREC())) + 1)});
        return true;
    }
    return truthy(server_seek(rt::Value(CTAG + text()), rt::Value(false)));
}

// ---- cheque leaves ------------------------------------------------------------------------

CHEQUEISSUESLE::CHEQUEISSUESLE()
    : CatalogueLookup(find_lookup_row(names::ui_lookups::cls::CHEQUEISSUESLE()), nullptr) {}

rt::Value CHEQUEISSUESLE::PREINIT(rt::Args a) {
    // As in DUELISTSLE, the remembered filter is dropped so that SETFILTER applies it anew.
    PFILTER.clear();
    return CatalogueLookup::PREINIT(a);
}

rt::Value CHEQUEISSUESLE::SETFILTER(rt::Args) {
    // A leaf is listed while both voucher fields are blank and CHQFORPDC is not set. The text is
    // constant, so after PREINIT just the first call sets it.
    const std::string f =
        "Empty(AllTrim(_FIELD->CHQVHSR)) .and. Empty(AllTrim(_FIELD->CHQVHNO)) .and. !_FIELD->CHQFORPDC";
    if (f != PFILTER) {
        set_TBFILTER(rt::Value(f));
        PFILTER = f;
    }
    return rt::Value(true);
}

// ---- registration ---------------------------------------------------------------------------

namespace parties_detail {

// Falls back to the empty lookup when the named class is not registered. The static_class methods
// below keep the result for good, so the schedule class must be registered before their first call
// to become the base.
const rt::Class& base_of(const rt::Symbol& name) {
    const rt::Class* c = rt::find_class(name);
    return c ? *c : EMPTYTBTABLESLE::static_class();
}

}  // namespace parties_detail

const rt::Class& ECUSTOMERNAMESLE::static_class() {
    using T = ECUSTOMERNAMESLE;
    // The run-time base named here is separate from the C++ base CatalogueLookup: class tests at
    // run time follow this chain.
    static const rt::Class& c = rt::ClassDef<T>("ECUSTOMERNAMESLE", EMPTYTBTABLESLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& ECUSTOMERCODESLE::static_class() {
    static const rt::Class& c =
        rt::ClassDef<ECUSTOMERCODESLE>("ECUSTOMERCODESLE", ECUSTOMERNAMESLE::static_class()).creatable().build();
    return c;
}

const rt::Class& ECUSTOMERDLSLE::static_class() {
    static const rt::Class& c =
        rt::ClassDef<ECUSTOMERDLSLE>("ECUSTOMERDLSLE", EMPTYTBTABLESLE::static_class()).creatable().build();
    return c;
}

const rt::Class& EREPCUSTSCHEDULENAMESLE::static_class() {
    static const rt::Class& c = rt::ClassDef<EREPCUSTSCHEDULENAMESLE>(
                                    "EREPCUSTSCHEDULENAMESLE", base_of(names::ui_lookups::cls::ESCHEDULENAMESLE()))
                                    .creatable()
                                    .build();
    return c;
}

const rt::Class& EREPSUPSCHEDULENAMESLE::static_class() {
    // In C++ this class builds on the customer schedule lookup, but at run time both have the same
    // looked-up base, so neither counts as a kind of the other.
    static const rt::Class& c = rt::ClassDef<EREPSUPSCHEDULENAMESLE>(
                                    "EREPSUPSCHEDULENAMESLE", base_of(names::ui_lookups::cls::ESCHEDULENAMESLE()))
                                    .creatable()
                                    .build();
    return c;
}

const rt::Class& EMESSAGESLE::static_class() {
    static const rt::Class& c = rt::ClassDef<EMESSAGESLE>("EMESSAGESLE", EMPTYTBTABLESLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& DUELISTSLE::static_class() {
    using T = DUELISTSLE;
    static const rt::Class& c = rt::ClassDef<T>("DUELISTSLE", EMPTYTBTABLESLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& CHEQUEISSUESLE::static_class() {
    using T = CHEQUEISSUESLE;
    // Built on the first call and kept in the static, so later calls return the same class object.
    static const rt::Class& c = rt::ClassDef<T>("CHEQUEISSUESLE", EMPTYTBTABLESLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

}  // namespace ui
