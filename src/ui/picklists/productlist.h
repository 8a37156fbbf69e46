// PRODUCTLISTBROWSER: the list in which the products of documents imported
// from another installation (the supplier's product codes) are mapped to
// this company's products. One row per supplier product, with the branch
// product found through a saved link ("L"), the same code ("C") or the same
// name and packing ("N"); Modify lets the user set the branch product; OK
// saves every mapping in PDLINK, hands the rows to the invoice list that
// opened it and runs that list's import, which stays open on what it
// brought in; Exit leaves without saving. Links and products are found by
// their whole keys: a code never finds the row of a longer code that
// begins with it.
//
// The rows (MPDARRAY) are filled before USEARRAY binds them: by
// CHANGEPDCODE (chosen document headers and their lines in arrays), by
// CHANGEPDCODECSV (the invoice list's imported servers) or by the opener.
//
// UPDATELOT(rows): writes each row's lot number into the branch product's
// batch and its stock lines, unless another product's batch carries it.
#pragma once

#include <string>

#include "ui/picklists/productlist.names.h"
#include "ui/window/table.h"

class DBFSERVER;

namespace ui {

class PRODUCTLISTBROWSER : public TBTABLE {
    RT_CLASS(PRODUCTLISTBROWSER)
    RT_IVAR(OINVHDRBROWSER, PD1MSTTBL, PDLINKTBL, MPDARRAY, UPDATELOT)
    RT_METHOD(POSTINIT, ADDTOOLBAR, USEARRAY, CHANGEPDCODE, CHANGEPDCODECSV, TBEXIT, CLOSEWIN, DESTROY)
public:
    rt::Value OINVHDRBROWSER;
    rt::Value PD1MSTTBL;
    rt::Value PDLINKTBL;
    rt::Array MPDARRAY;
    bool UPDATELOT = false;

    rt::Value POSTINIT(rt::Args a) override;
    rt::Value ADDTOOLBAR(rt::Args a) override;
    rt::Value USEARRAY(rt::Args a);
    rt::Value CHANGEPDCODE(rt::Args a);
    bool CHANGEPDCODECSV();
    rt::Value TBEXIT(rt::Args a) override;
    bool CLOSEWIN();
    rt::Value DESTROY(rt::Args a) override;

    // The branch product of a supplier product: {code, name, packing, how
    // found ("L", "C", "N" or "")}.
    rt::Array branch_product(const std::string& supplier, const std::string& code, const std::string& name,
                             const std::string& packing);

private:
    bool has_row(const std::string& code, const std::string& supplier) const;
    void add_row(const std::string& code, const rt::Value& name, const rt::Value& packing, const std::string& supplier,
                 const rt::Value& mrp, const rt::Value& batch, const rt::Value& lot);
};

// UPDATELOT as a C++ call: TRUE.
bool update_lot(const rt::Array& rows);

void register_product_list();

}  // namespace ui
