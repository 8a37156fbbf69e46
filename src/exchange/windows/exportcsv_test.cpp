// The second edition's CSV export window: its transaction list by the
// settings, the format option kept between openings, and what "&Ok" says:
// "Export Completed" only when every document found was written, the files
// that could not be written otherwise, nothing found said as such.
#include "exchange/windows/exportcsv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "admin/register.h"
#include "exchange/csv/csv_testkit.h"
#include "exchange/windows/register.h"
#include "platform/gui/listbox.h"
#include "platform/gui/messages.h"
#include "tables/testkit.h"
#include "ui/windecl.h"

namespace {

using namespace tablestest;
using exchange_windows::EXPORTCSV;

// The main window as the per-user parameter sets reach it.
class CSVEXPORTMAIN : public rt::Object {
    // Declares the static_class that is defined below the class.
    RT_CLASS(CSVEXPORTMAIN)
public:
    // SHOW looks for this method on GOMAINWINDOW; having it sends the window down the per-user way
    // of restoring the format.
    Value GETURFILETABLE(rt::Args) { return Value(rt::create("URFILESERVER"_sym)); }
};
// The class must be creatable because SetUp makes it by name, and the method must be registered
// because SHOW finds it through rt::is_method.
const rt::Class& CSVEXPORTMAIN::static_class() {
    static const rt::Class& c = rt::ClassDef<CSVEXPORTMAIN>("CSVEXPORTMAIN")
                                    .creatable()
                                    .method("GETURFILETABLE", &CSVEXPORTMAIN::GETURFILETABLE)
                                    .build();
    return c;
}

// Gives each test a company with purchase invoices A/1 and A/2, an output folder and a main window
// that offers the per-user table.
class ExportCsvWindow : public TablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    TempDir out;
    void SetUp() override {
        TablesFixture::SetUp();
        admin::register_classes();
        exchange_windows::register_classes();
        // Called for its effect: it registers the class, without which the creation by name on the
        // next line would find nothing.
        CSVEXPORTMAIN::static_class();
        GOMAINWINDOW = Value(rt::create("CSVEXPORTMAIN"_sym));
        csvtest::current_company();
        auto h = open("C_PIHDR", Value(2));
        // Only the second invoice has a comma in its supplier code, so exactly one file has a
        // value to be altered.
        for (long no : {1L, 2L})
            add(*h, {{"PHSSR", Value("A")}, {"PHSEQNO", Value(no)}, {"PHDATE", Value::date(rt::ymd_to_day(2026, 3, 1))},
                     {"SUPCD", Value(no == 2 ? "S,2" : "S1")}});
        h->CLOSE();
    }
    // Each call creates and shows a new window, so the list is built from the settings of that
    // moment and the format is read back from storage.
    rt::Ref<EXPORTCSV> window() {
        auto w = rt::ref_cast<EXPORTCSV>(rt::create("EXPORTCSV"_sym, {GOMAINWINDOW}));
        EXPECT_TRUE(w);
        rt::send(*w, "SHOW"_sym);
        return w;
    }
    static Value ctl(EXPORTCSV& w, const char* m) { return ui::control(w, rt::Symbol(m)); }
    static void set(EXPORTCSV& w, const char* m, const Value& v) { rt::assign(ctl(w, m), gui::msg::VALUE(), v); }
    static std::string value(EXPORTCSV& w, const char* m) {
        return rt::string_or_text(rt::access(ctl(w, m), gui::msg::VALUE()));
    }
    // Cuts off the blanks SHOW pads the captions with. If the control is no LISTBOX the result is
    // empty, and the comparison fails instead of crashing.
    static std::vector<std::string> entries(EXPORTCSV& w) {
        std::vector<std::string> out;
        auto* list = dynamic_cast<gui::LISTBOX*>(ctl(w, "ODCMTRNNAME").object_value());
        if (!list) return out;
        for (const auto& i : list->items()) out.push_back(rt::rtrim(i.text) + "=" + rt::string_or_text(i.value));
        return out;
    }
    // The default range 1 to 9 covers both invoices. The format is left alone, so a test that
    // needs another one sets it itself.
    void fill(EXPORTCSV& w, const char* kind, const std::string& folder, long first = 1, long last = 9) {
        set(w, "ODCMTRNNAME", Value(kind));
        set(w, "ODCINVSR", Value("A"));
        set(w, "ODCINVNOFROM", Value(first));
        set(w, "ODCINVNOUPTO", Value(last));
        // The path is set as text because request reads it as text, unlike the four values above.
        rt::assign(ctl(w, "ODCPATH"), gui::msg::TEXTVALUE(), Value(folder));
    }
    // Empties the record after reading, so each call reports only the boxes shown since the last
    // one.
    std::vector<std::string> boxes() {
        std::vector<std::string> b;
        for (const auto& s : ui.shown) b.push_back(s.caption + ": " + s.text);
        ui.shown.clear();
        return b;
    }
};

TEST_F(ExportCsvWindow, TheListByTheSettingsAndTheFormatKeptForTheNextOpening) {
    auto w = window();
    EXPECT_EQ(rt::string_or_empty(rt::access(*w, gui::msg::CAPTION())), "Export");
    EXPECT_EQ(entries(*w),
              (std::vector<std::string>{"Sales Invoice=S", "Sales Return=R", "WholeSale Invoice=W",
                                        "WholeSale Challan=X", "WholeSale Return=Y", "Replacement Note=Z",
                                        "Sales Return=S", "Purchase Invoice=P", "Purchase Challan=C",
                                        "Purchase Return=B", "Purchase Order=O", "Return For Replacement=P"}));
    EXPECT_EQ(value(*w, "ODCMTRNNAME"), "O");
    EXPECT_EQ(value(*w, "ODCMFMTOPT"), "S");

    // An entry without a writer says so, writes nothing and keeps the format.
    fill(*w, "X", out.win());
    set(*w, "ODCMFMTOPT", Value("C"));
    // True although nothing was exported: PBOK returns false only for a missing folder.
    EXPECT_TRUE(rt::is_true(rt::send(*w, "PBOK"_sym)));
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Information: Option is Not Available"}));
    EXPECT_TRUE(std::filesystem::is_empty(out.str()));
    EXPECT_TRUE(w->alive());
    rt::send(*w, "PBEXIT"_sym);
    EXPECT_FALSE(w->alive());

    // The settings must be in place before the second window opens, since SHOW reads them when it
    // fills the list.
    set_sys("TROSR"_sym, Value("T"));
    set_sys("TROPRMPT"_sym, Value("Stock Transfer"));
    set_sys("TROSREXP"_sym, Value("X"));
    set_sys("TROPRMPTEXP"_sym, Value("Expiry Transfer"));
    auto again = window();
    // The "C" chosen in the first window comes back in a new object, so it went through the stored
    // parameters.
    EXPECT_EQ(value(*again, "ODCMFMTOPT"), "C");
    const auto list = entries(*again);
    // Twelve fixed entries and the two the settings add, which stand last at 12 and 13.
    ASSERT_EQ(list.size(), 14u);
    EXPECT_EQ(list[12], "Stock Transfer=T");
    // The value is "E" although the setting holds "X": the setting only decides whether the entry
    // appears.
    EXPECT_EQ(list[13], "Expiry Transfer=E");
}

// All four presses use the same window, which stays open after each of them; outcome_ is replaced
// whenever a writer runs.
TEST_F(ExportCsvWindow, OkSaysWhatTheExportDid) {
    auto w = window();
    // "Return For Replacement" runs the purchase-invoice writer; the comma in
    // the supplier code is named.
    fill(*w, "P", out.win());
    rt::send(*w, "PBOK"_sym);
    auto b = boxes();
    ASSERT_EQ(b.size(), 1u);
    // rfind with position 0 matches only at the start, so this checks the beginning of the text
    // and leaves the list after it free.
    EXPECT_EQ(b[0].rfind("Information: Export Completed\r\n\r\nCommas or line ends", 0), 0u) << b[0];
    EXPECT_NE(b[0].find("PA000002.CSV, header, column N"), std::string::npos);
    // Index 13 counted from 0 is column N, the one the message names. The comma in "S,2" has
    // become a blank, and the field is filled to 7 characters.
    EXPECT_EQ(csvtest::read_by_python(out.file("PA000002.CSV"))[0][13], "S 2    ");
    EXPECT_EQ(w->last_outcome().written.size(), 2u);

    // Nothing in the range: said, not "Export Completed".
    fill(*w, "P", out.win(), 5, 9);
    // Invoices 1 and 2 both lie outside 5 to 9, so the outcome holds no document and no failure.
    rt::send(*w, "PBOK"_sym);
    EXPECT_EQ(boxes(), (std::vector<std::string>{
                           "Information: Nothing was exported: series A has no document numbered from 5 to 9."}));

    // A folder that is not there: the files named in an error box.
    fill(*w, "P", out.win() + "GONE");
    // Both invoices are found but neither can be written, hence 0 of 2. The last check makes sure
    // the success text does not appear beside the error.
    rt::send(*w, "PBOK"_sym);
    b = boxes();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].rfind("Error: These files could not be written:\r\n", 0), 0u) << b[0];
    EXPECT_NE(b[0].find("GONE\\PA000001.CSV"), std::string::npos);
    EXPECT_NE(b[0].find("0 of 2 documents were exported."), std::string::npos);
    EXPECT_EQ(b[0].find("Export Completed"), std::string::npos);

    // No folder at all: asked for, nothing written.
    fill(*w, "P", "");
    // PBOK stops before the writer is called, so the request for a path is the only box.
    rt::send(*w, "PBOK"_sym);
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Error: Enter Path"}));
}

}  // namespace
