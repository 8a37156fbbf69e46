// The voucher types of the documents of a new first-edition company, one
// per principal, document kind and series (UPDATEVNTYPE), and the series of
// the remarks (UPDNOTESR).
#include <vector>

#include "admin/company_setup/newcompany.h"
#include "admin/company_setup/setupkit.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/opentable.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/vouchers.names.h"
#include "tables/kn-masters/names.cls.h"
#include "tables/kn-masters/note.names.h"
#include "tables/kn-masters/series.names.h"
#include "util/context.h"

using rt::Value;

namespace company_setup {

// Takes the code from element 1 and the trimmed alias from element 2 of each row, passing over
// rows that are not arrays. The result is never empty: without principals it holds code "1" with
// no alias, so the loop in UPDATEVNTYPE still runs once.
std::vector<Principal> principal_list() {
    std::vector<Principal> out;
    for (const Value& row : util::principal_rows(util::NoPrincipal::Main))
        if (row.is_array())
            out.push_back({rt::string_or_empty(row.array_value().get(1)),
                           rt::alltrim(rt::string_or_empty(row.array_value().get(2)))});
    if (out.empty()) out.push_back({"1", ""});
    return out;
}

namespace vouchertypes_cpp {

// The fallback replaces only a setting that is not text. An empty text comes back as it is, which
// kind_values relies on to tell a blank TOINVNAME from a missing one.
std::string sys_text(rt::Symbol s, const char* fallback) {
    Value v = core::setting(GOSYSCONST, s);
    return v.is_string() ? std::string(v.string_value()) : std::string(fallback);
}

std::string cut20(const std::string& s) { return s.size() > 20 ? s.substr(0, 20) : s; }

// One document kind's voucher-type values for a principal and a series.
struct KindValues {
    // Two of these are code blocks kept as text: block goes to VTBLOCK and browse to VTWBLOCK. The
    // others go to VTNAME, VTRVPROMPT and VTTALLYID.
    std::string name, block, prompt, tally, browse;
};

// Builds the texts for one kind without touching a table. Kinds respect case: 'o' is the
// credit/debit note, 'O' the transfer out. The flag changes only the blocks of 'O', 'P' and 'I',
// and for 'O' only when a transfer caption is set.
KindValues kind_values(char kind, const std::string& s, const Principal& p, bool multi) {
    const std::string& a = p.alias;
    const bool alias = !a.empty();
    const std::string caption = rt::alltrim(sys_text(names::SYSCONSTCLASS::Msg::PKINVNAME(), ""));
    const std::string transfer = rt::alltrim(sys_text(names::SYSCONSTCLASS::Msg::TOINVNAME(), "Transfer"));
    // Closes the quoted series, the argument list and the block at once, so a block ending in it
    // must stop just after an opening quote: with series A, "...'o',,,'" becomes "...'o',,,'A')}".
    const std::string tail = s + "')}";
    // Starting values that a case overrides where it differs; each case sets its own browse block,
    // so the one with the empty list class does not survive.
    KindValues v{"", "", "Ref.V.No.", "SALE", open_browser_block("", kVoucherNumberKey)};
    auto browse = [&v](const char* browser, const std::string& key = kVoucherNumberKey) {
        v.browse = open_browser_block(browser, key);
    };
    switch (kind) {
        case 'o':
            v.name = alias ? a + " Cr/Dr NOTES (" + s + ")" : "CREDIT/DEBIT NOTES(" + s + ")";
            v.block = "{||cnhdr('o',VAL(GRLEDGER->GLVHNO),,1,4,23,,{.t.,},{.f.,.t.},'o',,,'" + tail;
            browse("CrDrNoteBrowser");
            break;
        case 't':
            v.name = alias ? a + " Purchase Ret.(" + s + ")" : "Purchase Return (" + s + ")";
            v.block = "{||cnhdr('t',VAL(GRLEDGER->GLVHNO),,4,4,23,,{.t.,},{.f.,.t.},'t',,,'" + tail;
            v.tally = "PURC";
            browse("ReturnToSupBrowser");
            break;
        case 'm':
            v.name = alias ? a + " Repl. Note (" + s + ")" : "Replacement Note (" + s + ")";
            v.block = "{||cnhdr('m',VAL(GRLEDGER->GLVHNO),,1,4,23,,{.t.,},{.f.,.t.},'m',,,'" + tail;
            browse("ReplNoteBrowser");
            break;
        case 'A':
            v.name = alias ? a + " " + caption + " Inv. (" + s + ")" : caption + " Invoice (" + s + ")";
            v.block = "{||siheader(VAL(GRLEDGER->GLVHNO),4,40,22,78,{.t.,},,{.f.,.t.},'A',,'" + tail;
            v.prompt = "REF.V.No.";
            browse("ThirdInvoiceBrowser");
            break;
        case 'C': {
            v.name = alias ? a + " WHOLESALE INV. (" + s + ")" : "WHOLESALE INVOICE(" + s + ")";
            // Anything but "D" takes the number from GLVHNO. With "D" it is cut out of GLREFVNO
            // instead, from position 3 for principal "1" and from position 4 for the others, over
            // CMNOWIDTH characters.
            if (rt::alltrim(sys_text(names::SYSCONSTCLASS::Msg::WPOSTMETHOD(), "B")) != "D")
                v.block = "{||cmheader(VAL(GRLEDGER->GLVHNO),4,40,22,78,{.t.,},{.f.,.t.},'C',,'" + tail;
            else
                v.block = std::string("{||cmheader(VAL(SUBSTR(GRLEDGER->GLREFVNO,") + (p.code == "1" ? "3" : "4") +
                          ",CMNOWIDTH)),4,40,22,78,{.t.,},{.f.,.t.},'C',,'" + tail;
            // Orders by the reference number under either posting method: its last six characters
            // are filled up with zeros, so "123" sorts as "000123".
            browse("WholeSaleBrowser",
                   "RIGHT(GL:FIELDGET('GLVTSERIES'),1)+PadL(Right(Alltrim(GL:FieldGet('GLREFVNO')),6),6,'0')");
            break;
        }
        case 'S':
            v.name = alias ? a + " DIST. INVOICE (" + s + ")" : "DISTRIBUTION INV.(" + s + ")";
            v.block = "{||siheader(VAL(GRLEDGER->GLVHNO),4,40,22,78,{.t.,},,{.f.,.t.},'S',,'" + tail;
            browse("DistributionBrowser");
            break;
        case 'O':
            // Only a TOINVNAME that is present but blank comes here, since a missing one has
            // already become "Transfer".
            if (transfer.empty()) {
                v.name = alias ? a + " Transfer Out (" + s + ")" : "Transfer Out (" + s + ")";
                v.block = "{||siheader(VAL(GRLEDGER->GLVHNO),4,40,22,78,{.t.,},,{.f.,.t.},'O',,'" + tail;
            } else {
                v.name = alias ? a + " " + transfer : transfer;
                v.prompt = "REF.V.No.";
                // With the flag set, the document is named by series letter and number together:
                // voucher series "1OA" and number "42" give "A000042". Otherwise the plain number
                // is passed and the series follows as its own argument.
                v.block = multi
                              ? "{||siheader(RIGHT(GL:FIELDGET('GLVTSERIES'),1)+PadL(GL:FieldGet('GLVHNO'),6,'0'),4,40,"
                                "22,78,{.t.,},,{.f.,.t.},'O')}"
                              : "{||siheader(VAL(GRLEDGER->GLVHNO),4,40,22,78,{.t.,},,{.f.,.t.},'O',,'" + tail;
            }
            browse("TransferOutBrowser");
            break;
        case 'P':
            v.name = alias ? a + " PURCHASE INV. (" + s + ")" : "PURCHASE INVOICE (" + s + ")";
            v.block =
                multi ? "{||piheader(RIGHT(GL:FIELDGET('GLVTSERIES'),1)+PadL(GL:FieldGet('GLVHNO'),6,'0'),4,40,22,78,"
                        "{.t.,},{.f.,.t.})}"
                      : "{||piheader(VAL(GRLEDGER->GLVHNO),4,40,22,78,{.t.,},{.f.,.t.})}";
            v.tally = "PURC";
            browse("PurchaseBrowser");
            break;
        case 'I':
            v.name = alias ? a + " Transfer In (" + s + ")" : "Transfer In (" + s + ")";
            v.block =
                multi ? "{||piheader(RIGHT(GL:FIELDGET('GLVTSERIES'),1)+PadL(GL:FieldGet('GLVHNO'),6,'0'),4,40,22,78,"
                        "{.t.,},{.f.,.t.},'I')}"
                      : "{||piheader(VAL(GRLEDGER->GLVHNO),4,40,22,78,{.t.,},{.f.,.t.},'I')}";
            v.tally = "PURC";
            browse("TransferInBrowser");
            break;
        // Called with 'R' and an empty series, but any kind without a case of its own would also
        // end here. The block shows the voucher number with a dash after its first character:
        // "A00012" becomes "A-00012".
        default:  // receipts
            v.name = "RECEIPT";
            v.block =
                "{||rhhdr(Val(GRLEDGER->GLREFVNO),4,40,22,78,{.t.,Left(GRLEDGER->glvhno,1)+'-'+Right(GRLEDGER->"
                "glvhno,5)},{.f.,.t.})}";
            v.prompt = "REF.V.No.";
            v.tally = "RCPT";
            browse("RcHdrBrowser", "VAL(GL:FieldGet('GLREFVNO'))");
            break;
    }
    // Applied last, so it covers alias and captions of any length. "CREDIT/DEBIT NOTES(A)" has 21
    // characters and loses its closing bracket.
    v.name = cut20(v.name);
    return v;
}

// Trims first, because a character field of a DBF table comes back filled with blanks.
bool blank(DBFSERVER& t, rt::Symbol f) { return rt::alltrim(rt::string_or_empty(t.get(f))).empty(); }

// Adds the voucher type when its series is missing; an existing one gets
// its print block and name, and its browse block, only where they are empty.
void add_type(DBFSERVER& t, const std::string& series, const KindValues& v) {
    // The key is padded to three characters, so that the two-letter "Rc" is sought as "Rc ". The
    // table must stand in order VT_SR, which UPDATEVNTYPE sets.
    if (!t.seek(Value(rt::padr(series, 3)), false)) {
        if (!t.APPEND(Value())) return;
        t.put(names::VNTYPE::Fld::VTSERIES(), Value(series));
        t.put(names::VNTYPE::Fld::VTNAME(), Value(v.name));
        for (rt::Symbol f : {names::VNTYPE::Fld::VTACDRCRFL(), names::VNTYPE::Fld::VTACEDITFL(),
                             names::VNTYPE::Fld::VTPARTCONT(), names::VNTYPE::Fld::VTPRNPART()})
            t.put(f, Value(true));
        t.put(names::VNTYPE::Fld::VTBLOCK(), Value(v.block));
        t.put(names::VNTYPE::Fld::VTRVPROMPT(), Value(v.prompt));
        t.put(names::VNTYPE::Fld::VTRVTYPE(), Value("C"));
        t.put(names::VNTYPE::Fld::VTTALLYID(), Value(v.tally));
        t.put(names::VNTYPE::Fld::VTWBLOCK(), Value(v.browse));
        t.COMMITANDUNLOCK();
        return;
    }
    const bool block = blank(t, names::VNTYPE::Fld::VTBLOCK()), browse = blank(t, names::VNTYPE::Fld::VTWBLOCK());
    // Takes the lock only when something is to be filled in; if the lock fails, the record stays
    // as it is until a later run.
    if ((!block && !browse) || !t.RECLOCK(Value())) return;
    // The name is replaced only together with an empty block; when just the browse block is empty
    // the name stays.
    if (block) {
        t.put(names::VNTYPE::Fld::VTBLOCK(), Value(v.block));
        t.put(names::VNTYPE::Fld::VTNAME(), Value(v.name));
    }
    if (browse) t.put(names::VNTYPE::Fld::VTWBLOCK(), Value(v.browse));
    t.COMMITANDUNLOCK();
}

// Overwrites the name of an existing type even when it is filled, so a changed alias or caption
// reaches it, and a name typed in by hand is lost. A missing type is not added.
void refresh_name(DBFSERVER& t, const std::string& series, const KindValues& v) {
    if (!t.seek(Value(rt::padr(series, 3)), false) || !t.RECLOCK(Value())) return;
    t.put(names::VNTYPE::Fld::VTNAME(), Value(v.name));
    t.COMMITANDUNLOCK();
}

}  // namespace vouchertypes_cpp

// With a series given, handles just that one; with none, walks the whole SERIES table. Either way
// it goes through all principals, adding missing types first and then refreshing the names.
void UPDATEVNTYPE(const Value& only_series) {
    Value vn(core::make_table(names::tables_accounts::cls::VNTYPE(), {.shared = true}));
    Value sr(core::make_table(names::tables_kn_masters::cls::SERIES(), {.shared = true}));
    auto* types = dynamic_cast<DBFSERVER*>(vn.object_value());
    auto* series = dynamic_cast<DBFSERVER*>(sr.object_value());
    // A table object can exist without an open table behind it, hence the test of used() as well
    // as the cast.
    if (types && series && types->used() && series->used()) {
        types->SETORDER(names::VNTYPE::Tag::VT_SR(), Value());
        series->SETORDER(names::SERIES::Tag::SR_SR(), Value());
        const bool multi = core::flag(GOSYSCONST, names::SYSCONSTCLASS::Msg::MULTISERIES());
        const bool third = !rt::alltrim(vouchertypes_cpp::sys_text(names::SYSCONSTCLASS::Msg::PKINVNAME(), "")).empty();
        const std::string given = rt::string_or_empty(only_series);
        for (const Principal& p : principal_list()) {
            auto add = [&](char kind, const std::string& s, bool pass) {
                // The type's key is principal code, kind and series: "1", 'o' and "A" make "1oA".
                vouchertypes_cpp::add_type(*types, p.code + kind + s, vouchertypes_cpp::kind_values(kind, s, p, pass));
            };
            auto refresh = [&](char kind, const std::string& s, bool pass) {
                vouchertypes_cpp::refresh_name(*types, p.code + kind + s,
                                               vouchertypes_cpp::kind_values(kind, s, p, pass));
            };
            series->go_top();
            // A given series does not depend on the table's rows: the condition stays true and the
            // break below ends the loop after one round.
            while (given.empty() ? !series->eof() : true) {
                const std::string s =
                    given.empty() ? rt::string_or_empty(series->get(names::SERIES::Fld::SRSERIES())) : given;
                if (s.find_first_of("SCOPI") == std::string::npos || s.size() != 1) {
                    for (char k : {'o', 't', 'm'}) add(k, s, false);
                    for (char k : {'o', 't', 'm'}) refresh(k, s, false);
                    if (third) add('A', s, false);
                    // Runs even without a third-invoice caption, as a refresh leaves missing types
                    // missing.
                    refresh('A', s, false);
                    // Without multiple series, an ordinary series gets no wholesale, distribution,
                    // transfer or purchase types; those come from the one-letter series in the
                    // other branch.
                    if (multi) {
                        add('C', s, true);
                        add('S', s, true);
                        if (third) add('A', s, true);
                        for (char k : {'O', 'P', 'I'}) add(k, s, true);
                        for (char k : {'C', 'S', 'A', 'O', 'P', 'I'}) refresh(k, s, true);
                    }
                } else {
                    // The letter is both kind and series, so series "S" of principal "1" becomes
                    // "1SS".
                    add(s[0], s, false);
                    refresh(s[0], s, false);
                }
                if (!given.empty()) break;
                series->skip(1);
            }
            // This key has no principal code, so the principals share one receipt type: the first
            // round adds it and later ones find it.
            vouchertypes_cpp::add_type(*types, "Rc", vouchertypes_cpp::kind_values('R', "", p, false));
        }
        types->commit();
    }
    // Closes each table object on its own, also when the other one did not open and the work above
    // was passed over.
    for (const Value* t : {&vn, &sr})
        if (t->is_object()) rt::send(*t, dbf::msg::CLOSE());
}

void UPDNOTESR() {
    Value nt(core::make_table(names::tables_kn_masters::cls::NOTE(), {.shared = true}));
    auto* t = dynamic_cast<DBFSERVER*>(nt.object_value());
    if (!t || !t->used()) return;
    // Order 0 walks the records as they lie in the table, so writing a field cannot move a record
    // within the sequence being walked.
    t->SETORDER(Value(0), Value());
    const std::string fallback = vouchertypes_cpp::sys_text(names::SYSCONSTCLASS::Msg::DEFAULTSSR(), "A");
    for (t->go_top(); !t->eof(); t->skip(1)) {
        // Only notes with a blank series are filled. One that cannot be locked stays blank and is
        // met again on the next run.
        if (!vouchertypes_cpp::blank(*t, names::NOTE::Fld::NTSERIES()) || !t->RECLOCK(Value())) continue;
        std::string sr = rt::alltrim(rt::string_or_empty(t->get(names::NOTE::Fld::NTSR())));
        // The length test is needed because find() also accepts an empty text and pairs such as
        // "CS". So "P" is kept as the series, while "X" or a blank NTSR gets the fallback.
        bool own = sr.size() == 1 && std::string("CSAOPI").find(sr) != std::string::npos;
        t->put(names::NOTE::Fld::NTSERIES(), Value(own ? sr : fallback));
        t->COMMITANDUNLOCK();
    }
    t->commit();
    t->CLOSE();
}

// Makes both routines callable by name at run time; it must run before the first such call.
// Neither has a result, so both wrappers return an empty Value.
void register_voucher_types() {
    rt::register_function("UPDATEVNTYPE", [](rt::Args a) {
        UPDATEVNTYPE(a[0]);
        return Value();
    });
    rt::register_function("UPDNOTESR", [](rt::Args) {
        UPDNOTESR();
        return Value();
    });
}

}  // namespace company_setup
