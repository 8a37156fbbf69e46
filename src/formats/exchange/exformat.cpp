/*
 * Moves the lines of one format out of the format table and back in. An export opens the format
 * table, makes the folder if needed, and writes either an exchange table or a text file under a
 * working name that is then renamed into place. An import of an exchange table works on a private
 * copy: the copy is checked, indexed and loaded into an array in memory, and the target format is
 * touched after that, through guarded_write. run_export and run_import sit on top, checking what
 * was typed before they choose a path. Failures are told in a box where they are found, so callers
 * just pass the result on.
 */
#include "formats/exchange/exformat.h"

#include <cstdint>
#include <filesystem>
#include <random>

#include "core/dbfserver.h"
#include "core/ui.h"
#include "formats/exchange/formatguard.h"
#include "formats/exchange/textexport.h"
#include "formats/exchange/textimport.h"
#include "formats/names.fn.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/table.h"
#include "platform/os/files.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/files.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "settings/format.h"
#include "settings/format.names.h"
#include "util/context.h"
#include "util/files.h"

namespace formats::exchange {

namespace exformat_cpp {

using rt::Value;

constexpr const char* kExchangeName = "EXFORMAT.DBF";
constexpr const char* kKey = "PadL(FMTID,3,'0')+Upper(FMTBLOCK)+PadL(FMTLINENO,3,'0')";

// Format 7 becomes "007", the form in which the index keys begin.
std::string id_key(int id) { return rt::padl(std::to_string(id), 3, '0'); }

// A value that is not a number counts as 0 instead of being converted.
int whole(const Value& v) { return v.is_number() ? static_cast<int>(v.as_int()) : 0; }

// "EX" and six hex digits make eight characters. Each digit takes the lowest four bits left in r,
// so low bits of 0x00A1B2 give "EX2B1A00". The generator is static, so later calls go on with the
// same sequence and do not seed again.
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

// Puts the working file in place of the target in one step: the target
// stays whole until the new file is renamed over it.
bool replace_file(const std::string& working, const std::string& target) {
    return os::replace_file(working, target).ok();
}

// The rows of format `id` copied, field by field, into a new exchange
// table in the folder.
bool write_exchange_table(FORMAT& fmt, int id, const std::string& folder) {
    // The working file lies in the target's own folder, so putting it in place is a rename there
    // and not a copy from elsewhere.
    const std::string working = folder + unique_stem() + ".DBF";
    const std::string target = folder + kExchangeName;
    // The structure comes from the format table itself, so the field arrays copied below fit the
    // new table position by position.
    if (!rt::is_true(fmt.DBFCREATE({Value(working), Value(fmt.GETDBSTRUCT())}))) {
        core::ui().error_box(GOMAINWINDOW, "Can not create file " + target);
        return false;
    }
    // Declared outside the try so that the handler can still close it.
    rt::Ref<EXFORMAT> ex;
    try {
        ex = open_exchange(working);
        if (!ex || !ex->used()) {
            os::erase_file(working);
            core::ui().error_box(GOMAINWINDOW, "Can not create file " + target);
            return false;
        }
        // The caller's order is kept here and set again after the copy, since the walk needs the
        // rows of one format side by side.
        const Value order = Value(fmt.indexord());
        fmt.lib_setorder(names::FORMAT::Tag::FMT_DTL());
        Value fields(fmt.FIELDCOPYARRAY());
        // The seek lands on the format's first row and the loop stops at the first row with
        // another number. A format without rows leaves an exchange table with no records, which
        // the import refuses.
        if (fmt.seek(Value(id_key(id)), false)) {
            for (; !fmt.eof() && whole(fmt.get(names::FORMAT::Fld::FMTID())) == id; fmt.skip(1)) {
                fmt.COPYTOFIELDARRAY(fields);
                if (!ex->APPEND(Value())) continue;
                ex->COPYFROMFIELDARRAY(fields);
                ex->commit();
            }
        }
        fmt.lib_setorder(order);
        // Closed before the rename, so the table is complete and no longer held when it takes its
        // final name.
        ex->CLOSE();
    } catch (...) {
        // The table must be closed before its file is erased; the exception then goes on to the
        // caller.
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
    // "A.PRN" is first written as "A.PRN.$$$". If the write or the rename fails, that working file
    // is erased and an earlier "A.PRN" keeps its contents.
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
// fewer bytes than its header counts, and a file whose header is no
// table's is none.
bool whole_table(const std::string& path) {
    const dbf::FileCheck c = dbf::check_file(path);
    // A header counting 40 records over bytes for 39 is refused; bytes beyond the counted records
    // do no harm.
    return c.table() && c.whole_records() >= c.count;
}

// A folder of this run's own for the copy of the table being imported.
class WorkFolder {
public:
    // create_directory returns false for a name already in use, so the loop draws another, up to
    // 20 times. If none could be made, path() stays empty, and the user of the class has to check
    // for that.
    WorkFolder() {
        std::error_code ec;
        for (int i = 0; i < 20 && path_.empty(); ++i) {
            std::filesystem::path p = std::filesystem::temp_directory_path(ec) / ("fmtimport-" + unique_stem());
            if (!ec && std::filesystem::create_directory(p, ec)) path_ = p.string();
        }
    }
    // Removes the copy and the index made beside it. The error_code form does not throw on a file
    // system error, which matters in a destructor.
    ~WorkFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    // A second owner of the same path would delete the folder while the first still used it.
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

void invalid_file() { core::ui().error_box(GOMAINWINDOW, "Invalid Import File"); }

}  // namespace exformat_cpp

bool export_format(const std::string& doc_type, int id, const std::string& folder_in, const std::string& text_file) {
    using namespace exformat_cpp;
    status_message("Exporting Format");
    rt::Ref<FORMAT> fmt = open_format();
    std::string folder = rt::alltrim(folder_in);
    // The file name is appended directly, so "C:\OUT" must become "C:\OUT\"; a folder already
    // ending in either slash is left as it is.
    if (folder.empty() || (folder.back() != '\\' && folder.back() != '/')) folder += '\\';
    bool done = false;
    // The checks run left to right: no folder is made when the format table could not be opened.
    if (fmt && fmt->used() && MAKEDIR(Value(folder)) == 0) {
        const std::string name = rt::alltrim(text_file);
        done = name.empty() ? write_exchange_table(*fmt, id, folder)
                            : write_text_file(*fmt, doc_type, id, folder + EXTENSION(Value(name), Value(".PRN")));
    }
    if (fmt) fmt->CLOSE();
    // An export that wrote nothing was told in a box: the status line is
    // not left saying otherwise.
    status_message(done ? "Completed" : "");
    return done;
}

bool export_listed_format(const std::string& doc_type, int id, const std::string& folder_in,
                          const std::string& text_file, const rt::Array& blocks) {
    using namespace exformat_cpp;
    // Without a file name the result is an exchange table, which holds every row of the format, so
    // the block list plays no part.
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
    // An export that wrote nothing was told in a box: the status line is
    // not left saying otherwise.
    status_message(done ? "Completed" : "");
    return done;
}

ImportEnd import_exchange_table(const std::string& file, const std::string& doc_type, int id) {
    using namespace exformat_cpp;
    // Declared before the two tables, so it is destroyed after them and the folder goes last.
    WorkFolder work;
    const std::string source = rt::find_file(rt::alltrim(file));
    const std::string copy = work.path() + "/" + kExchangeName;
    // The order matters: with no working folder, the copy's path would point at the root, and the
    // test stops before copying there.
    if (work.path().empty() || source.empty() || !os::copy_file(source, copy).ok()) {
        core::ui().error_box(GOMAINWINDOW, "Can not open file " + rt::alltrim(file));
        return ImportEnd::Stopped;
    }
    // Checked on the closed copy, before any table is opened on it.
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
    fmt->lib_setorder(names::FORMAT::Tag::FMT_DTL());
    if (ex->ISSTRUCTURECHANGED(Value(ex->GETDBSTRUCT()))) {
        close_both();
        invalid_file();
        return ImportEnd::Stopped;
    }
    // The index is built in the working folder, so nothing is added beside the source file.
    ex->CREATEORDER({names::EXFORMAT::Tag::FMT_CD(), Value(work.path() + "/ExFormat.CDX"), Value(kKey)});
    ex->lib_setorder(names::EXFORMAT::Tag::FMT_CD());
    ex->go_top();
    // An empty table would write no lines and so delete the target's.
    if (ex->eof()) {
        close_both();
        invalid_file();
        return ImportEnd::Stopped;
    }
    // The first row in key order decides which format is loaded. Its type and number serve to find
    // the lines in the file; they are written under the doc_type and id passed in.
    const Value file_type = ex->get(names::FORMAT::Fld::FMTSR());
    const Value file_id = ex->get(names::FORMAT::Fld::FMTID());
    if (fmt->ISFORMATEXIST(file_id) &&
        !core::ui().yes_no_box(GOMAINWINDOW, "Import Format", "Format allready exist\r\nDo you want to overwrite it")) {
        close_both();
        return ImportEnd::Stopped;
    }
    // Called with a line's text and its number, the block returns them swapped: ("Total", 12)
    // becomes {12, "Total"}.
    Value builder(rt::make_block(
        [](rt::Args b) {
            return Value(rt::Array{b[1], b[0]});
        },
        "{|cLine,nLine| {nLine,cLine}}", 3));
    Value loaded = rt::call_function(names::formats::fn::LOADONEFORMAT(),
                                     {file_type, file_id, GOMAINWINDOW, Value(false), builder, Value(ex)});
    // Nothing loaded means nothing to put in place of the target's lines, so the import stops
    // before the write.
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
        // Just a logical FALSE counts as a failed update; an answer of any other type, NIL
        // included, counts as done.
        return !answer.is_logical() || answer.logical_value();
    });
    status_message("Importing Files...........");
    close_both();
    return outcome == WriteOutcome::Written ? ImportEnd::Stored : ImportEnd::Stopped;
}

ExportEnd run_export(const FormatExport& r) {
    if (rt::alltrim(r.folder).empty()) {
        core::ui().error_box(GOMAINWINDOW, "Please Specify Path");
        return ExportEnd::Refused;
    }
    return export_format(r.doc_type, r.id, r.folder, r.text_file) ? ExportEnd::Written : ExportEnd::NotWritten;
}

bool run_import(const FormatImport& r) {
    const std::string file = rt::alltrim(r.file);
    if (file.empty()) {
        core::ui().error_box(GOMAINWINDOW, "Please Specify Import Path");
        return false;
    }
    // A description that picked no format gives no format to write into.
    if (rt::alltrim(r.description).empty() || r.id <= 0) {
        core::ui().error_box(GOMAINWINDOW, "Please Specify Format Description");
        return false;
    }
    if (rt::find_file(file).empty()) {
        core::ui().error_box(rt::Value(), "File not Exist");
        return false;
    }
    if (is_dbf_file(rt::Value(file))) {
        if (import_exchange_table(file, r.doc_type, r.id) != ImportEnd::Stored) return false;
    } else {
        // Starts as false, so an importer that returns early without setting it counts as stopped.
        bool stored = false;
        (r.accounts_text ? import_accounts_text_format : import_text_format)(
            rt::Value(r.doc_type), rt::Value(static_cast<int32_t>(r.id)), rt::Value(file), rt::Value(true),
            rt::Value(r.kind), &stored);
        if (!stored) return false;
        status_message("Importing Files...........");
    }
    status_message("");
    core::ui().info_box(GOMAINWINDOW, "Information", "Completed");
    return true;
}

}  // namespace formats::exchange
