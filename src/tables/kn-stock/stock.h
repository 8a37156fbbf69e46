// The first edition's stock ledger STOCK.DBF (principal-bound): one row for
// each movement of one batch of one product. The series letter STSR says
// what kind of movement a row is and whether it brings stock in (a receipt)
// or takes it out (an issue); quantities count loose units, STBOXSIZE units
// make a box, rates and MRP are per box, and the two-decimal fraction of
// STFREEQTY is the free share counted inside STQTYIN.
//
// STHIST.DBF is the stock history in the same layout; SIHDRWINDOWDETAIL_STOCK
// a view of STOCK.DBF for the sale-invoice window's line grid.
#pragma once

#include <string>
#include <string_view>

#include "core/pdbfserver.h"
#include "tables/kit/saleline.h"
#include "tables/kn-stock/stock.names.h"
#include "tables/kn-stock/stockrows.h"

namespace core {
class UndoLog;
}
namespace dbf {
class WorkArea;
}

class STOCK : public PDBFSERVER {
    RT_CLASS(STOCK)
    RT_IVAR(CUSTTBL, SUPTBL)
    RT_ACCESS(STTRNTYPE, STTRNTYPEKN, STCHARGEDQTY, STREPLQTY, STTOTQTY, STLOOSERATE, STRATEDETAIL, GETSTRATE, GETSTAMT)
    RT_ACCESS(PDQRYSTRATE, STBOXLOOSEFLAG)
    RT_METHOD(GETGDEXPBRKARRAY, CALCITVALUE, STOCKTOSTAXSYS)
    RT_ACCESS(STDISCOUNTEDAMT, PDQRYAMT, STSTOCKISTNAME, STBOXLOOSEOQTY, STBOXLOOSECQTY, STBOXLOOSEFQTY, STBOXLOOSERQTY)
    RT_ACCESS(STBOXLOOSETQTY)
    RT_METHOD(STSRARRAYOFCDSERIES, STSROFCDTYPE, CDSERIESOFSTSR, GETSTCDREC, UPDATESTCD_, DELETESTCD, UPDATEFROMPK)
    RT_METHOD(UPDATEFROMPCHLN, SEEKOSEQNO, CHECKNEWSTOCK, STOCKASON, STOCKAMTASON, SICALCARRAY, CHECKDISC, STSIHDRDISC)
    RT_METHOD(POSTCHANGE)
public:
    rt::Value CUSTTBL;  // an open customer table, assigned by the owner
    rt::Value SUPTBL;   // an open supplier table, assigned by the owner

    // The eight-character text of the row's series letter: from the prompts
    // of the system settings, and with fixed words.
    std::string STTRNTYPE();
    std::string STTRNTYPEKN();
    // STQTYIN less the fraction of STFREEQTY when STQTYIN is above 0, else 0.
    rt::Value STCHARGEDQTY();
    // The replacement quantity net of the free fraction when STQTYIN is 0.
    rt::Value STREPLQTY();
    // Whole part of STQTYIN + whole STFREEQTY + STREPLQTY.
    double STTOTQTY();
    double STLOOSERATE();
    rt::Array STRATEDETAIL();
    // {rate, box size} and the value of a row of a receipt or issue letter.
    rt::Array GETSTRATE();
    rt::Value GETSTAMT();
    // The rate of a surplus, shortage or breakage row per unit, else STRATE.
    rt::Value PDQRYSTRATE();
    std::string STBOXLOOSEFLAG();
    // The row's value after its scheme and item discounts, and the value the
    // product inquiry shows (the rate itself for surplus, shortage and
    // breakage rows, which carry a value in place of a rate).
    rt::Value STDISCOUNTEDAMT();
    rt::Value PDQRYAMT();
    // The party's name: from CUSTTBL for the customer letters, from SUPTBL
    // for the others (each opened here when its owner assigned none).
    std::string STSTOCKISTNAME();
    // The quantities as boxes and loose units.
    std::string STBOXLOOSEOQTY();
    std::string STBOXLOOSECQTY();
    std::string STBOXLOOSEFQTY();
    std::string STBOXLOOSERQTY();
    std::string STBOXLOOSETQTY();

    // ---- The note series and their two stock letters (returns, replacements).
    rt::Array STSRARRAYOFCDSERIES(const rt::Value& note_series);
    std::string STSROFCDTYPE(const rt::Value& note_series, const rt::Value& line_type);
    std::string CDSERIESOFSTSR(const rt::Value& letter);

    // ---- Writing the rows of notes, packing slips and challans (order "St_no").
    // Appends to `records` the record numbers of the note's rows.
    bool GETSTCDREC(const rt::Value& pair, const rt::Value& number, const rt::Value& records,
                    const rt::Value& sub_series);
    // Writes one row per stock-moving line of the note, reusing the records
    // from `position` on (advanced past the last one reused).
    bool UPDATESTCD(DBFSERVER& lines, const rt::Value& note_series, const rt::Value& number, const rt::Array& records,
                    size_t& position, const rt::Value& sub_series);
    rt::Value UPDATESTCD_(rt::Args a);  // the same called by name; the position is not handed back
    // Deletes the rows of the records from `position` to the end.
    bool DELETESTCD(const rt::Value& records, const rt::Value& position);
    // UPDATESTCD and DELETESTCD writing through a repair's undo log.
    bool update_note_rows(DBFSERVER& lines, const rt::Value& note_series, const rt::Value& number,
                          const rt::Array& records, size_t& position, const rt::Value& sub_series, core::UndoLog& log);
    bool delete_note_rows(const rt::Value& records, const rt::Value& position, core::UndoLog& log);
    // The current row from a packing-slip line (the caller locks and commits).
    bool UPDATEFROMPK(const rt::Value& slip_line, const rt::Value& letter);
    // The current row from a challan line, under its lock.
    bool UPDATEFROMPCHLN(const rt::Value& challan_line, const rt::Value& letter);
    // Positions on the document's row of the line serial; FALSE when none.
    bool SEEKOSEQNO(const rt::Value& letter, const rt::Value& number, const rt::Value& line,
                    const rt::Value& sub_series);
    // FALSE (after the product table's message) when taking away the
    // document's rows would make a product, batch or location stock negative.
    bool CHECKNEWSTOCK(rt::Args a);

    // ---- Stock position and line calculations.
    // The stock of a product (or one batch of it) up to and including the date.
    double STOCKASON(const rt::Value& product, const rt::Value& batch, const rt::Value& date);
    // The value brought in less the value taken out over the same rows.
    double STOCKAMTASON(const rt::Value& product, const rt::Value& batch, const rt::Value& date);
    // The 14-element item calculation array of the row.
    rt::Array SICALCARRAY(const rt::Value& sign);
    // The same array with the fields it reads found by name once for a run of
    // lines of one open table (and the line discount type's setting read
    // once), then read where the work area holds them, as get() reads them;
    // by name when the table no longer keeps the same work area.
    struct SaleLineFields {
        explicit SaleLineFields(STOCK& lines);
        const STOCK* table = nullptr;
        const dbf::WorkArea* area = nullptr;
        size_t pos[13] = {};
        bool own_disc_type = false;  // the line's own "R" or "W" discount type counts
        // Every field is there and of the type the line's values are read
        // from in place (numbers, codes and types as text, the date).
        bool in_place = false;
        // The day the last line's date bytes read as (lines of a document
        // share their date).
        mutable char day_bytes[8] = {};
        mutable int32_t day = 0;
        mutable bool day_known = false;
    };
    rt::Array sale_calc_array(const rt::Value& sign, const SaleLineFields& fields);
    // The values the sales tax engine reads from that array, read from the
    // line's record without making the array (its product and batch codes
    // stand in the record until the table moves); from the array made as
    // above when the fields cannot be read in place.
    SaleItemLine sale_line(double sign, const SaleLineFields& fields, rt::Array& held);
    // TRUE when a row of the document carries an item discount.
    bool CHECKDISC(const rt::Value& letter, const rt::Value& number, const rt::Value& sub_series);
    // The header discount of the row's sale invoice (tables of kinds S, A, C, O).
    double STSIHDRDISC(const rt::Value& s_hdr, const rt::Value& a_hdr, const rt::Value& c_hdr, const rt::Value& o_hdr);

    // ---- Breakage rows and the tax feed (stockfeed.cpp).
    // (batch table, code, name, from, to, rows, rate code, -, -): the
    // product's breakage movements of the period added to the CRDRARRAY
    // rows marked expired/broken; the table itself.
    rt::Value GETGDEXPBRKARRAY(rt::Args a);
    // (tax engine, tax-type table, batch table, calculator value): the
    // engine's answer for the current line.
    rt::Value CALCITVALUE(const rt::Value& engine, const rt::Value& taxes, const rt::Value& batches,
                          const rt::Value& value);
    // Every line of one document into the engine; `excise` receives the
    // lines' excise duty when asked.
    bool to_tax_system(rt::Args a, double& excise);
    bool STOCKTOSTAXSYS(rt::Args a);

    // Upgrade of an older ledger: fills the fields the old file lacked (sub-
    // series, challan link, MRP, stockist, lot number) from the documents and
    // masters, and the series of the packing-slip lines and document notes.
    rt::Value POSTCHANGE(rt::Args a);
};

class STHIST : public PDBFSERVER {
    RT_CLASS(STHIST)
    RT_IVAR(CUSTTBL, SUPTBL)
    RT_ACCESS(STCHARGEDQTY)
public:
    rt::Value CUSTTBL;
    rt::Value SUPTBL;
    rt::Value STCHARGEDQTY();
};

class SIHDRWINDOWDETAIL_STOCK : public STOCK {
    RT_CLASS(SIHDRWINDOWDETAIL_STOCK)
    RT_IVAR(PRODTBL, BATCHTBL)
    RT_METHOD(PREINIT)
    RT_ACCESS(STPDNAME, STPDPACKING, STBHMRP, STDISCTPRDISP)
public:
    rt::Value PRODTBL;   // an open product table, assigned by the owner
    rt::Value BATCHTBL;  // an open batch table, assigned by the owner
    rt::Value PREINIT(rt::Args a);
    std::string STPDNAME();
    rt::Value STPDPACKING();
    // Positions BATCHTBL on the row's batch; the row's own MRP.
    rt::Value STBHMRP();
    // The second discount per unit of weight for "W" discounts.
    rt::Value STDISCTPRDISP();
};
