// The converters of the older second edition's returns, notes and
// receipts. The four routines run one after the other while "C_RETHDR.DBF"
// is in the company folder and make one conversion: the return converter
// begins its journal (which keeps every table the four change), the last,
// UPDATEPARTYDATA, commits it and puts "C_RETHDR.DBF" aside, so that a run
// stopped anywhere in the four is undone and run again whole.
#include <cmath>
#include <map>
#include <memory>

#include "admin/company_setup/converters.h"
#include "admin/company_setup/convertkit.h"
#include "admin/company_setup/names.file.h"
#include "admin/company_setup/names.fn.h"
#include "admin/company_setup/setupkit.h"
#include "admin/names.field.h"
#include "core/context.h"
#include "core/globalconst.names.h"
#include "core/order.h"
#include "core/tableof.h"
#include "core/walk.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/chart.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/ledgercheck.h"
#include "tables/accounts/links.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/returns.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/medicine.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/common/vatform.names.h"
#include "tables/exchange/exchange.names.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/settings.h"
#include "tables/kit/times.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-documents/receipt.names.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/notes.names.h"
#include "tables/kn-stock/stock.names.h"
#include "tables/qx-masters/patient.names.h"
#include "tables/second-edition-sales/nac.names.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-sales/receipt.names.h"
#include "tables/second-edition-sales/returns.names.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/names.cls.h"
#include "util/context.h"

using rt::Value;

namespace company_setup {

namespace convreturns_cpp {

// The conversion the four routines make together, while it runs.
std::unique_ptr<Conversion>& returns_run() {
    // One slot for the whole process, empty until the return converter has filled it. An empty
    // slot tells the later routines that no conversion is running: two of them then return at
    // once, and UPDATEPARTYDATA only fills its fields.
    static std::unique_ptr<Conversion> run;
    return run;
}

// A walk of the party update at the end: while the return conversion runs,
// a walk that ends at a failed move undoes it (party_walk_ended), whose
// report says so; without it the table's server names the table.
core::Walk party_walk(DBFSERVER& t) {
    // With a conversion running, the walk is made without core::server_tells, so the caller must
    // pass it to party_walk_ended after the loop, or a failed move would go unnoted.
    if (returns_run()) return core::Walk(t);
    return core::Walk(t, core::server_tells);
}
// Call it once the loop is over. A walk that ended well, an empty slot or a report that already
// has a broken message leaves things as they are, so the first failure is the one that stays in
// the report.
void party_walk_ended(const core::Walk& w, const char* table) {
    if (!w.failed() || !returns_run() || !returns_run()->report.broken.empty()) return;
    returns_run()->report.broken =
        std::string("the rows of ") + table + " could not be read past record " + std::to_string(w.stopped_at());
}

// Names the files the journal has to keep besides C_RETHDR, which the constructor gets on its own.
// A table that one of the four routines starts to change must be added here, or an undone run
// would leave its changes behind. One class can give several files, so the lists are joined into
// one.
std::vector<std::string> returns_files() {
    std::vector<std::string> out;
    for (rt::Symbol c :
         {names::tables_kn_stock::cls::CRDRHDR(), names::tables_kn_stock::cls::CRDRDTL(),
          names::tables_second_edition_sales::cls::C_CNDTL(), names::tables_second_edition_stock::cls::C_STOCK(),
          names::tables_kn_stock::cls::STOCK(), names::tables_kn_documents::cls::RCHDR(),
          names::tables_kn_documents::cls::RCDTL1(), names::tables_kn_documents::cls::RCDTL2(),
          names::tables_second_edition_sales::cls::C_RCHDR(), names::tables_second_edition_sales::cls::C_RCDTL(),
          names::tables_accounts::cls::GRLEDGER(), names::tables_accounts::cls::GLPART(),
          names::tables_accounts::cls::LINK(), names::tables_accounts::cls::ACCOUNT(),
          names::tables_common::cls::CUSTOMER(), names::tables_common::cls::SUPPLIER()})
        for (std::string& f : class_files(c)) out.push_back(std::move(f));
    return out;
}

// The series a return or note of the old series gets: "o" stays, "N"
// becomes "m"; "" for the others, which are not converted.
std::string note_series(const std::string& old) {
    // The comparison is exact and minds case, and callers trim the value first: "N" gives "m",
    // while "n" or "O" gives "" and the row is passed over.
    if (old == "o") return "o";
    if (old == "N") return "m";
    return {};
}

// Posts the converted returns anew for the dates from STARTFY to ENDFY. Both posting routines are
// called by name and skipped when no such function is registered. CRDRREPOST runs once for each
// series that note_series can give, so a new series there needs its entry in this list too.
void repost() {
    const Value start = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STARTFY()),
                end = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::ENDFY());
    if (rt::is_function(names::admin_company_setup::fn::CRDRREPOST()))
        for (const char* series : {"o", "m"})
            rt::call_function(names::admin_company_setup::fn::CRDRREPOST(),
                              {Value(series), Value(true), start, end, Value("A")});
    if (rt::is_function(names::admin_company_setup::fn::SALEPOST()))
        rt::call_function(names::admin_company_setup::fn::SALEPOST(),
                          {Value("C"), Value(true), start, end, Value(), Value("A")});
}

}  // namespace convreturns_cpp
using namespace convreturns_cpp;

// Works in three passes: the headers, the note lines, then the return lines of C_STOCK. The order
// matters, because a note line looks up its stock line in C_STOCK, and the third pass takes those
// rows away, using the parties collected in the second. It returns true on each path; how the run
// went is told by its report and by whether the slot is filled.
bool UPDATEDATAINKNSRETURN() {
    auto run = std::make_unique<Conversion>("UPDATEDATAINKNSRETURN",
                                            "C_RETHDR.DBF, C_CNDTL and the return lines of C_STOCK into CRDRHDR, "
                                            "CRDRDTL and STOCK, and the receipts of C_RCHDR",
                                            std::vector<core::CompanyFile>{core::CompanyFile::dbf(names::tables_second_edition_sales::cls::C_RETHDR())}, returns_files());
    // Emptied before the start, so that when this run does not start or cannot open its tables,
    // the later routines find no conversion left from an earlier call.
    returns_run().reset();
    if (!run->start()) return true;
    ConversionReport& r = run->report;
    rt::Ref<DBFSERVER> headers =
        open_table(names::tables_kn_stock::cls::CRDRHDR(), names::CRDRHDR::Tag::CH_NO(), false, true);
    rt::Ref<DBFSERVER> lines =
        open_table(names::tables_kn_stock::cls::CRDRDTL(), names::CRDRDTL::Tag::CD_NO(), false, true);
    rt::Ref<DBFSERVER> old_lines =
        open_table(names::tables_second_edition_sales::cls::C_CNDTL(), names::C_CNDTL::Tag::CD_NO(), true);
    // C_STOCK, like C_CNDTL above, is opened for this routine alone, because both are packed after
    // their rows have moved, and a pack needs exclusive use.
    rt::Ref<DBFSERVER> old_stock =
        open_table(names::tables_second_edition_stock::cls::C_STOCK(), names::C_STOCK::Tag::St_no(), true);
    rt::Ref<DBFSERVER> stock =
        open_table(names::tables_kn_stock::cls::STOCK(), names::STOCK::Tag::St_no(), false, true);
    rt::Ref<DBFSERVER> taxes = open_table(names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO());
    // TAXTYPE is not required: without it the note lines keep the accounts they bring from
    // C_CNDTL. When this test fails, the run never reaches the slot, so the receipt and ledger
    // routines will do nothing.
    if (!headers || !lines || !stock || !old_stock) {
        run->stop("CRDRHDR, CRDRDTL, STOCK or C_STOCK (exclusively) could not be opened");
        return true;
    }
    status("Appending for Return Please Wait.....");
    // Counts note lines and stock lines, not headers; it decides below whether there is anything
    // to post.
    long moved = 0;
    // The return headers of the two series.
    {
        // The old headers are only read. No row is deleted here, since the file as a whole is put
        // aside when the conversion ends.
        OldTable old(core::CompanyFile::dbf(names::tables_second_edition_sales::cls::C_RETHDR()));
        if (old.is_open())
            old.each(
                [&] {
                    // Rows of other series leave before the read count goes up, so the report
                    // counts just the rows that were meant to be converted.
                    const std::string series = note_series(trimmed(old.get(names::C_RETHDR::Fld::SRETSERIES(), &r)));
                    if (series.empty()) return;
                    ++r.read;
                    // A failed append ends this row only; the return leaves the lambda and the
                    // next old header is taken. The failure is counted, which is enough to hold
                    // back the posting below.
                    if (!headers->APPEND(Value())) {
                        r.fail(old.recno(), "the return header could not be appended");
                        return;
                    }
                    // Made before the first put and asked after the commit, so that an error
                    // raised anywhere between the two counts against this row.
                    const RowWrite row;
                    put_given(*headers, names::CRDRHDR::Fld::CHSSR(), old.get(names::C_RETHDR::Fld::SRETSSR(), &r));
                    headers->put(names::CRDRHDR::Fld::CHSERIES(), Value(series));
                    put_given(*headers, names::CRDRHDR::Fld::CHSEQNO(), old.get(names::C_RETHDR::Fld::SRETSEQNO(), &r));
                    put_given(*headers, names::CRDRHDR::Fld::CHDATE(), old.get(names::C_RETHDR::Fld::SRETDATE(), &r));
                    put_given(*headers, names::CRDRHDR::Fld::CHREFNO(), old.get(names::C_RETHDR::Fld::REFNO(), &r));
                    put_given(*headers, names::CRDRHDR::Fld::CHREFDATE(), old.get(names::C_RETHDR::Fld::REFDATE(), &r));
                    put_given(*headers, names::CRDRHDR::Fld::CHREPLDATE(),
                              old.get(names::C_RETHDR::Fld::REPLDATE(), &r));
                    put_given(*headers, names::CRDRHDR::Fld::CHPOSTING(), old.get(names::C_RETHDR::Fld::POSTAC(), &r));
                    put_given(*headers, names::CRDRHDR::Fld::CHADJ(), old.get(names::C_RETHDR::Fld::ADJ(), &r));
                    put_given(*headers, names::CRDRHDR::Fld::CHSTOCKIST(), old.get(names::C_RETHDR::Fld::CUCD(), &r));
                    const Value invoice = old.get(names::C_RETHDR::Fld::SISEQNO(), &r);
                    // An invoice number of 0 means that the return names no invoice, and the three
                    // CHSICM fields are left as the append made them. With SISEQNO 125 the header
                    // gets CHSICMSR "C" and CHSICMNO 125, and CHSICMSERI comes from SISSR.
                    if (number(invoice) != 0) {
                        put_given(*headers, names::CRDRHDR::Fld::CHSICMSERI(),
                                  old.get(names::C_RETHDR::Fld::SISSR(), &r));
                        headers->put(names::CRDRHDR::Fld::CHSICMSR(), Value("C"));
                        headers->put(names::CRDRHDR::Fld::CHSICMNO(), invoice);
                    }
                    put_given(*headers, names::CRDRHDR::Fld::CHNETAMT(), old.get(names::C_RETHDR::Fld::NETAMT(), &r));
                    put_given(*headers, names::CRDRHDR::Fld::CHURCODE(), old.get(names::C_RETHDR::Fld::URCD(), &r));
                    // The time of the conversion, not of the old return; CHMODIFYDT and CHMODIFYTM
                    // below are likewise those of this run.
                    headers->put(names::CRDRHDR::Fld::CHTIME(), Value(tables::time_hhmm()));
                    headers->put(names::CRDRHDR::Fld::CHPRINTED(), Value(false));
                    headers->put(names::CRDRHDR::Fld::CHLOCCODE(), default_location());
                    put_given(*headers, names::CRDRHDR::Fld::CHREPLBAL(),
                              old.get(::names::admin_company_setup::file::C_RETHDR::REPLBALMAT(), &r));
                    headers->put(names::CRDRHDR::Fld::CHMODIFYDT(),
                                 core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE()));
                    headers->put(names::CRDRHDR::Fld::CHMODIFYTM(), Value(tables::time_hhmmss()));
                    headers->COMMITANDUNLOCK();
                    // The result is not needed here, unlike for the lines below, because no old
                    // row waits to be deleted.
                    r.written(old.recno(), row, "CRDRHDR");
                },
                r);
    }
    // The party of each note line, for the stock lines: taken before the
    // note lines leave their table.
    std::map<std::string, Value> parties;
    // Record numbers are gathered first and the rows converted afterwards, so that deleting a row
    // cannot disturb the walk that finds them.
    std::vector<long> note_rows;
    if (old_lines && r.broken.empty()) {
        core::Walk w(*old_lines);
        for (; w.on(); w.next()) {
            const std::string s = trimmed(old_lines->get(names::C_CNDTL::Fld::CNSERIES()));
            // The key under which C_STOCK holds the same line: series, sub-series, number and line
            // number. The texts are joined untrimmed, because the blanks that fill a field are
            // part of the key. The key is built in the same way twice more below; the three must
            // stay alike.
            const std::string key = rt::string_or_empty(old_lines->get(names::C_CNDTL::Fld::CNSERIES())) +
                                    rt::string_or_empty(old_lines->get(names::C_CNDTL::Fld::CDSSR())) +
                                    tables::six_digits(old_lines->get(names::C_CNDTL::Fld::CDSEQNO())) +
                                    rt::string_or_empty(old_lines->get(names::C_CNDTL::Fld::CDISEQNO()));
            // Parties are kept for every series, also those not converted. When two lines share a
            // key, emplace keeps the party of the first.
            parties.emplace(key, old_lines->get(names::C_CNDTL::Fld::CDPARTYCD()));
            if (!note_series(s).empty()) note_rows.push_back(old_lines->recno());
        }
        // A list cut short by a failed move is thrown away, so no note line is moved on the
        // strength of half a table.
        if (w.failed()) {
            r.broken = "the rows of C_CNDTL could not be read past record " + std::to_string(w.stopped_at());
            note_rows.clear();
        }
        // An unreadable record breaks off the whole conversion, while a row that cannot be
        // appended or written is only counted as failed and the loop goes on with the next.
        for (long rec : note_rows) {
            if (!old_lines->go_to(rec)) {
                r.broken = "record " + std::to_string(rec) + " of C_CNDTL could not be read";
                break;
            }
            DBFSERVER& o = *old_lines;
            ++r.read;
            if (!lines->APPEND(Value())) {
                r.fail(rec, "the note line of C_CNDTL could not be appended; it stays in C_CNDTL");
                continue;
            }
            const RowWrite row;
            // These four fields have the same names in both tables, so one symbol serves for the
            // read and the write.
            for (const rt::Symbol& f : {names::CRDRDTL::Fld::CDSSR(), names::CRDRDTL::Fld::CDSEQNO(),
                                        names::CRDRDTL::Fld::CDDATE(), names::CRDRDTL::Fld::CDRTTYPE()})
                put_given(*lines, f, o.get(f));
            // Goes through note_series like the header, so that header and lines meet under the
            // same new series: a line of "N" becomes "m", as its header did.
            lines->put(names::CRDRDTL::Fld::CDSERIES(),
                       Value(note_series(trimmed(o.get(names::C_CNDTL::Fld::CNSERIES())))));
            lines->put(names::CRDRDTL::Fld::CDTYPE(),
                       Value(rt::upper(rt::string_or_empty(o.get(names::C_CNDTL::Fld::TYPE())))));
            put_given(*lines, names::CRDRDTL::Fld::CDLOWUNIT(), o.get(names::C_CNDTL::Fld::LOWUNIT()));
            put_given(*lines, names::CRDRDTL::Fld::CDBASEQTY(), o.get(names::C_CNDTL::Fld::BASEQTY()));
            put_given(*lines, names::CRDRDTL::Fld::CDFREEQTY(), o.get(names::C_CNDTL::Fld::FREEQTY()));
            put_given(*lines, names::CRDRDTL::Fld::CDAMOUNT(), o.get(names::C_CNDTL::Fld::AMOUNT()));
            // A first value for the two accounts. The accounts of the tax type replace both
            // further down if the stock line and its tax type are found.
            put_given(*lines, names::CRDRDTL::Fld::CDPOSTAC(), o.get(names::C_CNDTL::Fld::POSTAC()));
            put_given(*lines, names::CRDRDTL::Fld::CDTAXAC(), o.get(names::C_CNDTL::Fld::TAXAC()));
            put_given(*lines, names::CRDRDTL::Fld::CDLESSBY(), o.get(names::C_CNDTL::Fld::LESSBY()));
            put_given(*lines, names::CRDRDTL::Fld::CDMRP(), o.get(names::C_CNDTL::Fld::MRP()));
            put_given(*lines, names::CRDRDTL::Fld::CDTPR(), o.get(names::C_CNDTL::Fld::TPR()));
            put_given(*lines, names::CRDRDTL::Fld::CDSTOCKIST(), o.get(names::C_CNDTL::Fld::CDPARTYCD()));
            put_given(*lines, names::CRDRDTL::Fld::CDREMARKS(), o.get(names::C_CNDTL::Fld::REMARKS()));
            lines->put(names::CRDRDTL::Fld::CDLOCCODE(), default_location());
            lines->put(names::CRDRDTL::Fld::CDTXMETHOD(), Value("T"));
            // The note line's own stock line.
            const std::string key = rt::string_or_empty(o.get(names::C_CNDTL::Fld::CNSERIES())) +
                                    rt::string_or_empty(o.get(names::C_CNDTL::Fld::CDSSR())) +
                                    tables::six_digits(o.get(names::C_CNDTL::Fld::CDSEQNO())) +
                                    rt::string_or_empty(o.get(names::C_CNDTL::Fld::CDISEQNO()));
            // Product, batch, price and quantity come from the stock line, not from C_CNDTL. A
            // note line without one is still converted, with the fields set so far.
            if (old_stock->seek(Value(key), false)) {
                DBFSERVER& s = *old_stock;
                put_given(*lines, names::CRDRDTL::Fld::CDPART(), s.get(names::C_STOCK::Fld::PART()));
                put_given(*lines, names::CRDRDTL::Fld::CDPRICE(), s.get(names::C_STOCK::Fld::RATE()));
                put_given(*lines, names::CRDRDTL::Fld::CDQTY(), s.get(names::C_STOCK::Fld::TOTQTY1()));
                put_given(*lines, names::CRDRDTL::Fld::CDBHNO(), s.get(names::C_STOCK::Fld::BHNO()));
                put_given(*lines, names::CRDRDTL::Fld::CDPDCODE(), s.get(names::C_STOCK::Fld::PDCD()));
                put_given(*lines, names::CRDRDTL::Fld::CDTXSEQNO(), s.get(names::C_STOCK::Fld::TXCD()));
                put_given(*lines, names::CRDRDTL::Fld::CDBOXSIZE(), s.get(names::C_STOCK::Fld::CONVFACTOR()));
                // One old rate fills two fields: DISCRT goes to CDDISCOUNT here and to CDDISCTPR
                // on the next line.
                put_given(*lines, names::CRDRDTL::Fld::CDDISCOUNT(), s.get(names::C_STOCK::Fld::DISCRT()));
                put_given(*lines, names::CRDRDTL::Fld::CDDISCTPR(), s.get(names::C_STOCK::Fld::DISCRT()));
                put_given(*lines, names::CRDRDTL::Fld::CDLOTDISC(), s.get(names::C_STOCK::Fld::LOTDISC()));
                put_given(*lines, names::CRDRDTL::Fld::CDDISCTYPE(), s.get(names::C_STOCK::Fld::DISCTYPE()));
                put_given(*lines, names::CRDRDTL::Fld::CDSDISCOUN(), s.get(names::C_STOCK::Fld::SDISCRT()));
                put_given(*lines, names::CRDRDTL::Fld::CDSDISCTYP(), s.get(names::C_STOCK::Fld::SDISCTYPE()));
                put_given(*lines, names::CRDRDTL::Fld::CDLOTNO(), s.get(names::C_STOCK::Fld::LOTNO()));
                // The invoice is entered only when the note line has a value in CDINVSTSR. Its
                // number then comes from the note line, but its series from the stock line, so
                // this has to stay inside the branch where the stock line was found.
                if (!trimmed(o.get(names::C_CNDTL::Fld::CDINVSTSR())).empty()) {
                    lines->put(names::CRDRDTL::Fld::CDSICMSR(), Value("C"));
                    put_given(*lines, names::CRDRDTL::Fld::CDSICMNO(), o.get(names::C_CNDTL::Fld::CDINVNO()));
                    put_given(*lines, names::CRDRDTL::Fld::CDSICMSERI(), s.get(names::C_STOCK::Fld::STSEQSR()));
                }
                // The accounts of the tax type win over those copied from the note line; with no
                // TAXTYPE table or no matching row the copied ones stay.
                if (taxes && taxes->seek(s.get(names::C_STOCK::Fld::TXCD()), false)) {
                    lines->put(names::CRDRDTL::Fld::CDPOSTAC(), taxes->get(names::TAXTYPE::Fld::TXPOSTAC()));
                    lines->put(names::CRDRDTL::Fld::CDTAXAC(), taxes->get(names::TAXTYPE::Fld::TXTAXAC()));
                }
            }
            lines->COMMITANDUNLOCK();
            // The old row may go only after the new one is written without error. Otherwise the
            // line is neither deleted nor counted as moved.
            if (!r.written(rec, row, "CRDRDTL; it stays in C_CNDTL")) continue;
            if (o.RECLOCK(Value())) {
                o.delete_record();
                o.COMMITANDUNLOCK();
            }
            ++moved;
        }
        // Packed only after the loop, because a pack renumbers the records and the numbers held in
        // note_rows would then point at other rows. After a break nothing is packed.
        if (r.broken.empty()) old_lines->pack();
    }
    // The return lines of the stock table.
    struct Kind {
        // The old series, compared with the trimmed STSR.
        const char* sr;
        // The second mark of an old line, compared with the trimmed STISEQSR.
        const char* seq;
        // The STSR the new line gets. Case tells the kinds apart: "M" and "m" are two different
        // series here.
        const char* to;
        // The field of STOCK that takes the quantity in addition to STQTYOUT.
        rt::NameConstant quantity;
    };
    // An old line with STSR "N" and STISEQSR "M" goes to series "M" with its quantity in
    // STREPLQTY; with "R" in place of "M" it goes to "m" and STQTYIN. The array is static and must
    // not be copied or rebuilt, since stock_rows holds pointers to its entries.
    static const Kind kinds[] = {{"o", "M", "r", &names::STOCK::Fld::STREPLQTY},
                                 {"o", "R", "o", &names::STOCK::Fld::STQTYIN},
                                 {"N", "M", "M", &names::STOCK::Fld::STREPLQTY},
                                 {"N", "R", "m", &names::STOCK::Fld::STQTYIN}};
    std::vector<std::pair<long, const Kind*>> stock_rows;
    if (r.broken.empty()) {
        core::Walk w(*old_stock);
        for (; w.on(); w.next()) {
            const std::string sr = trimmed(old_stock->get(names::C_STOCK::Fld::STSR())),
                              seq = trimmed(old_stock->get(names::C_STOCK::Fld::STISEQSR()));
            // The four pairs differ, so a row matches one of them at most and is listed once. Rows
            // that match none stay in C_STOCK untouched.
            for (const Kind& k : kinds)
                if (sr == k.sr && seq == k.seq) stock_rows.emplace_back(old_stock->recno(), &k);
        }
        // As with the note lines, a partial list is dropped; the loop below then has nothing to
        // do.
        if (w.failed()) {
            r.broken = "the rows of C_STOCK could not be read past record " + std::to_string(w.stopped_at());
            stock_rows.clear();
        }
    }
    // The list is also empty when an earlier pass broke off, so no stock line moves after a
    // failure to read.
    for (const auto& [rec, kind] : stock_rows) {
        if (!old_stock->go_to(rec)) {
            r.broken = "record " + std::to_string(rec) + " of C_STOCK could not be read";
            break;
        }
        DBFSERVER& o = *old_stock;
        ++r.read;
        if (!stock->APPEND(Value())) {
            r.fail(rec, "the return line of C_STOCK could not be appended; it stays in C_STOCK");
            continue;
        }
        const RowWrite row;
        // Read once and written to two fields: STQTYOUT and the one chosen by the kind.
        const Value qty = o.get(names::C_STOCK::Fld::TOTQTY1());
        stock->put(names::STOCK::Fld::STSR(), Value(kind->to));
        stock->put(names::STOCK::Fld::STQTYOUT(), qty);
        stock->put(kind->quantity(), qty);
        copy_stock_fields(o, *stock);
        stock->put(names::STOCK::Fld::STFREEQTY(), o.get(names::C_STOCK::Fld::STFREEQTY()));
        // Built from the old row, not from the new one, because the parties were stored under the
        // old series: a line of "N" is found under "N", while a key made with the new "m" would
        // find no party.
        const std::string key = rt::string_or_empty(o.get(names::C_STOCK::Fld::STSR())) +
                                rt::string_or_empty(o.get(names::C_STOCK::Fld::STSEQSR())) +
                                tables::six_digits(o.get(names::C_STOCK::Fld::STSEQNO())) +
                                rt::string_or_empty(o.get(names::C_STOCK::Fld::STISEQNO()));
        auto party = parties.find(key);
        // A stock line without a note line gets an empty party and is converted all the same.
        stock->put(names::STOCK::Fld::STSTOCKIST(), party != parties.end() ? party->second : Value(""));
        stock->COMMITANDUNLOCK();
        if (!r.written(rec, row, "STOCK; it stays in C_STOCK")) continue;
        if (o.RECLOCK(Value())) {
            o.delete_record();
            o.COMMITANDUNLOCK();
        }
        ++moved;
    }
    // Waits for the last go_to for the same reason as the pack of C_CNDTL: stock_rows holds record
    // numbers.
    if (r.broken.empty()) old_stock->pack();
    // Closed before the posting starts, which gives up the exclusive hold on C_CNDTL and C_STOCK.
    // Tables that were not opened are null and skipped.
    for (const rt::Ref<DBFSERVER>* t : {&headers, &lines, &old_lines, &old_stock, &stock, &taxes})
        if (*t) (*t)->CLOSE();
    // Nothing is posted when no line moved, or when a read or a write failed, because such a
    // conversion is undone at its end anyway.
    if (moved > 0 && r.broken.empty() && r.failed == 0) {
        status("Posting for Sales Return Please Wait.....");
        repost();
    }
    status("");
    // Handed over last, and also when the report holds failures: the run must still reach
    // UPDATEPARTYDATA, which finishes it. From here on the other routines see a conversion
    // running.
    returns_run() = std::move(run);
    return true;
}

// Turns each old entry into one RCHDR row, and each of its lines into a row of RCDTL1 with a
// matching row of RCDTL2, then has the voucher posted. Old rows are deleted one by one as their
// new rows are written. It always returns true; failures travel in the reports.
bool UPDATEDATAINKNRECEIPT() {
    // Only as part of the return conversion that is running.
    if (!returns_run()) return true;
    // A report of its own, published apart from that of the returns. Its failures and its broken
    // message are carried into the running conversion at the end, or the conversion would be
    // finished as if the receipts had gone well.
    ConversionReport r;
    r.routine = "UPDATEDATAINKNRECEIPT";
    r.what = "C_RCHDR and C_RCDTL into RCHDR, RCDTL1 and RCDTL2";
    status("Appending for Receipt Please Wait.....");
    rt::Ref<DBFSERVER> entries =
        open_table(names::tables_kn_documents::cls::RCHDR(), names::RCHDR::Tag::RH_NO(), false, true);
    rt::Ref<DBFSERVER> receipts =
        open_table(names::tables_kn_documents::cls::RCDTL1(), names::RCDTL1::Tag::RD1_NO(), false, true);
    rt::Ref<DBFSERVER> bills =
        open_table(names::tables_kn_documents::cls::RCDTL2(), names::RCDTL2::Tag::Rd2_sr(), false, true);
    rt::Ref<DBFSERVER> old_entries =
        open_table(names::tables_second_edition_sales::cls::C_RCHDR(), names::C_RCHDR::Tag::RCH_NO());
    rt::Ref<DBFSERVER> old_lines =
        open_table(names::tables_second_edition_sales::cls::C_RCDTL(), names::C_RCDTL::Tag::RCD_NO());
    rt::Ref<DBFSERVER> accounts = open_table(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR());
    rt::Ref<DBFSERVER> ledger = open_table(names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_SR());
    rt::Ref<DBFSERVER> links = open_table(names::tables_accounts::cls::LINK(), names::LINK::Tag::LINK_SR());
    if (entries && receipts && bills && old_entries && old_lines && accounts) {
        const double customers = tables::sys_int(names::SYSCONSTCLASS::Msg::CUST_SCH(), 0);
        const Value rebate(tables::sys_text(names::SYSCONSTCLASS::Msg::REBATEAC())),
            interest(tables::sys_text(names::SYSCONSTCLASS::Msg::INTRAC()));
        // Listed in full before the first delete, as in the return converter.
        std::vector<long> rows;
        core::Walk w(*old_entries);
        for (; w.on(); w.next()) rows.push_back(old_entries->recno());
        if (w.failed()) {
            r.broken = "the rows of C_RCHDR could not be read past record " + std::to_string(w.stopped_at());
            rows.clear();
        }
        // Numbers the receipt lines through all entries and is not set back between them: if the
        // first entry has two lines, they get 1 and 2, and the next entry starts at 3. A line
        // whose append fails has used up its number.
        long counter = 1;
        for (long rec : rows) {
            // The line loop can only break out of itself; this test is what ends the entry loop
            // after an unreadable line.
            if (!r.broken.empty()) break;
            if (!old_entries->go_to(rec)) {
                r.broken = "record " + std::to_string(rec) + " of C_RCHDR could not be read";
                break;
            }
            DBFSERVER& e = *old_entries;
            const Value account = e.get(names::C_RCHDR::Fld::ACISNO());
            // The account code is filled with blanks to 7 characters to match the key, so "AB12"
            // is sought with three blanks after it. Entries whose account is missing, or does not
            // stand under the schedule in CUST_SCH, stay in C_RCHDR and are not counted as read.
            if (!accounts->seek(Value(rt::padr(rt::string_or_empty(account), 7)), false) ||
                number(accounts->get(names::ACCOUNT::Fld::ACSCISNO())) != customers)
                continue;
            ++r.read;
            // Stays true only while the entry and all its lines are written. It decides whether
            // the old entry is deleted and counted as converted.
            bool whole = true;
            if (entries->APPEND(Value())) {
                const RowWrite row;
                entries->put(names::RCHDR::Fld::RHSEQNO(), e.get(names::C_RCHDR::Fld::RCNO()));
                entries->put(names::RCHDR::Fld::RHDATE(), e.get(names::C_RCHDR::Fld::RCDATE()));
                entries->put(names::RCHDR::Fld::RHCASHAC(), e.get(names::C_RCHDR::Fld::CASHBANKAC()));
                entries->put(names::RCHDR::Fld::RHREBATEAC(), rebate);
                entries->put(names::RCHDR::Fld::RHINTRAC(), interest);
                entries->put(names::RCHDR::Fld::RHTOTAMT(), e.get(names::C_RCHDR::Fld::CASHRECD()));
                entries->put(names::RCHDR::Fld::RHREBATAMT(), e.get(names::C_RCHDR::Fld::REBATE()));
                entries->put(names::RCHDR::Fld::RHINTRAMT(), e.get(names::C_RCHDR::Fld::INTEREST()));
                entries->put(names::RCHDR::Fld::RHURCODE(), e.get(names::C_RCHDR::Fld::URCD()));
                entries->put(names::RCHDR::Fld::RHTIME(), Value(tables::time_hhmm()));
                entries->put(names::RCHDR::Fld::RHPRINTED(), Value(false));
                entries->put(names::RCHDR::Fld::RHMODIFYDT(),
                             core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE()));
                entries->put(names::RCHDR::Fld::RHMODIFYTM(), Value(tables::time_hhmmss()));
                entries->COMMITANDUNLOCK();
                if (!row.clean()) {
                    whole = false;
                    r.fail(rec, "an error was raised while the receipt entry was written; it stays in C_RCHDR");
                }
            } else {
                // The lines of this entry are still converted below, but the old entry is kept and
                // the failure is counted.
                whole = false;
                r.fail(rec, "the receipt entry could not be appended");
            }
            const Value entry_no = e.get(names::C_RCHDR::Fld::RCNO());
            std::vector<long> line_rows;
            // An entry without lines skips this and has only its RCHDR row.
            if (old_lines->seek(entry_no, false)) {
                // Starts at the row the seek found instead of the top of the table. The RCD_NO
                // order keeps the lines of one entry together, so the loop can stop at the first
                // row with another number.
                core::Walk lw(*old_lines, false);
                for (; lw.on() && number(old_lines->get(names::C_RCDTL::Fld::RCNO())) == number(entry_no); lw.next())
                    line_rows.push_back(old_lines->recno());
                if (lw.failed()) {
                    // This break leaves the entry loop itself, before the old entry could be
                    // deleted.
                    r.broken = "the rows of C_RCDTL could not be read past record " + std::to_string(lw.stopped_at());
                    break;
                }
            }
            for (long line : line_rows) {
                if (!old_lines->go_to(line)) {
                    whole = false;
                    r.broken = "record " + std::to_string(line) + " of C_RCDTL could not be read";
                    break;
                }
                DBFSERVER& l = *old_lines;
                // The same number goes into RD1RCPTNO and RD2RCPTNO and ties the two new rows to
                // each other.
                const Value no(static_cast<double>(counter++));
                const std::string kind = trimmed(l.get(names::C_RCDTL::Fld::SR()));
                const Value amount = l.get(names::C_RCDTL::Fld::AMOUNT());
                if (!receipts->APPEND(Value())) {
                    whole = false;
                    r.fail(line, "the receipt line of C_RCDTL could not be appended; it stays in C_RCDTL");
                    continue;
                }
                // Made before the first put to RCDTL1 and asked only after the commit of RCDTL2,
                // so one check covers both rows.
                const RowWrite row;
                receipts->put(names::RCDTL1::Fld::RD1SEQNO(), entry_no);
                receipts->put(names::RCDTL1::Fld::RD1TYPE(), Value("B"));
                receipts->put(names::RCDTL1::Fld::RD1SR(), l.get(names::C_RCDTL::Fld::SRSSR()));
                receipts->put(names::RCDTL1::Fld::RD1RCPTNO(), no);
                receipts->put(names::RCDTL1::Fld::RD1CUCODE(), l.get(names::C_RCDTL::Fld::PTCD()));
                receipts->put(names::RCDTL1::Fld::RD1AMTRECD(), amount);
                // Cheque number, date and bank stand in the old entry, not in its lines, so all
                // lines of an entry get the same three values.
                receipts->put(names::RCDTL1::Fld::RD1CHQNO(), e.get(names::C_RCHDR::Fld::CHEQUENO()));
                receipts->put(names::RCDTL1::Fld::RD1CHQDT(), e.get(names::C_RCHDR::Fld::CHEQUEDT()));
                receipts->put(names::RCDTL1::Fld::RD1BANK(), e.get(names::C_RCHDR::Fld::BANKNM()));
                receipts->COMMITANDUNLOCK();
                // The RCDTL1 row is already committed at this point. The failure must be counted,
                // because only undoing the conversion takes that row out again.
                if (!bills->APPEND(Value())) {
                    whole = false;
                    r.fail(line, "the bill line of the receipt could not be appended; the line stays in C_RCDTL");
                    continue;
                }
                bills->put(names::RCDTL2::Fld::RD2SEQNO(), entry_no);
                bills->put(names::RCDTL2::Fld::RD2SR(), l.get(names::C_RCDTL::Fld::SRSSR()));
                bills->put(names::RCDTL2::Fld::RD2RCPTNO(), no);
                // The bill's series is "1", the kind and the sub-series, with kind "I" written as
                // "C": for sub-series "A", kind "I" gives "1CA" and kind "R" gives "1RA".
                bills->put(names::RCDTL2::Fld::RD2BILLSR(),
                           Value("1" + std::string(kind == "I" ? "C" : kind) +
                                 rt::string_or_empty(l.get(names::C_RCDTL::Fld::SRSSR()))));
                bills->put(names::RCDTL2::Fld::RD2BILLNO(), l.get(names::C_RCDTL::Fld::SRNO()));
                bills->put(names::RCDTL2::Fld::RD2GLVHNO(),
                           Value(tables::six_digits(l.get(names::C_RCDTL::Fld::SRNO()))));
                bills->put(names::RCDTL2::Fld::RD2GLISNO(), Value(std::string("\x80\x81")));
                bills->put(names::RCDTL2::Fld::RD2DUEAMT(), amount);
                // Only kind "I" keeps its sign. An amount of 500 is entered as 500 for "I" and as
                // -500 for any other kind, while RD2DUEAMT above takes it unchanged in both cases.
                bills->put(names::RCDTL2::Fld::RD2AMTRECD(), Value(kind == "I" ? number(amount) : -number(amount)));
                bills->COMMITANDUNLOCK();
                if (!row.clean()) {
                    whole = false;
                    r.fail(line, "an error was raised while the receipt line was written; it stays in C_RCDTL");
                    continue;
                }
                // Sent only after both new rows are written, since the voucher is made from them;
                // a line that failed earlier has left the loop by continue and is not posted.
                rt::send(
                    *receipts, names::RCDTL1::Msg::POSTVOUCHER(),
                    {Value(accounts), Value(ledger), Value(links), Value(bills), e.get(names::C_RCHDR::Fld::RCDATE()),
                     e.get(names::C_RCHDR::Fld::CASHBANKAC()), rebate, interest, Value(true),
                     e.get(names::C_RCHDR::Fld::RCDATE()), e.get(names::C_RCHDR::Fld::RCDATE()), account});
                if (l.RECLOCK(Value())) {
                    l.delete_record();
                    l.COMMITANDUNLOCK();
                }
            }
            // The old entry goes last, and only if none of its lines was left behind; a line in
            // C_RCDTL would otherwise have no entry to belong to.
            if (whole && e.RECLOCK(Value())) {
                e.delete_record();
                e.COMMITANDUNLOCK();
            }
            if (whole) ++r.converted;
        }
    } else {
        r.stopped = "a receipt table could not be opened";
    }
    for (const rt::Ref<DBFSERVER>* t :
         {&entries, &receipts, &bills, &old_entries, &old_lines, &accounts, &ledger, &links})
        if (*t) (*t)->CLOSE();
    status("");
    publish(r);
    // A receipt written without its bill line, or a line left in the old
    // tables once the returns are put aside, would never be converted: the
    // whole conversion is undone at its end and runs again at the next open.
    if (r.failed > 0) {
        ConversionReport& whole = returns_run()->report;
        whole.failed += r.failed;
        whole.note(std::to_string(r.failed) + " receipt lines of C_RCHDR and C_RCDTL could not be written");
    }
    // The message of an earlier failure is kept; this one is entered only if the run has none yet.
    if (!r.broken.empty() && returns_run()->report.broken.empty()) returns_run()->report.broken = r.broken;
    return true;
}

// Deletes the postings whose series begins with "rC", "ro" or "rI", packs GRLEDGER, and then
// corrects the balances of the accounts concerned. It opens the table three times, because the
// pack needs it exclusively and the other two steps need it in the GL_SR order.
bool DELETEFROMGRLEDGER() {
    if (!returns_run()) return true;
    // A set, so that an account named by many postings is worked out once. The codes are kept
    // trimmed and filled up again for the seek.
    std::set<std::string> touched;
    if (rt::Ref<DBFSERVER> ledger =
            open_table(names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_SR())) {
        for (const char* prefix : {"rC", "ro", "rI"}) {
            // The seek need not find an exact key: the loop tests the prefix itself, so with no
            // such posting it ends before the first delete. The test minds case, as the prefixes
            // do.
            ledger->seek(Value(prefix), true);
            core::Walk w(*ledger, false);
            for (; w.on() && rt::string_or_empty(ledger->get(names::GRLEDGER::Fld::GLVTSERIES())).rfind(prefix, 0) == 0;
                 w.next()) {
                // Noted before the row is deleted; afterwards there would be no way to tell which
                // balances the postings had touched.
                touched.insert(trimmed(ledger->get(names::GRLEDGER::Fld::GLACISNO())));
                if (ledger->RECLOCK(Value())) {
                    ledger->delete_record();
                    ledger->COMMITANDUNLOCK();
                }
            }
            if (w.failed()) {
                // The postings left stay; the conversion is undone at its end.
                returns_run()->report.broken =
                    "the postings of GRLEDGER could not be read past record " + std::to_string(w.stopped_at());
                break;
            }
        }
        ledger->CLOSE();
    }
    // Also true for a failure in one of the routines before this one. Pack and balances are left
    // out then, as the conversion will be undone.
    if (!returns_run()->report.broken.empty()) return true;
    // The handle used for the deletes is closed by now, without which the exclusive open could not
    // succeed.
    if (rt::Ref<DBFSERVER> ledger = open_table(names::tables_accounts::cls::GRLEDGER(), core::natural_order, true)) {
        ledger->lib_setorder(Value(0));
        ledger->pack();
        ledger->CLOSE();
    }
    // The lines went without their amounts leaving the balances: each
    // account they named gets its balance back from its lines.
    rt::Ref<DBFSERVER> ledger = open_table(names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_SR());
    rt::Ref<DBFSERVER> accounts = open_table(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR());
    core::TableOf<GRLEDGER>* l = ledger.get();
    // Null when ACCOUNT could not be opened or is served by another class; the balances are then
    // left alone.
    auto* a = dynamic_cast<ACCOUNT*>(accounts.get());
    if (l && a && !touched.empty()) {
        // The drift is counted in hundredths and is what the stored balance has too much compared
        // with the ledger lines.
        for (const auto& [code, drift] : tables::accounts::account_drift(*l, *a, touched)) {
            // Accounts that already agree are passed over without a lock, as are those not found
            // under the 7-character code or held by someone else.
            if (drift == 0 || !a->seek(Value(rt::padr(code, 7)), false) || !a->RECLOCK(Value())) continue;
            // Worked out in whole hundredths and rounded before the division, so that no binary
            // fraction creeps into the balance. A balance of 150.25 with a drift of 5025 becomes
            // (15025 - 5025) / 100 = 100.00.
            a->put(names::ACCOUNT::Fld::ACCURBAL(),
                   Value::number(
                       std::round(number(a->get(names::ACCOUNT::Fld::ACCURBAL())) * 100 - static_cast<double>(drift)) /
                           100,
                       2));
            a->COMMITANDUNLOCK();
        }
    }
    if (ledger) ledger->CLOSE();
    if (accounts) accounts->CLOSE();
    return true;
}

// Fills empty fields of customers and suppliers, then ends the conversion. The filling runs
// without a conversion too and can be repeated, since it writes only where a value is missing. The
// run is moved out of the slot before it is finished, so the slot is empty afterwards and a second
// call cannot finish it again. It must come last, after the receipt and ledger routines have added
// their failures to the report.
bool UPDATEPARTYDATA() {
    if (rt::Ref<DBFSERVER> customers = open_table(names::tables_common::cls::CUSTOMER())) {
        // Walked in record order, so that a changed field cannot move its row within an index
        // while the walk is on it.
        customers->lib_setorder(Value(0));
        const Value group(tables::sys_int(names::SYSCONSTCLASS::Msg::CUST_SCH(), 0));
        core::Walk w = party_walk(*customers);
        for (; w.on(); w.next()) {
            // The two gaps are judged separately: a customer with a rate but no schedule gets only
            // the schedule, and the other way round.
            const bool rate = trimmed(customers->get(names::CUSTOMER::Fld::CUSRT())).empty();
            const bool schedule = number(customers->get(names::CUSTOMER::Fld::CUSCISNO())) == 0;
            // The lock is asked for only when there is something to fill, so complete rows are
            // never locked. A row that cannot be locked is passed over and keeps its gap.
            if ((!rate && !schedule) || !customers->RECLOCK(Value())) continue;
            if (rate) customers->put(names::CUSTOMER::Fld::CUSRT(), Value("I"));
            if (schedule) customers->put(names::CUSTOMER::Fld::CUSCISNO(), group);
            customers->COMMITANDUNLOCK();
        }
        // Must follow the loop directly, while the walk still knows the record it stopped at.
        party_walk_ended(w, "CUSTOMER");
        customers->CLOSE();
    }
    if (rt::Ref<DBFSERVER> suppliers = open_table(names::tables_common::cls::SUPPLIER())) {
        // Record order again, for the same reason as with the customers; here SUSCISNO is the one
        // field filled, with the schedule from SUP_SCH.
        suppliers->lib_setorder(Value(0));
        const Value group(tables::sys_int(names::SYSCONSTCLASS::Msg::SUP_SCH(), 0));
        core::Walk w = party_walk(*suppliers);
        for (; w.on(); w.next())
            if (number(suppliers->get(names::SUPPLIER::Fld::SUSCISNO())) == 0 && suppliers->RECLOCK(Value())) {
                suppliers->put(names::SUPPLIER::Fld::SUSCISNO(), group);
                suppliers->COMMITANDUNLOCK();
            }
        party_walk_ended(w, "SUPPLIER");
        suppliers->CLOSE();
    }
    // The end of the return conversion: whole now.
    if (std::unique_ptr<Conversion> run = std::move(returns_run())) run->finish();
    return true;
}

}  // namespace company_setup
