/*
 * Builds the command lines and helper files for outside programs and registers the main-window
 * commands that launch them. A command reads its settings when it runs, writes the path or query
 * file the program will look for, and then goes through start_outside, which shows an error box on
 * failure and gives back a shell-style code. The VAT form and the test label take other ways: the
 * first is a message to a component object, the second raw bytes to a printer port. Folder texts
 * lose their trailing slashes before a file name is joined on. Helper files must be on disk before
 * the start, as nothing waits for the program afterwards.
 */
#include "app/outside.h"

#include "app/commands.h"
#include "app/names.msg.h"
#include "core/appfolder.h"
#include "core/companyfile.h"
#include "core/companyfiles.h"
#include "core/companypath.h"
#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/globalconst.names.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/printer.names.h"
#include "platform/gui/rawport.h"
#include "platform/os/config.h"
#include "platform/os/files.h"
#include "platform/os/process.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.names.h"
#include "util/context.h"
#include "util/files.h"
#include "util/ui.h"

using rt::Value;

namespace app {

namespace {

// A fixed success answer: neither a process id nor a handle, so callers may only test that it is
// above 32.
constexpr int kStarted = 42;

std::string text_setting(const Value& global, const rt::Symbol& name) {
    return rt::string_or_empty(core::setting(global, name));
}

// Reads PCOMP afresh at each call, so a change of principal shows in the next command. The trimmed
// text goes through GETPCODE, and callers treat an empty result as "no principal".
std::string principal_code() {
    return GETPCODE(Value(rt::alltrim(text_setting(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP()))));
}

// Strips every trailing slash of either kind, so callers can add exactly one: "C:\QX\/" becomes
// "C:\QX", and a bare "C:\" becomes "C:". An empty text stays empty.
std::string without_backslash(std::string s) {
    while (!s.empty() && (s.back() == '\\' || s.back() == '/')) s.pop_back();
    return s;
}

// Starts a program of the maker's or the program's folders; the shell's
// kind of answer. A program that is not there is named to the user.
int start_outside(const std::string& program, const std::vector<std::string>& args,
                  const std::string& working_dir = {}) {
    // Checked before the start so that a missing file gets its own message and code 2, apart from
    // a program that exists but fails to run.
    if (!os::is_file(program)) {
        util::ui().error_box(GOMAINWINDOW, "Program not found: " + program);
        return 2;
    }
    os::RunOptions opts;
    // Empty unless the caller names a folder; of the commands here, QXDOS does so.
    opts.working_dir = working_dir;
    os::Result<os::Process> p = os::start(program, args, opts);
    if (!p.ok()) {
        util::ui().error_box(GOMAINWINDOW, "The program " + program + " could not be started.");
        // A failed start whose status carries no code answers 5, so that a failure does not come
        // back as 0.
        return p.status.code ? p.status.code : 5;
    }
    // Lets go of the child before the local Process object is destroyed; nothing here keeps a
    // handle to it or learns how it ended.
    p.value.detach();
    return kStarted;
}

// Every line gets its own CR LF, the last one included: {"a", "b"} gives "a\r\nb\r\n".
std::string crlf_lines(std::initializer_list<std::string> lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

// The path files of the maker's folder that the MIS viewer and the online
// service's program read: the first edition's and the second's.
enum class PathFile { first_edition, second_edition };

const char* spelling(PathFile file) { return file == PathFile::first_edition ? "USyspath.txt" : "CSyspath.txt"; }

// Writes a path file, only when there is none.
void write_path_file(PathFile file) {
    // The test is for the file's existence, not its contents: a path file already there keeps the
    // folder written in it.
    const std::string path = maker_folder() + "\\" + spelling(file);
    if (os::exists(path)) return;
    os::write_file(path, crlf_lines({data_folder(), "7200000", "1", "900000", "900000"}));
}

// A value that is not a string, such as a left-out argument, falls back to the query "S". An empty
// string is still a string and stays empty.
std::string query_of(const Value& v) { return v.is_string() ? rt::string_or_empty(v) : std::string("S"); }

// The path file comes first because the viewer reads it once running. With query "S" and principal
// "P1" the viewer gets KN, P1S, P1; without a principal it gets KN, S.
int LINKMIS(const Value& query) {
    write_path_file(PathFile::first_edition);
    return start_outside(mis_viewer(), mis_arguments("KN", query_of(query), principal_code()));
}

// Unlike LINKMIS, the principal's code is not put in front of the name, only added as a last
// argument when there is one: name "S" and principal "P1" give KN, S, P1.
int LINKOMBREL(const Value& name) {
    write_path_file(PathFile::first_edition);
    const std::string p = principal_code();
    std::vector<std::string> args{"KN", query_of(name)};
    if (!p.empty()) args.push_back(p);
    return start_outside(maker_folder() + "\\Ombrel.exe", args);
}

int CLINKMIS(const Value& query) {
    const std::string q = query_of(query);
    write_path_file(PathFile::second_edition);
    const std::string folder = data_folder() + "\\";
    // The names are compared with their exact case. An existing query file is kept, so changes
    // made to it last, and a name outside the known ones writes no file but is still passed to the
    // viewer.
    if ((q == "Sales.Qry" || q == "Purch.Qry") && !os::exists(folder + q))
        os::write_file(folder + q, mis_query_text(q));
    if (q == "PDDTL.Qry" && !os::exists(folder + q)) os::write_file(folder + "PDDTL.qry", mis_query_text(q));
    return start_outside(mis_viewer(), {"QX", q});
}

// Gives eight characters in either case, 1 April 2026 as "20260401" and a setting that holds no
// date as eight blanks, so the argument keeps its place and width.
std::string date_digits(const rt::Symbol& setting) {
    const Value d = core::setting(GOGLOBALCONST, setting);
    return d.is_date() ? rt::dtos(d.date_value()) : std::string(8, ' ');
}

}  // namespace

std::string maker_folder() { return without_backslash(os::configured_folder("Maker", "C:\\Mrwl")); }
std::string mis_viewer() { return maker_folder() + "\\" + os::configured_program("MisViewer", "MrwlMis.exe"); }

std::string data_folder() { return without_backslash(rt::alltrim(rt::settings().default_dir)); }

std::vector<std::string> mis_arguments(const std::string& edition, const std::string& query,
                                       const std::string& principal) {
    if (principal.empty()) return {edition, query};
    return {edition, principal + query, principal};
}

// 1 April 2026 becomes six blanks and "2026/04/01", sixteen characters in all, while the empty
// form has ten. Values that are not dates get the empty form too, so callers may pass arguments
// and settings unchecked.
std::string CONVERTINTOMRWLDATE(const Value& date) {
    if (!date.is_date() || date.date_value() == 0) return "    /  /  ";
    const rt::Ymd d = rt::day_to_ymd(date.date_value());
    char out[32];
    std::snprintf(out, sizeof out, "%10d/%02d/%02d", d.year, d.month, d.day);
    return out;
}

// Sales and purchases share the column list and the product join and differ only in the STSR
// letters they let through. Any other name gets the product and batch query, so callers must check
// the name themselves.
std::string mis_query_text(const std::string& query) {
    const std::string stock =
        "Select STSR AS TranSR,STSEQSR AS Series,STSeqno as EntryNo,STDate as EntryDate,PD.PDCODE as "
        "ProductCode,PD.PDNAME as ProductName,PD.PDPACKING as Packing,ST.BHNO As BatchNo,ST.TOTQTY1 AS "
        "Quantity,ST.STFreeQty As FreeQuantity,St.TXCD as TaxCode,ST.STMRP As MRP, ST.RATE as Price,ST.DISCRT as "
        "TradeDisc, ST.NETDISCRT as NetDisc,ST.SDISCRT AS SCHEMEDISC,ST.LOTDISC AS LOTDISC,ST.STLOCCODE AS "
        "LOCCODE,(ST.TotQty1*ST.ConvFactor*ST.RATE+St.TotQty2) as Amount From c_stock as ST ";
    const std::string join = "Inner join product as PD on ST.PDCD=PD.PDCODE ";
    if (query == "Sales.Qry")
        return crlf_lines({stock, join, "where (ST.stsr like 'S' or ST.stsr like 'I' or ST.Stsr like 'H' ) "});
    if (query == "Purch.Qry") return crlf_lines({stock, join, "where (ST.stsr like 'P' or ST.stsr like 'K') "});
    // TaxType is joined twice under two aliases, once for the sales and once for the purchase tax
    // number. As these are inner joins, a batch lacking a match for either number is absent from
    // the result.
    return crlf_lines(
        {"Select PD.PDCODE AS ProdCode,PD.PDNAME as ProdName,PD.PDPACKING as Packing,BH.BHNO As BatchNo,BH.BHMRP AS "
         "MRP,BH.BHPPRICE AS PurchaseRate, BH.BHSPRICE AS SaleRate,BH.BHIPRICE AS InstRate,BH.BHTPRICE AS "
         "TradeRate,BH.BHNPRICE AS NetRate,BH.BHEXPIRY AS Expiry,BH.BHMFGCD AS MFGCODE,BH.BHMFG AS "
         "MFGDate,BH.BHOPQTY AS OpQty,BH.BHOPFRQty as OpFreeQty,BH.BHCURQTY as CurQty,BH.BHCURFRQTY AS "
         "CurFreeQty,BH.BHSTXSEQNO AS SalesTax,BH.BHPTXSEQNO AS PurchTax,BH.LOTNO As Barcode From PRODUCT as PD ",
         "Inner Join batch as BH on PD.PDCODE=BH.BHPDCODE ", "Inner Join TaxType as Txs on TXS.TXSEQNO=BH.BHSTXSEQNO ",
         "Inner Join TaxType as Txp on TXP.TXSEQNO=BH.BHPTXSEQNO "});
}

std::string bar_test_label() {
    // Kept as a string of its own because a hex escape in C++ takes in all hex digits that follow:
    // written inside one literal, "\x02" would swallow the digits of "00210".
    const std::string stx(1, '\x02');
    return crlf_lines({stx + "00210", stx + "f300", stx + "L", "D11", "H10", "R0005", "C0001", "111100100040005PdCode",
                       "111200000010033BNo", "191100100470050Purch Dt", "191100100470005Client",
                       "1e2202500140005C004618151", "191100100380003PRODUCT NAME", "491100100160127EHM",
                       "191100100470099", "491100100050134EXP.DT.", "191100100010072Rate", "Q0001", "E"});
}

// Each command is a lambda that looks up its settings when called, so registering needs no open
// company. Some commands return the start code, while others return true whatever the start did,
// the user having already seen any error box.
void add_outside_commands() {
    rt::register_function("CONVERTINTOMRWLDATE", [](rt::Args a) { return Value(CONVERTINTOMRWLDATE(a[0])); });
    add_main_command(names::app::msg::LINKMIS(), [](rt::Object&, rt::Args a) { return Value(LINKMIS(a[0])); });
    add_main_command(names::app::msg::LINKOMBREL(), [](rt::Object&, rt::Args a) { return Value(LINKOMBREL(a[0])); });
    add_main_command(names::app::msg::CLINKMIS(), [](rt::Object&, rt::Args a) { return Value(CLINKMIS(a[0])); });
    // A stored MIS report printed for the financial year.
    add_main_command(names::app::msg::CONEMISUTLPRINT(), [](rt::Object& main, rt::Args a) {
        // Rejects a missing or empty report name before anything starts. The answer is then the
        // main window itself, not a start code.
        if (!a[0].is_string() || rt::string_or_empty(a[0]).empty()) {
            util::ui().error_box(Value(&main), "Invalid Argument");
            return Value(&main);
        }
        // The arguments go by position. For the year from 1 April 2026 to 31 March 2027 the two
        // dates are "20260401" and "20270331".
        return Value(start_outside(mis_viewer(), {"QX", rt::string_or_empty(a[0]), "1", data_folder(), "N", "N", "B",
                                                  date_digits(names::GLOBALCONSTCLASS::Msg::STARTFY()),
                                                  date_digits(names::GLOBALCONSTCLASS::Msg::ENDFY()), "1"}));
    });
    add_main_command(names::app::msg::QXDOS(), [](rt::Object&, rt::Args) {
        const std::string folder = without_backslash(os::configured_folder("QX", "C:\\QX"));
        start_outside(folder + "\\QX.EXE", {}, folder);
        return Value(true);
    });
    add_main_command(names::app::msg::CHATROOM(), [](rt::Object&, rt::Args) {
        return Value(start_outside(maker_folder() + "\\MrwlChat.exe", {"MRWL"}));
    });
    // The first product's DOS program on the current company.
    add_main_command(names::app::msg::VOUCHERBROWSERDOS(), [](rt::Object&, rt::Args) {
        const Value app = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID());
        const std::string dir = app.is_object() ? core::executable_dir(app) : "";
        // With no company open the number stays an empty argument, which keeps the three fixed
        // ones after it in their places.
        const std::string isno = GOCURCOMPANY.is_object()
                                     ? rt::string_or_text(rt::access(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::ISNO()))
                                     : std::string();
        return Value(start_outside(without_backslash(dir) + "\\KN.EXE", {isno, "NIL", "NIL", "S"}));
    });
    // Quick support from the program's folder, else from the support
    // folder of the settings.
    add_main_command(names::app::msg::ONLINESUPPORT(), [](rt::Object&, rt::Args) {
        std::string program = without_backslash(os::program_dir()) + "\\MRWLQs.Exe";
        // The fallback is not tested here: start_outside checks it again, so if both places lack
        // the program, the error box names the second path. Without a Support setting that is the
        // maker's folder.
        if (!os::is_file(program))
            program = without_backslash(os::configured_folder("Support", maker_folder())) + "\\MRWLQs.Exe";
        start_outside(program, {});
        return Value(true);
    });
    // The support centre, told the company's folder, the user and the
    // store's identifier.
    add_main_command(names::app::msg::BRINDLECOTE(), [](rt::Object&, rt::Args) {
        start_outside(without_backslash(os::program_dir()) + "\\Brindlecote.exe",
                      {data_folder(), text_setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CUSERCODE()),
                       rt::alltrim(text_setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STOREID()))});
        return Value(true);
    });
    // A VAT form in the VAT-forms component.
    add_main_command(names::app::msg::SHOWDATAONNET(), [](rt::Object&, rt::Args a) {
        const Value component = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::ODIRIVOZI());
        // The component is a Windows one this program does not carry.
        if (!component.is_object() || !rt::is_method(*component.object_value(), names::app::msg::SHOWVATFORM())) {
            util::ui().info_box(GOMAINWINDOW, "Message",
                                "The VAT-forms component (DirIvozi.VatForm) is not installed in this program: "
                                "no VAT form was shown.");
            return Value(true);
        }
        const Value from_fy = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STARTFY());
        const Value to_fy = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::ENDFY());
        // The order is the component's parameter order. The form name is trimmed, the next three
        // arguments pass unchanged, and all four dates go as text.
        rt::send(component, names::app::msg::SHOWVATFORM(),
                 {Value(principal_code()), Value(rt::alltrim(rt::string_or_empty(a[0]))), a[1], a[2], a[3],
                  Value(CONVERTINTOMRWLDATE(a[4])), Value(CONVERTINTOMRWLDATE(a[5])), Value(data_folder()),
                  Value(CONVERTINTOMRWLDATE(from_fy)), Value(CONVERTINTOMRWLDATE(to_fy)), Value(false)});
        return Value(true);
    });
    // The label printer's test label, sent raw to the default printer's
    // port; "Completed" only once the printer has it.
    add_main_command(names::app::msg::CREATEBARFMT(), [](rt::Object&, rt::Args) {
        const std::string file = DEFAULTDIR(core::CompanyFiles::BarTest_dbf);
        // Carries the outcome through the steps: a failed write skips the printer, and whatever
        // text it holds at the end decides which box appears.
        std::string error;
        if (!os::write_file(file, bar_test_label())) error = "The file " + file + " cannot be written.";
        if (error.empty()) {
            std::string port;
            if (rt::is_class(names::platform_gui::cls::PRINTINGDEVICE())) {
                rt::Ref<rt::Object> device = rt::create(names::platform_gui::cls::PRINTINGDEVICE());
                port = rt::alltrim(rt::string_or_empty(rt::access(*device, names::gui::PRINTINGDEVICE::Msg::PORT())));
            }
            // The port name "LPT1:" is replaced by the device name PRN; other names go on as they
            // are, and the port stays empty when there is no PRINTINGDEVICE class.
            error = gui::send_raw_file(port == "LPT1:" ? std::string("PRN") : port, file, "BarTest");
        }
        if (error.empty())
            util::ui().info_box(GOMAINWINDOW, "Test Bar", "Completed");
        else
            util::ui().error_box(GOMAINWINDOW, error);
        return Value(true);
    });
}

}  // namespace app
