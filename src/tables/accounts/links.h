// The bill-by-bill links between ledger lines (LINK): which line settled how
// much of which bill, post-dated cheques among them; and their packed copies
// (GLLINK).
#pragma once

#include <optional>
#include <string>

#include "core/dbfserver.h"
#include "tables/accounts/links.names.h"

class LINK : public DBFSERVER {
    RT_CLASS(LINK)
    RT_ACCESS(LINKCRAMOUNT, LINKDRAMOUNT, LINKEDREFNO, LINKNO)
    RT_METHOD(FILLADJUSTAMT, GETPDCAMT, SEEKWITHLINKED, UPDATERECORD, POSTCHANGE)
public:
    // FILLADJUSTAMT(series, number, item): the net amount one adjusting line
    // settled (links without a linked series count as they stand, others
    // negated).
    double FILLADJUSTAMT(const rt::Value& series, const rt::Value& no, const rt::Value& item);
    // GETPDCAMT(series, number, item, rows): the post-dated cheque links
    // ("Rp ", "Ip ") against a linked line; rows {series, number, item,
    // amount, remark} go into the array given.
    double GETPDCAMT(const rt::Value& series, const rt::Value& no, const rt::Value& item, const rt::Value& rows);
    double pdc_amount(const std::string& series, const std::string& no, const std::string& item, rt::Array* rows);
    bool SEEKWITHLINKED(rt::Args a);
    // UPDATERECORD(append, six key fields, amount). TRUE.
    bool UPDATERECORD(rt::Args a);
    double LINKCRAMOUNT();
    double LINKDRAMOUNT();
    std::string LINKEDREFNO();
    std::string LINKNO();
    rt::Value POSTCHANGE(rt::Args a);
};

namespace tables::accounts {

// What the links of ledger lines make of the lines' link totals, read
// through a link table of its own (opened at the first question, closed
// with the object): reserved() is GLLINKED, what the links against a line
// reserve of it (their amounts, negated); made() is GLLINK, what the links
// the line made against bills take of it (an adjustment against an account
// moves the line's own amount instead). A line is named by its series,
// number and serial as the ledger keys it; `prefix` is its ledger's
// principal. Nothing when the link table cannot be opened.
class LineLinks {
public:
    explicit LineLinks(std::string prefix = {});
    ~LineLinks();
    LineLinks(const LineLinks&) = delete;
    LineLinks& operator=(const LineLinks&) = delete;
    std::optional<double> reserved(const std::string& line) { return total(line, true); }
    std::optional<double> made(const std::string& line) { return total(line, false); }

private:
    std::optional<double> total(const std::string& line, bool reserved);
    std::string prefix_;
    rt::Ref<DBFSERVER> links_;
    bool tried_ = false;
};

}  // namespace tables::accounts

class GLLINK : public DBFSERVER {
    RT_CLASS(GLLINK)
    RT_METHOD(POSTCHANGE)
public:
    rt::Value POSTCHANGE(rt::Args a);
};
