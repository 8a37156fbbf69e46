// The list functions behind the first edition's report pickers. Each builds
// a list pair (display rows {text} and selection rows {code, tick, ...} of
// equal length) from a master table and, when asked, shows it in the
// multi-selection window SELECTIONWINDOW (util::selection_window), whose
// ticking writes element 2 of the selection rows in place. An empty pair
// means "not built yet": a function builds the pair when either list is
// empty and otherwise shows it as it is, with the ticks of earlier picks.
//
// Arrays passed "by reference" come back through the C++ references. A
// function answers the window's answer when it showed one (FALSE for Cancel
// or an empty list, which the window reports as "No Item Exist"), else TRUE.
// Tables a caller hands in are used as they are and left in the index order
// they had; tables a function opens itself are opened read-only with their
// change notifications suspended and closed before it returns.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/value.h"

namespace reports::kn {

// How a list shows itself; NIL takes the function's own default.
struct Shown {
    bool show = false;
    rt::Value caption;
    rt::Value origin;  // a point; NIL: (200, 15)
    rt::Value rows;
    rt::Value width;
    rt::Value owner;
};

// Shows SELECTIONWINDOW over the pair with the caption, origin, rows and
// width (each NIL taking the defaults given); its answer.
bool select(const Shown& w, rt::Array& display, rt::Array& selection, const char* caption, int rows, int width);

// The numbers of every schedule below `number` (each child before its own
// descendants, children in the order of the parent index) and the number
// itself last; bare numbers, or pairs {number, TRUE} with `pairs`. A
// schedule met a second time (a damaged tree) is not followed again.
bool POPSCHEDULE(uint32_t number, rt::Array& list, bool pairs = false);

// The attribute (setting REPPRODLISTOPT "ATT") or generic-name list, every
// row ticked, with the "Others" row last.
bool GETATTRIBLIST(rt::Array& display, rt::Array& selection, const Shown& w);

// The customers of a schedule and the schedules below it (every customer
// for schedule 0), unticked, kept in the first-edition settings' cache; or,
// with a sales-person code, that person's customers, ticked, uncached.
bool GETSCACCU(uint32_t schedule, const std::string& schedule_name, const std::string& sales_person,
               const rt::Value& table, rt::Array& display, rt::Array& selection, const Shown& w);

// Whether the product the product table stands on passes the attribute (or
// generic) selection; `atlist` is the open ATLIST in order AL_PDAT, or NIL.
bool CHKPDFORLIST(const rt::Value& product, const rt::Value& atlist, const rt::Value& attributes);

// The plain product picker's arguments after the product table and lists.
struct ProductPick {
    int order = 1;              // 1 PD_CD, 2 PD_NM, 3 PD_GP
    rt::Value groups;           // group selection rows, or NIL
    rt::Value attributes;       // attribute selection rows, or NIL
    rt::Value text_block;       // display text, or NIL for the default
    Shown window;               // caption "PRODUCT LIST"
    bool discontinued = false;  // include discontinued products
    rt::Value generics;         // generic selection rows, or NIL
    bool categories = true;     // run the category pre-selection
};
bool GETPDLIST(const rt::Value& product, rt::Array& display, rt::Array& selection, const ProductPick& p);

// The advanced product pickers: the products of the groups that qualify
// for the ticked rows of `selection` (master groups: a group's GPMGPCODE;
// groups: its GPCODE, both trimmed), walked group by group in print order
// (order 3) or in code (1) or name (2) order; discontinued products are
// always left out. Each product row records the code of the row it was
// listed under. With `products` FALSE (order 3) one group row per group.
struct AdvancedPick {
    rt::Value selection;   // rows {code, tick, ...}
    rt::Value attributes;  // for CHKPDFORLIST
    bool products = true;
    bool tick = false;  // element 2 of the default product row
    int order = 3;
    rt::Value text_block;          // (product table, code): the display text; NIL: name and packing
    rt::Value row_block;           // (product table, code): the selection row; NIL: the default
    rt::Value generics;            // generic selection rows, or NIL
    Shown window;                  // caption "PRODUCT LIST"
    bool rebuild = true;           // masters: lists present and FALSE: shown as they are
    rt::Value categories;          // groups: the report's category selection
    bool category_window = false;  // groups: the category pre-selection instead
};
// By master groups (rows {PDCODE, tick, master group, PDGPCODE, PDGENCODE}).
bool GETADVPDLIST(const rt::Value& product, const rt::Value& groups, const AdvancedPick& p, rt::Array& display,
                  rt::Array& selection, rt::Array& group_rows);
// By groups (rows {PDCODE, tick, group, PDGPCODE, PDGENCODE, PDCATCD}); the
// lists are always rebuilt.
bool GETADVGROUPPDLIST(const rt::Value& product, const rt::Value& groups, const AdvancedPick& p, rt::Array& display,
                       rt::Array& selection, rt::Array& group_rows);

// Regional managers (kind "R"), managers ("D") or representatives (any
// other kind), every row ticked.
bool GETRMDMMRLIST(const rt::Value& dm, const rt::Value& msr, const std::string& kind, rt::Array& display,
                   rt::Array& selection, const Shown& w);

// The product categories by name, "Others" (blank code) first, all ticked.
bool GETCATEGORYLIST(rt::Array& display, rt::Array& selection, const Shown& w);

// The accounts of a schedule (and those below) that customers post to; on
// OK the customers of the ticked accounts replace the customer lists.
bool GETCUPOSTAC(uint32_t schedule, rt::Array& display, rt::Array& selection, const Shown& w);

// Suppliers (or their posting accounts) of a schedule, of a sales person or
// all of them; no cache.
bool GETSCACSUP(uint32_t schedule, const std::string& sales_person, const rt::Value& table, rt::Array& display,
                rt::Array& selection, bool posting_accounts, const Shown& w);
// Suppliers by schedule, kept in the first-edition settings' cache.
bool GETSCACSU(uint32_t schedule, const std::string& schedule_name, const std::string& sales_person,
               const rt::Value& table, rt::Array& display, rt::Array& selection, const Shown& w);

// The shelves the products use, added to what the lists hold, unticked.
bool GETSHELFLIST(rt::Array& display, rt::Array& selection, const Shown& w);
// Every generic name, ticked; the lists are always rebuilt.
bool GETGENLIST(const rt::Value& table, rt::Array& display, rt::Array& selection, const Shown& w);

// The name of a schedule, trimmed and cleaned; empty when there is none.
std::string SCHEDULENAME(uint32_t number);

// Enters the list functions other areas call by name (GETSCACCU, GETPDLIST,
// GETSCACSUP, POPSCHEDULE, SCHEDULENAME) among the runtime's functions.
void register_functions();

}  // namespace reports::kn
