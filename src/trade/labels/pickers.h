// The pick lists of the label windows and of the second edition's company
// lists: GETALLPRODLIST lists the products of the ticked entries of an
// earlier pick (product groups, shelves, generic names or categories),
// GETGPARR the product groups (companies) by name, or those a supplier has
// purchase-discount rows for. Both read tables the caller opened, give them
// back their order and record, and show the multi-selection dialog when
// asked (the framework's selection window, made by util's dialog makers).
//
// A pick list is an array of rows whose element 2 is the tick; a display
// list holds one-element rows with the texts, parallel to it.
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace labels {

// Keeps the ticked rows of a pick list and answers them; when none is
// ticked, "No Item Selected." and the list comes back empty.
rt::Array REMOVE_UNSELECTED(rt::Array& list);
// REMOVE_UNSELECTED of a pick list whose display list stays parallel to it:
// the display rows of the rows dropped go too.
void remove_unselected(rt::Array& display, rt::Array& selection);

struct ProductPick {
    bool mark = false;    // the tick every product row starts with
    bool show = true;     // show the dialog
    bool reduce = false;  // after OK keep only the ticked products
    bool sort = true;     // sort the list by its text
    rt::Value caption;    // NIL: "PRODUCT LIST"
    rt::Value origin;     // NIL: the point (200, 15)
    int rows = 20;
    int width = 70;
    rt::Value owner;            // the dialog's and the message's owner; disabled while reading
    bool discontinued = false;  // also products discontinued by the period start
    std::string by = "G";       // what the source codes are: "G", "S", "E" or "Z"
};

// Rows {text, tick, PDCODE, PDGPCODE}: the text is the name, a blank, the
// packing, and the current quantity in brackets, nothing trimmed. The
// source rows hold a code in element 1 and the tick in element 2. FALSE
// when the dialog was cancelled, or asked for with no source row ticked.
bool GETALLPRODLIST(const rt::Value& products, rt::Array& list, const rt::Array& source, const ProductPick& p = {});

// The product picker of the bar-code update: the products of the ticked
// companies (rows {group code, tick}) that have a bar code (LOTNO), as rows
// {name + " " + packing, tick, PDCODE, PDGPCODE} without the quantity; the
// selection mode is always the companies, and the dialog 40 wide.
struct BarcodeProductPick : ProductPick {
    BarcodeProductPick() { width = 40; }
};
bool GETPRODLISTOFBARCODE(const rt::Value& products, rt::Array& list, const rt::Array& companies,
                          const BarcodeProductPick& p = {});

struct CompanyPick {
    bool mark = false;
    bool show = false;
    bool reduce = false;   // keep only the ticked rows (whatever the dialog answers)
    std::string supplier;  // empty: every group
    rt::Value caption;     // NIL: "COMPANY LIST"
    rt::Value origin;
    int rows = 20;
    int width = 40;
    rt::Value owner;
};

// Display rows {GPNAME}, pick rows {GPCODE, tick}: every group by upper-case
// name, or with a supplier its groups in code order, each once. FALSE with
// the "Selection" message when there is no group to list, or when the
// dialog was cancelled.
bool GETGPARR(const rt::Value& groups, rt::Array& display, rt::Array& selection, const CompanyPick& p = {});

}  // namespace labels
