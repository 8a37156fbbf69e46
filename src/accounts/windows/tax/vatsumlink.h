// VATSUMLINKWIN: the drill-down of a VAT summary amount. For the clicked
// row's account and the sales or purchase series of one principal it lists
// the amounts month by month, the chosen month's dates (from the start of
// the financial year to the working date) and the chosen date's vouchers;
// a double click opens the voucher's document list in view mode on it. The
// sums are accounts/tax/vatsumlink.h.
#pragma once

#include <optional>
#include <string>

#include "accounts/windows/tax/vatsumlink.names.h"
#include "platform/gui/arrayserver.h"
#include "platform/runtime/symbol.h"
#include "ui/framework/datawin.h"

namespace accounts_windows::vatsumlink {

// The document list a voucher's text ("1S1-000123") opens, chosen by the
// letter after the principal's code, and the key it seeks there: the series
// character and the number padded with "0" to six places. None for a text
// shorter than three characters or a letter of no list.
struct Document {
    rt::Symbol list;
    std::string key;
};
std::optional<Document> document_of(const std::string& voucher_text);

}  // namespace accounts_windows::vatsumlink

// The three lists' rows, each an array server of its own structure: the
// months (month, amount, month number, series), the month's dates (date,
// amount, month number, series) and the date's vouchers (voucher, date,
// account, amount).
class VATMONTHSERVER : public gui::BARRAYSERVER {
    RT_CLASS(VATMONTHSERVER)
};
class VATDATESERVER : public gui::BARRAYSERVER {
    RT_CLASS(VATDATESERVER)
};
class VATVOUCHERSERVER : public gui::BARRAYSERVER {
    RT_CLASS(VATVOUCHERSERVER)
};

class VATSUMLINKWIN : public ui::TBDATAWINDOW {
    RT_CLASS(VATSUMLINKWIN)
    RT_IVAR(OACCOUNT, OGLPART, GLHDR, GLDTL, MACSR, MACISNO, MDATEARRAY, TDATEARRAY, MINVARRAY, TINVARRAY, MINVSR)
    RT_METHOD(INIT, POSTINIT, SHOW, FILLBROWSER, GETRECDETAILS, CELLSELECT, CELLDOUBLECLICK, DESTROY)
public:
    rt::Value OACCOUNT, OGLPART, GLHDR, GLDTL;
    std::string MACSR, MACISNO;
    rt::Value MDATEARRAY{rt::Array()}, TDATEARRAY{rt::Array()}, MINVARRAY{rt::Array()}, TINVARRAY{rt::Array()},
        MINVSR{rt::Array()};

    rt::Value INIT(rt::Args a) override;
    // POSTINIT(a1, a2, a3, {row source, principal, first date, last date}).
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value FILLBROWSER(rt::Args a);
    rt::Value GETRECDETAILS(rt::Args a);
    rt::Value CELLSELECT(rt::Args a);
    rt::Value CELLDOUBLECLICK(rt::Args a);
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value DESTROY(rt::Args a) override;
};
