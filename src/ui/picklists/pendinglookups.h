// The lookup edits of second-edition entry that pick a pending document of
// a party by its number: challan lines, purchase-order lines, returns and
// replacement notes to adjust, return lines for a note, patient returns.
// The form first calls the lookup's fill method with the party (and the
// document being edited); the fill copies the party's pending rows into
// the array of the lookup's pick list (pendinglists.h), and typing,
// searching and picking then work on that array. A typed number is
// normalised into a document key (series and six-digit number, VALUE) and
// sought row by row (SERVERSEEK). The challan and return-line lookups warn
// once per party and document that pending documents exist.
#pragma once

#include <string>

#include "platform/runtime/family.h"
#include "platform/runtime/symbol.h"
#include "ui/lookups/tablesle.h"

namespace ui {

// One class for every kind of the table in pendinglookups.cpp; each kind
// has the members for all and the sets its fill needs.
class PendingLookup : public EMPTYTBTABLESLE {
    RT_FAMILY(PendingLookup)
public:
    // A field of the table a kind reads, as its owner's constant (CLASS::Fld::X).
    using FieldName = rt::NameConstant;
    // A class a kind makes, as its constant (names::LIB::cls::X).
    using ClassName = rt::NameConstant;
    // The fields the challan fill reads of the lines it lists.
    struct ChallanLineFields {
        FieldName party, pending1, pending2;
    };
    // The fields the return fills read of the return headers they list.
    struct ReturnHeaderFields {
        FieldName series, entry_series, number, party, invoice_number, adjusted, posted, replaced;
    };
    struct Kind {
        const char* name;
        ClassName list;  // nullptr: chosen by CREATETABLE
        ClassName spec;
        rt::Value (*search)();  // its list table's search order; nullptr: set when the table is made
        bool callwindow;
        FieldName series[2];    // the key's series fields (one or two)
        FieldName number;       // the key's number field
        int number_digits;      // digits of the typed text read as the number
        int width;              // of the key compared
        int blank_width;        // of the blank VALUE
        bool fail_first;        // a failed search leaves the first row (else the last)
        int setorder;           // what SETORDER answers
        bool empty_tag;         // TAG reads empty
        int retopt;             // return families: MRETOPT (0: none)
        const char* retsr;      // and MRETSR
        const ChallanLineFields* challan_lines;    // of the table it lists, for the challan fill
        const ReturnHeaderFields* return_headers;  // of the table it lists, for the return fill
    };
    PendingLookup(const Kind* kind, const rt::Class* cls) : kind_(kind), cls_(cls) {}
    const rt::Class& rt_class() const override { return cls_ ? *cls_ : EMPTYTBTABLESLE::static_class(); }

    rt::Value ODTLSERVER, CHLNDTLTBL, OFDTBL, METHODOWNER;
    bool PURCHASEFLAG = true;
    std::string PSTOCKIST, PINVSSR, PINVNO, PPARTYCD, PINVSEQNO;
    int32_t MRETOPT = 0;
    std::string MRETSR;

    RT_METHOD(CREATETABLE, SETORDER, SERVERSEEK)
    RT_ACCESS(VALUE)
    // The kinds whose TAG reads empty.
    RT_SET(EmptyTag, RT_ACCESS(TAG))
    // The fills of each kind, with what the form sets on the lookup first.
    RT_SET(CrDrLines,
           RT_IVAR(ODTLSERVER, PURCHASEFLAG, PSTOCKIST, PINVSSR, PINVNO, METHODOWNER) RT_METHOD(FILLPENDINGCRDRDTL))
    RT_SET(ChallanLines, RT_IVAR(CHLNDTLTBL, PPARTYCD, PINVSSR, PINVSEQNO) RT_METHOD(FILLPENDINGCHALLAN))
    RT_SET(OrderLines, RT_IVAR(OFDTBL, METHODOWNER) RT_METHOD(FILLPURCHASEORDER))
    RT_SET(PatientReturns, RT_METHOD(FILLPENDINGSALESRETURN))
    RT_SET(Returns, RT_IVAR(MRETOPT, MRETSR))
    RT_SET(GoodsReturns, RT_METHOD(FILLPENDINGRETURN))

    rt::Value PREINIT(rt::Args a) override;
    rt::Value CREATETABLE(rt::Args a) override;
    rt::Value SETORDER(rt::Args a) override;
    rt::Value ORDERKEYVAL() override;
    rt::Value SERVERSEEK(rt::Args a) override;
    rt::Value VALUE() override;
    rt::Value TAG();

    rt::Value FILLPENDINGCHALLAN(rt::Args a);
    rt::Value FILLPENDINGCRDRDTL(rt::Args a);
    rt::Value FILLPURCHASEORDER(rt::Args a);
    rt::Value FILLPENDINGRETURN(rt::Args a);
    rt::Value FILLPENDINGSALESRETURN(rt::Args a);

    const Kind& kind() const { return *kind_; }

private:
    rt::Value rows();
    rt::Value list_table();
    std::string key_of_row();
    const Kind* kind_;
    const rt::Class* cls_;
};

void register_pending_lookups();

}  // namespace ui
