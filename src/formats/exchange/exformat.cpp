#include "formats/exchange/exformat.h"

#include <cstdint>
#include <filesystem>
#include <random>

#include "core/dbfserver.h"
#include "core/paramrows.h"
#include "core/ui.h"
#include "formats/exchange/formatguard.h"
#include "formats/exchange/textexport.h"
#include "formats/exchange/textimport.h"
#include "names/accounts/var.h"
#include "names/formats/fn.h"
#include "names/formats/msg.h"
#include "names/formats/var.h"
#include "names/formats_exchange/IMPORTFORMAT.h"
#include "names/formats_exchange/cls.h"
#include "names/reports/msg.h"
#include "names/settings/FORMAT.h"
#include "names/trade/msg.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/os/files.h"
#include "platform/runtime/block.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/files.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "settings/format.h"
#include "util/context.h"
#include "util/files.h"

namespace formats::exchange {

namespace exformat_cpp {

using rt::Value;

constexpr const char* kExchangeName = "EXFORMAT.DBF";
constexpr const char* kKey = "PadL(FMTID,3,'0')+Upper(FMTBLOCK)+PadL(FMTLINENO,3,'0')";

std::string id_key(int id) { return rt::padl(std::to_string(id), 3, '0'); }

int whole(const Value& v) { return v.is_number() ? static_cast<int>(v.as_int()) : 0; }

std::string unique_stem() {
    static std::mt19937_64 gen{std::random_device{}()};
    static const char* digits = "0123456789ABCDEF";
    std::string s = "EX";
    uint64_t r = gen();
    for (int i = 0; i < 6; ++i, r >>= 4) s += digits[r & 15];
    return s;
}

rt::Ref<FORMAT> open_format() { return rt::ref_cast<FORMAT>(FORMAT::static_class().create({})); }

rt::Ref<EXFORMAT> open_exchange(const std::string& path) {
    // Exclusive, in natural order: the file is this run's own.
    return rt::ref_cast<EXFORMAT>(
        EXFORMAT::static_class().create({Value(path), Value(false), Value(false), Value(), Value(0)}));
}

// Puts the working file in place of the target: the target is set aside
// first and comes back when the new file cannot take its name.
bool replace_file(const std::string& working, const std::string& target) {
    const std::string aside = target + ".OLD";
    const bool had = os::is_file(target);
    if (had) {
        os::erase_file(aside);
        if (!os::rename_file(target, aside).ok()) return false;
    }
    if (!os::rename_file(working, target).ok()) {
        if (had) os::rename_file(aside, target);
        return false;
    }
    if (had) os::erase_file(aside);
    return true;
}

// The rows of format `id` copied, field by field, into a new exchange
// table in the folder.
bool write_exchange_table(FORMAT& fmt, int id, const std::string& folder) {
    const std::string working = folder + unique_stem() + ".DBF";
    const std::string target = folder + kExchangeName;
    if (!rt::is_true(fmt.DBFCREATE({Value(working), Value(fmt.GETDBSTRUCT())}))) {
        core::ui().error_box(GOMAINWINDOW, "Can not create file " + target);
        return false;
    }
    rt::Ref<EXFORMAT> ex;
    try {
        ex = open_exchange(working);
        if (!ex || !ex->used()) {
            os::erase_file(working);
            core::ui().error_box(GOMAINWINDOW, "Can not create file " + target);
            return false;
        }
        const Value order = rt::send(fmt, dbf::msg::INDEXORD());
        fmt.lib_setorder(Value("FMT_DTL"));
        Value fields(fmt.FIELDCOPYARRAY());
        if (fmt.seek(Value(id_key(id)), false)) {
            for (; !fmt.eof() && whole(fmt.get(names::settings::FORMAT::field::FMTID())) == id; fmt.skip(1)) {
                fmt.COPYTOFIELDARRAY(fields);
                if (!ex->APPEND(Value())) continue;
                ex->COPYFROMFIELDARRAY(fields);
                ex->commit();
            }
        }
        fmt.lib_setorder(order);
        ex->CLOSE();
    } catch (...) {
        if (ex) ex->CLOSE();
        os::erase_file(working);
        throw;
    }
    if (!replace_file(working, target)) {
        os::erase_file(working);
        core::ui().error_box(GOMAINWINDOW, "Can not create file " + target);
        return false;
    }
    return true;
}

bool write_text(const std::string& text, const std::string& path) {
    const std::string working = path + ".$$$";
    if (!os::write_file(working, text).ok() || !replace_file(working, path)) {
        os::erase_file(working);
        core::ui().error_box(GOMAINWINDOW, "Can not create file " + path);
        return false;
    }
    return true;
}

bool write_text_file(FORMAT& fmt, const std::string& doc_type, int id, const std::string& path) {
    return write_text(old_layout_text(fmt, doc_type, id), path);
}

// A dBase table whose records are all in the file: a copy broken off holds
// fewer bytes than its header counts.
bool whole_table(const std::string& path) {
    auto data = os::read_file(path);
    if (!data.ok()) return false;
    const std::string& b = data.value;
    if (b.size() < 32) return false;
    auto u16 = [&](size_t at) {
        return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
               static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8;
    };
    const uint64_t records = u16(4) | static_cast<uint64_t>(u16(6)) << 16;
    const uint64_t header = u16(8), length = u16(10);
    return length > 0 && header >= 33 && b.size() >= header + records * length;
}

// A folder of this run's own for the copy of the table being imported.
class WorkFolder {
public:
    WorkFolder() {
        std::error_code ec;
        for (int i = 0; i < 20 && path_.empty(); ++i) {
            std::filesystem::path p = std::filesystem::temp_directory_path(ec) / ("fmtimport-" + unique_stem());
            if (!ec && std::filesystem::create_directory(p, ec)) path_ = p.string();
        }
    }
    ~WorkFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

void invalid_file() { core::ui().error_box(GOMAINWINDOW, "Invalid Import File"); }

// The list's methods (add_list_exchange_methods).
Value list_export_format(rt::Object& list, rt::Args) {
    return core::show_param_dialog(
        {.owner = rt::access(list, gui::msg::OWNER()),
         .modeless = true,
         .rows = {{.row = 1,
                   .col = 2,
                   .caption = Value("Export Path"),
                   .caption_width = 12,
                   .field = "MPATH",
                   .field_width = 35,
                   .value = Value(rt::string_or_empty(rt::access(list, names::formats::var::MPATH()))),
                   .spec = DBFSERVER::spec("CHARACTER50"),
                   .kind = core::ParamKind::Edit,
                   .editor = core::ParamEditor::Folder},
                  {.row = 2,
                   .col = 2,
                   .caption = Value("File Name (If want to Export as Text File)"),
                   .caption_width = 35,
                   .field = "MFILENAME",
                   .field_width = 15,
                   .value =
                       Value(rt::string_or_empty(rt::access(list, names::formats_exchange::IMPORTFORMAT::MFILENAME()))),
                   .spec = DBFSERVER::spec("CHARACTER12"),
                   .kind = core::ParamKind::Edit}},
         .draw = {Value("Export Format"), gui::make_point({0, 1}), Value(&list), Value(), Value("Export")},
         .made = [&list](const Value& w) {
             rt::assign(list, names::formats_exchange::IMPORTFORMAT::OPARAMWINDOW(), w);
         }});
}

Value list_export_start(rt::Object& list, rt::Args) {
    Value server = rt::access(list, gui::msg::SERVER());
    const std::string doc_type =
        rt::string_or_empty(rt::send(server, dbf::msg::FIELDGET(), {Value(names::settings::FORMAT::field::FMTSR())}));
    const int id = whole(rt::send(server, dbf::msg::FIELDGET(), {Value(names::settings::FORMAT::field::FMTID())}));
    export_format(doc_type, id, rt::string_or_empty(rt::access(list, names::formats::var::MPATH())),
                  rt::string_or_empty(rt::access(list, names::formats_exchange::IMPORTFORMAT::MFILENAME())));
    return Value(true);
}

Value list_export_update_param(rt::Object& list, rt::Args a) {
    Value w = a[0].is_object() ? a[0] : rt::access(list, names::formats_exchange::IMPORTFORMAT::OPARAMWINDOW());
    rt::assign(list, names::formats::var::MPATH(),
               Value(rt::string_or_empty(
                   rt::send(w, names::trade::msg::GETPARAMVALUE(), {Value(names::formats::var::MPATH())}))));
    rt::assign(list, names::formats_exchange::IMPORTFORMAT::MFILENAME(),
               Value(rt::string_or_empty(rt::send(w, names::trade::msg::GETPARAMVALUE(),
                                                  {Value(names::formats_exchange::IMPORTFORMAT::MFILENAME())}))));
    if (rt::alltrim(rt::string_or_empty(rt::access(list, names::formats::var::MPATH()))).empty()) {
        core::ui().error_box(GOMAINWINDOW, "Please Specify Path");
        return Value(false);
    }
    list_export_start(list, {});
    return Value(true);
}

Value list_get_block_id(rt::Object&, rt::Args a) {
    return Value(stored_blocks_of(rt::string_or_empty(a[0]), rt::string_or_empty(a[1])));
}

Value list_get_one_block(rt::Object&, rt::Args a) {
    auto* server = a[0].is_object() ? dynamic_cast<DBFSERVER*>(a[0].object_value()) : nullptr;
    if (!server) return Value();
    std::string text = rt::string_or_empty(a[4]);
    long count = a[5].is_number() ? static_cast<long>(a[5].as_int()) : 0;
    append_old_block(*server, rt::string_or_empty(a[1]), whole(a[2]), rt::string_or_empty(a[3]), text, count);
    rt::store(a, 4, Value(text));
    rt::store(a, 5, Value(static_cast<int32_t>(count)));
    return Value();
}

Value list_import_format(rt::Object&, rt::Args) {
    rt::Ref<rt::Object> w = rt::create(names::formats_exchange::cls::IMPORTFORMAT(), {GOMAINWINDOW});
    return rt::send(*w, gui::msg::SHOW());
}

}  // namespace exformat_cpp

bool export_format(const std::string& doc_type, int id, const std::string& folder_in, const std::string& text_file) {
    using namespace exformat_cpp;
    status_message("Exporting Format");
    rt::Ref<FORMAT> fmt = open_format();
    std::string folder = rt::alltrim(folder_in);
    if (folder.empty() || (folder.back() != '\\' && folder.back() != '/')) folder += '\\';
    bool done = false;
    if (fmt && fmt->used() && MAKEDIR(Value(folder)) == 0) {
        const std::string name = rt::alltrim(text_file);
        done = name.empty() ? write_exchange_table(*fmt, id, folder)
                            : write_text_file(*fmt, doc_type, id, folder + EXTENSION(Value(name), Value(".PRN")));
    }
    if (fmt) fmt->CLOSE();
    status_message("Completed");
    return done;
}

bool export_listed_format(const std::string& doc_type, int id, const std::string& folder_in,
                          const std::string& text_file, const rt::Array& blocks) {
    using namespace exformat_cpp;
    if (rt::alltrim(text_file).empty()) return export_format(doc_type, id, folder_in, text_file);
    status_message("Exporting Format");
    rt::Ref<FORMAT> fmt = open_format();
    std::string folder = rt::alltrim(folder_in);
    if (folder.empty() || (folder.back() != '\\' && folder.back() != '/')) folder += '\\';
    bool done = false;
    if (fmt && fmt->used() && MAKEDIR(Value(folder)) == 0)
        done = write_text(listed_layout_text(*fmt, id, blocks),
                          folder + EXTENSION(Value(rt::alltrim(text_file)), Value(".PRN")));
    if (fmt) fmt->CLOSE();
    status_message("Completed");
    return done;
}

ImportEnd import_exchange_table(const std::string& file, const std::string& doc_type, int id) {
    using namespace exformat_cpp;
    WorkFolder work;
    const std::string source = rt::find_file(rt::alltrim(file));
    const std::string copy = work.path() + "/" + kExchangeName;
    if (work.path().empty() || source.empty() || !os::copy_file(source, copy).ok()) {
        core::ui().error_box(GOMAINWINDOW, "Can not open file " + rt::alltrim(file));
        return ImportEnd::Stopped;
    }
    if (!whole_table(copy)) {
        invalid_file();
        return ImportEnd::Stopped;
    }
    rt::Ref<FORMAT> fmt = open_format();
    rt::Ref<EXFORMAT> ex = open_exchange(copy);
    auto close_both = [&] {
        if (ex) ex->CLOSE();
        if (fmt) fmt->CLOSE();
    };
    if (!fmt || !fmt->used() || !ex || !ex->used()) {
        close_both();
        core::ui().error_box(GOMAINWINDOW, "Can not open file " + rt::alltrim(file));
        return ImportEnd::Stopped;
    }
    fmt->lib_setorder(Value("FMT_DTL"));
    if (ex->ISSTRUCTURECHANGED(Value(ex->GETDBSTRUCT()))) {
        close_both();
        invalid_file();
        return ImportEnd::Stopped;
    }
    ex->CREATEORDER({Value("FMT_CD"), Value(work.path() + "/ExFormat.CDX"), Value(kKey)});
    ex->lib_setorder(Value("FMT_CD"));
    ex->go_top();
    // An empty table would write no lines and so delete the target's.
    if (ex->eof()) {
        close_both();
        invalid_file();
        return ImportEnd::Stopped;
    }
    const Value file_type = ex->get(names::settings::FORMAT::field::FMTSR());
    const Value file_id = ex->get(names::settings::FORMAT::field::FMTID());
    if (fmt->ISFORMATEXIST(file_id) &&
        !core::ui().yes_no_box(GOMAINWINDOW, "Import Format", "Format allready exist\r\nDo you want to overwrite it")) {
        close_both();
        return ImportEnd::Stopped;
    }
    Value builder(rt::make_block(
        [](rt::Args b) {
            return Value(rt::Array{b[1], b[0]});
        },
        "{|cLine,nLine| {nLine,cLine}}", 3));
    Value loaded = rt::call_function(names::formats::fn::LOADONEFORMAT(),
                                     {file_type, file_id, GOMAINWINDOW, Value(false), builder, Value(ex)});
    if (!loaded.is_array() || loaded.array_value().empty()) {
        close_both();
        invalid_file();
        return ImportEnd::Stopped;
    }
    fmt->CLOSE();
    const WriteOutcome outcome = guarded_write(id, array_content(loaded), [&] {
        const Value answer =
            rt::call_function(names::formats::fn::UPDATEFORMAT(),
                              {Value(doc_type), Value(static_cast<int32_t>(id)), loaded, Value(false)});
        return !answer.is_logical() || answer.logical_value();
    });
    status_message("Importing Files...........");
    close_both();
    return outcome == WriteOutcome::Written ? ImportEnd::Stored : ImportEnd::Stopped;
}

void add_list_exchange_methods(rt::Class& list_class) {
    using namespace exformat_cpp;
    list_class.add_method(names::formats::msg::EXPORTFORMAT(), &list_export_format);
    list_class.add_method(names::formats::msg::EXPORTUPDATEPARAM(), &list_export_update_param);
    list_class.add_method(names::formats::msg::EXPORTSTART(), &list_export_start);
    list_class.add_method(names::formats::msg::GETBLOCKID(), &list_get_block_id);
    list_class.add_method(names::formats::msg::GETONEBLOCK(), &list_get_one_block);
    list_class.add_method(names::formats_exchange::cls::IMPORTFORMAT(), &list_import_format);
}

}  // namespace formats::exchange

// ---- IMPORTFORMAT --------------------------------------------------------------------------

using rt::Value;

const rt::Class& IMPORTFORMAT::static_class() {
    using I = IMPORTFORMAT;
    static const rt::Class& c = rt::ClassDef<I>("IMPORTFORMAT")
                                    .creatable()
                                    .declared()
                                    .method("UPDATEPARAM", &I::PUSHOKBUTTON)
                                    .build();
    return c;
}

Value IMPORTFORMAT::INIT(rt::Args a) {
    OWNER = a[0];
    return Value(this);
}

Value IMPORTFORMAT::SHOW(rt::Args) {
    using core::ParamKind;
    // The description's lookup opens the format list as its pick list: a
    // plain edit while the program has no format list.
    const bool with_lookup = description_lookup && description_list && rt::is_class(rt::Symbol(description_lookup)) &&
                             rt::is_class(rt::Symbol(description_list));
    // The radio buttons come before their group, which takes the buttons
    // drawn before it.
    return core::show_param_dialog(
        {.owner = OWNER,
         .modeless = true,
         .rows = {{.row = 1,
                   .col = 2,
                   .caption = Value("Import From"),
                   .caption_width = 12,
                   .field = "MFILENAME",
                   .field_width = 35,
                   .value = Value(""),
                   .spec = DBFSERVER::spec("CHARACTER80"),
                   .kind = ParamKind::Edit,
                   .editor = core::ParamEditor::FileOpen},
                  {.row = 2,
                   .col = 2,
                   .caption = Value("Import As"),
                   .caption_width = 12,
                   .field = "MFMTDESC",
                   .field_width = 35,
                   .value = Value(""),
                   .spec = DBFSERVER::spec("CHARACTER40"),
                   .kind = ParamKind::Edit,
                   .actual = with_lookup ? description_lookup : nullptr},
                  {.row = 4,
                   .col = 2,
                   .caption = Value("DOS"),
                   .caption_width = 7,
                   .field = "MDOSFORMAT",
                   .field_width = 1,
                   .value = Value(false),
                   .spec = DBFSERVER::spec("LOGICALFS"),
                   .kind = ParamKind::RadioButton},
                  {.row = 4,
                   .col = 11,
                   .caption = Value("Windows"),
                   .caption_width = 10,
                   .field = "MWINFORMAT",
                   .field_width = 1,
                   .value = Value(true),
                   .spec = DBFSERVER::spec("LOGICALFS"),
                   .kind = ParamKind::RadioButton},
                  {.row = 3,
                   .col = 1,
                   .caption = Value("Import From"),
                   .caption_width = 5,
                   .field = "MFORMATTYPE",
                   .field_width = 20,
                   .value = Value(""),
                   .spec = DBFSERVER::spec("CHARACTER1"),
                   .kind = ParamKind::RadioGroup,
                   .extra = Value(rt::Array{Value("D"), Value("W")}),
                   .extra_lines = 1}},
         .draw = {Value("Import Format"), gui::make_point({0, 1}), Value(this), Value(), Value("")},
         .made = [this](const Value& w) { OPARAMWINDOW = w; },
         .drawn =
             [](const Value& w) {
                 Value lookup = rt::send(w, names::trade::msg::GETCONTROL(),
                                         {Value(names::formats_exchange::IMPORTFORMAT::MFMTDESC())});
                 if (lookup.is_object()) rt::try_send(lookup, names::reports::msg::CREATETABLE());
                 rt::try_send(w, names::formats::msg::STARTEDITCHANGE());
                 if (w.is_object() && rt::is_assign(*w.as_object(), names::formats::var::LASTCONTROLOK()))
                     rt::assign(w, names::formats::var::LASTCONTROLOK(), Value(true));
             }});
}

Value IMPORTFORMAT::TBSLEVALID_MFMTDESC(rt::Args a) {
    Value server = a[1].is_object() ? rt::access(a[1], names::accounts::var::TBSERVER()) : Value();
    if (server.is_object()) {
        MFMTSR = rt::string_or_empty(
            rt::send(server, dbf::msg::FIELDGET(), {Value(names::settings::FORMAT::field::FMTSR())}));
        Value id = rt::send(server, dbf::msg::FIELDGET(), {Value(names::settings::FORMAT::field::FMTID())});
        MFMTID = id.is_number() ? static_cast<int32_t>(id.as_int()) : 0;
        Value blocks = rt::try_send(server, names::formats::msg::GETFMTBLOCKS()).value_or(Value());
        BLOCKSARRAY = blocks.is_array() ? blocks.array_value() : rt::Array();
    }
    return Value(true);
}

bool IMPORTFORMAT::PUSHOKBUTTON(const Value& window) {
    Value w = window.is_object() ? window : OPARAMWINDOW;
    auto entered = [&](const char* name) {
        return rt::string_or_empty(rt::send(w, names::trade::msg::GETPARAMVALUE(), {Value(rt::Symbol(name))}));
    };
    MFILENAME = entered("MFILENAME");
    MFMTDESC = entered("MFMTDESC");
    MFORMATTYPE = entered("MFORMATTYPE");
    const std::string file = rt::alltrim(MFILENAME);
    if (file.empty()) {
        core::ui().error_box(GOMAINWINDOW, "Please Specify Import Path");
        return false;
    }
    // A description that picked no format gives no format to write into.
    if (rt::alltrim(MFMTDESC).empty() || MFMTID <= 0) {
        core::ui().error_box(GOMAINWINDOW, "Please Specify Format Description");
        return false;
    }
    if (rt::find_file(file).empty()) {
        core::ui().error_box(Value(), "File not Exist");
        return false;
    }
    if (formats::exchange::is_dbf_file(Value(file))) {
        if (formats::exchange::import_exchange_table(file, MFMTSR, MFMTID) != formats::exchange::ImportEnd::Stored)
            return false;
    } else {
        bool stored = false;
        (accounts_text ? formats::exchange::import_accounts_text_format : formats::exchange::import_text_format)(
            Value(MFMTSR), Value(MFMTID), Value(file), Value(true), Value(MFORMATTYPE), &stored);
        if (!stored) return false;
        formats::exchange::status_message("Importing Files...........");
    }
    formats::exchange::status_message("");
    core::ui().info_box(GOMAINWINDOW, "Information", "Completed");
    return true;
}
