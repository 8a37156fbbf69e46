#include "app/errhandler.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/mainwindow.h"
#include "app/mainwindow.names.h"
#include "app/names.value.h"
#include "core/appinfo.h"
#include "core/companyfiles.h"
#include "core/companypath.h"
#include "core/context.h"
#include "core/globalconst.names.h"
#include "platform/dbf/dbf.h"
#include "platform/gui/backend.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/winconst.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "reports/windows/names.upper.h"
#include "ui/dialogs/names.cls.h"
#include "util/context.h"
#include "util/files.h"

using rt::Value;

namespace app {
namespace {

constexpr int kExceptionSubcode = 5333;
constexpr int kPointerKind = 18;

bool send_report_open = false;

std::string upper_code_text(int gencode) { return rt::upper(rt::gencode_text(gencode)); }

std::string hex32(long long v) {
    char b[16];
    std::snprintf(b, sizeof b, "%08llX", static_cast<unsigned long long>(v) & 0xFFFFFFFFull);
    return b;
}

std::string arg_text(const rt::Error& e) {
    if (e.args.size() == 0) return std::string();
    return rt::string_or_text(
        e.args.get(e.argnum > 0 && static_cast<size_t>(e.argnum) <= e.args.size() ? static_cast<size_t>(e.argnum) : 1));
}

const char* kind_text(rt::Kind k) { return k == rt::Kind::Nil ? "" : rt::kind_name(k); }

std::string logical(bool b) { return b ? ".T." : ".F."; }

// The call stack as the dialog shows it.
std::string dialog_stack() {
    if (rt::proc_name(0).empty()) return std::string();
    std::string out = "CallStack: \r\n";
    for (int level = 0; level <= 10; ++level) {
        std::string name = rt::proc_name(level);
        if (name.empty()) break;
        out += name + " (Line: " + std::to_string(rt::proc_line(level)) + ")\r\n";
    }
    return out;
}

// The error dialog: Retry (when offered) or Quit. 2 retry, 3 quit.
int error_dialog(const std::string& caption, const std::string& message, bool retry) {
    rt::Ref<rt::Object> box =
        rt::create(names::platform_gui::cls::TEXTBOX(),
                   {GOMAINWINDOW, Value(caption), Value(message),
                    Value(static_cast<int>((retry ? gui::MB_RETRYCANCEL : gui::MB_OK) | gui::MB_ICONHAND))});
    Value answer = rt::send(*box, gui::msg::SHOW());
    return answer.is_number() && answer.number_value() == gui::IDRETRY ? 2 : 3;
}

void offer_report(const std::string& entry) {
    send_report_open = true;
    struct Reset {
        ~Reset() { send_report_open = false; }
    } reset;
    if (GOMAINWINDOW.is_object()) rt::try_send(GOMAINWINDOW, names::MAINWINDOW::Msg::CLOSECURRENTWINDOW());
    std::string text = "Safe option is to Quit and reload the program\r\n" + std::string(40, '_') +
                       "\r\n\r\nSend Error Report to Merrowind (India) Pvt. Ltd.";
    rt::Ref<rt::Object> box =
        rt::create(names::ui_dialogs::cls::TBYESNOBOX(),
                   {GOMAINWINDOW, Value("Error"), Value(text), Value(), Value("Send"), Value("Don't Send")});
    if (rt::is_true(rt::send(*box, gui::msg::SHOW()))) {
        // The report goes out through the mail window, where the program has one.
        if (rt::Ref<rt::Object> mail =
                rt::try_create(names::reports_windows::upper::EMAILWINDOW(), {Value(), Value(), Value(entry)}))
            rt::try_send(*mail, gui::msg::DESTROY());
    }
}

}  // namespace

std::string TBERRORMESSAGE(const rt::Error& e) {
    std::string m = e.severity == rt::ES_WARNING ? "WARNING : " : "Error Code: ";
    m += " ";
    m += e.gencode == 0 ? e.description : std::to_string(e.gencode) + " [ " + upper_code_text(e.gencode) + " ]";
    m += "\r\n";
    if (!e.subsystem.empty()) m += "Subsystem: " + e.subsystem + "\r\n";
    if (e.subcode != 0) {
        m += "Error Subcode: " + std::to_string(e.subcode);
        if (!e.subcodetext.empty()) m += " (" + e.subcodetext + ")";
        m += "\r\n";
    }
    if (!e.operation.empty()) m += "Operation: " + e.operation + "\r\n";
    if (!e.funcsym.is_null()) m += "Function: " + e.funcsym.name() + "\r\n";
    if (!e.filename.empty()) m += "Filename: " + e.filename.substr(0, 40) + "\r\n";
    std::string arg = arg_text(e);
    if (!arg.empty()) {
        m += "Argument: " + arg;
        if (e.argtype != rt::Kind::Nil) m += "Type: " + std::string(kind_text(e.argtype));
        m += "\r\n";
    }
    if (e.argnum != 0) m += "Argument Number: " + std::to_string(e.argnum) + "\r\n";
    if (e.argtypereq != rt::Kind::Nil && e.argtypereq != e.argtype)
        m += "Requested type: " + std::string(kind_text(e.argtypereq)) + "\r\n";
    if (!e.description.empty()) m += "Description: " + e.description + "\r\n";
    return m;
}

std::string TBERRORLOGSTR(const rt::Error& e) {
    rt::CallFrame frame("TBERRORLOGSTR");
    auto line = [](const char* label, const std::string& v) { return rt::padr(label, 16) + ":" + v + "\r\n"; };
    std::string s = "***********************ERROR********************************\r\n";
    Value app = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID());
    if (GOGLOBALCONST.is_object() && app.is_object()) {
        Value date = core::release_date(app);
        s += core::application_name(app) + " " + core::release_info_text(app) + " Dated " +
             (date.is_date() ? rt::dtoc(date.date_value()) : std::string());
    }
    s += "\r\n";
    s += rt::dtoc(rt::today()) + " " + rt::time_of_day() + "\r\n";
    s += " \r\n";
    s += "Error Object created:\r\n";
    s += "--------------------\r\n";
    s += line("SubSystem", e.subsystem);
    s += line("SubCode", std::to_string(e.subcode));
    s += line("GenCode",
              e.gencode == 0 ? e.description : std::to_string(e.gencode) + " [ " + upper_code_text(e.gencode) + " ]");
    if (e.subcode == kExceptionSubcode) {
        s += line("ExceptionCode", hex32(e.oscode));
        s += line("ExceptionFlags", hex32(static_cast<int>(e.argtype)));
        s += line("ExceptionAddress", hex32(0));
        s += line("ParamNumber", std::to_string(e.argnum));
        s += line("ExceptionInfo", hex32(0));
    } else {
        s += line("OsCode", std::to_string(e.oscode));
        s += line("ArgType", kind_text(e.argtype));
        s += line("FuncPtr", "0");
        s += line("ArgNum", std::to_string(e.argnum));
        s += line("FuncSym", e.funcsym.is_null() ? std::string() : e.funcsym.name());
    }
    s += line("Severity", std::to_string(e.severity));
    s += line("CanDefault", logical(e.candefault));
    s += line("CanRetry", logical(e.canretry));
    s += line("CanSubstitute", logical(e.cansubstitute));
    s += line("Operation", e.operation);
    s += line("Description", e.description);
    s += line("FileName", e.filename);
    s += line("Tries", std::to_string(e.tries));
    s += line("FileHandle", std::to_string(e.filehandle));
    s += line("SubCodeText", e.subcodetext);
    s += line("Arg", arg_text(e));
    s += line("ArgTypeReq", kind_text(e.argtypereq));
    s += line("MaxSize", std::to_string(e.maxsize));
    s += line("SubstituteType", kind_text(e.substitutetype));
    s += line("CallFuncSym", e.callfuncsym.is_null() ? std::string() : e.callfuncsym.name());
    s += "--------------------\r\n";
    s += "Call Stack: \r\n";
    for (int level = 0; level <= 20; ++level) {
        std::string name = rt::proc_name(level);
        if (name.empty()) break;
        s += name + " Line " + std::to_string(rt::proc_line(level)) + "\r\n";
        if (rt::upper(name).find("__PREMENUCOMMAND") != std::string::npos) break;
    }
    return s;
}

std::string error_log_path() { return os::resolve(DEFAULTDIR(core::CompanyFiles::MRWLERR_LOG)); }

namespace {

// The folder the log belongs in is gone (a company folder taken away under
// the session): the default folder in force is given up, so that what
// follows lands in the process's own folder, and an error names it.
void give_up_default_folder() {
    rt::Settings& s = rt::settings();
    std::string text;
    if (!s.default_dir.empty()) {
        text = "SetDefaultDir: " + s.default_dir;
        s.default_dir.clear();
    } else {
        text = "SetDefault: " + s.default_path;
        s.default_path.clear();
    }
    rt::Error e = rt::Error::make(0, "", text);
    rt::handle_error(e);
}

}  // namespace

bool append_to_error_log(const std::string& entry) {
    std::string path = error_log_path();
    const bool existed = os::exists(path);
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) {
        const std::string folder = std::filesystem::path(path).parent_path().string();
        if (!existed && !folder.empty() && !os::is_dir(folder)) give_up_default_folder();
        return false;
    }
    if (existed) out << "\r\n";
    out << entry << "\r\n";
    return static_cast<bool>(out);
}

Value TBDEFERROR(rt::Error& e) {
    rt::CallFrame frame("TBDEFERROR");
    if (e.gencode == rt::EG_BREAK) {
        // A value a break carried with nowhere to go.
        e.severity = rt::ES_ERROR;
        e.candefault = true;
        e.funcsym = names::app::value::DEFERROR();
        e.argnum = 1;
        if (e.args.size() == 0) e.args.add(Value(rt::string_or_text(e.cargo)));
    }
    if (e.candefault) {
        if (e.gencode == rt::EG_OPEN && (e.oscode == 32 || e.oscode == 33)) {
            dbf::set_neterr(true);
            return Value(false);
        }
        // A wait for another station's lock that the user gave up at the
        // "Keep Trying" question: the operation just fails.
        if (e.gencode == rt::EG_LOCK && e.oscode == 33) {
            dbf::set_neterr(true);
            return Value(false);
        }
        if (e.gencode == rt::EG_CREATE) {
            std::string callers = rt::upper(rt::proc_name(1) + rt::proc_name(2) + rt::proc_name(3));
            if (callers.find("PRINTSTART") != std::string::npos) {
                dbf::set_neterr(true);
                if (rt::recovery_active()) rt::break_with(Value());
            }
        }
    }
    const std::string caption = e.severity == rt::ES_WARNING ? "WARNING" : "ERROR";
    if (e.substitutetype == static_cast<rt::Kind>(kPointerKind)) e.severity = rt::ES_CATASTROPHIC;
    std::string message = TBERRORMESSAGE(e) + dialog_stack();
    if (rt::settings().beep) gui::model().backend().beep();
    bool retry = e.canretry;
    if (e.gencode == rt::EG_NOVAR) retry = e.canretry = false;
    std::string entry = TBERRORLOGSTR(e);
    if (rt::settings().error_log) append_to_error_log(entry);
    int answer = error_dialog(caption, message, retry);
    const bool nested = send_report_open;
    if (answer != 1 && answer != 2 && !nested) offer_report(entry);
    if (!nested) {
        if (answer == 2) return Value(true);
        if (rt::recovery_active()) rt::break_with(Value());
    }
    // Nowhere to break to (or an error inside the report question): the
    // program ends.
    throw ProgramEnd{};
}

}  // namespace app
