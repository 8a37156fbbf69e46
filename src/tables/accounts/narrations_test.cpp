// The narration store written and read through the ledger and the voucher
// headers, the bill links found by both lines, the post-dated cheques that
// settle a bill, and the seeding of voucher types, schedules and book columns.
#include <gtest/gtest.h>

#include "tables/accounts/books.h"
#include "tables/accounts/chart.h"
#include "tables/accounts/ledger.h"
#include "tables/accounts/links.h"
#include "tables/accounts/vouchers.h"
#include "tables/accountsfixture.h"
#include "tables/testkit.h"

using namespace tablestest;

namespace {

// Checks how narrations, bill links, post-dated cheques and seeded rows are stored, mostly by
// writing through a table class and reading back both its answers and its raw rows. The fixture
// keeps one narration store open for each test; put() writes a text under a voucher and item, and
// rows() shows the pieces it became. Tests that need other tables open and close those themselves.
// A test that closes the store itself must also clear the fixture's reference to it.
class NarrationsAndLinks : public AccountsFixture {
protected:
    rt::Ref<GLPART> store;

    // The base set-up runs before the table is opened. A fatal failure here makes GoogleTest skip
    // the test body but still call TearDown.
    void SetUp() override {
        AccountsFixture::SetUp();
        store = rt::ref_cast<GLPART>(open("GLPART"));
        ASSERT_TRUE(store->used());
    }
    void TearDown() override {
        // The reference is null when the test has already closed the store, and then there is
        // nothing left to close.
        if (store) store->CLOSE();
        AccountsFixture::TearDown();
    }
    // The rows of the store: "item|sequence|piece" in key order.
    std::vector<std::string> rows() {
        // Walking the table moves its record position, so callers must not count on the current
        // row afterwards. The series is not shown; that loses nothing here, as these tests store
        // only "JV " texts. The item is left untrimmed, so a voucher's own text shows two blanks
        // there.
        std::vector<std::string> out;
        for (store->go_top(); !store->eof(); store->skip(1))
            out.push_back(rt::rtrim(text(*store, "GPVHNO")) + "|" + text(*store, "GPISNO") + "|" +
                          text(*store, "GPSEQNO") + "|" + rt::rtrim(text(*store, "GPPART")));
        return out;
    }
    void put(const char* no, const std::string& item, const std::string& text) {
        store->PUTPART({Value("JV "), Value(no), Value(item), Value(text)});
    }
};

// Item codes are two bytes wide. A and B stand for voucher lines, while the blank V holds the text
// of the voucher as a whole.
const std::string A("\x80\x80"), B("\x80\x81"), V("  ");

std::string repeat(char c, size_t n) { return std::string(n, c); }

}  // namespace

TEST_F(NarrationsAndLinks, TextsAreKeptInPiecesReusedShrunkAndGrown) {
    put("000001", A, repeat('a', 40));
    EXPECT_EQ(rows(), (Texts{"000001|" + A + "|001|" + repeat('a', 40)}));
    // One character past the 40 that a piece holds: the first row is rewritten and the odd
    // character gets a second one.
    put("000001", A, repeat('b', 41));
    EXPECT_EQ(rows(), (Texts{"000001|" + A + "|001|" + repeat('b', 40), "000001|" + A + "|002|b"}));
    put("000001", A, repeat('c', 200));
    // 200 / 40 gives exactly five pieces, with no empty sixth.
    EXPECT_EQ(rows().size(), 5u);
    // Shrinking from five pieces to three (40 + 40 + 20) has to remove rows 004 and 005, or the
    // old tail would still be part of the text.
    put("000001", A, repeat('d', 100));
    EXPECT_EQ(rows(), (Texts{"000001|" + A + "|001|" + repeat('d', 40), "000001|" + A + "|002|" + repeat('d', 40),
                             "000001|" + A + "|003|" + repeat('d', 20)}));
    // Line breaks are dropped, not turned into blanks, so AB and CD join up; the blanks at the end
    // go too.
    put("000001", A, "AB\r\nCD\r\n  ");
    EXPECT_EQ(rows(), (Texts{"000001|" + A + "|001|ABCD"}));
    // A read gives whole pieces: 4 characters and 36 blanks make 40. Hence the rtrim in the other
    // tests.
    EXPECT_EQ(store->GETPART({Value("JV "), Value("000001"), Value(A)}), "ABCD" + repeat(' ', 36));
    // Nothing remains once breaks and blanks are gone, so the text loses its rows instead of
    // keeping an empty one.
    put("000001", A, "\r\n   ");
    EXPECT_TRUE(rows().empty());
}

TEST_F(NarrationsAndLinks, LineTextsFallBackToTheVoucherAndGoWithTheirLines) {
    put("000001", V, "Voucher text");
    put("000001", A, "Line one");
    put("000001", B, "Line two");
    put("000002", V, "Other voucher");
    // The last argument decides whether an item without a text of its own reads the voucher's
    // text.
    auto read = [&](const std::string& item, bool fallback) {
        return rt::rtrim(store->GETPART({Value("JV "), Value("000001"), Value(item), Value(fallback)}));
    };
    EXPECT_EQ(read("\x80\x82", true), "Voucher text");
    EXPECT_EQ(read("\x80\x82", false), "");
    // One line's text goes; the voucher keeps its text while another line has one.
    store->DELETEPART({Value("JV "), Value("000001"), Value(A)});
    EXPECT_EQ(read(V, false), "Voucher text");
    // B was the last line with a text, so deleting it takes the voucher's own text along, though
    // only B was named. Voucher 000002 is untouched.
    store->DELETEPART({Value("JV "), Value("000001"), Value(B)});
    EXPECT_EQ(read(V, false), "");
    EXPECT_EQ(rows(), (Texts{"000002|" + V + "|001|Other voucher"}));
    // A voucher's texts move to a new number; a voucher without texts changes nothing.
    put("000003", A, "Moved");
    EXPECT_TRUE(store->CHANGEVOUCHERNO(Value("JV "), Value("000003"), Value("000009")));
    // Having nothing to move still counts as success, so a caller can renumber without looking for
    // texts first.
    EXPECT_TRUE(store->CHANGEVOUCHERNO(Value("JV "), Value("000004"), Value("000010")));
    EXPECT_EQ(rows(), (Texts{"000002|" + V + "|001|Other voucher", "000009|" + A + "|001|Moved"}));
}

TEST_F(NarrationsAndLinks, AVouchersTextsReadAtOnceAreWhatEachLineReads) {
    const std::string C("\x80\x82"), D("\x80\x83");
    // 62 visible characters, then \x1A and a hidden tail of 18: 81 in all, or three pieces, with
    // the cut falling inside the second. The letter after \x1A must not be a hex digit, or the
    // compiler would read it as part of the escape.
    put("000001", V, "Voucher text" + repeat('v', 50) + "\x1AInv.Disc.Amt:12.50");
    put("000001", A, "Line one " + repeat('a', 90));
    // This line has a stored text, but all of it is hidden. It must read as empty and not fall
    // back to the voucher's text.
    put("000001", C, "\x1AInv.Disc.Amt:3");
    put("000002", V, "Next voucher");
    put("000002", B, "Next line");
    put("000003", A, "Only a line");
    // The four vouchers cover a text with lines, a neighbour that must not leak in, a line without
    // a voucher text, and no text at all.
    for (const char* no : {"000001", "000002", "000003", "000004"}) {
        const VoucherNarrations texts = store->voucher_texts("JV ", no);
        // Its own text, cut at the hidden tail, as the header reads it.
        EXPECT_EQ(texts.voucher(), store->GETPART({Value("JV "), Value(no), Value(V), Value(false)})) << no;
        // Each line's text, else the voucher's: B and D have none of their own in 000001.
        for (const std::string& item : {V, A, B, C, D})
            EXPECT_EQ(texts.line(item), store->GETPART({Value("JV "), Value(no), Value(item), Value(true)}))
                << no << " " << item;
    }
    const VoucherNarrations first = store->voucher_texts("JV ", "000001");
    EXPECT_EQ(first.line(B), "Voucher text" + repeat('v', 50));
    EXPECT_EQ(first.line(C), "");
    EXPECT_EQ(rt::rtrim(first.line(A)), "Line one " + repeat('a', 90));
    EXPECT_EQ(store->voucher_texts("JV ", "000003").line(B), "");
}

TEST_F(NarrationsAndLinks, HeadersKeepTheVoucherText) {
    // The headers are to reach the narration without the fixture's open store.
    store->CLOSE();
    auto headers = rt::ref_cast<VHEADER>(open("VHEADER"));
    // The amount is rounded to two decimals on its way in: 12.345 is stored as 12.35.
    ASSERT_TRUE(headers->UPDATERECORD({Value(true), Value("JV "), Value("000005"), date(2024, 4, 1), Value("R1"),
                                       date(2024, 3, 30), Value(12.345), Value("CASH"), Value("Paid rent")}));
    EXPECT_EQ(rt::rtrim(headers->VHNARRATION()), "Paid rent");
    EXPECT_DOUBLE_EQ(number(*headers, "VHAMOUNT"), 12.35);
    // Without a narration the stored text stays.
    headers->UPDATERECORD({Value(false), Value("JV "), Value("000005"), date(2024, 4, 1), Value("R1"),
                           date(2024, 3, 30), Value(20.0), Value("CASH")});
    EXPECT_EQ(rt::rtrim(headers->VHNARRATION()), "Paid rent");
    EXPECT_TRUE(headers->DELETEPART());
    EXPECT_EQ(headers->VHNARRATION(), "");
    headers->CLOSE();
    // Keeps TearDown from closing the store a second time.
    store = nullptr;
}

TEST_F(NarrationsAndLinks, LinksAreFoundFromBothLinesAndChequesSettleBills) {
    auto links = rt::ref_cast<LINK>(open("LINK"));
    // The linked item is A throughout, so the links differ by linked series and number, and by the
    // item they start from.
    auto link = [&](const char* sr, const char* no, const std::string& item, const char* lsr, const char* lno,
                    double amount) {
        links->UPDATERECORD(
            {Value(true), Value(sr), Value(no), Value(item), Value(lsr), Value(lno), Value(A), Value(amount)});
    };
    link("RC ", "000001", B, "SB ", "000001", 100);
    link("RC ", "000001", B, "   ", "K00417", 30);
    link("RC ", "000001", B, "SB ", "000002", 20);
    link("RC ", "000001", A, "SB ", "000003", 999);
    links->lib_setorder(Value("LINK_SR"));
    // Without an item only B's links count, not the 999 on A. Links to a series reduce the sum and
    // the one with a blank series raises it: -100 + 30 - 20 = -90.
    EXPECT_DOUBLE_EQ(links->FILLADJUSTAMT(Value("RC "), Value("000001"), Value()), -90);
    EXPECT_DOUBLE_EQ(links->FILLADJUSTAMT(Value("RC "), Value("000001"), Value(A)), -999);
    EXPECT_DOUBLE_EQ(links->FILLADJUSTAMT(Value("RC "), Value("000002"), Value()), 0);
    // The sums leave the selected order as it was.
    EXPECT_EQ(rt::send(*links, "INDEXORD"_sym).as_int(), 1);
    // Three links start from line B, so the seek must match the linked side too; the amount of 20
    // shows it stopped on the right one.
    EXPECT_TRUE(
        links->SEEKWITHLINKED({Value("RC "), Value("000001"), Value(B), Value("SB "), Value("000002"), Value(A)}));
    EXPECT_DOUBLE_EQ(number(*links, "LINKAMOUNT"), 20);
    EXPECT_FALSE(
        links->SEEKWITHLINKED({Value("RC "), Value("000001"), Value(B), Value("SB "), Value("000004"), Value(A)}));

    // Received cheques not yet presented that settle bill SB 000009.
    auto headers = open("PDCHDR");
    auto lines = open("PDCDTL");
    // A cheque is a header and a line joined by series and sequence number; the line names the
    // bill it settles.
    auto cheque = [&](int no, const Value& day, bool presented, double amount) {
        add(*headers,
            {{"PDCSR", Value("Rp ")}, {"PDCSEQNO", Value(no)}, {"PDCDATE", day}, {"PDCPRESENT", Value(presented)}});
        add(*lines, {{"PD2SR", Value("Rp ")},
                     {"PD2SEQNO", Value(no)},
                     {"PD2BILLSR", Value("SB ")},
                     {"PD2GLVHNO", Value("000009")},
                     {"PD2GLISNO", Value(A)},
                     {"PD2AMTRECD", Value(amount)}});
    };
    cheque(1, date(2024, 4, 10), false, 100);
    cheque(2, date(2024, 4, 20), false, 40);
    cheque(3, date(2024, 4, 25), true, 7);
    // Both tables are closed first, so CALCPDCAMT has to work without being handed them; GETPDCAMT
    // below is given open ones.
    headers->CLOSE();
    lines->CLOSE();
    auto ledger = rt::ref_cast<GRLEDGER>(open("GRLEDGER"));
    // The added row becomes the current one, and its series, number and item say which bill is
    // meant.
    add(*ledger, {{"GLVTSERIES", Value("SB ")}, {"GLVHNO", Value("000009")}, {"GLISNO", Value(A)}});
    // Only the 40 dated after 10 April counts. With the flag the 100 dated that very day joins it,
    // making 140; the presented 7 stays out of both.
    EXPECT_DOUBLE_EQ(ledger->CALCPDCAMT(date(2024, 4, 10), Value()), 40);
    EXPECT_DOUBLE_EQ(ledger->CALCPDCAMT(date(2024, 4, 10), Value(true)), 140);
    headers = open("PDCHDR");
    lines = open("PDCDTL");
    EXPECT_DOUBLE_EQ(ledger->GETPDCAMT(Value(), Value(headers), Value(lines)), 140);
    headers->CLOSE();
    lines->CLOSE();
    ledger->CLOSE();
    links->CLOSE();
}

TEST_F(NarrationsAndLinks, VoucherTypesSchedulesAndBookColumnsAreSeeded) {
    auto types = rt::ref_cast<VNTYPE>(open("VNTYPE"));
    std::vector<Value> args(20);
    args[0] = Value("JV ");
    args[1] = Value("Journal");
    args[11] = Value("CASH");
    // False here although the row is written, and true below when the type is already there: the
    // result is no success flag.
    EXPECT_FALSE(types->APPENDRECORD(args));
    types->COMMITANDUNLOCK();
    // No prompt was passed, so this text is the class's own default.
    EXPECT_EQ(texts(*types, "VTRVPROMPT"), (Texts{"Ref.V.No."}));
    EXPECT_EQ(texts(*types, "VTACISNO"), (Texts{"CASH"}));
    EXPECT_EQ(column(*types, "VTACDRCRFL"), "T");
    args[1] = Value("New name");
    args[6] = Value("{|| .T.}");
    EXPECT_TRUE(types->APPENDRECORD(args));
    types->COMMITANDUNLOCK();
    EXPECT_EQ(texts(*types, "VTNAME"), (Texts{"New name"}));  // an empty block takes the name with it
    // The stored block is no longer empty, so the name from the previous call is kept.
    args[1] = Value("Third name");
    EXPECT_TRUE(types->APPENDRECORD(args));
    types->COMMITANDUNLOCK();
    EXPECT_EQ(texts(*types, "VTNAME"), (Texts{"New name"}));
    types->CLOSE();

    auto schedules = rt::ref_cast<SCHEDULE>(open("SCHEDULE"));
    EXPECT_TRUE(schedules->APPENDRECORD(
        {Value(23), Value("CUSTOMERS (RETAILER)"), Value("B"), Value(false), Value(false), Value(9), Value("S")}));
    schedules->COMMITANDUNLOCK();
    EXPECT_EQ(numbers(*schedules, "SCMISNO"), (std::vector<double>{9}));
    schedules->CLOSE();

    auto columns = rt::ref_cast<BKDETAIL>(open("BKDETAIL"));
    // The fourth argument is CASH and the eighth Cash; the mixed case shows which one became the
    // description.
    EXPECT_TRUE(columns->APPENDRECORD({Value("C1"), Value("01"), Value("A"), Value("CASH"), Value(0), Value("Y"),
                                       Value("N"), Value("Cash"), Value(12), Value("")}));
    columns->COMMITANDUNLOCK();
    EXPECT_EQ(texts(*columns, "BDCOLDESC"), (Texts{"Cash"}));
    columns->CLOSE();
}
