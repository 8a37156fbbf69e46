// What the post-dated cheque tests share: a company with a customer's sale
// bills and a supplier's purchase bill in the ledger, cheques saved through
// the cheque writer, and the soundness of the bill links.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "accounts/bank/pdccheque.h"
#include "accounts/testkit.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/books.names.h"
#include "tables/accounts/ledger.names.h"

namespace banktest {

using namespace accountstest;

class ChequeFixture : public PostingFixture {
protected:
    void SetUp() override {
        PostingFixture::SetUp();
        for (const char* cls : {"PDCHDR", "PDCDTL", "CHQISSUE", "VHEADER", "SCHEDULE"}) check(cls);
        // A customer with a short code, a supplier whose code has an inner blank.
        for (const char* c : {"C1", "P 7", "SALES", "PURCH", "BANK"}) account(c);
    }

    // A sale bill of the customer: series "SI ", the customer's line first
    // (serial 128,129), debited.
    void sale_bill(int n, double amount, const char* ref = "") {
        ASSERT_TRUE(LEDGERPOST({Value("SI "), Value(n), date(2024, 4, n), Value(rt::Array{Value("C1"), Value("SALES")}),
                                Value(rt::Array{Value(-amount), Value(amount)}), Value("Sale bill"), Value(ref)}));
    }
    // A purchase bill of the supplier, credited.
    void purchase_bill(int n, double amount) {
        ASSERT_TRUE(
            LEDGERPOST({Value("PI "), Value(n), date(2024, 4, n), Value(rt::Array{Value("P 7"), Value("PURCH")}),
                        Value(rt::Array{Value(amount), Value(-amount)}), Value("Purchase bill")}));
    }
    static std::string six(int n) { return rt::padl(std::to_string(n), 6, '0'); }

    // The bill row the bill-detail form makes for a bill of the ledger.
    static accounts::bank::ChequeBill bill(const char* series, int n, double received, double rebate = 0,
                                           double interest = 0) {
        accounts::bank::ChequeBill b;
        b.series = series;
        b.voucher = six(n);
        b.item = serial(128, 129);
        b.bill_no = n;
        b.received = received, b.rebate = rebate, b.interest = interest;
        return b;
    }
    static accounts::bank::Cheque receipt(int number, double amount) {
        accounts::bank::Cheque c;
        c.series = "Rp ";
        c.number = number;
        c.date = date(2024, 5, 2);
        c.account = "C1";
        c.amount = amount;
        c.cheque_no = "004512";
        c.cheque_date = date(2024, 6, 15);
        c.bank = "State Bank, Ring Road";
        return c;
    }
    static accounts::bank::Cheque issue(int number, double amount, const char* leaf = "100201") {
        accounts::bank::Cheque c = receipt(number, amount);
        c.series = "Ip ";
        c.account = "P 7";
        c.cheque_no = leaf;
        c.bank = "Account BANK";
        return c;
    }

    // GLLINK and GLLINKED of a ledger line.
    std::pair<double, double> line_links(const std::string& series, int n, int s1 = 128, int s2 = 129) {
        auto l = open("GRLEDGER");
        l->lib_setorder(names::GRLEDGER::Tag::GL_SR());
        EXPECT_TRUE(l->seek(Value(rt::padr(series, 3) + six(n) + serial(s1, s2)), false)) << series << n;
        auto r = std::make_pair(number(*l, "GLLINK"), number(*l, "GLLINKED"));
        l->CLOSE();
        return r;
    }
    double linked(const std::string& series, int n) { return line_links(series, n).second; }

    // Every ledger line's GLLINKED is minus the links against it, and every
    // cheque link has its cheque line: "" when sound.
    std::string link_faults() {
        std::map<std::string, double> against;
        std::string out;
        auto links = open("LINK");
        auto lines = open("PDCDTL");
        lines->lib_setorder(names::PDCDTL::Tag::PD2_NO());
        links->lib_setorder(Value(0));
        for (links->go_top(); !links->eof(); links->skip(1)) {
            against[text(*links, "LINKEDGLSR") + text(*links, "LINKEDGLVN") + text(*links, "LINKEDGLIS")] +=
                number(*links, "LINKAMOUNT");
            const std::string sr = rt::alltrim(text(*links, "LINKGLSR"));
            const std::string key = text(*links, "LINKGLSR") + text(*links, "LINKGLVN") + text(*links, "LINKGLIS");
            if ((sr == "Rp" || sr == "Ip") && !lines->seek(Value(key), false)) out += "link without line " + key + "\n";
        }
        links->CLOSE();
        lines->CLOSE();
        auto l = open("GRLEDGER");
        l->lib_setorder(Value(0));
        for (l->go_top(); !l->eof(); l->skip(1)) {
            const std::string key = text(*l, "GLVTSERIES") + text(*l, "GLVHNO") + text(*l, "GLISNO");
            const double want = -against[key];
            if (std::fabs(number(*l, "GLLINKED") - want) > 0.004)
                out += "line " + rt::alltrim(text(*l, "GLVTSERIES")) + "-" + text(*l, "GLVHNO") + " linked " +
                       std::to_string(number(*l, "GLLINKED")) + " links " + std::to_string(want) + "\n";
        }
        l->CLOSE();
        return out;
    }
    size_t rows(const char* cls) {
        auto t = open(cls);
        size_t n = 0;
        t->lib_setorder(Value(0));
        for (t->go_top(); !t->eof(); t->skip(1)) ++n;
        t->CLOSE();
        return n;
    }
};

}  // namespace banktest
