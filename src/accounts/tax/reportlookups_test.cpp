// The tax lookups a VAT form's report calls by name, over a small company:
// parties' TINs, tax types with and without their VAT-form texts, the rate
// rows and accounts of the sales types, an invoice's quantity in the VAT
// classes, and the selection lists of a company with one principal.
#include "accounts/tax/reportlookups.h"

#include "accounts/testkit.h"
#include "platform/runtime/byref.h"
#include "reports/tbwinreport.h"

using namespace accountstest;

namespace reportlookups_test {

// Works through messages sent to a real report object, so the tests cover the registered methods
// and their argument slots as well as the lookups behind them.
class TaxLookups : public PostingFixture {
protected:
    rt::Ref<TBWINREPORT> report;

    // The base fixture has to be up before tables and settings are touched. The tables are closed
    // again after filling, because the lookups open them for themselves.
    void SetUp() override {
        PostingFixture::SetUp();
        for (const char* t : {"CUSTOMER", "SUPPLIER", "TAXTYPE", "STOCK"}) check(t);
        // These three settings are the fallbacks the tests expect wherever a tax type has a blank
        // text or is missing.
        set_global("COMMODITY"_sym, Value("Drugs and Medicines"));
        set_global("VATSCHNAME"_sym, Value("IV"));
        set_global("VATSCHSRNO"_sym, Value("12"));
        auto c = open("CUSTOMER");
        add(*c, {{"CUCODE", Value("C 01")}, {"CUNAME", Value("SHAH MEDICALS")}, {"CUSTNO", Value("08123456789")}});
        add(*c, {{"CUCODE", Value("C02")}, {"CUNAME", Value("NO TIN STORES")}});
        c->CLOSE();
        auto s = open("SUPPLIER");
        add(*s, {{"SUCODE", Value("S1")}, {"SUNAME", Value("ACME PHARMA")}, {"SUSTNO", Value("27987654321")}});
        s->CLOSE();
        // The rows are picked for their differences: SM2 has its own item and schedule while SV1
        // has neither, SV0 has a zero rate, SR1 has a second letter outside V and M, and PV1 is
        // the one purchase type.
        auto t = open("TAXTYPE");
        struct T {
            const char* code;
            const char* flag;
            const char* desc;
            double rate, surcharge;
            const char* item;
            const char* sch;
        } types[] = {
            {"SV1", "S", "VAT 5", 5, 0.5, "", ""},  {"SM2", "S", "MRP 12.5", 12.5, 0, "Cosmetics", "V"},
            {"SV0", "S", "EXEMPT", 0, 0, "", ""},   {"PV1", "P", "PUR VAT 5", 5, 0, "", ""},
            {"SR1", "S", "RETAIL 4", 4, 0, "", ""},
        };
        // The account values carry a letter before the code, so SM2 gets "SSM2" for posting and
        // "TSM2" for tax, and swapped columns would show up.
        for (const T& x : types)
            add(*t, {{"TXSEQNO", Value(x.code)},
                     {"TXFLAG", Value(x.flag)},
                     {"TXDESC", Value(x.desc)},
                     {"TXRSTRATE", Value(x.rate)},
                     {"TXSCHRG", Value(x.surcharge)},
                     {"TXITEMDESC", Value(x.item)},
                     {"TXSCHNO", Value(x.sch)},
                     {"TXPOSTAC", Value(std::string("S") + x.code)},
                     {"TXTAXAC", Value(std::string("T") + x.code)}});
        t->CLOSE();
        // The test does not call add_report_lookups itself, so the lookups must already be on the
        // report's class when the messages are sent.
        report = rt::ref_cast<TBWINREPORT>(rt::create("TBWINREPORT"_sym));
        ASSERT_TRUE(report);
    }
    void TearDown() override {
        // The report is let go before the base fixture takes down what it was created on.
        report = nullptr;
        PostingFixture::TearDown();
    }
    // The method sent with the arguments; those at the positions given by
    // reference. The slots after the call.
    std::vector<Value> call(const char* method, std::vector<Value> args, std::initializer_list<size_t> refs,
                            Value* answer = nullptr) {
        // The arguments are the helper's own copy; the listed positions are written during the
        // send, and the whole vector goes back so that a test can check untouched slots too.
        rt::ByRefCall by(args, refs);
        Value r = rt::send(*report, rt::Symbol(method), by.args());
        if (answer) *answer = r;
        return args;
    }
    // Adds one line with its quantity in STQTYIN, and closes the table so that the next opening
    // finds it.
    void stock_line(const char* sr, const char* series, int number, const char* taxtype, double qty) {
        auto st = open("STOCK");
        add(*st, {{"STSR", Value(sr)},
                  {"STSERIES", Value(series)},
                  {"STSEQNO", Value(number)},
                  {"STTXSEQNO", Value(taxtype)},
                  {"STQTYIN", Value(qty)}});
        st->CLOSE();
    }
};

}  // namespace reportlookups_test

using namespace reportlookups_test;

TEST_F(TaxLookups, PartiesAndTaxTypesGiveTheirValuesOrTheDefaults) {
    // Covers a key that is found, a key that is missing, and a type that exists with a blank
    // field. XX9 is not in the table, so it must give the item setting and a zero surcharge.
    struct Case {
        const char* method;
        Value key;
        Value expected;
    } cases[] = {
        {"GETCUTIN", Value("C 01"), Value("08123456789")},
        {"GETCUTIN", Value("C 09"), Value("")},
        {"GETSUTIN", Value("S1"), Value("27987654321")},
        {"GETTXITEM", Value("SM2"), Value("Cosmetics")},
        {"GETTXITEM", Value("SV1"), Value("Drugs and Medicines")},
        {"GETTXITEM", Value("XX9"), Value("Drugs and Medicines")},
        {"GETTXSCH", Value("SM2"), Value("V")},
        {"GETTXSCH", Value("SV1"), Value("IV")},
        {"GETTXSCHSRNO", Value("SV1"), Value("12")},
        {"GETSCRATE", Value("SV1"), Value(0.5)},
        {"GETSCRATE", Value("XX9"), Value(0.0)},
    };
    for (const Case& c : cases) {
        Value answer;
        const auto out = call(c.method, {c.key, Value()}, {1}, &answer);
        // A missing key still answers true; the outcome shows in the result slot alone.
        EXPECT_TRUE(answer.is_logical() && answer.logical_value()) << c.method;
        // The -1 makes a result that is not a number fail, since the numbers expected here are
        // zero or more.
        if (c.expected.is_number())
            EXPECT_DOUBLE_EQ(out[1].is_number() ? out[1].number_value() : -1, c.expected.number_value()) << c.method;
        else
            EXPECT_EQ(rt::rtrim(rt::string_or_text(out[1])), c.expected.string_value())
                << c.method << " " << c.key.string_value();
    }
    const auto rated = call("GETTXRATE", {Value("SM2"), Value(), Value()}, {1, 2});
    EXPECT_DOUBLE_EQ(rated[1].number_value(), 12.5);
    EXPECT_EQ(rt::rtrim(rt::string_or_text(rated[2])), "Cosmetics");
    // One principal: no alias to print, the argument left as it was.
    Value answer;
    // "KEEP" would be lost if the method stored a blank on failure.
    const auto alias = call("CODETOPRINT", {Value("1"), Value("KEEP")}, {1}, &answer);
    EXPECT_FALSE(rt::is_true(answer));
    EXPECT_EQ(alias[1].string_value(), "KEEP");
}

TEST_F(TaxLookups, SalesTypesGiveTheirAccountsAndRateRows) {
    // The count is taken from the test's own array and not from the returned slots, which shows
    // that the rows were appended to the array the caller passed. Four of the five types have the
    // flag S.
    rt::Array rows;
    call("GETTAXAC", {Value("S"), Value(rows)}, {1});
    ASSERT_EQ(rows.size(), 4u);
    const rt::Array first = rows.get(1).array_value();
    // The table's own order is by code.
    EXPECT_EQ(rt::rtrim(rt::string_or_text(first.get(1))), "SM2");
    EXPECT_EQ(rt::rtrim(rt::string_or_text(first.get(2))), "SSM2");
    EXPECT_EQ(rt::rtrim(rt::string_or_text(first.get(3))), "TSM2");
    EXPECT_EQ(first.get(4).string_value(), "S");

    // SR1 is a sales type but its second letter is not in "VM", so three rows are left.
    const auto out = call("TAXELEARRAY", {Value("S"), Value("VM"), Value()}, {2});
    ASSERT_TRUE(out[2].is_array());
    std::vector<std::string> seen;
    for (const Value& r : out[2].array_value()) {
        const rt::Array a = r.array_value();
        ASSERT_EQ(a.size(), 6u);
        EXPECT_EQ(a.get(1).number_value(), 0);
        EXPECT_EQ(a.get(5).string_value(), "");
        // Column 4 is the rate text and column 6 the name, joined here to compare both at once.
        seen.push_back(std::string(a.get(4).string_value()) + " " + std::string(a.get(6).string_value()));
    }
    // The rows follow the codes SM2, SV0, SV1, and the zero rate is printed as "0%".
    EXPECT_EQ(seen, (std::vector<std::string>{"12.5% MRP", "0% VAT", "5% VAT"}));
}

TEST_F(TaxLookups, AnInvoicesQuantityCountsOnlyItsVatClasses) {
    // Sale invoice 12 of series "A": 10 and 5 in classes 1 and 2, 7 exempt;
    // a line of invoice 13 and one of series "B" are not its own.
    stock_line("S", "A", 12, "SV1", 10);
    stock_line("S", "A", 12, "SM2", 5);
    stock_line("S", "A", 12, "SV0", 7);
    stock_line("S", "A", 13, "SV1", 100);
    stock_line("S", "B", 12, "SV1", 1000);
    // The slot starts at 2.5, and SI adds 10 and 5 to reach 17.5. SR is not a known type, and PI
    // reads the same lines but finds no purchase class among them, so both leave 2.5.
    struct Case {
        const char* type;
        double expected;
    } cases[] = {{"SI", 17.5}, {"SR", 2.5}, {"PI", 2.5}};
    for (const Case& c : cases) {
        const auto out =
            call("GETTOTINVQTY", {Value("1"), Value("S"), Value(12), Value(c.type), Value(2.5), Value("A")}, {4});
        EXPECT_DOUBLE_EQ(out[4].number_value(), c.expected) << c.type;
    }
}

TEST_F(TaxLookups, OnePrincipalsSelectionLists) {
    // The arguments start empty, so whatever is checked below was put there by the method.
    auto out = call("GETTAXTYPEARRVAT", std::vector<Value>(6), {0, 1, 2, 3, 4, 5});
    auto first_texts = [](const Value& list) {
        std::vector<std::string> t;
        for (const Value& r : list.array_value()) t.push_back(rt::string_or_text(r.array_value().get(1)));
        return t;
    };
    // The texts keep the padding of the stored fields: the description fills ten characters and
    // the code five, with a blank between them.
    EXPECT_EQ(first_texts(out[0]), (std::vector<std::string>{"MRP 12.5   SM2     ", "RETAIL 4   SR1     ",
                                                             "EXEMPT     SV0     ", "VAT 5      SV1     "}));
    EXPECT_EQ(out[3].array_value().size(), 1u);
    const rt::Array purchase = out[3].array_value().get(1).array_value();
    ASSERT_EQ(purchase.size(), 10u);
    // Column 9 is the kind and column 10 the principal's code.
    EXPECT_EQ(purchase.get(9).string_value(), "P");
    EXPECT_EQ(purchase.get(10).string_value(), "1");
    // Only the rated types, sales and purchase mixed in the table's order.
    EXPECT_EQ(first_texts(out[4]),
              (std::vector<std::string>{"Purchase => PUR VAT 5  PV1     ", "Sales    => MRP 12.5   SM2     ",
                                        "Sales    => RETAIL 4   SR1     ", "Sales    => VAT 5      SV1     "}));
    // Row 1 is PV1 and row 3 is SR1, so the kinds in the data list must agree with the labels in
    // the display list.
    EXPECT_EQ(out[5].array_value().get(1).array_value().get(9).string_value(), "P");
    EXPECT_EQ(out[5].array_value().get(3).array_value().get(9).string_value(), "S");
}
