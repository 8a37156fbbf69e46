/*
 * Builds the {shown text, value} rows from which a mail schedule is set up, and collects the
 * parties a rule goes to. The edition, read from the system settings on each call, decides which
 * transactions, reports and party kinds are offered and which master tables are searched. The kind
 * codes in send_list match those by which pick_recipients finds a master. The picking window is
 * reached through a hook that has to be set beforehand; until then the links stored for the rule
 * stand as they are.
 */
#include "mail/schedule.h"

#include "core/context.h"
#include "core/globalconst.names.h"
#include "core/order.h"
#include "mail/names.cls.h"
#include "mail/queue.h"
#include "mail/tables.h"
#include "mail/tables.names.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/kn-masters/msr.names.h"
#include "tables/kn-masters/names.cls.h"
#include "tables/qx-masters/doctor.names.h"
#include "tables/qx-masters/names.cls.h"
#include "tables/qx-masters/patient.names.h"
#include "util/context.h"

using rt::Value;

namespace mail {

namespace {

Value pair(const std::string& shown, const std::string& value) { return Value(rt::Array{Value(shown), Value(value)}); }
std::string sys(const rt::Symbol& name) { return rt::string_or_empty(core::setting(GOSYSCONST, name)); }
// The setting is trimmed but compared with its case kept, so "QX  " selects the second edition,
// while "qx", an empty value or other text selects the first.
bool second_edition() { return rt::alltrim(sys(names::SYSCONSTCLASS::Msg::PACKAGE())) == "QX"; }

// Fills `target` in place with the rows of `rows`.
void fill(rt::Array target, const rt::Array& rows) {
    // The target is a handle on the caller's rows, so the changes reach the caller although it is
    // passed by value. It is emptied before the copy, so the two must not be the same array.
    target.resize(0);
    for (const Value& r : rows) target.add(r);
}

// Null until set_recipient_picker is called; pick_recipients tests it before calling through it.
RecipientPicker recipient_picker = nullptr;

// One kind of party and how to walk its table: the class to open, the order to walk it in, and the
// two fields read from each record.
struct PartyMaster {
    const char* kind;
    rt::Symbol cls;
    core::Order order;
    rt::Symbol name;
    rt::Symbol code;
};
// Expects the code trimmed and in upper case. A kind without a caption, such as "OW", gives an
// empty string.
std::string caption_of(const std::string& kind) {
    if (kind == "CU") return "Customer List";
    if (kind == "SU") return "Supplier List";
    if (kind == "MR") return rt::alltrim(sys(names::SYSCONSTCLASS::Msg::MSRPRMPT())) + " List";
    if (kind == "DM") return rt::alltrim(sys(names::SYSCONSTCLASS::Msg::DMPRMPT())) + " List";
    if (kind == "PT") return "Patient List";
    if (kind == "DO") return "Doctor List";
    return {};
}

}  // namespace

// Six fixed rows, up to six named by the settings and one closing row make 7 to 13 rows. With one
// of the six settings blank the list has 6 + 5 + 1 = 12.
rt::Array CREATEKNARRAY() {
    rt::Array a{pair("Receipt Entry(KN)        ", "3303"), pair("Purchase Challan(KN)     ", "3306"),
                pair("Cr/Dr Note(KN)           ", "3311"), pair("Replacement Note(KN)     ", "3312"),
                pair("Return To Supplier(KN)   ", "3313"), pair("Packing Slip Challan(KN) ", "3279")};
    using Setting = rt::NameConstant;
    const struct {
        Setting setting;
        const char* value;
    } named[] = {{&names::SYSCONSTCLASS::Msg::WSALEPRMPT, "3269"}, {&names::SYSCONSTCLASS::Msg::DISTPRMPT, "3275"},
                 {&names::SYSCONSTCLASS::Msg::PKINVNAME, "3281"},  {&names::SYSCONSTCLASS::Msg::TOINVNAME, "3316"},
                 {&names::SYSCONSTCLASS::Msg::PURPRMPT, "3305"},   {&names::SYSCONSTCLASS::Msg::TRNINPRMPT, "3315"}};
    for (const auto& n : named) {
        // A transaction whose name is blank in the settings is left out, since its row would show
        // nothing but "(KN)".
        const std::string t = rt::alltrim(sys(n.setting()));
        if (!t.empty()) a.add(pair(t + "(KN)", n.value));
    }
    a.add(pair("Purchase Order(KN)", "3308"));
    return a;
}

rt::Array CREATEQXARRAY() {
    rt::Array a{pair("Sales Invoice(QX)          ", "30209"), pair("Sales Return(QX)           ", "30194"),
                pair("Receipt Entry(QX)          ", "30196"), pair("Purchase Invoice(QX)       ", "30251"),
                pair("Purchase Challan(QX)       ", "30252"), pair("Purchase Return(QX)        ", "30239")};
    using Setting = rt::NameConstant;
    const struct {
        Setting series, name;
        const char* value;
    } named[] = {{&names::SYSCONSTCLASS::Msg::TROSR, &names::SYSCONSTCLASS::Msg::TROPRMPT, "25202"},
                 {&names::SYSCONSTCLASS::Msg::TROSREXP, &names::SYSCONSTCLASS::Msg::TROPRMPTEXP, "25203"},
                 {&names::SYSCONSTCLASS::Msg::TRISR, &names::SYSCONSTCLASS::Msg::TRIPRMPT, "25234"},
                 {&names::SYSCONSTCLASS::Msg::TRISREXP, &names::SYSCONSTCLASS::Msg::TRIPRMPTEXP, "25235"}};
    // The series setting decides whether a row appears and the name setting gives only its text,
    // so a filled name with a blank series adds nothing. With all four series blank the six fixed
    // rows remain.
    for (const auto& n : named)
        if (!rt::alltrim(sys(n.series())).empty()) a.add(pair(rt::alltrim(sys(n.name())) + "QX", n.value));
    return a;
}

rt::Array transaction_list() {
    const bool both = core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::COMDATAKNQX());
    // The current edition's rows come first and the other's follow, so a row's position depends on
    // both. After 12 first-edition rows, "Sales Invoice(QX)" is row 13.
    rt::Array list = second_edition() ? CREATEQXARRAY() : CREATEKNARRAY();
    if (both)
        for (const Value& r : second_edition() ? CREATEKNARRAY() : CREATEQXARRAY())
            list.add(pair(rt::string_or_empty(r.array_value().get(1)), rt::string_or_empty(r.array_value().get(2))));
    return list;
}

rt::Array report_list() {
    if (second_edition())
        return rt::Array{pair("Doctor Company wise Sales Analysis", "30300"),
                         pair("Doctor Product wise Sales Analysis", "30301"), pair("Doctor wise Sales", "30302"),
                         pair("Doctor Product Generic wise Sales", "30303")};
    return rt::Array{pair(sys(names::SYSCONSTCLASS::Msg::MSRPRMPT()) + " wise Outstanding", "3346"),
                     pair("Sales And Stock Statement", "3324"),
                     pair("Party Bill Wise Aging", "3329"),
                     pair("Group wise Sales", "3352"),
                     pair("Group Customer wise Sales", "3353"),
                     pair("Product Wise Sales ", "3356"),
                     pair("Product Customer wise Sales", "3357"),
                     pair("Product Customer Bill Wise Sales", "3984")};
}

// "OW" has no master table in pick_recipients, so asking for it there gives two empty lists.
rt::Array send_list() {
    if (second_edition())
        return rt::Array{pair("Customer", "CU"), pair("Supplier", "SU"), pair("Patient", "PT"), pair("Doctor", "DO"),
                         pair("Owner", "OW")};
    return rt::Array{pair("Customer", "CU"), pair("Supplier", "SU"),
                     pair(rt::alltrim(sys(names::SYSCONSTCLASS::Msg::MSRPRMPT())), "MR"),
                     pair(rt::alltrim(sys(names::SYSCONSTCLASS::Msg::DMPRMPT())), "DM"), pair("Owner", "OW")};
}

void set_recipient_picker(RecipientPicker picker) { recipient_picker = picker; }

bool pick_recipients(const std::string& kind, rt::Array& shown, rt::Array& selection, long rule, const Value& owner) {
    // Both lists are emptied before the early return below, so a kind without a master cannot
    // leave the rows of an earlier call behind.
    shown.resize(0);
    selection.resize(0);
    const std::string k = rt::upper(rt::alltrim(kind));
    // Each kind of party by its master: the class, its name order and its
    // name and code fields.
    static const PartyMaster first_edition_masters[] = {
        {"CU", names::tables_common::cls::CUSTOMER(), names::CUSTOMER::Tag::CU_NM(), names::CUSTOMER::Fld::CUNAME(),
         names::CUSTOMER::Fld::CUCODE()},
        {"SU", names::tables_common::cls::SUPPLIER(), names::SUPPLIER::Tag::SU_NM(), names::SUPPLIER::Fld::SUNAME(),
         names::SUPPLIER::Fld::SUCODE()},
        {"MR", names::tables_kn_masters::cls::MSR(), names::MSR::Tag::MR_NM(), names::MSR::Fld::MRNAME(),
         names::MSR::Fld::MRCODE()},
        {"DM", names::tables_kn_masters::cls::DM(), names::DM::Tag::Dm_nm(), names::DM::Fld::DMNAME(),
         names::DM::Fld::DMCODE()},
    };
    // The second edition's kinds of party reach these lists too.
    static const PartyMaster second_edition_masters[] = {
        {"CU", names::tables_common::cls::CUSTOMER(), names::CUSTOMER::Tag::CU_NM(), names::CUSTOMER::Fld::CUNAME(),
         names::CUSTOMER::Fld::CUCODE()},
        {"PT", names::tables_qx_masters::cls::C_PATMST(), names::C_PATMST::Tag::PT_NM(), names::C_PATMST::Fld::PTNAME(),
         names::C_PATMST::Fld::PTCD()},
        {"SU", names::tables_common::cls::SUPPLIER(), names::SUPPLIER::Tag::SU_NM(), names::SUPPLIER::Fld::SUNAME(),
         names::SUPPLIER::Fld::SUCODE()},
        {"DO", names::tables_qx_masters::cls::C_DOCTOR(), names::C_DOCTOR::Tag::DT_CD(), names::C_DOCTOR::Fld::DTNAME(),
         names::C_DOCTOR::Fld::DTCD()},
    };
    // Stays null for a kind the current edition does not list, such as "PT" in the first edition.
    // No kind occurs twice in a table, so the loop needs no break.
    const PartyMaster* m = nullptr;
    for (const PartyMaster& x : second_edition() ? second_edition_masters : first_edition_masters)
        if (k == x.kind) m = &x;
    // The result is true here as well, so it does not tell the caller whether there was anything
    // to pick.
    if (!m || !rt::is_class(m->cls)) return true;
    rt::Ref<DBFSERVER> links = open_table(names::mail::cls::MAILLINK(), names::MAILLINK::Tag::ML_NO());
    rt::Ref<DBFSERVER> master = open_table(m->cls, m->order, true);
    rt::Array rows, picks;
    if (master->used()) {
        for (master->go_top(); !master->eof(); master->skip(1)) {
            const std::string name = rt::string_or_empty(master->get(m->name));
            // The code keeps the padding of its field, as in "C002   ", and goes like that into
            // the link key and the selection.
            const std::string code = rt::string_or_empty(master->get(m->code));
            rows.add(Value(rt::Array{Value(name + " " + code)}));
            // When the link table could not be opened, used() stops the test before the seek and
            // the party is shown unticked.
            const bool linked = links->used() && links->seek(Value(link_key(rule, k, code)), false);
            picks.add(Value(rt::Array{Value(code), Value(linked), Value(name)}));
        }
    }
    master->CLOSE();
    if (rows.size() > 0) {
        // Row n of rows and row n of picks are the same party. The picker has to run before the
        // copying below, so that the selection handed back carries its ticks.
        if (recipient_picker) recipient_picker(owner, rows, picks, caption_of(k));
        fill(shown, rows);
        fill(selection, picks);
    }
    links->CLOSE();
    return true;
}

}  // namespace mail
