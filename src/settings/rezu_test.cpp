/*
 * Drives the settings catalogue, its writer and reader, and the one-time migration of the old
 * settings file against a parameter table in the test's own directory. The usual path puts values
 * into GOGLOBALCONST, saves them, inspects the raw table rows, replaces GOGLOBALCONST with a fresh
 * object and reads the table back, so that a value seen afterwards must have come from storage.
 * Index upkeep is judged by the list of orders and by the index file's write time. Tests that
 * involve the main window share the fake's static call list and must clear it before they start.
 */
#include "settings/rezu.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knparam.names.h"
#include "settings/store_fixture.h"
#include "settings/version.h"

using rt::Symbol;
using rt::Value;
using settest::RawRow;

namespace {

// Stands in for the main window: records which of the settings store's
// hooks were sent to it.
class FAKEMAINWINDOW : public rt::Object {
    RT_CLASS(FAKEMAINWINDOW)
public:
    // Shared by all instances and kept from one test to the next, so a test that compares it
    // clears it first.
    static inline std::vector<std::string> calls;
    // Records one call as its name followed by the text of each argument, separated by blanks.
    // SETAPPCOLOR called with TRUE becomes "SETAPPCOLOR .T.", which is the form the expected lists
    // use.
    void note(const char* what, rt::Args a) {
        std::string s = what;
        for (const Value& v : a) s += " " + v.to_text();
        calls.push_back(s);
    }
};

// Builds the runtime class once, on the first call. The tests call it before rt::create, which
// looks the class up by its name.
const rt::Class& FAKEMAINWINDOW::static_class() {
    static const rt::Class& c = [] () -> const rt::Class& {
        rt::ClassDef<FAKEMAINWINDOW> d("FAKEMAINWINDOW");
        d.creatable();
        // The six hooks share one body: each lambda captures its own copy of the name, records it
        // with the arguments and answers TRUE.
        for (const char* m : {"INITKNCOMFASTVAR", "INITQXCOMFASTVAR", "SAVEKNCOMFASTVAR", "SAVEQXCOMFASTVAR",
                              "INITIALIZECOLORARRAYS", "SETAPPCOLOR"}) {
            std::string name = m;
            d.method(m, std::function<Value(FAKEMAINWINDOW&, rt::Args)>([name](FAKEMAINWINDOW& w, rt::Args a) {
                         w.note(name.c_str(), a);
                         return Value(true);
                     }));
        }
        return d.build();
    }();
    return c;
}

class RezuTest : public settest::StoreTest {
protected:
    int32_t date(int y, int m, int d) { return rt::ymd_to_day(y, m, d); }
    // The catalogue reports its length through the out parameter; the returned row pointer is not
    // needed here.
    size_t catalogue_size() {
        size_t n = 0;
        settings::rezu_catalogue(&n);
        return n;
    }
};

}  // namespace

TEST_F(RezuTest, CatalogueRowsComeFromTheSettingsAsTheyAre) {
    rt::Array rows = FASTTABARRAY();
    ASSERT_EQ(rows.size(), 105u);
    ASSERT_EQ(catalogue_size(), 105u);
    // Counts rows by type letter, indexed by the character code. The four totals below, 47 + 35 +
    // 19 + 4, add up to 105, so no row carries another letter.
    int letters[128] = {};
    for (const Value& v : rows) {
        rt::Array r = v.array_value();
        ASSERT_EQ(r.size(), 7u);
        EXPECT_EQ(r.get(6).string_value(), " ");
        EXPECT_EQ(r.get(7).string_value(), "REZU.DBF");
        ++letters[static_cast<int>(r.get(5).string_value()[0])];
    }
    EXPECT_EQ(letters['S'], 47);
    EXPECT_EQ(letters['N'], 35);
    EXPECT_EQ(letters['L'], 19);
    EXPECT_EQ(letters['D'], 4);

    // Array positions count from 1, so row(1) is the first catalogue row and get(1) is its stored
    // name.
    auto row = [&](size_t i) { return rows.get(i).array_value(); };
    EXPECT_EQ(row(5).get(1).string_value(), "CASH  ");
    // Two catalogue positions carry the same stored name, so row names are not unique within the
    // catalogue.
    EXPECT_EQ(row(9).get(1).string_value(), row(51).get(1).string_value());
    // The stored name differs from the setting's name: the row TXRATE4 holds the setting TAXRATE4.
    // Code that looks up rows must use the stored name.
    EXPECT_EQ(row(33).get(1).string_value(), "TXRATE4");
    EXPECT_EQ(row(33).get(2).number_value(), 5);
    EXPECT_EQ(row(4).get(2).date_value(), rt::today());   // SDATE
    EXPECT_EQ(row(12).get(2).date_value(), 0);            // LOCKDATE
    EXPECT_EQ(row(89).get(1).string_value(), "DOWNLOADPELLUCORCSVTIMER");
    EXPECT_EQ(row(89).get(2).number_value(), 18000);

    // A list built earlier keeps its values; the next one carries the change.
    put("STOCKTIMER"_sym, Value(600));
    EXPECT_EQ(row(81).get(2).number_value(), 900);
    rt::Array again = FASTTABARRAY();
    // A freshly built row carries the setting's value in elements 2, 3 and 4 alike; the writer
    // later replaces element 4.
    for (int e = 2; e <= 4; ++e) EXPECT_EQ(again.get(81).array_value().get(e).number_value(), 600);

    EXPECT_TRUE(ADDFASTPARAMETERS());
    rt::Array copy = get("SYSCONSTARRAY"_sym).array_value();
    ASSERT_EQ(copy.size(), 105u);
    EXPECT_EQ(copy.get(81).array_value().get(2).number_value(), 600);
}

// Follows values of each kind through save, fresh settings object and read-back, then changes two
// of them and saves over the existing rows.
TEST_F(RezuTest, SettingsRoundTripThroughANewParameterTable) {
    put("SOUND"_sym, Value("ON "));
    // CASH is a fixed-width text of seven characters. The read-back has to restore the trailing
    // blanks, while SOUND, saved as "ON ", comes back as plain "ON".
    put("CASH"_sym, Value(rt::padr("12", 7)));
    put("TAXRATE4"_sym, Value::number(5.5, 1));
    put("INTRATE"_sym, Value::number(18.25, 2));
    put("LOCKDATE"_sym, Value::date(date(2014, 5, 16)));
    put("OBRIXISSUEDT"_sym, Value::date(date(2013, 1, 31)));
    put("ENABLEMAIL"_sym, Value(true));
    put("STOCKTIMER"_sym, Value(600));
    put("MAILSERVER"_sym, Value("  smtp.example.com "));
    put("GPCDWIDTH"_sym, Value(9));  // stored, but loaded by the editions
    put("SHOWREMIND"_sym, Value(false));
    EXPECT_TRUE(SAVEFASTPARAM());

    // A new table gets the caller's rows and the catalogue's copies: every row twice.
    std::vector<RawRow> all = rows();
    EXPECT_EQ(all.size(), 210u);
    // The caller's rows are written before the catalogue's copies, in catalogue order, so SOUND
    // comes first. The blank principal code shows as an empty text here.
    EXPECT_EQ(all[0], (RawRow{"REZU.DBF", "", "SOUND", "ON"}));
    EXPECT_EQ(rows_named("CASH").size(), 2u);
    EXPECT_EQ(rows_named("TXRATE4")[0].pvalue, "5.5");
    // Dates are stored as text with the day first and a four-digit year.
    EXPECT_EQ(rows_named("LOCKDATE")[0].pvalue, "16/05/2014");
    EXPECT_EQ(rows_named("ENABLEMAIL")[0].pvalue, "T");
    EXPECT_EQ(rows_named("MAILSERVER")[0].pvalue, "smtp.example.com");
    // Creating the table through a save makes just this one order; the second appears with the
    // first read.
    EXPECT_EQ(orders(), (std::vector<std::string>{"PP_FP"}));

    // Without a new settings object the checks below would pass on the values still in memory.
    GOGLOBALCONST = fresh_global();
    // Differs from the stored 9 on purpose: if the reader started to load this row, the check for
    // 5 would fail.
    put("GPCDWIDTH"_sym, Value(5));
    EXPECT_TRUE(GETFASTPARAM());
    EXPECT_EQ(get("SOUND"_sym).string_value(), "ON");
    EXPECT_EQ(get("CASH"_sym).string_value(), "12     ");
    EXPECT_EQ(get("TAXRATE4"_sym).number_value(), 5.5);
    EXPECT_EQ(get("INTRATE"_sym).number_value(), 18.25);
    EXPECT_EQ(get("LOCKDATE"_sym).date_value(), date(2014, 5, 16));
    EXPECT_EQ(get("OBRIXISSUEDT"_sym).date_value(), date(2013, 1, 31));
    EXPECT_TRUE(get("ENABLEMAIL"_sym).logical_value());
    EXPECT_FALSE(get("SHOWREMIND"_sym).logical_value());
    EXPECT_EQ(get("STOCKTIMER"_sym).number_value(), 600);
    // A whole-number setting must come back as an integer value, not merely as a number equal to
    // 600.
    EXPECT_TRUE(get("STOCKTIMER"_sym).is_long());
    // Blanks at both ends are lost in storage, unlike the blanks inside the fixed width of CASH.
    EXPECT_EQ(get("MAILSERVER"_sym).string_value(), "smtp.example.com");
    EXPECT_EQ(get("GPCDWIDTH"_sym).number_value(), 5);
    // The read-back ran the index rule: no version table, so both orders exist now.
    EXPECT_EQ(orders(), (std::vector<std::string>{"PP_FP", "PP_FF"}));

    // Changed and saved again: the first of each pair of rows takes the new value.
    put("STOCKTIMER"_sym, Value(0));
    put("CASH"_sym, Value("CASHBOX"));
    // The rows exist now, so the writer updates them in place: the count stays at 210 and element
    // 4 hands back the replaced text, "600" for STOCKTIMER.
    rt::Array saved = UPDATEFASTPARAMETERS(FASTTABARRAY());
    EXPECT_EQ(saved.get(81).array_value().get(4).string_value(), "600");  // the text stored before
    EXPECT_EQ(rows().size(), 210u);
    GOGLOBALCONST = fresh_global();
    GETFASTPARAM();
    // Zero is a stored value like any other; it must not be taken for a missing row, which would
    // leave the setting's default in place.
    EXPECT_EQ(get("STOCKTIMER"_sym).number_value(), 0);
    EXPECT_EQ(get("CASH"_sym).string_value(), "CASHBOX");
    EXPECT_EQ(get("TAXRATE4"_sym).number_value(), 5.5);
}

TEST_F(RezuTest, MissingTableOrRowsLeaveTheSettings) {
    put("MSG_TIME"_sym, Value(77));
    EXPECT_TRUE(GETFASTPARAM());
    EXPECT_EQ(get("MSG_TIME"_sym).number_value(), 77);
    // Reading must not create the table as a side effect.
    EXPECT_FALSE(dir.exists("KNPARAM.DBF"));

    settings::create_knparam(names::KNPARAM::Tag::PP_FP());
    append_raw("WUCONST.DBF", "1", "MSG_TIME", ENCRYPT2("3", true));  // another group's row
    // A stored name that the catalogue lacks is passed over without an error.
    append_raw("REZU.DBF", " ", "NOSUCHSETTING", ENCRYPT2("x", true));
    EXPECT_TRUE(GETFASTPARAM());
    EXPECT_EQ(get("MSG_TIME"_sym).number_value(), 77);
}

// Pins down how each kind reads a damaged text. Numbers take the leading digits, so "12x" gives 12
// and "abc" gives 0; an impossible date gives the empty date; a logical is TRUE for exactly "T",
// so "t" and "TRUE" both read as FALSE. A row that is present but unusable therefore overwrites
// the setting, whereas a missing row leaves it alone.
TEST_F(RezuTest, MalformedStoredTextsReadAsEmptyValues) {
    settings::create_knparam(names::KNPARAM::Tag::PP_FP());
    struct Case {
        const char* row;
        std::string pvalue;  // as stored
    };
    const Case cases[] = {
        {"MSG_TIME", ENCRYPT2("abc", true)},
        {"TXRATE4", ENCRYPT2("5.5", true)},  // the row of TAXRATE4
        {"STOCKTIMER", ENCRYPT2("900", true)},
        {"ORDERDOWNLOADTIMER", ENCRYPT2("12x", true)},
        {"LOCKDATE", ""},
        {"OBRIXISSUEDT", ENCRYPT2("31/02/2014", true)},
        {"ENABLEMAIL", ENCRYPT2("t", true)},
        {"SHOWREMIND", ""},
        {"OMBRELTEST", ENCRYPT2("TRUE", true)},
        {"STARTTIMER", ENCRYPT2("T", true)},
        {"SOUND", "\x01\xff garbage \x7f"},  // not a scrambled text at all
        {"CASH", ENCRYPT2("12", true)},       // stored without the two blanks
        {"IDATE", ENCRYPT2("01/01/2001", true)},
    };
    for (const Case& c : cases) append_raw("REZU.DBF", " ", c.row, c.pvalue);
    // These two start with real values, so the empty results below prove that the bad rows
    // replaced them.
    put("LOCKDATE"_sym, Value::date(date(2014, 1, 1)));
    put("ENABLEMAIL"_sym, Value(true));
    // IDATE has a stored row with a valid date, so an unchanged value shows that the reader skips
    // it rather than failing to parse it.
    Value idate = get("IDATE"_sym);

    EXPECT_TRUE(GETFASTPARAM());
    EXPECT_EQ(get("MSG_TIME"_sym).number_value(), 0);
    EXPECT_EQ(get("TAXRATE4"_sym).number_value(), 5.5);
    EXPECT_EQ(get("STOCKTIMER"_sym).number_value(), 900);
    EXPECT_EQ(get("ORDERDOWNLOADTIMER"_sym).number_value(), 12);
    EXPECT_EQ(get("LOCKDATE"_sym).date_value(), 0);
    EXPECT_EQ(get("OBRIXISSUEDT"_sym).date_value(), 0);
    EXPECT_FALSE(get("ENABLEMAIL"_sym).logical_value());
    EXPECT_FALSE(get("SHOWREMIND"_sym).logical_value());
    EXPECT_FALSE(get("OMBRELTEST"_sym).logical_value());
    EXPECT_TRUE(get("STARTTIMER"_sym).logical_value());
    // The exact text is left open; what matters is that undecodable bytes neither stop the reader
    // nor change the setting's type.
    EXPECT_TRUE(get("SOUND"_sym).is_string());
    // The two stored characters are padded with five blanks to the width of seven.
    EXPECT_EQ(get("CASH"_sym).string_value(), "12     ");
    EXPECT_EQ(get("IDATE"_sym).date_value(), idate.date_value());  // not read back
}

// The writer looks each row up by name, changes the first match and appends when there is none.
// Element 4 tells the caller which text was there before.
TEST_F(RezuTest, WriterUpdatesFoundRowsAndAppendsMissingOnes) {
    SAVEFASTPARAM();
    size_t before = rows().size();

    // A caller's list of its own rows (as the SMS set-up builds them).
    rt::Array mine{rt::Array{Value("SMSMETHOD"), Value("GET"), Value("GET"), Value("GET"), Value("S"), Value(" "),
                             Value("REZU.DBF")},
                   rt::Array{Value("SMSNEWKEY"), Value("k"), Value("k"), Value("k"), Value("S"), Value(" "),
                             Value("REZU.DBF")}};
    rt::Array out = UPDATEFASTPARAMETERS(mine);
    EXPECT_EQ(out.get(1).array_value().get(4).string_value(), "POST");  // stored before
    EXPECT_EQ(out.get(2).array_value().get(4).string_value(), "k");     // appended
    // Of the two rows passed in, SMSMETHOD was found and SMSNEWKEY was not, so the table grows by
    // one.
    EXPECT_EQ(rows().size(), before + 1);
    EXPECT_EQ(rows_named("SMSMETHOD")[0].pvalue, "GET");
    EXPECT_EQ(rows_named("SMSMETHOD")[1].pvalue, "POST");  // the second copy is not touched
    EXPECT_EQ(rows_named("SOUND")[0].pvalue, "ON");

    // Without the update flag, found rows are only read.
    rt::Array look{rt::Array{Value("SMSMETHOD"), Value("X"), Value("X"), Value("X"), Value("S"), Value(" "),
                             Value("REZU.DBF")}};
    // With the flag off, element 4 still receives the stored "GET", but the "X" offered by the
    // caller does not reach the table.
    out = UPDATEFASTPARAMETERS(look, false);
    EXPECT_EQ(out.get(1).array_value().get(4).string_value(), "GET");
    EXPECT_EQ(rows_named("SMSMETHOD")[0].pvalue, "GET");

    // Short or odd rows do not stop the writer.
    rt::Array odd{Value(42), rt::Array{Value("ODDROW")}};
    // The list holds a number where a row array is expected and a row with a name but no further
    // elements; both must be tolerated.
    EXPECT_NO_THROW(UPDATEFASTPARAMETERS(odd));
}

TEST_F(RezuTest, SmallListIntoANewTableStoresTheWholeCatalogueToo) {
    rt::Array mine{rt::Array{Value("SMSMETHOD"), Value("GET"), Value("GET"), Value("GET"), Value("S"), Value(" "),
                             Value("REZU.DBF")}};
    rt::Array out = UPDATEFASTPARAMETERS(mine);
    // One caller's row plus the 105 catalogue rows; the returned list includes the added ones.
    EXPECT_EQ(out.size(), 106u);
    EXPECT_EQ(rows().size(), 106u);
    EXPECT_EQ(rows_named("SMSMETHOD").size(), 2u);
    // The caller's row precedes the catalogue's copy, so lookups that stop at the first match find
    // "GET" and not the catalogue value.
    EXPECT_EQ(rows_named("SMSMETHOD")[0].pvalue, "GET");

    // An existing table without records is treated the same way.
    std::filesystem::remove(dir.file("KNPARAM.DBF"));
    // The index goes with its table, otherwise the new table would meet an index built over the
    // old rows.
    std::filesystem::remove(dir.file("KNPARAM.CDX"));
    settings::create_knparam(names::KNPARAM::Tag::PP_FP());
    rt::Array again{rt::Array{Value("SMSMETHOD"), Value("GET"), Value("GET"), Value("GET"), Value("S"), Value(" "),
                              Value("REZU.DBF")}};
    UPDATEFASTPARAMETERS(again);
    EXPECT_EQ(rows().size(), 106u);
}

// A password setting keeps its row in the table, but with an empty text; the value itself goes to
// the secret store and is fetched from there on reading.
TEST_F(RezuTest, PasswordsLiveInTheSecretStore) {
    put("MAILURPASS"_sym, Value("mail-pw"));
    put("SMSPWD"_sym, Value("sms-pw"));
    put("OBRIXPASSWORD"_sym, Value("obrix-pw"));
    SAVEFASTPARAM();
    for (const char* name : {"MAILURPASS", "SMSPWD", "OBRIXPASSWORD"})
        for (const RawRow& r : rows_named(name)) EXPECT_EQ(r.pvalue, "") << name;
    // The key is formed from the blank principal code and the row name.
    EXPECT_EQ(secrets->get(settings::param_secret_key(" ", "MAILURPASS")).value_or(""), "mail-pw");

    GOGLOBALCONST = fresh_global();
    GETFASTPARAM();
    EXPECT_EQ(get("MAILURPASS"_sym).string_value(), "mail-pw");
    EXPECT_EQ(get("SMSPWD"_sym).string_value(), "sms-pw");
    EXPECT_EQ(get("OBRIXPASSWORD"_sym).string_value(), "obrix-pw");

    // A table written by an older program keeps the password scrambled in
    // the row: it is still read, and moves into the store at the next save.
    std::filesystem::remove(dir.file("secrets.txt"));
    std::filesystem::remove(dir.file("KNPARAM.DBF"));
    std::filesystem::remove(dir.file("KNPARAM.CDX"));
    settings::create_knparam(names::KNPARAM::Tag::PP_FP());
    append_raw("REZU.DBF", " ", "MAILURPASS", ENCRYPT2("old-pw", true));
    GOGLOBALCONST = fresh_global();
    GETFASTPARAM();
    EXPECT_EQ(get("MAILURPASS"_sym).string_value(), "old-pw");
    SAVEFASTPARAM();
    // The save blanks the old text in the row once the password is in the store, so the table no
    // longer holds a copy.
    EXPECT_EQ(rows_named("MAILURPASS")[0].pvalue, "");
    EXPECT_EQ(secrets->get(settings::param_secret_key(" ", "MAILURPASS")).value_or(""), "old-pw");
}

TEST_F(RezuTest, APasswordTheStoreCannotTakeStaysOutOfTheTable) {
    struct FullStore : settings::SecretStore {
        std::optional<std::string> get(const std::string&) override { return std::nullopt; }
        bool put(const std::string&, const std::string&) override { return false; }
    } full;
    // The call returns the store that was active before. It is put back before the first assertion
    // that can leave the test early, since the global pointer must not outlive the local object.
    settings::SecretStore* mine = settings::set_secret_store(&full);
    put("MAILURPASS"_sym, Value("mail-pw"));
    SAVEFASTPARAM();
    settings::set_secret_store(mine);
    ASSERT_FALSE(rows_named("MAILURPASS").empty());
    // When the store refuses the password, the row stays empty instead of falling back to the
    // table; the user is warned and the value remains in memory for this session.
    EXPECT_EQ(rows_named("MAILURPASS")[0].pvalue, "");
    bool warned = false;
    for (const auto& s : ui.shown)
        if (s.kind == "warning" && s.text.find("\"MAILURPASS\" could not be saved") != std::string::npos) warned = true;
    EXPECT_TRUE(warned);
    EXPECT_EQ(get("MAILURPASS"_sym).string_value(), "mail-pw");
}

TEST_F(RezuTest, OrdersAreRebuiltUntilALaterVersionRecordedItself) {
    SAVEFASTPARAM();  // table with "PP_FP" only
    // A recorded version equal to the limit does not count as later, so the read still rebuilds
    // the orders.
    version_table({"013002004"});
    GETFASTPARAM();
    EXPECT_EQ(orders(), (std::vector<std::string>{"PP_FP", "PP_FF"}));

    std::filesystem::remove(dir.file("KNPARAM.CDX"));
    std::filesystem::remove(dir.file("VERINFO.DBF"));
    std::filesystem::remove(dir.file("VERINFO.CDX"));
    {
        // Leaves the table with one order again. The inner block ends the handle's life before the
        // next read opens the table.
        auto t = settings::ParamTable::open();
        t->create_order(names::KNPARAM::Tag::PP_FP());
    }
    version_table({"013002004", "014001000"});
    GETFASTPARAM();
    // PP_FF is still absent, which shows that the later version 014001000 stopped the rebuild.
    EXPECT_EQ(orders(), (std::vector<std::string>{"PP_FP"}));
}

// The rebuild leaves out an index it built itself over rows that have not
// changed since (or that this station changed through the table's index);
// an index written by anyone else, or a table changed after the rebuild
// behind the index's back, is rebuilt on the next read.
TEST_F(RezuTest, OrdersAreRebuiltOnlyOverAnIndexOrTableChangedSinceTheLastRebuild) {
    SAVEFASTPARAM();  // table with "PP_FP" only; no version table
    GETFASTPARAM();
    ASSERT_EQ(orders(), (std::vector<std::string>{"PP_FP", "PP_FF"}));
    const std::filesystem::path cdx = dir.file("KNPARAM.CDX");
    // Gives the file clock time to move on, so that a rewrite of the index would show as a
    // different write time.
    const auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(50)); };

    const auto built = std::filesystem::last_write_time(cdx);
    pause();
    GETFASTPARAM();
    EXPECT_EQ(std::filesystem::last_write_time(cdx), built) << "the same index was written again";

    // Rows this station writes keep the index it rebuilt sound.
    SAVEFASTPARAM();  // every row written again
    // Taken after the save, because the save itself may change the index file; the comparison
    // concerns just the read that follows.
    const auto saved = std::filesystem::last_write_time(cdx);
    pause();
    GETFASTPARAM();
    EXPECT_EQ(std::filesystem::last_write_time(cdx), saved) << "rebuilt after this station's own save";

    std::filesystem::remove(cdx);
    {
        auto t = settings::ParamTable::open();
        t->create_order(names::KNPARAM::Tag::PP_FP());
    }
    // The index was replaced by one the reader did not build, so it is rebuilt and PP_FF returns.
    GETFASTPARAM();
    EXPECT_EQ(orders(), (std::vector<std::string>{"PP_FP", "PP_FF"}));

    append_raw("REZU.DBF", " ", "ANOTHERSTATION", "x");
    const auto appended = std::filesystem::last_write_time(cdx);
    pause();
    GETFASTPARAM();
    EXPECT_NE(std::filesystem::last_write_time(cdx), appended) << "a changed table kept its index";
    EXPECT_EQ(orders(), (std::vector<std::string>{"PP_FP", "PP_FF"}));
}

// The check answers FALSE as soon as a recorded version is later than the one given, wherever that
// record stands. No table, no records and an equal version all answer TRUE.
TEST_F(RezuTest, VersionTableCheck) {
    EXPECT_TRUE(CHKVERINFO("013002004"));  // no table
    version_table({});
    EXPECT_TRUE(CHKVERINFO("013002004"));
    EXPECT_TRUE(dir.exists("VERINFO.CDX"));  // the missing index got its orders
    std::filesystem::remove(dir.file("VERINFO.DBF"));
    std::filesystem::remove(dir.file("VERINFO.CDX"));
    version_table({"012009001", "013002004"});
    EXPECT_TRUE(CHKVERINFO("013002004"));
    std::filesystem::remove(dir.file("VERINFO.DBF"));
    std::filesystem::remove(dir.file("VERINFO.CDX"));
    version_table({"013002005", "012009001"});
    EXPECT_FALSE(CHKVERINFO("013002004"));
    bool found = false;
    // The latest record counts and its last three digits are dropped: 013002005 gives 13002.
    EXPECT_EQ(settings::company_data_version(&found), 13002);
    EXPECT_TRUE(found);
}

namespace {

// The 85 values of an old settings file, all missing at first.
std::vector<Value> old_values() { return std::vector<Value>(85); }

// Writes an old settings file: records ZPARAM1 ... in the saved-value
// format (kind byte, name, value; texts and names with a 16-bit length;
// whole numbers and dates as 32-bit numbers), ended by the byte 26.
void write_old_file(const std::string& path, const std::vector<Value>& values) {
    std::string out;
    // Both number writers put the low byte first: a length of 300 becomes the bytes 2C 01.
    auto u16 = [&](size_t n) { out += static_cast<char>(n & 0xFF); out += static_cast<char>((n >> 8) & 0xFF); };
    auto u32 = [&](uint32_t n) { for (int i = 0; i < 4; ++i) out += static_cast<char>((n >> (8 * i)) & 0xFF); };
    auto str = [&](std::string_view s) { u16(s.size()); out += s; };
    for (size_t i = 0; i < values.size(); ++i) {
        const Value& v = values[i];
        // Names count from 1 while the vector counts from 0, so v[17] is written as ZPARAM18.
        std::string name = "ZPARAM" + std::to_string(i + 1);
        if (v.is_string()) { out += '\x07'; str(name); str(v.string_value()); }
        else if (v.is_long()) { out += '\x01'; str(name); u32(static_cast<uint32_t>(v.long_value())); }
        else if (v.is_date()) { out += '\x02'; str(name); u32(static_cast<uint32_t>(v.date_value())); }
        else if (v.is_logical()) { out += '\x08'; str(name); out += v.logical_value() ? '\x01' : '\x00'; }
        else { out += '\x00'; str(name); }
    }
    out += '\x1A';
    // Binary mode keeps the bytes unchanged, and the temporary stream closes at the end of the
    // statement, so the file is complete before a test reads it.
    std::ofstream(path, std::ios::binary) << out;
}

}  // namespace

// Each chosen value exercises a different migration rule: cutting to width, a default in place of
// zero, a default for a missing value or one of the wrong type, and settings that keep or lose
// their present value.
TEST_F(RezuTest, OldSettingsFileMigratesOnceForOldData) {
    FAKEMAINWINDOW::static_class();
    FAKEMAINWINDOW::calls.clear();
    GOMAINWINDOW = rt::create("FAKEMAINWINDOW"_sym);
    std::vector<Value> v = old_values();
    v[1] = Value(9);                                  // MSG_TIME
    v[12] = Value("CASHACCOUNT");                     // CASH, cut to 7
    v[14] = Value(0);                                 // CLSTKSNO 0 -> 15
    v[17] = Value::date(date(2014, 4, 1));            // LOCKDATE
    v[19] = Value(30);                                // LOCKDAYS
    v[33] = Value("Cosmetics");                       // COMMODITY
    v[51] = Value("NEWEDU");                          // EDUCESSAC, only when empty
    v[64] = Value(0);                                 // BHNOWIDTH 0 stays 0
    v[73] = Value(5);                                 // DISCTYPE of the wrong kind: default
    v[82] = Value(false);                             // LSETRESOLUTION
    write_old_file(dir.file("WINFAST.DBF"), v);
    // Older than 13.2, which is the condition for using the old file when a version is on record.
    version_table({"013001009"});
    put("CURRENTDATE"_sym, Value::date(date(2014, 6, 15)));
    put("EDUCESSAC"_sym, Value("MYEDU"));
    put("REBATEAC"_sym, Value("KEEPME"));

    RESFASTCONST();
    EXPECT_FALSE(dir.exists("WINFAST.DBF"));
    EXPECT_EQ(get("MSG_TIME"_sym).number_value(), 9);
    EXPECT_EQ(get("CASH"_sym).string_value(), "CASHACC");
    EXPECT_EQ(get("CLSTKSNO"_sym).number_value(), 15);
    // The stored 1 April lies more than 30 days before the working date, so the lock date moves up
    // to 15 June less 30 days, 16 May.
    EXPECT_EQ(get("LOCKDATE"_sym).date_value(), date(2014, 5, 16));
    EXPECT_EQ(get("COMMODITY"_sym).string_value(), "Cosmetics");
    EXPECT_EQ(get("EDUCESSAC"_sym).string_value(), "MYEDU");
    EXPECT_EQ(get("REBATEAC"_sym).string_value(), "REBATE ");  // always replaced
    EXPECT_EQ(get("BHNOWIDTH"_sym).number_value(), 0);
    EXPECT_EQ(get("DISCTYPE"_sym).string_value(), "%");
    EXPECT_FALSE(get("LSETRESOLUTION"_sym).logical_value());
    EXPECT_TRUE(get("OMBRELFLAG"_sym).logical_value());     // missing: TRUE
    EXPECT_EQ(get("TAXRATE12"_sym).number_value(), 12.5);   // missing: 12.5
    EXPECT_EQ(get("STQTYWIDTH"_sym).number_value(), 5);
    EXPECT_EQ(rows_named("CLSTKSNO")[0].pvalue, "15");  // the values went into the table
    EXPECT_EQ(rows_named("LOCKDATE")[0].pvalue, "16/05/2014");

    // The order matters: the migrated values are saved first, then the editions load their company
    // settings, and the colours follow last.
    std::vector<std::string> expected{"SAVEKNCOMFASTVAR", "SAVEQXCOMFASTVAR", "INITKNCOMFASTVAR",
                                      "INITQXCOMFASTVAR", "INITIALIZECOLORARRAYS .T.", "SETAPPCOLOR .T."};
    EXPECT_EQ(FAKEMAINWINDOW::calls, expected);
}

// Data already at 13.2 ignores the old file and leaves it on disk. The 3 saved in the table wins
// over both the 9 in the file and the 4 in memory.
TEST_F(RezuTest, OldSettingsFileIsIgnoredForNewerData) {
    std::vector<Value> v = old_values();
    v[1] = Value(9);
    write_old_file(dir.file("WINFAST.DBF"), v);
    put("MSG_TIME"_sym, Value(3));
    SAVEFASTPARAM();
    version_table({"013002000"});
    put("MSG_TIME"_sym, Value(4));
    RESFASTCONST();
    EXPECT_TRUE(dir.exists("WINFAST.DBF"));
    EXPECT_EQ(get("MSG_TIME"_sym).number_value(), 3);

    // Without a version table the old file is migrated.
    std::filesystem::remove(dir.file("VERINFO.DBF"));
    std::filesystem::remove(dir.file("VERINFO.CDX"));
    RESFASTCONST();
    EXPECT_FALSE(dir.exists("WINFAST.DBF"));
    EXPECT_EQ(get("MSG_TIME"_sym).number_value(), 9);
}

// The lock date is moved only when the number of days is above zero and the date is older than the
// working date less that number; a missing date counts as older.
TEST_F(RezuTest, LockDateFollowsTheWorkingDate) {
    struct Case {
        Value lock;
        int days;
        int32_t expected;
    };
    const Case cases[] = {
        {Value::date(date(2014, 4, 1)), 30, date(2014, 5, 16)},
        {Value::date(date(2014, 4, 1)), 0, date(2014, 4, 1)},
        {Value::date(date(2014, 6, 1)), 30, date(2014, 6, 1)},  // within the distance
        {Value(), 30, date(2014, 5, 16)},                       // no lock date
    };
    for (const Case& c : cases) {
        std::vector<Value> v = old_values();
        v[17] = c.lock;
        v[19] = Value(c.days);
        // Each case needs a new file, because the restore before it erased the last one.
        write_old_file(dir.file("WINFAST.DBF"), v);
        put("CURRENTDATE"_sym, Value::date(date(2014, 6, 15)));
        RESFASTCONST();
        EXPECT_EQ(get("LOCKDATE"_sym).date_value(), c.expected) << c.days;
    }
}

TEST_F(RezuTest, SaveLetsTheMainWindowSaveTheEditionsSettings) {
    FAKEMAINWINDOW::static_class();
    FAKEMAINWINDOW::calls.clear();
    GOMAINWINDOW = rt::create("FAKEMAINWINDOW"_sym);
    // Without the row-writing flag no table is created, yet the main window still receives both
    // save calls.
    SAVEFASTCONST(false);
    EXPECT_FALSE(dir.exists("KNPARAM.DBF"));
    EXPECT_EQ(FAKEMAINWINDOW::calls, (std::vector<std::string>{"SAVEKNCOMFASTVAR", "SAVEQXCOMFASTVAR"}));
    // Called by name through the runtime without arguments, so the default applies and the rows
    // are written.
    rt::call_function("SAVEFASTCONST"_sym, {});
    EXPECT_TRUE(dir.exists("KNPARAM.DBF"));
}

// The recorded version, 013001000, would allow the migration if it could be read. When it cannot,
// the old file must stay, since erasing it on a guess could not be undone.
TEST_F(RezuTest, UnreadableVersionTableNeverMigratesAnOldFile) {
    std::vector<Value> v = old_values();
    v[1] = Value(9);
    write_old_file(dir.file("WINFAST.DBF"), v);
    version_table({"013001000"});
    // Holds the version table open during the restore and the check; it must not be closed before
    // both have run.
    auto holder = dbf::WorkArea::open(dir.file("VERINFO.DBF"), dbf::OpenOptions{false, false, true, {}});
    put("MSG_TIME"_sym, Value(4));
    RESFASTCONST();
    EXPECT_TRUE(dir.exists("WINFAST.DBF"));
    EXPECT_EQ(get("MSG_TIME"_sym).number_value(), 4);
    // For this check an unreadable version table gives the same answer as a missing one.
    EXPECT_TRUE(CHKVERINFO("013002004"));
    holder->close();
}
