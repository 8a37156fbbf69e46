/*
 * Declares the PKHDR table with its fields and orders, upgrades files that lack newer fields, and
 * totals a slip from its PACKING lines. The static_class functions register the table and two
 * views with the runtime; each view sets its file name in PREINIT and then hands over to its
 * parent class. POSTCHANGE runs a separate pass for each group of missing fields, opening and
 * closing the table around it. Totals and party names are worked out on request from other tables
 * and are not stored here.
 */
#include "tables/kn-stock/pkhdr.h"

#include "core/context.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/tabledecl.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/byname.h"
#include "tables/kit/numbertext.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/selftable.h"
#include "tables/kit/settings.h"
#include "tables/kit/status.h"
#include "tables/kit/times.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/ttran.names.h"
#include "tables/kn-stock/location.names.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/names.msg.h"
#include "tables/kn-stock/packing.names.h"
#include "tables/kn-stock/pkhdr.names.h"
#include "tables/second-edition-stock/challan.names.h"
#include "util/context.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace PKHDR_decl {

constexpr core::FieldDecl kFields[] = {
    {"PHSEQNO", &fsc::NUMERIC6, "Entry No."},
    {"PHDATE", &dbfsc::DATEFS, "Date"},
    {"PHSTOCKIST", &fsc::CHARACTER7, "Customer Code"},
    {"PHREMARKS", &fsc::CHARACTER80, "Remarks"},
    {"PHCRDRSR", &fsc::CHARACTER1, "Cr/Dr Series"},
    {"PHCRDRNO", &fsc::NUMERIC6, "Cr/Dr No."},
    {"PHNETAMT", &fsc::NUMERIC10_2, "Net Amount"},
    {"PHCASHCR", &fsc::CHARACTER1, "Cash/Credit"},
    {"PHURCODE", &fsc::CHARACTER5, "User CODE"},
    {"PHTIME", &fsc::CHARACTER5, "Time"},
    {"PHPRINTED", &fsc::LOGICALFS, "Printed"},
    {"PHSPCODE", &fsc::CHARACTER5, "Sales Person"},
    {"PHLOCCODE", &fsc::CHARACTER2, "Location"},
    {"PHSERIES", &fsc::CHARACTER1, "Series"},
    {"PHCRDRSSR", &fsc::CHARACTER1, "Cr/Dr sSeries"},
    {"PHMODIFYDT", &dbfsc::DATEFS, "Modified Date"},
    {"PHMODIFYTM", &fsc::CHARACTER8, "Modified Time"},
};
// PH_NO pads the number with zeros so that text order equals numeric order: series A, number 12
// gives "A000012". PH_DT gets the same effect from STR, which pads with blanks, and sorts by date
// before series and number. PHAMOUNT builds a key of the PH_NO shape to search the lines.
constexpr core::TagDecl kTags[] = {
    {"PH_NO", "PHSERIES+PadL(PHSEQNO,6,'0')", "", core::kKeyBlock},
    {"PH_ST", "PHSTOCKIST+DTOS(PHDATE)", "", core::kKeyBlock},
    {"PH_DT", "DTOS(PHDATE)+PHSERIES+STR(PHSEQNO,6)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"PKHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace PKHDR_decl

// The argument describes the old file's structure. Each pass tests it for its own fields, so one
// upgrade may run several passes or none. Every pass closes the table before the next one opens it
// again.
Value PKHDR::POSTCHANGE(rt::Args a) {
    const Value& old = a[0];
    if (!tables::had_field(old, names::PKHDR::Fld::PHCASHCR()) && tables::open_self_ordered(*this, true)) {
        // A customer the master does not hold (or no master) reads 0 credit days.
        auto customer = tables::checked_table(names::tables_common::cls::CUSTOMER(), true);
        // The order is set once before the loop because the seek below looks customers up by code.
        // When this is false, the condition in the loop stops before it touches the customer
        // table.
        bool have_customers =
            customer && customer->used() && customer->SETORDER(names::CUSTOMER::Tag::CU_CD(), Value());
        tables::each_record_natural(*this, [&] {
            // A row that already has a value keeps it.
            if (!get(names::PKHDR::Fld::PHCASHCR()).is_empty()) return;
            // A customer found with 30 credit days makes the slip "R"; one with 0 days, or one not
            // found, makes it "C".
            bool credit = have_customers && customer->seek(get(names::PKHDR::Fld::PHSTOCKIST()), false) &&
                          !customer->get(names::CUSTOMER::Fld::CUCREDITDY()).is_empty();
            if (RECLOCK(Value())) {
                put(names::PKHDR::Fld::PHCASHCR(), Value(credit ? "R" : "C"));
                COMMITANDUNLOCK();
            }
        });
        tables::close_table(customer);
        CLOSE();
    }
    // Either missing field starts the pass, which also fills PHSERIES where it is empty.
    if ((!tables::had_field(old, names::PKHDR::Fld::PHLOCCODE()) ||
         !tables::had_field(old, names::PKHDR::Fld::PHCRDRSSR())) &&
        tables::open_self_ordered(*this, false)) {
        tables::status_message("Updating Packing Please Wait..", 4);
        Value series = tables::sys_text(names::SYSCONSTCLASS::Msg::DEFAULTSSR(), "A");
        tables::fill_empty(*this, names::PKHDR::Fld::PHSERIES(), series);
        tables::fill_empty(*this, names::PKHDR::Fld::PHLOCCODE(),
                           tables::sys_text(names::SYSCONSTCLASS::Msg::DEFLOCATION(), "01"));
        tables::each_record_natural(*this, [&] {
            // A PHCRDRNO of 0 counts as empty: such a slip names no credit or debit note, so it
            // gets no note series.
            if (!get(names::PKHDR::Fld::PHCRDRNO()).is_empty()) put(names::PKHDR::Fld::PHCRDRSSR(), series);
        });
        CLOSE();
        tables::status_message("", 4);
    }
    if (!tables::had_field(old, names::PKHDR::Fld::PHMODIFYDT()) && tables::open_self_ordered(*this, false)) {
        tables::status_message("Updating  modify date Please Wait....", 4);
        // The slip's own date stands in for the unknown date of its last change.
        tables::each_record_natural(*this,
                                    [this] { put(names::PKHDR::Fld::PHMODIFYDT(), get(names::PKHDR::Fld::PHDATE())); });
        CLOSE();
        tables::status_message("", 4);
    }
    if (!tables::had_field(old, names::PKHDR::Fld::PHMODIFYTM()) && tables::open_self_ordered(*this, false)) {
        tables::status_message("Updating  modify time Please Wait....", 4);
        // Read once before the loop, so that all rows get the same time even when the pass takes
        // longer than a second.
        const Value now(tables::time_hhmmss());
        tables::each_record_natural(*this, [&] { put(names::PKHDR::Fld::PHMODIFYTM(), now); });
        CLOSE();
        tables::status_message("", 4);
    }
    return Value(true);
}

// Opens its own read-only PACKING table, finds the slip's first line and adds up PKAMOUNT until
// series or number changes. The result is 0 when the table can't be opened or the slip has no
// lines. Lines with negative amounts lower the total: 50 and -5 give 45.
double PKHDR::PHAMOUNT() {
    rt::Ref<DBFSERVER> lines = core::open_table(names::tables_kn_stock::cls::PACKING(),
                                                {.readonly = true, .order = names::PACKING::Tag::PK_NO()});
    if (!lines) return 0;
    const std::string series = rt::string_or_empty(get(names::PKHDR::Fld::PHSERIES()));
    const double number = tables::num(get(names::PKHDR::Fld::PHSEQNO()));
    const int width = tables::sys_int(names::SYSCONSTCLASS::Msg::CMNOWIDTH(), 6);
    double amount = 0;
    // The key is series plus zero-padded number: "A" and 15 at width 6 give "A000015". The width
    // comes from the settings and has to agree with the key of PK_NO.
    lines->seek(Value(series + rt::padl(tables::number_text(get(names::PKHDR::Fld::PHSEQNO())), width, '0')), false);
    // Stopping at the first foreign line relies on PK_NO keeping a slip's lines together. Number
    // and series are both tested, since another series may use the same number.
    for (; !lines->eof() && tables::num(lines->get(names::PACKING::Fld::PKSEQNO())) == number &&
           rt::string_or_empty(lines->get(names::PACKING::Fld::PKSERIES())) == series;
         lines->skip(1))
        amount += tables::num(rt::access(*lines, names::PACKING::Msg::PKAMOUNT()));
    lines->CLOSE();
    return amount;
}

Value PKHDRBROWSERDETAIL_PKHDR::PHSTOCKISTNAME() {
    return tables::attached_field(CUSTTBL, get(names::PKHDR::Fld::PHSTOCKIST()), names::CUSTOMER::Fld::CUNAME());
}

Value PKHDRBROWSERDETAIL_PKHDR::PHCUSTATION() {
    return tables::attached_field(CUSTTBL, get(names::PKHDR::Fld::PHSTOCKIST()), names::CUSTOMER::Fld::CUSTATION());
}

Value PKHDRBROWSERDETAIL_PKHDR::PHLOCATION() {
    return tables::attached_field(LOCTBL, get(names::PKHDR::Fld::PHLOCCODE()), names::LOCATION::Fld::LOCNAME());
}

// Gives an empty value when no table is attached or when its class has no PARTYNAME accessor. The
// seek moves the attached table's record, which matters to anyone else using that table. TTRAN
// merely supplies the symbol here.
Value PKHDR_SUPMST::PARTYNAME() {
    DBFSERVER* t = tables::attached(SUPMSTTBL).get();
    if (!t) return Value();
    const Value code = get(names::C_PKHDR::Fld::SUPCD());  // the challan's party
    t->seek(code, false);
    return rt::is_access(*t, names::TTRAN::Fld::PARTYNAME()) ? rt::access(*t, names::TTRAN::Fld::PARTYNAME()) : Value();
}

Value PKHDRBROWSERDETAIL_PKHDR::PREINIT(rt::Args a) {
    // Set before the parent's PREINIT runs, because the view's class name differs from the name of
    // the file it reads.
    CNAME = Value("PKHDR.DBF");
    return PKHDR::PREINIT(a);
}

// The parent here is C_PKHDR, not PKHDR, so this view reads the challan file and none of the
// upgrade passes above belong to it.
Value PKHDR_SUPMST::PREINIT(rt::Args a) {
    CNAME = Value("C_PKHDR.DBF");
    return C_PKHDR::PREINIT(a);
}

const rt::Class& PKHDR::static_class() {
    // Built once, on the first call; asking for the parent's class in the arguments makes sure
    // that the parent is registered first.
    static const rt::Class& c = core::table_class<PKHDR>("PKHDR", PDBFSERVER::static_class(), PKHDR_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& PKHDRBROWSERDETAIL_PKHDR::static_class() {
    using T = PKHDRBROWSERDETAIL_PKHDR;
    static const rt::Class& c = rt::ClassDef<T>("PKHDRBROWSERDETAIL_PKHDR", PKHDR::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& PKHDR_SUPMST::static_class() {
    using T = PKHDR_SUPMST;
    static const rt::Class& c = rt::ClassDef<T>("PKHDR_SUPMST", C_PKHDR::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
