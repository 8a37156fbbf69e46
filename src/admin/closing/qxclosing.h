// The second edition's year closing: the new year's masters and the rows
// that run on into it. Every step writes only into the new year's folder
// and only reads the old one; a file that is there but cannot be copied
// stops the step with its name.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "admin/closing/yearclosing.h"
#include "platform/runtime/value.h"

namespace util {
class Progress;
}

namespace closing {

// Thrown out of a step when the user quit the progress window.
struct Cancelled {};

// The journal of a second-edition closing in the old company's folder.
inline constexpr const char* kQxJournal = "QXCLOSE.JRN";

class CCLOSEDATA {
public:
    explicit CCLOSEDATA(const rt::Value& closing_date) : MDATE(closing_date) {}

    // The whole closing of the current company (the default folder is its
    // data folder), from wherever a stopped run left it. It does not start
    // while another station has the company open or a document is open for
    // entry, and holds the company alone to its end. The new year is built
    // under its final name with ".NEW" after it while the old year is only
    // read; a file that cannot be copied, a step that fails or a Quit
    // throws the half-made year away. Then the closing commits: the carried
    // packing-slip lines are marked in the old year through a change log in
    // the build folder and the journal QXCLOSE.JRN records the marks before
    // the log goes (a stop before that gives them back), the folder takes
    // its name, the company row is added (the old row's name first gets its
    // year) and the old year is marked closed; a year so marked is refused.
    // A run that finds a build over an old year changed since builds again.
    // The summary counts what was carried, opened and copied.
    Summary run(util::Progress* progress = nullptr);
    // Called before each step with its text (kill trials).
    std::function<void(const std::string&)> on_step;
    // The files of the lists the old folder lacked, and those the new
    // folder already held, as CHECKEXISTENCE found them.
    const std::vector<std::string>& missing_files() const { return missing_; }
    const std::vector<std::string>& existing_files() const { return existing_; }

    // The files of a list (".DBF" and ".CDX" of each entry) looked for in
    // both folders: the names of those missing in the old folder and of
    // those already in the new one are added to the two lists, each padded
    // to 30 characters. TRUE when neither list gained a name.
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

    // The new year's opening balances: the stock (UPDATEPRODUCTBATCH, or
    // UPDATEPDBATCHES with "Update Product Balances"), the accounts cleared,
    // the patients opening with their closing balances or at 0.
    bool UPDATEBALANCE(const std::string& new_folder, const std::string& old_folder);
    // The batches rebuilt product by product: a product with a negative
    // batch and a total above zero has its total given back to the batches
    // of its latest receipts, then to its other batches (a receipt whose
    // batch the new year lacks gets the batch made, and a notice); the
    // others keep their batches but the nil or negative ones left behind;
    // each product's totals are the sum of its batches, strips and tabs
    // normalised.
    bool UPDATEPDBATCHES(const std::string& new_folder, const std::string& old_folder);
    // Discontinued products left behind unless carried; the batches not
    // wanted (nil, negative, or nil and expired more than a year before the
    // closing date) left behind; openings from the copied current
    // quantities, or 0 without the stock carried.
    bool UPDATEPRODUCTBATCH(const std::string& new_folder, const std::string& old_folder);

    // The documents still open at the closing date, carried into the new
    // year under the translated series (CGETNEWSSR): purchase challans with
    // a line not billed or billed in part, purchase returns waiting for a
    // replacement, pending sale returns; their stock entries with them.
    bool TRANSFERPENDINGPURCHASECHALLAN(const std::string& old_folder, const std::string& new_folder);
    bool TRANSFERPENDINGPURCHASERETURN(const std::string& old_folder, const std::string& new_folder);
    bool TRANSFERPENDINGSALESRETURN(const std::string& old_folder, const std::string& new_folder);
    // The first edition's wholesale tables kept beside the company's own:
    // the packing slips with lines not billed (FALSE, with a notice, when
    // the new year already holds slips; the lines carried are marked in the
    // old year when the closing commits) and the credit/debit notes not
    // posted, each by the first edition's numbering.
    bool TRANSFERPENDINGWHOLESALECHALLAN(const std::string& old_folder, const std::string& new_folder);
    bool TRANSFERPENDINGWHOLESALERETURN(const std::string& old_folder, const std::string& new_folder);

    const std::string& why() const { return error_; }
    // The options of the balance step, at the object's defaults.
    bool LUPDATEBALANCEES = false, TRANSFERSTOCK = false, TRANSFERPTBAL = false, ZEROBALANCE = true,
         NEGATIVEBAL = true, TRANSFERDISCONTPROD = false;
    // The closing's options, at the object's defaults: the pending
    // documents carried, the discontinued patients kept, the credit/debit
    // notes carried widened to those not adjusted.
    bool TRANSFERPHCHLN = false, TRANSFERWHCHLN = false, TRANSFERPHRTN = false, TRANSFERWHRTN = false,
         TRANSFERDISCONTCUST = false;
    // The old year's packing-slip lines (record numbers of PACKING) to be
    // marked carried when the closing commits.
    std::vector<uint32_t> marked;
    // Rows given their opening balances.
    long balanced = 0;
    // Rows removed from or carried into the new year's tables.
    long removed = 0, carried = 0;

    rt::Value MDATE;
    // The progress window of the run (none: nothing shown, nothing quit).
    util::Progress* progress = nullptr;
    // What the steps had to say (a share kept, a carry refused).
    std::vector<std::string> notices;

private:
    // The bar moved now and then within a step; Cancelled once the user
    // quit.
    void tick(long done, long total, const std::string& text);
    void step(const std::string& text);
    bool fail(const std::string& why) {
        if (error_.empty()) error_ = why;
        return false;
    }
    bool build(const std::string& old_folder, const std::string& fresh);
    rt::Array format_files(const std::string& old_folder) const;
    bool mark_old_year();
    void write_journal(int phase);
    int read_journal();

    std::string error_;
    // The first edition's closing object that makes the company, its folder
    // and its settings.
    std::unique_ptr<FirstEditionClosing> company_;
    std::string old_, print_;
    long files_ = 0, steps_ = 0, total_steps_ = 10;
    bool committed_ = false;
    std::vector<std::string> missing_, existing_;
};

}  // namespace closing

// The series a document carried by the second edition takes in the new
// year: a code of 128 or above stays, any other becomes its code + 128 +
// the last digit of the year in which the closing year began.
std::string CGETNEWSSR(const rt::Value& series);
