// The batch table BATCH (one row per batch of a product, kept per
// principal) and EXBATCH, the same layout for the stock set aside as
// expired or broken, with its own index file.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/pdbfserver.h"
#include "tables/common/batch.names.h"

class BATCH : public PDBFSERVER {
    RT_CLASS(BATCH)
    RT_ACCESS(CURQTY, OPQTY, EXPDT, MFGDT, BHCEXPIRY, BHCEXPIRYDD, BHCMFG, BHCMFGDD, BHLOOSEMRP, BHLOOSEPPRICE)
    RT_ACCESS(BHLOOSEOCQTY, BHBOXLOOSEFLAG, BHBOXLOOSECTQTY, BHBOXLOOSECFQTY, BHBOXLOOSEOTQTY, BHBOXLOOSEOFQTY)
    RT_ACCESS(BHBOXLOOSEOCQTY)
    RT_METHOD(GETBHPRICE, GETPRICEDETAIL, CHECKDBLRATES, ADDNEWBATCH, FILLFROMBATCH, SEEKBATCH, UPDATEBHPDBAL)
    RT_METHOD(CHKNEAREXPIRED, EXPIREDBATCH, NEAREXPIREDBATCH, HAVINGQTY, GETBATCHINFO, QZFIELDPUTCONDITIONAL)
    RT_METHOD(POSTCHANGE)
public:
    // "current   - current2  " and the same for the opening quantities.
    std::string CURQTY();
    std::string OPQTY();
    // Expiry and manufacturing dates as MM/YY, MM/YYYY and DD/MM/YY.
    std::string EXPDT();
    std::string MFGDT();
    std::string BHCEXPIRY();
    std::string BHCEXPIRYDD();
    std::string BHCMFG();
    std::string BHCMFGDD();
    // MRP and purchase price of one unit (rates are kept per box).
    double BHLOOSEMRP();
    double BHLOOSEPPRICE();
    // The opening quantity less the whole part of the opening free quantity.
    double BHLOOSEOCQTY();
    std::string BHBOXLOOSEFLAG();
    std::string BHBOXLOOSECTQTY();
    std::string BHBOXLOOSECFQTY();
    std::string BHBOXLOOSEOTQTY();
    std::string BHBOXLOOSEOFQTY();
    std::string BHBOXLOOSEOCQTY();

    // ---- Prices, look-ups and checks of the current batch.

    // (rate code, product table, per box := TRUE): the rate of the rate code
    // ("S" or blank sales, "T", "I", "P", "N"/"W" net, "M" MRP, "U" the user
    // formula, "K" the product's rate; anything else 0); per unit when
    // per box is FALSE and quantities are kept in boxes.
    double GETBHPRICE(const rt::Value& code, const rt::Value& product, const rt::Value& per_box);
    // {rate of the code per box, BHBOXSIZE}.
    rt::Array GETPRICEDETAIL(const rt::Value& code);
    // Another batch of the product in stock at another rate (or MRP than
    // `mrp`): its MRP goes into `mrp`. Record and order are kept.
    bool check_dbl_rates(const rt::Value& code, const rt::Value& batch_no, const rt::Value& rate_code, rt::Value& mrp);
    rt::Value CHECKDBLRATES(rt::Args a);
    // (20 field values): a new batch unless the product has one of that
    // number; TRUE.
    bool ADDNEWBATCH(rt::Args a);
    // The fields a new batch of those values takes, as ADDNEWBATCH writes
    // them (for a pass that adds many rows through the undo log).
    static std::vector<std::pair<rt::Symbol, rt::Value>> new_batch_fields(rt::Args a);
    // (product code, batch number, list control, all batches): the product's
    // batch numbers into the list; the batch number to select.
    std::string FILLFROMBATCH(const rt::Value& code, const rt::Value& batch_no, const rt::Value& list,
                              const rt::Value& all);
    // (product code, batch number, product table): on the batch (and the
    // product); whether found.
    bool SEEKBATCH(const rt::Value& code, const rt::Value& batch_no, const rt::Value& product);
    // (product table, quantity, free quantity): stock of the batch and the
    // product moved, each row under its own lock; TRUE.
    virtual bool UPDATEBHPDBAL(const rt::Value& product, const rt::Value& qty, const rt::Value& free_qty);
    bool CHKNEAREXPIRED(const rt::Value& date, const rt::Value& show);
    bool EXPIREDBATCH(const rt::Value& date, const rt::Value& show);
    bool NEAREXPIREDBATCH(const rt::Value& date, const rt::Value& show);
    bool HAVINGQTY(const rt::Value& show);
    // MRP, net, sales, purchase and institutional price, expiry, mfg date,
    // local tax and its rate, into the nine values given.
    bool batch_info(rt::Value* out[9]);
    rt::Value GETBATCHINFO(rt::Args a);
    rt::Value QZFIELDPUTCONDITIONAL(const rt::Value& field, const rt::Value& value, const rt::Value& overwrite);

    rt::Value POSTCHANGE(rt::Args a);

    // (stock lines, products, tax types, purchase types, product groups,
    // purchase headers, transfer-in headers or nil, quantity, as-on date,
    // detail flag, rate code := "C", free quantity, receipt letters := "Pp",
    // caller text): the worth of a quantity of the current batch, one piece
    // array per receipt line it is matched against (newest first) and one
    // for what they leave on the opening terms, or one piece at a rate of
    // the batch. `qty_left` receives the quantity no receipt covered,
    // `free_left` the free quantity (0 after the net rates "N" and "W").
    rt::Array GETSTOCKDT(rt::Args a, double* qty_left = nullptr, double* free_left = nullptr);

protected:
    // The tax types (and, for the batch table itself, the group code and the
    // scheme text) that an older layout lacked.
    void fill_after_upgrade(const rt::Value& old_structure, bool whole);
};

class EXBATCH : public BATCH {
    RT_CLASS(EXBATCH)
    RT_METHOD(GETEXBATCHEXPBRKARRAY, POSTCHANGE)
public:
    // Only its own current row (the product table is not used).
    bool UPDATEBHPDBAL(const rt::Value& product, const rt::Value& qty, const rt::Value& free_qty) override;
    // (batch table, product code, product name, -, -, rows, rate code, date):
    // the product's expired ("E") and broken ("B") stock added to the
    // CRDRARRAY rows; the table itself.
    rt::Value GETEXBATCHEXPBRKARRAY(rt::Args a);
    rt::Value POSTCHANGE(rt::Args a);
};

// The key text of the tags on product and batch number: "BHPDCODE+" and the
// batch number padded to BHNOWIDTH.
std::string batch_pb_key(DBFSERVER&);
// The key of the batches of a product in the order stock is used: by expiry
// date (STOCKBASIS 1) or by stock date.
std::string batch_px_key(DBFSERVER&);

namespace trade {
struct PurchaseLineAmounts;
}

namespace tables {

// The first edition's purchase-line calculation (the trade calculations
// install it): the line's net amount, its parts into the amounts given.
using PurchaseLineFn = double (*)(rt::Args, trade::PurchaseLineAmounts*);
void set_purchase_line(PurchaseLineFn fn);
PurchaseLineFn purchase_line();

}  // namespace tables
