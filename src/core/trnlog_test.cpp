/*
 * Checks the transaction log against real table files in a temporary folder, with one document,
 * V1, as the record being logged. The fixture opens both tables and sets a fixed working date and
 * user; the tests then log states of the document through update() and read the whole log back
 * with rows(). They cover when a row is added, how counters and verified marks move on, how
 * amounts are compared, how the record image is cut into fields, and a log that can't be opened.
 */
#include <gtest/gtest.h>

#include "core/globalconst.h"
#include "core/register.h"
#include "core/testkit.h"
#include "core/testtables.h"
#include "core/trnlog.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"

using namespace testkit;
using namespace testtables;
using rt::Value;

namespace {

// Plain copies of one row's values, so a test can still compare them after the log has moved on or
// changed.
struct LogRow {
    std::string id, key, counter, flag, user;
    bool verified;
    double items, qty, amount;
    int32_t date;
};

class TransactionLog : public CoreFixture {
protected:
    // Declared first and so destroyed last, after the references to the tables whose files lie in
    // it.
    TempDir dir;
    rt::Ref<GLOBALCONSTCLASS> settings;
    rt::Ref<DBFSERVER> doc;
    rt::Ref<TRNLOG> log;

    void SetUp() override {
        // Both registrations come before the first open, because the tables are created by class
        // symbol.
        core::register_classes();
        register_test_tables();
        // Set before the tables are opened, so their files are made in the temporary folder.
        rt::settings().default_dir = dir.win();
        settings = rt::ref_cast<GLOBALCONSTCLASS>(rt::create("GLOBALCONSTCLASS"_sym));
        settings->CURRENTDATE = Value::date(rt::ymd_to_day(2015, 1, 31));
        settings->CUSERCODE = Value("ADMIN");
        // UPDATELOG takes the date and the user from this global, so it has to be in place before
        // the first call.
        GOGLOBALCONST = Value(settings);
        doc = open("TESTCUST");
        ASSERT_TRUE(doc->APPEND(Value()));
        doc->put("CODE"_sym, Value("V1"));
        doc->put("CUNAME"_sym, Value("Voucher one"));
        doc->put("AMT"_sym, Value(250.5));
        doc->put("DT"_sym, Value::date(rt::ymd_to_day(2015, 1, 30)));
        doc->COMMITANDUNLOCK();
        log = rt::ref_cast<TRNLOG>(open("TRNLOG"));
        ASSERT_TRUE(log && log->used());
    }

    static rt::Ref<DBFSERVER> open(const char* cls) {
        return rt::ref_cast<DBFSERVER>(rt::create(
            rt::Symbol(cls), {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
    }
    // Items and quantity stay at 1 and 3, so two calls differ only in what the test passes. An
    // answer that isn't logical counts as false.
    bool update(Value flag, double amount = 250.5, const char* table = "TESTCUST", const char* key = "V1") {
        Value r = log->UPDATELOG({Value(doc), Value(table), Value(key), Value(1), Value(3), Value(amount), flag});
        return r.is_logical() && r.logical_value();
    }
    // Only the name changes: the record image becomes another while the three totals stay, which
    // shows that the image alone makes a new state.
    void change_document(const char* name) {
        ASSERT_TRUE(doc->RECLOCK(Value()));
        doc->put("CUNAME"_sym, Value(name));
        doc->COMMITANDUNLOCK();
    }
    std::vector<LogRow> rows() {
        std::vector<LogRow> out;
        auto str = [&](rt::Symbol f) { return std::string(log->get(f).string_value()); };
        // Leaves the log at its end. That doesn't disturb the next update(), which searches for
        // its place afresh.
        for (log->go_top(); !log->eof(); log->skip(1))
            out.push_back({str("TLTRNID"_sym), str("TLSEQNO"_sym), str("TLISEQNO"_sym), str("TLFLAG"_sym), str("TLURCODE"_sym),
                           log->get("TLVERIFIED"_sym).logical_value(), log->get("TLTOTITEM"_sym).number_value(),
                           log->get("TLTOTQTY"_sym).number_value(), log->get("TLCHKAMT"_sym).number_value(),
                           log->get("TLDATE"_sym).date_value()});
        return out;
    }
};

}  // namespace

TEST_F(TransactionLog, StatesOfADocument) {
    // A new document without history is not logged.
    EXPECT_FALSE(update(Value(true)));
    // The refusal must also leave nothing behind in the table.
    EXPECT_TRUE(rows().empty());

    // Opened for modification: its first state.
    EXPECT_TRUE(update(Value(false)));
    std::vector<LogRow> r = rows();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].id, "TESTCUST  ");
    // The key is padded on the left to 20 characters, so V1 has 18 spaces before it.
    EXPECT_EQ(r[0].key, std::string(18, ' ') + "V1");
    EXPECT_EQ(r[0].counter, "\x80\x80");
    EXPECT_EQ(r[0].flag, "M");
    EXPECT_EQ(r[0].user, "ADMIN");
    EXPECT_EQ(r[0].date, rt::ymd_to_day(2015, 1, 31));  // the working date, not the clock's
    EXPECT_TRUE(r[0].verified);
    EXPECT_EQ(r[0].items, 1);
    EXPECT_EQ(r[0].qty, 3);
    EXPECT_DOUBLE_EQ(r[0].amount, 250.5);

    // Saved without a change: nothing. Changed elsewhere: a new state.
    EXPECT_TRUE(update(Value("M")));
    EXPECT_EQ(rows().size(), 1u);
    change_document("Voucher changed");
    EXPECT_TRUE(update(Value("M")));
    r = rows();
    ASSERT_EQ(r.size(), 2u);
    // The counter goes up by one in its second character, and the mark has moved from the old row
    // to the new one.
    EXPECT_EQ(r[1].counter, "\x80\x81");
    EXPECT_FALSE(r[0].verified);
    EXPECT_TRUE(r[1].verified);
    // Other totals are another state too.
    EXPECT_TRUE(update(Value("M"), 300));
    // Here the image is unchanged and only the amount differs, 300 against 250.5.
    EXPECT_EQ(rows().size(), 3u);

    // A removal is always logged; after it the number may be used again.
    EXPECT_TRUE(update(Value("R"), 300));
    change_document("A new voucher");
    // The same flag was refused at the start, when V1 had no rows. Now its history exists, so the
    // call succeeds and the counter runs on instead of starting again.
    EXPECT_TRUE(update(Value(true), 300));
    r = rows();
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[3].flag, "R");
    EXPECT_EQ(r[4].flag, "A");
    // The fifth row: the counters run from \x80\x80 to \x80\x84.
    EXPECT_EQ(r[4].counter, "\x80\x84");
    // Each new row has taken the mark from the one before it, so only the newest may still carry
    // it.
    for (size_t i = 0; i + 1 < r.size(); ++i) EXPECT_FALSE(r[i].verified);

    // Another document and another principal's table keep their own rows.
    EXPECT_TRUE(update(Value(false), 250.5, "TESTCUST", "V10"));
    EXPECT_TRUE(update(Value(false), 250.5, "2SIHDR"));
    r = rows();
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r.front().id, "2SIHDR    ");  // rows in the order of TL_SR
    EXPECT_EQ(r.front().counter, "\x80\x80");
    EXPECT_EQ(r.back().key, std::string(17, ' ') + "V10");
}

TEST_F(TransactionLog, AmountsAreComparedAsStored) {
    EXPECT_TRUE(update(Value(false), 10.004));
    EXPECT_TRUE(update(Value(false), 10.004));
    // All three amounts are kept as 10.00 in a column of two decimals, so only the first call adds
    // a row.
    EXPECT_TRUE(update(Value(false), 10.001));
    EXPECT_EQ(rows().size(), 1u);
}

TEST_F(TransactionLog, CounterCarriesIntoTheFirstCharacter) {
    EXPECT_TRUE(update(Value(false)));
    ASSERT_TRUE(log->RECLOCK(Value()));
    // Puts the second character at its last value directly, which saves logging over a hundred
    // states to reach the carry.
    log->put("TLISEQNO"_sym, Value("\x80\xFE"));
    log->COMMITANDUNLOCK();
    // A removal is used because the state is unchanged: with "M" the call would add no row.
    EXPECT_TRUE(update(Value("R")));
    EXPECT_EQ(rows().back().counter, "\x81\x80");
}

TEST_F(TransactionLog, RecordImageAndItsFields) {
    EXPECT_TRUE(update(Value(false)));
    log->go_top();
    // Padded again, since a part may come back without its trailing spaces.
    std::string image = rt::padr(std::string(log->get("TLDESC1"_sym).string_value()), 250) +
                        rt::padr(std::string(log->get("TLDESC2"_sym).string_value()), 250) +
                        rt::padr(std::string(log->get("TLDESC3"_sym).string_value()), 250);
    // CODE C6, NAME C30, AMT F8.2, QTY N5, DAYS N5, DT (10), RATE N8.2
    std::string expected = "V1    ," + rt::padr("Voucher one", 30) + ",  250.50,    0,    0,30/01/2015,    0.00,";
    // Only the first 79 characters are compared, up to the comma after RATE. Each field takes its
    // full width plus that comma, so NAME begins right after the seven characters of CODE.
    EXPECT_EQ(image.substr(0, expected.size()), expected);
    EXPECT_EQ(log->GETLOGSTR(Value(doc)), image);

    // The browser gives the log object the layout of the logged table.
    log->LOGFIELDDESCSTRU_ = Value(doc->LOGFIELDDESCSTRU());
    // The second field comes back at its full width of 30, not trimmed.
    EXPECT_EQ(log->LOGFIELDGET(Value(2)), rt::padr("Voucher one", 30));
    // This goes through the access registered by name, so it also checks that the suffix 06 leads
    // to the sixth field, DT.
    EXPECT_EQ(rt::access(*log, "LOGFIELD06"_sym).string_value(), "30/01/2015");
    EXPECT_EQ(rt::access(*log, "LOGFIELD03"_sym).string_value(), "  250.50");
    // The layout has 7 fields while TESTCUST is at version 1; a position beyond them answers empty
    // and raises no error.
    EXPECT_EQ(rt::access(*log, "LOGFIELD50"_sym).string_value(), "");
}

TEST_F(TransactionLog, MissingLogDoesNotStopTheSave) {
    // Closed before the files are removed, so that the object created next finds no log to open.
    log->CLOSE();
    std::remove(dir.file("TRNLOG.DBF").c_str());
    std::remove(dir.file("TRNLOG.CDX").c_str());
    errors.clear();
    auto missing = rt::ref_cast<TRNLOG>(rt::create("TRNLOG"_sym));
    EXPECT_FALSE(missing->used());
    Value r = missing->UPDATELOG({Value(doc), Value("TESTCUST"), Value("V1"), Value(1), Value(3), Value(1.0), Value(false)});
    // The answer is TRUE even though this document has no history, because the check for an open
    // log comes first.
    EXPECT_TRUE(r.logical_value());
    // The user isn't told about the missing log either.
    EXPECT_TRUE(ui.shown.empty());
    // The start-and-stop marker hook keeps nothing in shared use.
    EXPECT_FALSE(rt::call_function("UPDATELOG"_sym, {Value(true), Value("1")}).logical_value());
}
