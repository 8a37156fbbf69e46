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
#include "admin/company_setup/setupkit.h"
#include "core/context.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/chart.h"
#include "tables/accounts/ledger.h"
#include "tables/accounts/ledgercheck.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "util/context.h"

using rt::Value;

namespace company_setup {

namespace convreturns_cpp {

// The conversion the four routines make together, while it runs.
std::unique_ptr<Conversion>& returns_run() {
    static std::unique_ptr<Conversion> run;
    return run;
}

std::vector<std::string> returns_files() {
    std::vector<std::string> out;
    for (rt::Symbol c : {"CRDRHDR"_sym, "CRDRDTL"_sym, "C_CNDTL"_sym, "C_STOCK"_sym, "STOCK"_sym, "RCHDR"_sym,
                         "RCDTL1"_sym, "RCDTL2"_sym, "C_RCHDR"_sym, "C_RCDTL"_sym, "GRLEDGER"_sym, "GLPART"_sym,
                         "LINK"_sym, "ACCOUNT"_sym, "CUSTOMER"_sym, "SUPPLIER"_sym})
        for (std::string& f : class_files(c)) out.push_back(std::move(f));
    return out;
}

// The series a return or note of the old series gets: "o" stays, "N"
// becomes "m"; "" for the others, which are not converted.
std::string note_series(const std::string& old) {
    if (old == "o") return "o";
    if (old == "N") return "m";
    return {};
}

void repost() {
    const Value start = core::setting(GOGLOBALCONST, "STARTFY"_sym), end = core::setting(GOGLOBALCONST, "ENDFY"_sym);
    if (rt::is_function("CRDRREPOST"_sym))
        for (const char* series : {"o", "m"})
            rt::call_function("CRDRREPOST"_sym, {Value(series), Value(true), start, end, Value("A")});
    if (rt::is_function("SALEPOST"_sym))
        rt::call_function("SALEPOST"_sym, {Value("C"), Value(true), start, end, Value(), Value("A")});
}

}  // namespace convreturns_cpp
using namespace convreturns_cpp;

bool UPDATEDATAINKNSRETURN() {
    auto run = std::make_unique<Conversion>("UPDATEDATAINKNSRETURN",
                                            "C_RETHDR.DBF, C_CNDTL and the return lines of C_STOCK into CRDRHDR, "
                                            "CRDRDTL and STOCK, and the receipts of C_RCHDR",
                                            std::vector<std::string>{"C_RETHDR.DBF"}, returns_files());
    returns_run().reset();
    if (!run->start()) return true;
    ConversionReport& r = run->report;
    rt::Ref<DBFSERVER> headers = open_table("CRDRHDR"_sym, "CH_NO", false, true);
    rt::Ref<DBFSERVER> lines = open_table("CRDRDTL"_sym, "CD_NO", false, true);
    rt::Ref<DBFSERVER> old_lines = open_table("C_CNDTL"_sym, "CD_NO", true);
    rt::Ref<DBFSERVER> old_stock = open_table("C_STOCK"_sym, "ST_NO", true);
    rt::Ref<DBFSERVER> stock = open_table("STOCK"_sym, "ST_NO", false, true);
    rt::Ref<DBFSERVER> taxes = open_table("TAXTYPE"_sym, "TX_NO");
    if (!headers || !lines || !stock || !old_stock) {
        run->stop("CRDRHDR, CRDRDTL, STOCK or C_STOCK (exclusively) could not be opened");
        return true;
    }
    status("Appending for Return Please Wait.....");
    long moved = 0;
    // The return headers of the two series.
    {
        OldTable old("C_RETHDR.DBF");
        if (old.is_open())
            old.each([&] {
                const std::string series = note_series(trimmed(old.get("SRETSERIES", &r)));
                if (series.empty()) return;
                ++r.read;
                if (!headers->APPEND(Value())) {
                    r.fail(old.recno(), "the return header could not be appended");
                    return;
                }
                const RowWrite row;
                put_given(*headers, "CHSSR", old.get("SRETSSR", &r));
                headers->put("CHSERIES"_sym, Value(series));
                put_given(*headers, "CHSEQNO", old.get("SRETSEQNO", &r));
                put_given(*headers, "CHDATE", old.get("SRETDATE", &r));
                put_given(*headers, "CHREFNO", old.get("REFNO", &r));
                put_given(*headers, "CHREFDATE", old.get("REFDATE", &r));
                put_given(*headers, "CHREPLDATE", old.get("REPLDATE", &r));
                put_given(*headers, "CHPOSTING", old.get("POSTAC", &r));
                put_given(*headers, "CHADJ", old.get("ADJ", &r));
                put_given(*headers, "CHSTOCKIST", old.get("CUCD", &r));
                const Value invoice = old.get("SISEQNO", &r);
                if (number(invoice) != 0) {
                    put_given(*headers, "CHSICMSERI", old.get("SISSR", &r));
                    headers->put("CHSICMSR"_sym, Value("C"));
                    headers->put("CHSICMNO"_sym, invoice);
                }
                put_given(*headers, "CHNETAMT", old.get("NETAMT", &r));
                put_given(*headers, "CHURCODE", old.get("URCD", &r));
                headers->put("CHTIME"_sym, Value(tables::time_hhmm()));
                headers->put("CHPRINTED"_sym, Value(false));
                headers->put("CHLOCCODE"_sym, default_location());
                put_given(*headers, "CHREPLBAL", old.get("REPLBALMAT", &r));
                headers->put("CHMODIFYDT"_sym, core::setting(GOGLOBALCONST, "CURRENTDATE"_sym));
                headers->put("CHMODIFYTM"_sym, Value(tables::time_hhmmss()));
                headers->COMMITANDUNLOCK();
                r.written(old.recno(), row, "CRDRHDR");
            });
    }
    // The party of each note line, for the stock lines: taken before the
    // note lines leave their table.
    std::map<std::string, Value> parties;
    std::vector<long> note_rows;
    if (old_lines) {
        for (old_lines->go_top(); !old_lines->eof(); old_lines->skip(1)) {
            const std::string s = trimmed(old_lines->get("CNSERIES"_sym));
            const std::string key =
                rt::string_or_empty(old_lines->get("CNSERIES"_sym)) + rt::string_or_empty(old_lines->get("CDSSR"_sym)) +
                tables::six_digits(old_lines->get("CDSEQNO"_sym)) + rt::string_or_empty(old_lines->get("CDISEQNO"_sym));
            parties.emplace(key, old_lines->get("CDPARTYCD"_sym));
            if (!note_series(s).empty()) note_rows.push_back(old_lines->recno());
        }
        for (long rec : note_rows) {
            old_lines->go_to(rec);
            DBFSERVER& o = *old_lines;
            ++r.read;
            if (!lines->APPEND(Value())) {
                r.fail(rec, "the note line of C_CNDTL could not be appended; it stays in C_CNDTL");
                continue;
            }
            const RowWrite row;
            for (const char* f : {"CDSSR", "CDSEQNO", "CDDATE", "CDRTTYPE"}) put_given(*lines, f, o.get(rt::Symbol(f)));
            lines->put("CDSERIES"_sym, Value(note_series(trimmed(o.get("CNSERIES"_sym)))));
            lines->put("CDTYPE"_sym, Value(rt::upper(rt::string_or_empty(o.get("TYPE"_sym)))));
            put_given(*lines, "CDLOWUNIT", o.get("LOWUNIT"_sym));
            put_given(*lines, "CDBASEQTY", o.get("BASEQTY"_sym));
            put_given(*lines, "CDFREEQTY", o.get("FREEQTY"_sym));
            put_given(*lines, "CDAMOUNT", o.get("AMOUNT"_sym));
            put_given(*lines, "CDPOSTAC", o.get("POSTAC"_sym));
            put_given(*lines, "CDTAXAC", o.get("TAXAC"_sym));
            put_given(*lines, "CDLESSBY", o.get("LESSBY"_sym));
            put_given(*lines, "CDMRP", o.get("MRP"_sym));
            put_given(*lines, "CDTPR", o.get("TPR"_sym));
            put_given(*lines, "CDSTOCKIST", o.get("CDPARTYCD"_sym));
            put_given(*lines, "CDREMARKS", o.get("REMARKS"_sym));
            lines->put("CDLOCCODE"_sym, default_location());
            lines->put("CDTXMETHOD"_sym, Value("T"));
            // The note line's own stock line.
            const std::string key = rt::string_or_empty(o.get("CNSERIES"_sym)) +
                                    rt::string_or_empty(o.get("CDSSR"_sym)) + tables::six_digits(o.get("CDSEQNO"_sym)) +
                                    rt::string_or_empty(o.get("CDISEQNO"_sym));
            if (old_stock->seek(Value(key), false)) {
                DBFSERVER& s = *old_stock;
                put_given(*lines, "CDPART", s.get("PART"_sym));
                put_given(*lines, "CDPRICE", s.get("RATE"_sym));
                put_given(*lines, "CDQTY", s.get("TOTQTY1"_sym));
                put_given(*lines, "CDBHNO", s.get("BHNO"_sym));
                put_given(*lines, "CDPDCODE", s.get("PDCD"_sym));
                put_given(*lines, "CDTXSEQNO", s.get("TXCD"_sym));
                put_given(*lines, "CDBOXSIZE", s.get("CONVFACTOR"_sym));
                put_given(*lines, "CDDISCOUNT", s.get("DISCRT"_sym));
                put_given(*lines, "CDDISCTPR", s.get("DISCRT"_sym));
                put_given(*lines, "CDLOTDISC", s.get("LOTDISC"_sym));
                put_given(*lines, "CDDISCTYPE", s.get("DISCTYPE"_sym));
                put_given(*lines, "CDSDISCOUN", s.get("SDISCRT"_sym));
                put_given(*lines, "CDSDISCTYP", s.get("SDISCTYPE"_sym));
                put_given(*lines, "CDLOTNO", s.get("LOTNO"_sym));
                if (!trimmed(o.get("CDINVSTSR"_sym)).empty()) {
                    lines->put("CDSICMSR"_sym, Value("C"));
                    put_given(*lines, "CDSICMNO", o.get("CDINVNO"_sym));
                    put_given(*lines, "CDSICMSERI", s.get("STSEQSR"_sym));
                }
                if (taxes && taxes->seek(s.get("TXCD"_sym), false)) {
                    lines->put("CDPOSTAC"_sym, taxes->get("TXPOSTAC"_sym));
                    lines->put("CDTAXAC"_sym, taxes->get("TXTAXAC"_sym));
                }
            }
            lines->COMMITANDUNLOCK();
            if (!r.written(rec, row, "CRDRDTL; it stays in C_CNDTL")) continue;
            if (o.RECLOCK(Value())) {
                o.delete_record();
                o.COMMITANDUNLOCK();
            }
            ++moved;
        }
        old_lines->pack();
    }
    // The return lines of the stock table.
    struct Kind {
        const char* sr;
        const char* seq;
        const char* to;
        const char* quantity;
    };
    static const Kind kinds[] = {{"o", "M", "r", "STREPLQTY"},
                                 {"o", "R", "o", "STQTYIN"},
                                 {"N", "M", "M", "STREPLQTY"},
                                 {"N", "R", "m", "STQTYIN"}};
    std::vector<std::pair<long, const Kind*>> stock_rows;
    for (old_stock->go_top(); !old_stock->eof(); old_stock->skip(1)) {
        const std::string sr = trimmed(old_stock->get("STSR"_sym)), seq = trimmed(old_stock->get("STISEQSR"_sym));
        for (const Kind& k : kinds)
            if (sr == k.sr && seq == k.seq) stock_rows.emplace_back(old_stock->recno(), &k);
    }
    for (const auto& [rec, kind] : stock_rows) {
        old_stock->go_to(rec);
        DBFSERVER& o = *old_stock;
        ++r.read;
        if (!stock->APPEND(Value())) {
            r.fail(rec, "the return line of C_STOCK could not be appended; it stays in C_STOCK");
            continue;
        }
        const RowWrite row;
        const Value qty = o.get("TOTQTY1"_sym);
        stock->put("STSR"_sym, Value(kind->to));
        stock->put("STQTYOUT"_sym, qty);
        stock->put(rt::Symbol(kind->quantity), qty);
        copy_stock_fields(o, *stock);
        stock->put("STFREEQTY"_sym, o.get("STFREEQTY"_sym));
        const std::string key = rt::string_or_empty(o.get("STSR"_sym)) + rt::string_or_empty(o.get("STSEQSR"_sym)) +
                                tables::six_digits(o.get("STSEQNO"_sym)) + rt::string_or_empty(o.get("STISEQNO"_sym));
        auto party = parties.find(key);
        stock->put("STSTOCKIST"_sym, party != parties.end() ? party->second : Value(""));
        stock->COMMITANDUNLOCK();
        if (!r.written(rec, row, "STOCK; it stays in C_STOCK")) continue;
        if (o.RECLOCK(Value())) {
            o.delete_record();
            o.COMMITANDUNLOCK();
        }
        ++moved;
    }
    old_stock->pack();
    for (const rt::Ref<DBFSERVER>* t : {&headers, &lines, &old_lines, &old_stock, &stock, &taxes})
        if (*t) (*t)->CLOSE();
    if (moved > 0) {
        status("Posting for Sales Return Please Wait.....");
        repost();
    }
    status("");
    returns_run() = std::move(run);
    return true;
}

bool UPDATEDATAINKNRECEIPT() {
    // Only as part of the return conversion that is running.
    if (!returns_run()) return true;
    ConversionReport r;
    r.routine = "UPDATEDATAINKNRECEIPT";
    r.what = "C_RCHDR and C_RCDTL into RCHDR, RCDTL1 and RCDTL2";
    status("Appending for Receipt Please Wait.....");
    rt::Ref<DBFSERVER> entries = open_table("RCHDR"_sym, "RH_NO", false, true);
    rt::Ref<DBFSERVER> receipts = open_table("RCDTL1"_sym, "RD1_NO", false, true);
    rt::Ref<DBFSERVER> bills = open_table("RCDTL2"_sym, "RD2_SR", false, true);
    rt::Ref<DBFSERVER> old_entries = open_table("C_RCHDR"_sym, "RCH_NO");
    rt::Ref<DBFSERVER> old_lines = open_table("C_RCDTL"_sym, "RCD_NO");
    rt::Ref<DBFSERVER> accounts = open_table("ACCOUNT"_sym, "AC_SR");
    rt::Ref<DBFSERVER> ledger = open_table("GRLEDGER"_sym, "GL_SR");
    rt::Ref<DBFSERVER> links = open_table("LINK"_sym, "LINK_SR");
    if (entries && receipts && bills && old_entries && old_lines && accounts) {
        const double customers = tables::sys_int("CUST_SCH"_sym, 0);
        const Value rebate(tables::sys_text("REBATEAC"_sym)), interest(tables::sys_text("INTRAC"_sym));
        std::vector<long> rows;
        for (old_entries->go_top(); !old_entries->eof(); old_entries->skip(1)) rows.push_back(old_entries->recno());
        long counter = 1;
        for (long rec : rows) {
            old_entries->go_to(rec);
            DBFSERVER& e = *old_entries;
            const Value account = e.get("ACISNO"_sym);
            if (!accounts->seek(Value(rt::padr(rt::string_or_empty(account), 7)), false) ||
                number(accounts->get("ACSCISNO"_sym)) != customers)
                continue;
            ++r.read;
            bool whole = true;
            if (entries->APPEND(Value())) {
                const RowWrite row;
                entries->put("RHSEQNO"_sym, e.get("RCNO"_sym));
                entries->put("RHDATE"_sym, e.get("RCDATE"_sym));
                entries->put("RHCASHAC"_sym, e.get("CASHBANKAC"_sym));
                entries->put("RHREBATEAC"_sym, rebate);
                entries->put("RHINTRAC"_sym, interest);
                entries->put("RHTOTAMT"_sym, e.get("CASHRECD"_sym));
                entries->put("RHREBATAMT"_sym, e.get("REBATE"_sym));
                entries->put("RHINTRAMT"_sym, e.get("INTEREST"_sym));
                entries->put("RHURCODE"_sym, e.get("URCD"_sym));
                entries->put("RHTIME"_sym, Value(tables::time_hhmm()));
                entries->put("RHPRINTED"_sym, Value(false));
                entries->put("RHMODIFYDT"_sym, core::setting(GOGLOBALCONST, "CURRENTDATE"_sym));
                entries->put("RHMODIFYTM"_sym, Value(tables::time_hhmmss()));
                entries->COMMITANDUNLOCK();
                if (!row.clean()) {
                    whole = false;
                    r.fail(rec, "an error was raised while the receipt entry was written; it stays in C_RCHDR");
                }
            } else {
                whole = false;
                r.fail(rec, "the receipt entry could not be appended");
            }
            const Value entry_no = e.get("RCNO"_sym);
            std::vector<long> line_rows;
            if (old_lines->seek(entry_no, false))
                for (; !old_lines->eof() && number(old_lines->get("RCNO"_sym)) == number(entry_no); old_lines->skip(1))
                    line_rows.push_back(old_lines->recno());
            for (long line : line_rows) {
                old_lines->go_to(line);
                DBFSERVER& l = *old_lines;
                const Value no(static_cast<double>(counter++));
                const std::string kind = trimmed(l.get("SR"_sym));
                const Value amount = l.get("AMOUNT"_sym);
                if (!receipts->APPEND(Value())) {
                    whole = false;
                    r.fail(line, "the receipt line of C_RCDTL could not be appended; it stays in C_RCDTL");
                    continue;
                }
                const RowWrite row;
                receipts->put("RD1SEQNO"_sym, entry_no);
                receipts->put("RD1TYPE"_sym, Value("B"));
                receipts->put("RD1SR"_sym, l.get("SRSSR"_sym));
                receipts->put("RD1RCPTNO"_sym, no);
                receipts->put("RD1CUCODE"_sym, l.get("PTCD"_sym));
                receipts->put("RD1AMTRECD"_sym, amount);
                receipts->put("RD1CHQNO"_sym, e.get("CHEQUENO"_sym));
                receipts->put("RD1CHQDT"_sym, e.get("CHEQUEDT"_sym));
                receipts->put("RD1BANK"_sym, e.get("BANKNM"_sym));
                receipts->COMMITANDUNLOCK();
                if (!bills->APPEND(Value())) {
                    whole = false;
                    r.fail(line, "the bill line of the receipt could not be appended; the line stays in C_RCDTL");
                    continue;
                }
                bills->put("RD2SEQNO"_sym, entry_no);
                bills->put("RD2SR"_sym, l.get("SRSSR"_sym));
                bills->put("RD2RCPTNO"_sym, no);
                bills->put("RD2BILLSR"_sym, Value("1" + std::string(kind == "I" ? "C" : kind) +
                                                  rt::string_or_empty(l.get("SRSSR"_sym))));
                bills->put("RD2BILLNO"_sym, l.get("SRNO"_sym));
                bills->put("RD2GLVHNO"_sym, Value(tables::six_digits(l.get("SRNO"_sym))));
                bills->put("RD2GLISNO"_sym, Value(std::string("\x80\x81")));
                bills->put("RD2DUEAMT"_sym, amount);
                bills->put("RD2AMTRECD"_sym, Value(kind == "I" ? number(amount) : -number(amount)));
                bills->COMMITANDUNLOCK();
                if (!row.clean()) {
                    whole = false;
                    r.fail(line, "an error was raised while the receipt line was written; it stays in C_RCDTL");
                    continue;
                }
                rt::send(*receipts, "POSTVOUCHER"_sym,
                         {Value(accounts), Value(ledger), Value(links), Value(bills), e.get("RCDATE"_sym),
                          e.get("CASHBANKAC"_sym), rebate, interest, Value(true), e.get("RCDATE"_sym),
                          e.get("RCDATE"_sym), account});
                if (l.RECLOCK(Value())) {
                    l.delete_record();
                    l.COMMITANDUNLOCK();
                }
            }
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
    return true;
}

bool DELETEFROMGRLEDGER() {
    if (!returns_run()) return true;
    std::set<std::string> touched;
    if (rt::Ref<DBFSERVER> ledger = open_table("GRLEDGER"_sym, "GL_SR")) {
        for (const char* prefix : {"rC", "ro", "rI"}) {
            ledger->seek(Value(prefix), true);
            while (!ledger->eof() && rt::string_or_empty(ledger->get("GLVTSERIES"_sym)).rfind(prefix, 0) == 0) {
                touched.insert(trimmed(ledger->get("GLACISNO"_sym)));
                if (ledger->RECLOCK(Value())) {
                    ledger->delete_record();
                    ledger->COMMITANDUNLOCK();
                }
                ledger->skip(1);
            }
        }
        ledger->CLOSE();
    }
    if (rt::Ref<DBFSERVER> ledger = open_table("GRLEDGER"_sym, nullptr, true)) {
        ledger->lib_setorder(Value(0));
        ledger->pack();
        ledger->CLOSE();
    }
    // The lines went without their amounts leaving the balances: each
    // account they named gets its balance back from its lines.
    rt::Ref<DBFSERVER> ledger = open_table("GRLEDGER"_sym, "GL_SR");
    rt::Ref<DBFSERVER> accounts = open_table("ACCOUNT"_sym, "AC_SR");
    auto* l = dynamic_cast<GRLEDGER*>(ledger.get());
    auto* a = dynamic_cast<ACCOUNT*>(accounts.get());
    if (l && a && !touched.empty()) {
        for (const auto& [code, drift] : tables::accounts::account_drift(*l, *a, touched)) {
            if (drift == 0 || !a->seek(Value(rt::padr(code, 7)), false) || !a->RECLOCK(Value())) continue;
            a->put(
                "ACCURBAL"_sym,
                Value::number(std::round(number(a->get("ACCURBAL"_sym)) * 100 - static_cast<double>(drift)) / 100, 2));
            a->COMMITANDUNLOCK();
        }
    }
    if (ledger) ledger->CLOSE();
    if (accounts) accounts->CLOSE();
    return true;
}

bool UPDATEPARTYDATA() {
    if (rt::Ref<DBFSERVER> customers = open_table("CUSTOMER"_sym)) {
        customers->lib_setorder(Value(0));
        const Value group(tables::sys_int("CUST_SCH"_sym, 0));
        for (customers->go_top(); !customers->eof(); customers->skip(1)) {
            const bool rate = trimmed(customers->get("CUSRT"_sym)).empty();
            const bool schedule = number(customers->get("CUSCISNO"_sym)) == 0;
            if ((!rate && !schedule) || !customers->RECLOCK(Value())) continue;
            if (rate) customers->put("CUSRT"_sym, Value("I"));
            if (schedule) customers->put("CUSCISNO"_sym, group);
            customers->COMMITANDUNLOCK();
        }
        customers->CLOSE();
    }
    if (rt::Ref<DBFSERVER> suppliers = open_table("SUPPLIER"_sym)) {
        suppliers->lib_setorder(Value(0));
        const Value group(tables::sys_int("SUP_SCH"_sym, 0));
        for (suppliers->go_top(); !suppliers->eof(); suppliers->skip(1))
            if (number(suppliers->get("SUSCISNO"_sym)) == 0 && suppliers->RECLOCK(Value())) {
                suppliers->put("SUSCISNO"_sym, group);
                suppliers->COMMITANDUNLOCK();
            }
        suppliers->CLOSE();
    }
    // The end of the return conversion: whole now.
    if (std::unique_ptr<Conversion> run = std::move(returns_run())) run->finish();
    return true;
}

}  // namespace company_setup
