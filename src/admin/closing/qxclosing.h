// The second edition's year closing: the new year's masters and the rows
// that run on into it. Every step writes only into the new year's folder
// and only reads the old one; a file that is there but cannot be copied
// stops the step with its name.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/value.h"

namespace closing {

class CCLOSEDATA {
public:
    explicit CCLOSEDATA(const rt::Value& closing_date) : MDATE(closing_date) {}

    // The files of a list (".DBF" and ".CDX" of each entry) looked for in
    // both folders: the paths missing in the old folder and those already in
    // the new one are added to the two lists, each padded or cut to 30
    // characters. TRUE when neither list gained a path.
    static bool CHECKEXISTENCE(const std::string& old_folder, const std::string& new_folder, const rt::Array& list,
                               std::vector<std::string>& missing, std::vector<std::string>& existing);
    // Every file of a list copied whole, or made an empty table with the
    // old table's structure; a file the old folder lacks is passed over.
    // "" or the message naming the file that could not be copied.
    static std::string COPYFILES(const std::string& old_folder, const std::string& new_folder, const rt::Array& list,
                                 bool whole);
    // The new year's patients without the discontinued ones, its products
    // without those discontinued on or before the closing date.
    bool TRANSFERCUSTOMERS(const std::string& new_folder);
    bool TRANSFERPRODUCT(const std::string& new_folder);
    // The VAT credit still running and the bank lines not cleared by the
    // closing date; the invoices whose latest interest line has no interest
    // note and something still due. FALSE when a table could not be read or
    // written (why() says which).
    bool TRANSFERVATCREDIT(const std::string& old_folder, const std::string& new_folder);
    bool TRANSFERBANKRECN(const std::string& old_folder, const std::string& new_folder);
    bool TRANSFERPENDINGINTCRDR(const std::string& old_folder, const std::string& new_folder);

    // The new year's opening balances: the stock (UPDATEPRODUCTBATCH; the
    // batches rebuilt product by product with "Update Product Balances" are
    // not yet here and are refused with a word), the accounts cleared, the
    // patients opening with their closing balances or at 0.
    bool UPDATEBALANCE(const std::string& new_folder, const std::string& old_folder);
    // Discontinued products left behind unless carried; the batches not
    // wanted (nil, negative, or nil and expired more than a year before the
    // closing date) left behind; openings from the copied current
    // quantities, or 0 without the stock carried.
    bool UPDATEPRODUCTBATCH(const std::string& new_folder, const std::string& old_folder);

    const std::string& why() const { return error_; }
    // The options of the balance step, at the object's defaults.
    bool LUPDATEBALANCEES = false, TRANSFERSTOCK = false, TRANSFERPTBAL = false, ZEROBALANCE = true,
         NEGATIVEBAL = true, TRANSFERDISCONTPROD = false;
    // Rows given their opening balances.
    long balanced = 0;
    // Rows removed from or carried into the new year's tables.
    long removed = 0, carried = 0;

    rt::Value MDATE;

private:
    std::string error_;
};

}  // namespace closing
