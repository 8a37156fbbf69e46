// The maker's information windows: the dealer network, the advice on data
// backups and the support policy, each written to its text file and shown
// read-only; and the support text shown in the preview window.
#include "app/infowin.h"

#include <fstream>
#include <mutex>

#include "app/mainwindow.h"
#include "app/names.cls.h"
#include "app/names.control.h"
#include "app/names.msg.h"
#include "core/appid.h"
#include "core/companyfiles.h"
#include "core/companypath.h"
#include "core/context.h"
#include "core/globalconst.names.h"
#include "exchange/xml/fileobject.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/os/files.h"
#include "platform/os/pathjoin.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "reports/windows/names.cls.h"
#include "settings/qxconst.names.h"
#include "ui/controls/names.cls.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/files.h"

namespace guic = names::platform_gui::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace infowin_parts {

using gui::ControlKind;
constexpr uint32_t kTextStyle =
    gui::ES_MULTILINE | gui::ES_READONLY | gui::WS_VSCROLL | gui::WS_HSCROLL | gui::WS_BORDER;

constexpr ui::ControlDecl kDealerControls[] = {
    {100, "ODCMTEXT", &guic::RICHEDIT, ControlKind::RichEdit, "", {4, 3, 492, 255}, kTextStyle, "Text"},
    {101, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {236, 262, 31, 13}, 0, "E&xit"},
};
constexpr ui::WindowDecl kDealer{
    "DealerNetWork", {0, 0, 501, 276}, "Dealer NetWork", {"MS Shell Dlg", 8}, kDealerControls};

constexpr ui::ControlDecl kBackupControls[] = {
    {100, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {164, 257, 32, 13}, 0, "E&xit"},
    {101, "ODCMTEXT", &guic::RICHEDIT, ControlKind::RichEdit, "", {0, 3, 364, 253}, kTextStyle, "Text"},
};
constexpr ui::WindowDecl kBackup{
    "DataBackUpInfo", {0, 0, 370, 272}, "Data BackUp Information", {"MS Shell Dlg", 8}, kBackupControls};

constexpr ui::ControlDecl kPolicyControls[] = {
    {100, "ODCMTEXT", &guic::RICHEDIT, ControlKind::RichEdit, "", {0, 3, 364, 253}, kTextStyle, "Text"},
    {101, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {164, 257, 32, 13}, 0, "E&xit"},
};
constexpr ui::WindowDecl kPolicy{
    "SupportPolicy", {0, 0, 370, 272}, "Support Policy", {"MS Shell Dlg", 8}, kPolicyControls};

std::string program_folder() {
    Value app = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID());
    std::string f;
    if (auto* a = app.is_object() ? dynamic_cast<APPLICATIONID*>(app.object_value()) : nullptr) f = a->EXECUTABLEDIR();
    if (f.empty()) f = os::current_dir_full();
    if (!f.empty() && f.back() != '\\') f += '\\';
    return f;
}

// Writes the lines with CR LF; nothing is said when the file cannot be made.
void write_lines(const std::string& file, const std::vector<std::string>& lines) {
    const std::string path = os::resolve(file);
    if (path.empty()) return;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return;
    for (const std::string& l : lines) out << l << "\r\n";
}

std::string cell(const std::string& text, size_t width) { return rt::padr(text, width).substr(0, width); }

struct Dealer {
    const char* area;
    const char* firm;
    const char* person;
    const char* phone;
    const char* mobile;
    const char* email;
    const char* more_phone;  // continuation row, or nullptr
    const char* more_email;
};

const Dealer kDealers[] = {
    {"Mumbai", "Harbour Soft Systems", "R. Deshpande", "022-2654110", "9820012345", "harbour@dealers.example",
     "022-2654111", nullptr},
    {"Thane", "Creek Computer Services", "S. Kulkarni", "022-2534870", "9821198765", "creek@dealers.example", nullptr,
     nullptr},
    {"Pune", "Deccan Data Solutions", "A. Joshi", "020-2567332", "9822033456", "deccan@dealers.example", "020-2567333",
     "support.deccan@dealers.example"},
    {"Nashik", "Godavari Infotech", "M. Patil", "0253-231455", "9823045678", "godavari@dealers.example", nullptr,
     nullptr},
    {"Nagpur", "Orange City Systems", "V. Rao", "0712-254110", "9823156789", "orangecity@dealers.example", nullptr,
     nullptr},
    {"Aurangabad", "Ajanta Soft Care", "P. Shinde", "0240-233411", "9822267890", "ajanta@dealers.example", nullptr,
     nullptr},
    {"Kolhapur", "Panchganga Computers", "D. Jadhav", "0231-265412", "9822378901", "panchganga@dealers.example",
     nullptr, nullptr},
    {"Ahmedabad", "Sabarmati Infosys", "K. Shah", "079-2658741", "9824089012", "sabarmati@dealers.example",
     "079-2658742", nullptr},
    {"Surat", "Tapi Business Systems", "N. Desai", "0261-245778", "9824190123", "tapi@dealers.example", nullptr,
     nullptr},
    {"Indore", "Malwa Soft Point", "R. Jain", "0731-253669", "9826101234", "malwa@dealers.example", nullptr, nullptr},
    {"Bhopal", "Upper Lake Systems", "S. Verma", "0755-255887", "9826212345", "upperlake@dealers.example", nullptr,
     nullptr},
    {"Hyderabad", "Charminar Computer Co.", "G. Reddy", "040-2765432", "9849023456", "charminar@dealers.example",
     nullptr, "accounts.charminar@dealers.example"},
    {"Bangalore", "Garden City Infotech", "H. Murthy", "080-2663321", "9845034567", "gardencity@dealers.example",
     nullptr, nullptr},
    {"Chennai", "Marina Soft Services", "T. Iyer", "044-2434556", "9840045678", "marina@dealers.example", nullptr,
     nullptr},
    {"Kolkata", "Hooghly Data Centre", "B. Sen", "033-2475663", "9830056789", "hooghly@dealers.example", "033-2475664",
     nullptr},
    {"Delhi", "Yamuna Systems", "A. Gupta", "011-2574112", "9810067890", "yamuna@dealers.example", nullptr, nullptr},
    {"Jaipur", "Pink City Computers", "L. Sharma", "0141-236554", "9829078901", "pinkcity@dealers.example", nullptr,
     nullptr},
    {"Lucknow", "Gomti Infotech", "R. Srivastava", "0522-262331", "9839089012", "gomti@dealers.example", nullptr,
     nullptr},
};

}  // namespace infowin_parts

using namespace infowin_parts;

namespace app {

std::vector<std::string> dealer_lines() {
    static const size_t widths[] = {4, 15, 27, 19, 12, 10, 33};
    auto rule = [] {
        std::string r = "|";
        for (size_t w : widths) r += std::string(w, '-') + "|";
        return r;
    };
    auto row = [](const std::vector<std::string>& cells) {
        std::string r = "|";
        for (size_t i = 0; i < 7; ++i) r += cell(cells[i], widths[i]) + "|";
        return r;
    };
    std::vector<std::string> out;
    out.push_back("|" + std::string(126, '-') + "|");
    const std::string title = "Our Distribution NetWork";
    const size_t left = (126 - title.size()) / 2;
    out.push_back("|" + std::string(left, ' ') + title + std::string(126 - left - title.size(), ' ') + "|");
    out.push_back(rule());
    out.push_back(row({"S.No", "Area", "Firm Name", "Contact Person", "Phone No.", "Mobile", "Email"}));
    out.push_back(rule());
    int n = 0;
    for (const Dealer& d : kDealers) {
        char no[8];
        std::snprintf(no, sizeof no, "%02d.", ++n);
        out.push_back(row({no, d.area, d.firm, d.person, d.phone, d.mobile, d.email}));
        if (d.more_phone || d.more_email)
            out.push_back(
                row({"", "", "", "", d.more_phone ? d.more_phone : "", "", d.more_email ? d.more_email : ""}));
        out.push_back(rule());
    }
    out.push_back(std::string(128, '-'));
    out.push_back("");
    out.push_back("");
    return out;
}

std::vector<std::string> backup_advice_lines() {
    return {"WHY AND HOW TO TAKE A BACKUP OF YOUR DATA",
            "",
            "1. Your accounts, stock and sales are kept on one computer. A failed hard disk, a virus or a mistake can "
            "destroy years of work in a moment; a backup is the only way to get it back.",
            "",
            "2. Take the daily backup at the end of every working day. The program offers it when you close the main "
            "window; keep at least one copy for every day of the week.",
            "",
            "3. Take the monthly backup on the first working day of the month and keep it for the whole year.",
            "",
            "4. Keep one copy away from the office computer: on a removable disk, a pen drive or another computer.",
            "",
            "5. Check now and then that a backup can be restored. A backup that cannot be read is no backup.",
            "",
            "6. Data are most often damaged by: 1. the power going off while the program writes, 2. switching the "
            "computer off without closing the program, 3. viruses, 4. a failing hard disk, 5. copying files by hand "
            "while the program runs.",
            "",
            "7. Use a UPS, close the program on every computer before switching off, and keep an anti-virus program up "
            "to date.",
            "",
            "8. If you suspect damage, stop working in the company and call our support before entering more data.",
            "",
            ""};
}

std::vector<std::string> support_policy_lines() {
    return {"Merrowind (India) Pvt. Ltd.",
            "SUPPORT POLICY",
            "",
            "1. Support is given to registered users whose annual support is in force.",
            "",
            "2. Support is given by telephone and e-mail on working days from 10 a.m. to 6 p.m.",
            "",
            "3. Please keep your registration number ready when you call.",
            "",
            "4. Visits to your office are made by our dealer of your area and are charged as agreed with the dealer.",
            "",
            "5. Recovery of damaged data is attempted only from the backups that you keep; please take them daily.",
            "",
            "6. New releases are sent free of charge during the support period.",
            "",
            "7. Changes to reports and print formats made for you are charged separately.",
            "",
            "8. Problems caused by viruses, hardware faults or other programs are outside the support.",
            "",
            "9. The support period is renewed on payment of the annual support charge.",
            "",
            "",
            "",
            "",
            ""};
}

}  // namespace app

// --------------------------------------------------------------- the windows

namespace infowin_parts {

// What the three windows share: the text folder, the file, the text shown.
template <class W>
Value open_info(W& w, const ui::WindowDecl& decl, rt::Args a, bool fixed_pitch) {
    w.begin(decl, {a[0], a[1]});
    if (fixed_pitch) {
        gui::FontSpec f;
        f.face = "Lucida Console";
        f.point_size = 8;
        rt::assign(ui::control(w, names::app::control::ODCMTEXT()), gui::msg::FONT(), gui::make_font(f));
    }
    w.finish(decl, {a[0], a[1]});
    return Value();
}

template <class W>
Value fill_info(W& w, rt::Args a, const core::CompanyFile& file, std::vector<std::string> (*lines)()) {
    const std::string in_program = DEFAULTDIR(file, Value(program_folder()), Value(""));
    const std::string folder = os::is_file(in_program) ? program_folder() : os::slash_ended(rt::string_or_empty(a[1]));
    const std::string name = DEFAULTDIR(file, Value(folder), Value(""));
    write_lines(name, lines());
    auto text = os::read_file(name);
    rt::assign(ui::control(w, names::app::control::ODCMTEXT()), gui::msg::TEXTVALUE(),
               Value(text.ok() ? text.value : std::string()));
    return w.ui::TBDIALOGWINDOW::POSTINIT(a);
}

}  // namespace infowin_parts

#define INFO_WINDOW(CLS, DECL, FILE, LINES, FIXED, CREATOR)                                                       \
    Value CLS::INIT(rt::Args a) { return open_info(*this, DECL, a, FIXED); }                                      \
    Value CLS::POSTINIT(rt::Args a) { return fill_info(*this, a, FILE, LINES); }                                  \
    Value CLS::SHOW(rt::Args) {                                                                                   \
        ui::TBDIALOGWINDOW::SHOW({Value(3)});                                                                     \
        return Value(true);                                                                                       \
    }                                                                                                             \
    Value CLS::PBOK(rt::Args) {                                                                                   \
        rt::Ref<CLS> keep(this);                                                                                  \
        return DESTROY({});                                                                                       \
    }                                                                                                             \
    const rt::Class& CLS::static_class() {                                                                        \
        static const rt::Class& c =                                                                               \
            ui::window_class<CLS>(#CLS, ui::TBDIALOGWINDOW::static_class(), DECL)                                 \
                .declared()                                                                                       \
                .method(CREATOR, std::function<Value(CLS&, rt::Args)>([](CLS&, rt::Args x) {                      \
                            write_lines(DEFAULTDIR(core::CompanyFile(FILE),                                       \
                                                   Value(os::slash_ended(rt::string_or_empty(x[0]))), Value("")), \
                                        LINES());                                                                 \
                            return Value(true);                                                                   \
                        }))                                                                                       \
                .build();                                                                                         \
        return c;                                                                                                 \
    }

INFO_WINDOW(DEALERNETWORK, kDealer, core::CompanyFiles::Dealer_TXT, app::dealer_lines, true, "CREATEDEALERNETWORK")
INFO_WINDOW(DATABACKUPINFO, kBackup, core::CompanyFiles::DataBImp_TXT, app::backup_advice_lines, false, "CREATEDATABACKUP")
INFO_WINDOW(SUPPORTPOLICY, kPolicy, core::CompanyFiles::SupPol_TXT, app::support_policy_lines, false, "CREATESUPPOL")

#undef INFO_WINDOW

namespace infowin_parts {

Value open_window(rt::Object& main, const rt::Symbol& cls, const std::string& folder) {
    if (!rt::is_class(cls)) return Value(true);
    Value w(rt::create(cls, {Value(&main), Value(folder)}));
    if (auto* m = dynamic_cast<MAINWINDOW*>(&main)) m->CALLCLASS = w;
    rt::send(w, gui::msg::SHOW());
    return Value(true);
}

std::string qx_folder() {
    return core::flag(GOQXCONST, names::QXCONSTCLASS::Msg::BRASKVAT()) ? "C:\\QXVAT\\" : "C:\\QXWIN\\";
}

}  // namespace infowin_parts

namespace app {

void register_info_windows() {
    static std::once_flag once;
    std::call_once(once, [] {
        DEALERNETWORK::static_class();
        DATABACKUPINFO::static_class();
        SUPPORTPOLICY::static_class();
        auto& w = const_cast<rt::Class&>(MAINWINDOW::static_class());
        w.add_method(names::app::msg::DEALERNETWORK(), [](rt::Object& o, rt::Args a) {
            return open_window(o, names::app::cls::DEALERNETWORK(), rt::string_or_empty(a[0]));
        });
        w.add_method(names::app::msg::DEALERNETWORKKN(), [](rt::Object& o, rt::Args) {
            return open_window(o, names::app::cls::DEALERNETWORK(), "C:\\Kestrune\\");
        });
        w.add_method(names::app::msg::DEALERNETWORKQX(), [](rt::Object& o, rt::Args) {
            return open_window(o, names::app::cls::DEALERNETWORK(), "C:\\QXWIN\\");
        });
        w.add_method(names::app::msg::DATABACKUPINFOKN(), [](rt::Object& o, rt::Args) {
            return open_window(o, names::app::cls::DATABACKUPINFO(), "C:\\Kestrune\\");
        });
        w.add_method(names::app::msg::DATABACKUPINFOQX(), [](rt::Object& o, rt::Args) {
            return open_window(o, names::app::cls::DATABACKUPINFO(), qx_folder());
        });
        w.add_method(names::app::msg::SUPPORTPOLICYKN(), [](rt::Object& o, rt::Args) {
            return open_window(o, names::app::cls::SUPPORTPOLICY(), "C:\\Kestrune\\");
        });
        w.add_method(names::app::msg::SUPPORTPOLICYQX(), [](rt::Object& o, rt::Args) {
            return open_window(o, names::app::cls::SUPPORTPOLICY(), qx_folder());
        });
        w.add_method(names::app::msg::SUPPORT(), [](rt::Object& o, rt::Args) { return Value(SUPPORT(Value(&o))); });
    });
}

bool SUPPORT(const Value& owner) {
    if (!rt::is_class(names::reports_windows::cls::PREVIEWWINDOW())) return true;
    rt::Ref<rt::Object> w = rt::create(names::reports_windows::cls::PREVIEWWINDOW(), {owner});
    if (rt::is_true(rt::send(*w, names::xmlset::FILEOBJECT::Msg::CREATE(),
                             {Value("Support Information"),
                              Value(DEFAULTDIR(core::CompanyFiles::Support_txt, Value(program_folder()), Value(""))),
                              Value(), Value(false), Value(false)})))
        rt::send(*w, gui::msg::SHOW());
    return true;
}

}  // namespace app
