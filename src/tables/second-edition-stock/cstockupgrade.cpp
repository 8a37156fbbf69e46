// The upgrade of an older second-edition stock ledger (C_STOCK:PRECHANGE
// and POSTCHANGE). Each step acts only when the old layout shows the older
// form it converts.
#include <string>

#include "core/companyfiles.h"
#include "core/companypath.h"
#include "core/opentable.h"
#include "core/order.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/files.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "platform/runtime/transform.h"
#include "tables/kit/byname.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/linevalues.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/selftable.h"
#include "tables/kit/values.h"
#include "tables/second-edition-stock/challan.names.h"
#include "tables/second-edition-stock/cstock.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/entrynumbers.h"
#include "tables/second-edition-stock/names.cls.h"
#include "tables/second-edition-stock/names.file.h"
#include "util/files.h"

using rt::Value;

namespace qx_stock_upgrade {

// Converts older stock lines in two halves around the rebuild of the file. PRECHANGE works on the
// old file: it packs it where quantities will later be matched by record number, and saves entry
// numbers kept as text. POSTCHANGE fills the rebuilt file step by step: discount basis, quantities
// from a kept copy, entry numbers, then challan references, numbers of cash lines and invoice
// lists. The halves share the old structure in a[0], this row and files on disk. Entry numbers
// must be restored before cash lines are renumbered, as both steps write STSEQNO.
const tables::EntryNumbers kNumbers{
    "SEQSTK.DBF", {::names::C_STOCK::Fld::STSEQNO()}, nullptr, "Updating C_Stock Please Wait.... "};

// The hooks act on the stock ledger itself; the proforma lines (a subclass
// with a file of its own) must not rewrite the ledger from their structure.
bool ledger_itself(const C_STOCK& s) {
    // The exact class name is compared, so a subclass that inherits the hooks gets false here, and
    // both hooks then return true without touching a file.
    return s.rt_class().name() == names::tables_second_edition_stock::cls::C_STOCK();
}

// The discount basis value of a line with a discount: the share of the
// line's net discount left after its second discount (NETDISCRT), in percent.
Value basis_value(C_STOCK& s) {
    // With DISCRT 10 and NETDISCRT 4 the result is (10 - 4) / 10 * 100 = 60; with 7.5 and 2.5 it
    // is 66.67. A zero DISCRT gives 0 before the division is reached.
    double disc = tables::num(s.get(names::C_STOCK::Fld::DISCRT()));
    if (disc == 0) return Value(0);
    return Value(rt::round_half_away((disc - tables::num(s.get(names::C_STOCK::Fld::NETDISCRT()))) / disc * 100, 2));
}

// Challan references of purchase lines from the older eight-character form.
void challan_references() {
    rt::Ref<DBFSERVER> stock = tables::table_by_name(names::tables_second_edition_stock::cls::C_STOCK());
    rt::Ref<DBFSERVER> lines = core::make_table(names::tables_second_edition_stock::cls::C_PKDTL(), {.shared = false});
    const std::string index = lines ? lines->DBFPATH() + "C_PKDTL.Cdx" : std::string();
    // Without a usable order on the challan lines the walk still runs, but it only widens
    // references that already carry a line number.
    bool order = lines && lines->used();
    if (order) {
        // The key expression must build the same text as the seek key below: series letter, number
        // padded to six digits, product, batch and quantity through STR. A change to one side
        // alone makes the seeks miss.
        lines->create_order(Value("T_PK1"), index, "LDSSR+PadL(LDSEQNO,6,'0')+PDCD+BHNO+str(TotQty1)");
        order = lines->SETORDER(Value("T_PK1"), Value());
    }
    if (stock && stock->used()) {
        tables::each_record_natural(*stock, [&] {
            const std::string reference = rt::string_or_empty(stock->get(names::C_STOCK::Fld::STOSEQNO()));
            if (rt::string_or_empty(stock->get(names::C_STOCK::Fld::STSR())) != "P" || rt::alltrim(reference).empty())
                return;
            // The column is now nine wide, so an old eight-character value ends in a blank and the
            // last three characters start at the seventh. "A00123", code 128, "1" and the blank
            // thus give t as code 128, "1", blank, and the result is "A000123", code 128, "1".
            const std::string f = reference.substr(0, 1), t = rt::right(reference, 3);
            if (!t.empty() && static_cast<unsigned char>(t[0]) == 128) {
                // The line number is there already: widen the entry number to six digits.
                Value n = rt::val(rt::substr(reference, 2, 5));
                stock->put(names::C_STOCK::Fld::STOSEQNO(), Value(f + tables::six_digits(n) + t.substr(0, 2)));
                return;
            }
            // No line number yet: "A123" reads as 123 and becomes "A000123" plus the LDISEQNO of
            // the challan line with the same product, batch and charged quantity. When the seek
            // finds none, the reference stays as it was.
            Value m = rt::val(rt::substr(reference, 2, 6));
            if (!order) return;
            Value key(f + tables::six_digits(m) + rt::string_or_empty(stock->get(names::C_STOCK::Fld::PDCD())) +
                      rt::string_or_empty(stock->get(names::C_STOCK::Fld::BHNO())) +
                      rt::str(stock->get(names::C_STOCK::Fld::TOTQTY1())));
            if (lines->seek(key, false))
                stock->put(names::C_STOCK::Fld::STOSEQNO(),
                           Value(f + tables::six_digits(m) +
                                 rt::string_or_empty(lines->get(names::C_PKDTL::Fld::LDISEQNO()))));
        });
    }
    tables::close_table(stock);
    // The temporary order was created in C_PKDTL.Cdx, so it is taken out again while the table is
    // still open.
    if (lines && lines->used()) lines->delete_order(Value("T_PK1"), Value(index));
    tables::close_table(lines);
}

// Invoice lists of the challan lines from the older five-digit numbers.
void invoice_lists() {
    rt::Ref<DBFSERVER> lines = tables::table_by_name(names::tables_second_edition_stock::cls::C_PKDTL());
    if (lines && lines->used()) {
        tables::each_record_natural(*lines, [&] {
            std::string p = rt::alltrim(rt::string_or_empty(lines->get(names::C_PKDTL::Fld::PHSEQNO())));
            if (p.empty()) return;
            size_t comma = p.find(',');
            std::string list;
            // A single number is one letter and up to five digits: "A1234" becomes "A001234".
            // Seven characters are already the current form and fall through to the return.
            if (comma == std::string::npos && p.size() < 7) {
                list = p.substr(0, 1) + rt::padl(p.substr(1), 6, '0');
            } else if (comma == 6) {
                while (!p.empty()) {
                    std::string item = p.substr(0, 6);
                    list += (list.empty() ? "" : ",") + item.substr(0, 1) + rt::padl(item.substr(1), 6, '0');
                    // Steps over six characters and the comma; the trim also drops blanks after
                    // the comma, which would shift the next item.
                    p = rt::alltrim(p.size() > 7 ? p.substr(7) : std::string());
                }
            } else {
                return;
            }
            lines->put(names::C_PKDTL::Fld::PHSEQNO(), Value(list));
        });
    }
    tables::close_table(lines);
}

}  // namespace qx_stock_upgrade

Value C_STOCK::PRECHANGE(rt::Args a) {
    using namespace qx_stock_upgrade;
    if (!ledger_itself(*this)) return Value(true);
    // Opened exclusively, as packing requires. Deleted records are removed now because POSTCHANGE
    // pairs the kept copy with the rebuilt file by record number alone.
    if (tables::open_self_ordered(*this, true)) {
        rt::Array structure = GETDBSTRUCT();
        // Record n of the old file is then record n of the rebuilt one.
        if (tables::had_field(structure, names::tables_second_edition_stock::file::OLDLINE::QTY1()) &&
            !tables::had_field(structure, names::C_STOCK::Fld::TOTQTY1()))
            pack();
        CLOSE();
    }
    tables::save_entry_numbers(names::tables_second_edition_stock::cls::C_STOCK(), kNumbers, a[0]);
    return Value(true);
}

Value C_STOCK::POSTCHANGE(rt::Args a) {
    using namespace qx_stock_upgrade;
    if (!ledger_itself(*this)) return Value(true);
    const Value& old = a[0];
    if (tables::open_self_ordered(*this, false)) {
        // The old structure decides, not the data: a file that already had CDISCBASIS is not
        // walked at all. Otherwise lines of series P, Q, I, K or H with a blank basis get "%" and
        // the computed value, which is 0 for a line without a discount.
        if (!tables::had_field(old, names::C_STOCK::Fld::CDISCBASIS())) {
            tables::each_record_natural(*this, [this] {
                if (!get(names::C_STOCK::Fld::CDISCBASIS()).is_empty() ||
                    !tables::letter_in(rt::string_or_empty(get(names::C_STOCK::Fld::STSR())), "PQIKH"))
                    return;
                // This pass opens the ledger shared, so each record is locked before writing; a
                // line whose lock fails is skipped.
                if (!RECLOCK(Value())) return;
                put(names::C_STOCK::Fld::CDISCBASIS(), Value("%"));
                put(names::C_STOCK::Fld::NDISCBASIS(), basis_value(*this));
                COMMITANDUNLOCK();
            });
        }
        CLOSE();
    }

    const std::string kept = dbf::resolve_path(DEFAULTDIR(core::CompanyFiles::C_STOCK_IMP));
    if (dbf::file_exists(kept)) {
        auto before = dbf::WorkArea::open(kept, dbf::OpenOptions{false, true, false, "C_STOCK_IMP"});
        rt::Array structure = before->structure();
        if (tables::had_field(structure, names::tables_second_edition_stock::file::OLDLINE::QTY1()) &&
            !tables::had_field(structure, names::C_STOCK::Fld::TOTQTY1()) && tables::open_self_ordered(*this, true)) {
            // QTY1 is known to exist from the test above, but QTY2 may not: position 0 means the
            // column is absent, and its quantity then reads 0.
            const size_t q1_pos = before->field_pos(names::tables_second_edition_stock::file::OLDLINE::QTY1().view()),
                         q2_pos = before->field_pos(names::tables_second_edition_stock::file::OLDLINE::QTY2().view());
            tables::each_record_natural(*this, [&] {
                before->go_to(static_cast<uint32_t>(recno()));
                Value q1 = before->get(q1_pos), q2 = q2_pos ? before->get(q2_pos) : Value(0);
                // For old quantities 100 and 10, a P or K line gets 110 charged, with 100 as
                // scheme base and 10 as scheme free; other lines keep 100 and 10 apart in TOTQTY1
                // and TOTQTY2.
                if (tables::letter_in(rt::string_or_empty(get(names::C_STOCK::Fld::STSR())), "PK")) {
                    put(names::C_STOCK::Fld::TOTQTY1(), Value(tables::num(q1) + tables::num(q2)));
                    put(names::C_STOCK::Fld::SCHBASEQTY(), q1);
                    put(names::C_STOCK::Fld::SCHFREEQTY(), q2);
                } else {
                    put(names::C_STOCK::Fld::TOTQTY1(), q1);
                    put(names::C_STOCK::Fld::TOTQTY2(), q2);
                }
            });
            CLOSE();
        }
        before->close();
    }

    tables::restore_entry_numbers(*this, kNumbers, old);

    Value reference = tables::old_field(old, names::C_STOCK::Fld::STOSEQNO());
    // Element 3 of a field's structure entry is its length. Eight marks the older reference form,
    // and this one test also gates the cash line numbers and the invoice lists; NIL means the old
    // file had no such field.
    if (!reference.is_nil() && reference.array_value().get(3).as_int() == 8) {
        challan_references();
        if (tables::open_self_ordered(*this, false)) {
            // Cash lines are numbered by their date: yymmdd as a number.
            tables::each_record_natural(*this, [this] {
                if (!tables::letter_in(rt::string_or_empty(get(names::C_STOCK::Fld::STSR())), "CQ")) return;
                Value date = get(names::C_STOCK::Fld::STDATE());
                std::string ymd = date.is_date() ? rt::dtos(date.date_value()) : std::string();
                // Only the last six of the eight DTOS characters are kept, so the century is
                // dropped to fit the six-digit field. A year ending in 05 gives a five-digit
                // number, and a value that is not a date gives 0.
                put(names::C_STOCK::Fld::STSEQNO(), rt::val(rt::right(ymd, 6)));
            });
            CLOSE();
        }
        invoice_lists();
    }
    return Value(true);
}
