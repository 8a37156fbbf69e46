// The second edition's stock ledger C_STOCK.DBF: one line for each product
// and batch line of a second-edition document, found by series letter STSR,
// entry series STSEQSR, entry number STSEQNO and line number STISEQNO (tag
// St_no). Quantities come in two units: TOTQTY1 whole units and TOTQTY2
// sub-units, CONVFACTOR sub-units to the unit; a scheme splits a line into a
// charged and a free part in the ratio SCHBASEQTY to SCHFREEQTY. The series
// letter (with the sequence series STISEQSR) says whether a line brings
// stock in, takes it out, or neither.
#pragma once

#include <string>

#include "core/dbfserver.h"

class C_STOCK : public DBFSERVER {
    RT_CLASS(C_STOCK)
public:
    // Related tables of the party-name lookup, assigned by the user.
    rt::Value CUSTTBL, SUPTBL, SIHDRTBL, SRHDRTBL, PATTBL, CNHDRTBL;

    // The field list; the extra field PART is left out while its width
    // setting is 0 (a column cannot be 0 wide).
    rt::Value FIELDDESC();

    // TOTQTY1 + TOTQTY2 / CONVFACTOR (0 for a factor of 0).
    double DECIMALTOTQTY();
    // The charged and free shares of the scheme, and the two parts.
    double CHARGEQTYFACTOR();
    double CHARGEQTY();
    double FREEQTY();
    double FREEQTYFACTOR();
    int64_t INTQTY1();
    int64_t INTQTY2();
    // The decimal quantity at the net rate, rounded to 2 decimals.
    double STAMOUNT();
    // The expiry as "MM/YY".
    std::string EXPDT();
    // The ten-character caption of the line's kind.
    std::string TRANTYPE();
    // (series letter, sequence series): a line of that kind is an issue /
    // a receipt; with an empty letter the current line's own.
    bool ISISSUESR(const rt::Value& series, const rt::Value& sequence_series);
    bool ISRECEIPTSR(const rt::Value& series, const rt::Value& sequence_series);

    // Upgrade of an older ledger (of C_STOCK itself; subclasses with files of
    // their own get none): PRECHANGE packs the file of the older quantity
    // layout and saves entry numbers kept as text; POSTCHANGE fills the
    // discount basis, converts the older quantities, entry numbers, challan
    // references, cash lines' numbers and the challan lines' invoice lists.
    rt::Value PRECHANGE(rt::Args a);
    rt::Value POSTCHANGE(rt::Args a);
};

namespace second_edition {

// The class of a stock line by its series letter and sequence series.
struct StockKind {
    const char* caption;  // ten characters at most; "" for a letter outside the vocabulary
    bool receipt;
    bool issue;
};
StockKind stock_kind(const std::string& series, const std::string& sequence_series);

// The width of the extra field PART as its field spec gives it (the
// extra-field width of the system settings).
int64_t extra_field_width();

}  // namespace second_edition
