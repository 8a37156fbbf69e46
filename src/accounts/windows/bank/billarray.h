// The pending bills of a party as the post-dated cheque entry carries
// them: BILLARRAYSERVER, rows of the ledger's bill-row layout (series,
// voucher number, item, date, due, amount, reference, account, party name,
// bill number, received, rebate, interest, selected, discount, due date)
// with its display accesses and standard columns, and BILLARRAYBROWSER,
// the list that shows one.
#pragma once

#include "accounts/windows/bank/billarray.names.h"
#include "platform/gui/arrayserver.h"
#include "ui/window/table.h"

class BILLARRAYSERVER : public gui::BARRAYSERVER {
    RT_CLASS(BILLARRAYSERVER)
    RT_METHOD(INIT)
    RT_ACCESS(ABSAMOUNT, ABSDUEAMT, AMOUNTCRDR, DUEAMTCRDR, DISCAMT, PRNBILLNO)
    RT_METHOD(COUNT, BROWSERCOL)
public:
    rt::Value INIT(rt::Args a) override;
    double ABSAMOUNT();
    double ABSDUEAMT();
    std::string AMOUNTCRDR();
    std::string DUEAMTCRDR();
    double DISCAMT();
    // The series, "-" and the reference (else the voucher number; its last
    // six characters when longer), padded or cut to 13 characters.
    std::string PRNBILLNO();
    int32_t COUNT();
    // The standard columns {caption, field, width}; the discount column
    // only while SHOWDISCRCPT is on.
    rt::Array BROWSERCOL();
};

class BILLARRAYBROWSER : public ui::TBTABLE {
    RT_CLASS(BILLARRAYBROWSER)
public:
    rt::Value POSTINIT(rt::Args a) override;
};
