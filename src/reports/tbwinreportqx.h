// TBWINREPORTQX: the report base of the second edition's reports written in
// code, with the pick lists their parameter windows offer: companies,
// products (of the chosen companies or generic names), generic names,
// product types, doctors, patients, suppliers and customers. Each list is
// the method named after its push button (the button calls it with the
// parameter window); it reads a master table the subclass opened into the
// table variables, shows the selection window (util::selection_window) and keeps the
// choice as selection rows {code, mark, ...} in the instance variables.
//
// The lists are built by plain functions that any code may call; each
// answers TRUE when the window was confirmed or not shown. Arrays passed
// "by reference" come back through the C++ references.
#pragma once

#include <string>

#include "platform/runtime/value.h"
#include "reports/tbwinreport.h"
#include "reports/tbwinreportqx.names.h"

class TBWINREPORTQX : public TBWINREPORT {
    RT_CLASS(TBWINREPORTQX)
    RT_METHOD(COMPANYPRODUCTADDPARAM, COMPANYPRODUCTUPDATEPARAM, PBDOCTORLIST, PBPATIENTLIST, PBPDTYPELIST, PBCOMPLIST)
    RT_METHOD(PBPRODLIST, PBGENPRODLIST, PBGENLIST, PBSUPLIST, PBCULIST)
public:
#define TBWINREPORTQX_FIELDS(X)                                                                                   \
    X(MGPNMARR) X(MGPCDARR) X(MPDCDARR) X(SELECTEDPD) X(MSUPNMARR) X(MSUPCDARR) X(MCUNMARR) X(MCUCDARR)            \
    X(MDTNMARR) X(MDTCDARR) X(MPTNMARR) X(MPTCDARR) X(MACISNO) X(MPDTCDARR) X(MPDTNMARR) X(MGENCDARR) X(MGENNMARR) \
    X(PD1MSTTBL) X(GROUPTBL) X(SUPMSTTBL) X(CUMSTTBL) X(DOCTORTBL) X(PATTBL) X(PDTYPETBL) X(GENMSTTBL)
#define TBWINREPORTQX_MEMBER(N) rt::Value N;
    TBWINREPORTQX_FIELDS(TBWINREPORTQX_MEMBER)
#undef TBWINREPORTQX_MEMBER

    // COMPANYPRODUCTADDPARAM(row, column): "Selected Product" with the
    // company and product list buttons.
    rt::Value COMPANYPRODUCTADDPARAM(rt::Args a);
    // Takes the tick; opens the company list when no company is chosen and,
    // with the tick, the product list when no product is.
    rt::Value COMPANYPRODUCTUPDATEPARAM(rt::Args a);
    // The pick lists: (ignored, show = TRUE, initial mark = FALSE, ...).
    rt::Value PBDOCTORLIST(rt::Args a);    // ..., reduce
    rt::Value PBPATIENTLIST(rt::Args a);   // ..., with counter sales = FALSE
    rt::Value PBPDTYPELIST(rt::Args a);    // (ignored, initial mark, show, reduce)
    rt::Value PBCOMPLIST(rt::Args a);      // ..., supplier code = ""
    rt::Value PBPRODLIST(rt::Args a);
    rt::Value PBGENPRODLIST(rt::Args a);
    rt::Value PBGENLIST(rt::Args a);
    rt::Value PBSUPLIST(rt::Args a);       // ..., reduce, row maker
    rt::Value PBCULIST(rt::Args a);        // ..., reduce

private:
    rt::Value list_origin();
};

namespace reports {

// How a pick list shows itself: caption (NIL: the list's own), origin
// (NIL: 200, 15), visible rows, width in characters, owner, and the
// choices the caller makes.
struct PickList {
    rt::Value caption;
    rt::Value origin;
    int rows = 20;
    int width = 40;
    rt::Value owner;
    bool show = true;
    bool mark = false;
    bool reduce = true;
};

// Keeps the rows whose element 2 is TRUE; "No Item Selected." when none is.
rt::Array remove_unselected(const rt::Array& rows);

bool GETDTLIST(const rt::Value& table, rt::Array& display, rt::Array& selection, const PickList& p);
// text and code makers: NIL for the name with the registration number and
// the code padded to 40; afresh FALSE appends to the arrays.
bool GETPTLIST(const rt::Value& table, rt::Array& display, rt::Array& selection, const rt::Value& account,
               const rt::Value& text_maker, const rt::Value& code_maker, bool afresh, const PickList& p);
bool GETPRODLIST(const rt::Value& table, rt::Array& list, const rt::Array& companies, const PickList& p,
                 bool sort = true, bool discontinued = false);
bool GETGENPRODLIST(const rt::Value& table, rt::Array& list, const rt::Array& generics, const PickList& p);
bool CGETGENLIST(const rt::Value& table, rt::Array& display, rt::Array& selection, const PickList& p);
bool GETSUPLIST(const rt::Value& table, rt::Array& display, rt::Array& selection, const rt::Value& row_maker,
                const PickList& p);
bool GETCULIST(const rt::Value& table, rt::Array& display, rt::Array& selection, const rt::Value& row_maker,
               const PickList& p);
// The company picker: every company by name (the companies of the supplier
// when a supplier code is given); reduces whatever the window answers.
bool GETGPARR(const rt::Value& table, rt::Array& display, rt::Array& selection, const std::string& supplier,
                  const PickList& p);

}  // namespace reports
