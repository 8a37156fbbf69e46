/*
 * Runs the printer settings against a real parameter table in the test directory, with StoreTest
 * supplying the settings object and the raw rows. Tests set values with put, call the save or
 * restore functions, then check both the settings and the stored rows. Two small runtime classes
 * play the main window and its per-user table, so that the saved-set path can be reached. The
 * saved values are static and shared by all tests, which is why SetUp clears them.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "settings/paramtext.h"
#include "settings/printer.h"
#include "settings/rezu.h"
#include "settings/store_fixture.h"

using rt::Symbol;
using rt::Value;
using settest::RawRow;

namespace {

// The per-user parameter table the main window hands out: one saved set
// of values for "WPRNTYPE.DBF", put into the named members.
class URFILESERVER : public rt::Object {
    RT_CLASS(URFILESERVER)
public:
    // Static because each GETURFILETABLE call creates a new server; a test can fill it without
    // holding an instance. Empty means that the user has no saved set.
    static inline std::vector<Value> saved;
    // The first argument is the object to fill and the names start at the third, hence the offset
    // of 2.
    Value RESTPARAMSOFCLASS(rt::Args a) {
        if (saved.empty()) return Value(false);
        // Stops at the shorter of the two lists, so a test may give values for just the first few
        // names and the other members keep theirs.
        for (size_t i = 0; i < saved.size() && i + 2 < a.size(); ++i)
            rt::assign(a[0], a[i + 2].symbol_value(), saved[i]);
        return Value(true);
    }
};

const rt::Class& URFILESERVER::static_class() {
    // The static local registers the class once, however often SetUp calls this.
    static const rt::Class& c = rt::ClassDef<URFILESERVER>("URFILESERVER")
                                    .creatable()
                                    .method("RESTPARAMSOFCLASS", &URFILESERVER::RESTPARAMSOFCLASS)
                                    .method("CLOSE", std::function<Value(URFILESERVER&, rt::Args)>(
                                                         [](URFILESERVER&, rt::Args) { return Value(true); }))
                                    .build();
    return c;
}

// Offers the GETURFILETABLE method that restore_saved_set looks for before it asks for a saved
// set.
class USERMAINWINDOW : public rt::Object {
    RT_CLASS(USERMAINWINDOW)
public:
    Value GETURFILETABLE(rt::Args) { return Value(rt::create("URFILESERVER"_sym)); }
};

const rt::Class& USERMAINWINDOW::static_class() {
    static const rt::Class& c = rt::ClassDef<USERMAINWINDOW>("USERMAINWINDOW")
                                    .creatable()
                                    .method("GETURFILETABLE", &USERMAINWINDOW::GETURFILETABLE)
                                    .build();
    return c;
}

class PrinterTest : public settest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // Both classes must be registered before a test creates them by name.
        URFILESERVER::static_class();
        USERMAINWINDOW::static_class();
        URFILESERVER::saved.clear();
    }
    // Compares with the code as stored, so callers pass it in upper case. The result counts from 0
    // while the printer rows count from 1: index 6 is row 7, PRINTERCOL.
    std::vector<RawRow> user_rows(const std::string& user) {
        std::vector<RawRow> out;
        for (auto& r : rows())
            if (r.fname == user) out.push_back(r);
        return out;
    }
    // Copies the characters, because the value returned by get is only a temporary.
    std::string text(rt::Symbol name) { return std::string(get(name).string_value()); }
};

}  // namespace

// Pins the layout that the writer relies on: name first, value second, blank principal code sixth
// and user seventh.
TEST_F(PrinterTest, RowsCarryTheSettingsAndTheUser) {
    rt::Array rows = PRNTABARRAY(Value("ADMIN"));
    ASSERT_EQ(rows.size(), 17u);
    auto row = [&](size_t i) { return rows.get(i).array_value(); };
    EXPECT_EQ(row(1).get(1).string_value(), "UNDERCHAR");
    EXPECT_EQ(row(1).get(2).string_value(), testkit::bytes({196}));
    // Rows 9 and 17 have nearly the same name but hold the number and the letter, so both are
    // checked by value.
    EXPECT_EQ(row(9).get(1).string_value(), "PRINTERTYPE");
    EXPECT_EQ(row(9).get(2).number_value(), 9);  // the model number
    EXPECT_EQ(row(17).get(1).string_value(), "_PRINTERTYPE");
    EXPECT_EQ(row(17).get(2).string_value(), "D");  // the kind letter
    EXPECT_EQ(row(13).get(1).string_value(), "lUSEDOTMATRIX");
    for (size_t i = 1; i <= 17; ++i) {
        EXPECT_EQ(row(i).get(6).string_value(), " ");
        EXPECT_EQ(row(i).get(7).string_value(), "ADMIN");
    }
}

// Two users are saved with different values and restored in turn. The codes are given in mixed
// case to show that lookup and storage treat "anna" and "ANNA" as one user.
TEST_F(PrinterTest, UsersKeepTheirOwnRows) {
    SAVEFASTPARAM();  // a table holding records
    put("CUSERCODE"_sym, Value("LOGIN"));
    put("PRINTERCOL"_sym, Value(80));
    put("PRNSETUPSTR"_sym, Value(" x "));
    put("UNDERCHAR"_sym, Value(" "));
    put("LUSEDOTMATRIX"_sym, Value(false));

    // A user without rows starts with the settings held now; seventeen rows are written.
    EXPECT_TRUE(RESPRNCONST(Value("anna")));
    std::vector<RawRow> anna = user_rows("ANNA");
    ASSERT_EQ(anna.size(), 17u);
    // The name is stored in upper case although the row spells it with a small l.
    EXPECT_EQ(anna[12], (RawRow{"ANNA", "", "LUSEDOTMATRIX", "F"}));
    EXPECT_EQ(anna[6].pvalue, "80");
    EXPECT_EQ(text("CUSERCODE"_sym), "LOGIN");  // the current user is given back

    // The rows exist by now, so this save takes the path that overwrites found rows.
    SAVEPRNCONST(Value("anna"));
    put("PRINTERCOL"_sym, Value(132));
    put("DESKJET"_sym, Value(true));
    // Stores 132 columns and DESKJET on for the second user, so each later restore has to change
    // both settings.
    SAVEPRNCONST(Value("BEN"));
    EXPECT_EQ(user_rows("BEN").size(), 17u);

    RESPRNCONST(Value("ANNA"));
    EXPECT_EQ(get("PRINTERCOL"_sym).number_value(), 80);
    EXPECT_FALSE(get("DESKJET"_sym).logical_value());
    EXPECT_EQ(text("PRNSETUPSTR"_sym), "x");  // trimmed in the store
    EXPECT_EQ(text("UNDERCHAR"_sym), "");
    EXPECT_FALSE(get("LUSEDOTMATRIX"_sym).logical_value());
    RESPRNCONST(Value("ben"));
    EXPECT_EQ(get("PRINTERCOL"_sym).number_value(), 132);
    EXPECT_TRUE(get("DESKJET"_sym).logical_value());
    // The letter is derived from DESKJET at the end of the restore.
    EXPECT_EQ(text("PRINTERTYPE"_sym), "H");
}

// No table or saved set exists here, so RESPRNCONST does nothing but derive, and each case sees
// just the effect of its own inputs.
TEST_F(PrinterTest, DerivedPrinterCommands) {
    struct Case {
        int model;
        bool zero_tear;
        int lines;
        bool hw;
        int revlfnos;
        int part;  // last byte of PARTREVLF, -1 when not computed
        bool zero_tear_after;
    };
    // Models 9 and 1 take the software path: 12 lines make 432 units, two whole inches with
    // nothing left over. Models 2 and 6 set HWFEATURE and leave the counts alone, as does a case
    // with zero tear off.
    const Case cases[] = {
        {9, true, 9, false, 1, 108, true},
        {9, true, 12, false, 2, 0, true},
        {1, true, 9, false, 1, 108, true},
        {2, true, 9, true, -1, -1, true},
        {6, true, 9, true, -1, -1, true},
        {4, true, 9, false, -1, -1, false},  // the model that cannot tear off
        {9, false, 9, false, -1, -1, false},
    };
    for (const Case& c : cases) {
        // A new object for each case, since HWFEATURE set by model 6 would otherwise still be on
        // for model 4, where nothing writes it.
        GOGLOBALCONST = fresh_global();
        put("PRINTERTYPEN"_sym, Value(c.model));
        put("USEZEROTEAR"_sym, Value(c.zero_tear));
        put("FWDLFNOS"_sym, Value(c.lines));
        // A mark that the software path never produces from these inputs, so a count still at -1
        // proves that it was not computed.
        put("REVLFNOS"_sym, Value(-1));
        put("PARTREVLF"_sym, Value(""));
        RESPRNCONST();
        EXPECT_EQ(get("USEZEROTEAR"_sym).logical_value(), c.zero_tear_after) << c.model;
        EXPECT_EQ(get("HWFEATURE"_sym).logical_value(), c.hw) << c.model;
        EXPECT_EQ(get("REVLFNOS"_sym).number_value(), c.revlfnos) << c.model;
        std::string part = c.part >= 0 ? testkit::bytes({27, 106, c.part}) : std::string();
        EXPECT_EQ(text("PARTREVLF"_sym), part) << c.model;
        EXPECT_EQ(text("SIXINCHLEN"_sym), testkit::bytes({27, 67, 0, 6}));
        EXPECT_EQ(text("TWELVEINCHLEN"_sym), testkit::bytes({27, 67, 0, 12}));
        EXPECT_EQ(text("REVLF"_sym), testkit::bytes({27, 106, 216}));
    }
    // With both options on, DESKJET wins; BUBBLEJET counts only once DESKJET is off.
    put("DESKJET"_sym, Value(true));
    put("BUBBLEJET"_sym, Value(true));
    RESPRNCONST();
    EXPECT_EQ(text("PRINTERTYPE"_sym), "H");
    put("DESKJET"_sym, Value(false));
    RESPRNCONST();
    EXPECT_EQ(text("PRINTERTYPE"_sym), "B");
    EXPECT_FALSE(dir.exists("KNPARAM.DBF"));  // no table and no saved set: nothing written
}

// Turning zero tear off for model 4 belongs to the derivation, not to the store: the setting
// changes on restore while the row goes on holding "T".
TEST_F(PrinterTest, StoredModelFourTurnsZeroTearOff) {
    put("PRINTERTYPEN"_sym, Value(4));
    put("USEZEROTEAR"_sym, Value(true));
    SAVEPRNCONST(Value("U1"), false);
    EXPECT_TRUE(get("USEZEROTEAR"_sym).logical_value());  // no restore: nothing derived
    // Drops the values in memory, so that what follows can come only from the table.
    GOGLOBALCONST = fresh_global();
    RESPRNCONST(Value("U1"));
    EXPECT_FALSE(get("USEZEROTEAR"_sym).logical_value());
    std::vector<RawRow> stored = user_rows("U1");
    ASSERT_EQ(stored.size(), 17u);
    EXPECT_EQ(stored[14], (RawRow{"U1", "", "USEZEROTEAR", "T"}));  // the row keeps its text
}

TEST_F(PrinterTest, OldZeroTearFileMigratesOnce) {
    // The old file: a saved-value file of three values.
    std::string f;
    // Writes a text as a length byte, a zero byte and the characters; "ZPARAM1" becomes 7, 0 and
    // seven letters.
    auto str = [&](std::string_view s) {
        f += static_cast<char>(s.size());
        f += '\0';
        f += s;
    };
    f += '\x08';
    str("ZPARAM1");
    f += '\x01';
    f += '\x01';
    str("ZPARAM2");
    // The number 3 in four bytes, lowest first. The length is given because the literal holds
    // zeros, at which a plain C string would end.
    f += std::string("\x03\0\0\0", 4);
    f += '\x01';
    str("ZPARAM3");
    f += std::string("\x0C\0\0\0", 4);
    f += '\x1A';
    // Binary mode keeps the bytes unchanged, and the temporary stream closes the file at the end
    // of this statement, before the restore reads it.
    std::ofstream(dir.file("PRNTYPE.DBF"), std::ios::binary) << f;

    RESPRNCONST(Value("OLDUSER"));
    EXPECT_FALSE(dir.exists("PRNTYPE.DBF"));
    EXPECT_TRUE(dir.exists("PRNTYPE.OLD"));
    EXPECT_TRUE(get("USEZEROTEAR"_sym).logical_value());
    EXPECT_EQ(get("PRINTERTYPEN"_sym).number_value(), 3);
    EXPECT_EQ(get("FWDLFNOS"_sym).number_value(), 12);
    // Follows from the model read from the file, as 3 is one of those with the hardware feature.
    EXPECT_TRUE(get("HWFEATURE"_sym).logical_value());
    std::vector<RawRow> mine = user_rows("OLDUSER");
    ASSERT_EQ(mine.size(), 17u);
    // Index 8 is the model number row, so the migrated value has also reached the table.
    EXPECT_EQ(mine[8].pvalue, "3");
    EXPECT_EQ(rows().size(), 17u + 105u);  // a new table receives the rezu rows too

    // The next restore reads the table.
    put("PRINTERTYPEN"_sym, Value(7));
    // The old file is gone by now, so the 7 just set must give way to the stored 3.
    RESPRNCONST(Value("OLDUSER"));
    EXPECT_EQ(get("PRINTERTYPEN"_sym).number_value(), 3);
}

TEST_F(PrinterTest, SavedSetOfTheUserIsTakenWhenTheTableHasNoRows) {
    GOMAINWINDOW = rt::create("USERMAINWINDOW"_sym);
    // Five values for sixteen names, matched by position: USEZEROTEAR, PRINTERTYPEN, FWDLFNOS,
    // UNDERCHAR and MSP_IBM. The remaining settings keep their values and are still written as
    // rows.
    URFILESERVER::saved = {Value(true), Value(2), Value(5), Value("="), Value(true)};
    RESPRNCONST(Value("SETUSER"));  // no table: the set is read and written
    EXPECT_TRUE(get("USEZEROTEAR"_sym).logical_value());
    EXPECT_EQ(get("PRINTERTYPEN"_sym).number_value(), 2);
    EXPECT_EQ(text("UNDERCHAR"_sym), "=");
    EXPECT_TRUE(get("MSP_IBM"_sym).logical_value());
    EXPECT_EQ(user_rows("SETUSER").size(), 17u);

    // The server now answers FALSE, yet the new user must still get a full set of rows.
    URFILESERVER::saved.clear();
    RESPRNCONST(Value("NOSET"));  // table with records, no set: the values held now
    EXPECT_EQ(user_rows("NOSET").size(), 17u);
}

TEST_F(PrinterTest, WriterReportsTheStoredTexts) {
    SAVEPRNCONST(Value("A"));
    put("PRINTERCOL"_sym, Value(80));
    // With save false the row is found but not overwritten: the setting says 80, while element 4
    // of row 7 reports the stored 132.
    rt::Array out = UPDATEPRNPARAMETERS(PRNTABARRAY(Value("A")), false);
    EXPECT_EQ(out.get(7).array_value().get(4).string_value(), "132");
    RESPRNCONST(Value("A"));
    EXPECT_EQ(get("PRINTERCOL"_sym).number_value(), 132);  // not saved
}

// The rows as another station's users keep them: each row's name, as the
// table stores it, is read into its own setting, so a row name spelt
// otherwise than the stored one would silently leave its setting unread.
TEST_F(PrinterTest, StoredRowsOfAnExistingUserReachEachSetting) {
    struct Stored {
        const char* name;   // the row's name as the program writes it
        // Differs from the name only for lUSEDOTMATRIX, which the table keeps in upper case.
        const char* pname;  // as the table keeps it
        const char* text;   // the stored value text, other than the start value
        const char* setting;
        Value value;
    };
    const Stored kStored[] = {
        {"UNDERCHAR", "UNDERCHAR", "=", "UNDERCHAR", Value("=")},
        {"MSP_IBM", "MSP_IBM", "T", "MSP_IBM", Value(true)},
        {"DESKJET", "DESKJET", "T", "DESKJET", Value(true)},
        {"ISMASTER", "ISMASTER", "F", "ISMASTER", Value(false)},
        {"_PRINTMODE", "_PRINTMODE", "S", "PRINTMODE", Value("S")},
        {"BUBBLEJET", "BUBBLEJET", "T", "BUBBLEJET", Value(true)},
        {"PRINTERCOL", "PRINTERCOL", "80", "PRINTERCOL", Value(80)},
        {"CHECKPRINTER", "CHECKPRINTER", "F", "CHECKPRINTER", Value(false)},
        {"PRINTERTYPE", "PRINTERTYPE", "3", "PRINTERTYPEN", Value(3)},
        {"_PRNSETUPSTR", "_PRNSETUPSTR", "@E", "PRNSETUPSTR", Value("@E")},
        {"_PRNRESETSTR", "_PRNRESETSTR", "@R", "PRNRESETSTR", Value("@R")},
        {"_PRINTERPORT", "_PRINTERPORT", "LPT2", "PRINTERPORT", Value("LPT2")},
        {"lUSEDOTMATRIX", "LUSEDOTMATRIX", "F", "LUSEDOTMATRIX", Value(false)},
        {"_PRINTDATE", "_PRINTDATE", "F", "PRINTDATE", Value(false)},
        {"USEZEROTEAR", "USEZEROTEAR", "T", "USEZEROTEAR", Value(true)},
        {"FWDLFNOS", "FWDLFNOS", "4", "FWDLFNOS", Value(4)},
        {"_PRINTERTYPE", "_PRINTERTYPE", "B", "PRINTERTYPE", Value("B")},
    };
    // The row order and names the settings page and the restore share.
    rt::Array rows = PRNTABARRAY(Value("OLD"));
    ASSERT_EQ(rows.size(), std::size(kStored));
    // The expected list and the enum count from 0, the rows from 1. Checking both here ties the
    // enum order to the row order.
    for (size_t i = 0; i < std::size(kStored); ++i) {
        EXPECT_EQ(rows.get(i + 1).array_value().get(1).string_value(), kStored[i].name) << i + 1;
        EXPECT_EQ(settings::printer_row_name(static_cast<settings::PrinterRow>(i)), std::string(kStored[i].name));
    }

    SAVEFASTPARAM();  // a table holding records
    // Puts the rows in directly, with their text scrambled as the table keeps it, so the reader is
    // tested without the writer.
    for (const Stored& s : kStored) append_raw("OLD", "", s.pname, settings::scramble_param_text(s.text));
    // Calls the reader rather than RESPRNCONST, whose derivation would turn the stored letter "B"
    // into "H" because DESKJET is on.
    EXPECT_TRUE(GETPRNPARAM(Value("OLD")));
    for (const Stored& s : kStored) {
        Value v = get(Symbol(s.setting));
        // Checks the type as well as the value, so a number left as text would fail.
        if (s.value.is_logical())
            EXPECT_TRUE(v.is_logical() && v.logical_value() == s.value.logical_value()) << s.name << ": " << v.to_text();
        else if (s.value.is_number())
            EXPECT_TRUE(v.is_number() && v.number_value() == s.value.number_value()) << s.name << ": " << v.to_text();
        else
            EXPECT_TRUE(v.is_string() && v.string_value() == s.value.string_value()) << s.name << ": " << v.to_text();
    }
}
