/*
 * Exports a DBF table as an XML data set and imports such a data set as a DBF table, using
 * libxml2's streaming writer and reader over a FILEOBJECT. For export, OPENDBF opens the table and
 * takes the field list; CREATEPAGE then checks the names, writes a .part file through Writer and
 * renames it. For import, READPAGE lets read_with fill a temporary table while the nodes arrive
 * and swap it in at the end. Both directions report through outcome_ and LERROR; fail sets them
 * and keeps the first problem of a run.
 */
#include "exchange/xml/xmlbase.h"

#include <libxml/xmlreader.h>
#include <libxml/xmlwriter.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/filesystem.h"
#include "exchange/xml/fileobject.h"
#include "platform/dbf/classes.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/files.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/dbf/openserver.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/os/codepage.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "tables/kit/events.h"
#include "util/fieldfit.h"

namespace xmlset {

using rt::Value;

namespace {

// Cuts blanks alone, the padding of fixed-width fields; tabs and line ends stay, as they may
// belong to the text.
std::string rtrim(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }
// The pointer lives no longer than the string, so X of a temporary is good just until the end of
// the full expression it stands in.
const xmlChar* X(const std::string& s) { return reinterpret_cast<const xmlChar*>(s.c_str()); }
// Null becomes an empty text, which is how a missing attribute reads.
std::string S(const xmlChar* s) { return s ? std::string(reinterpret_cast<const char*>(s)) : std::string(); }

// A libxml2 string that frees itself.
struct Owned {
    xmlChar* p;
    explicit Owned(xmlChar* s) : p(s) {}
    ~Owned() { xmlFree(p); }
    // Two copies would free the same string twice.
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    std::string str() const { return S(p); }
};

// An NCName is an XML name without a colon, and the 0 allows no blanks around it. "QTY_1" passes;
// "1QTY" and "UNIT PRICE" do not.
bool valid_name(const std::string& name) { return !name.empty() && xmlValidateNCName(X(name), 0) == 0; }

// A field row's parts.
std::string row_name(const rt::Array& row) { return rt::alltrim(rt::string_or_text(row.get(1))); }
// The type's first letter in upper case, so "numeric" counts as 'N'; a missing type gives a blank,
// which falls to the default branches below.
char row_type(const rt::Array& row) {
    const std::string t = rt::upper(rt::alltrim(rt::string_or_text(row.get(2))));
    return t.empty() ? ' ' : t[0];
}
int64_t row_number(const rt::Array& row, size_t i) { return row.get(i).is_number() ? row.get(i).as_int() : 0; }

// The path on disk of a name of the program (drive letters, backslashes,
// letter case resolved).
std::string on_disk(const std::string& name) { return dbf::resolve_path(name); }

// Puts a finished file in the place of its final name.
bool put_in_place(const std::string& from, const std::string& to, std::string& why) {
    // With an error_code rename reports a failure instead of throwing, so the caller can still
    // remove the part file.
    std::error_code ec;
    std::filesystem::rename(on_disk(from), on_disk(to), ec);
    if (ec) why = ec.message();
    return !ec;
}

void erase(const std::string& name) {
    if (dbf::file_exists(name)) dbf::erase_file(name);
}

// The first byte of a text that XML 1.0 cannot carry (control bytes but
// tab, line feed and carriage return), or -1.
int unwritable_byte(std::string_view s) {
    // The bytes are taken as unsigned: where char is signed, letters from 0x80 up would be
    // negative and pass for control bytes.
    for (unsigned char c : s)
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return c;
    return -1;
}

std::string hex(int b) {
    char out[8];
    // For example, 26 becomes 0x1A.
    std::snprintf(out, sizeof out, "0x%02X", b & 0xFF);
    return out;
}

}  // namespace

std::string ADDBACKSLASH(const std::string& folder) {
    std::string s = rt::alltrim(folder);
    // An empty folder becomes a single backslash, and several backslashes at the end are cut down
    // to one, so a file name can be appended directly.
    if (s.empty() || s.back() != '\\') s += '\\';
    while (s.size() >= 2 && s[s.size() - 1] == '\\' && s[s.size() - 2] == '\\') s.pop_back();
    return s;
}

// Called once for each record in both directions, so window events get their turn during a long
// run. Their handlers therefore run while the table and the file are open.
bool YIELD() {
    tables::let_window_events_run();
    return true;
}

// ---- The object

XMLBASE::XMLBASE() = default;
// close_all sends CLOSE to the server, which may raise an error; an exception leaving a destructor
// would end the program.
XMLBASE::~XMLBASE() {
    try {
        close_all();
    } catch (...) {
    }
}

Value XMLBASE::INIT(rt::Args a) {
    // The arguments are the table's folder, the XML folder, the table's file and the XML file. A
    // blank or missing one leaves its member as it was.
    auto given = [&](size_t i) { return rtrim(rt::string_or_empty(a[i])); };
    if (!given(0).empty()) CDBFPATH = ADDBACKSLASH(given(0));
    if (!given(1).empty()) CXMLPATH = ADDBACKSLASH(given(1));
    if (!given(2).empty()) CDBFFILE = given(2);
    if (!given(3).empty()) CXMLFILE = given(3);
    LCANCELLED = false;
    NLEVEL = 0;
    LMEMO = false;
    ATABLES = rt::Array();
    return Value();
}

std::string XMLBASE::FULLPATH() { return CXMLPATH + CXMLFILE; }
std::string XMLBASE::SOURCEFILE() { return CDBFPATH + CDBFFILE; }
Value XMLBASE::FILEPATH(const Value& v) {
    CDBFPATH = ADDBACKSLASH(rt::string_or_empty(v));
    return v;
}
Value XMLBASE::XMLPATH(const Value& v) {
    CXMLPATH = ADDBACKSLASH(rt::string_or_empty(v));
    return v;
}
Value XMLBASE::SOURCEPATH(const Value& v) {
    CSRCPATH = ADDBACKSLASH(rt::string_or_empty(v));
    // Answers the folder as stored, with its backslash, where FILEPATH and XMLPATH answer the
    // value they were given.
    return Value(CSRCPATH);
}
Value XMLBASE::FILENAME(const Value& v) {
    CXMLFILE = rt::string_or_empty(v);
    return v;
}

std::string XMLBASE::DBFFILENAME() {
    // The file's name takes at most four characters of the first table's name: "ORDERS" gives
    // ORDExx.DBF. read_with must therefore enter the table in ATABLES before it asks for this
    // name.
    const std::string name = ATABLES.size() ? rt::string_or_empty(ATABLES.get(1).array_value().get(1)) : std::string();
    return CDBFPATH + name.substr(0, 4) + "xx.DBF";
}

// Raises LERROR, which the reading loop tests before each node and CREATEPAGE before its rename;
// the caller still has to leave its own step.
void XMLBASE::fail(const std::string& problem, long line, long column) {
    if (LERROR) return;  // the first problem is the one that stopped the run
    LERROR = true;
    outcome_.done = false;
    outcome_.problem = problem;
    outcome_.line = line;
    outcome_.column = column;
}

Value XMLBASE::LOADSCHEMA(rt::Args) { return Value(rt::Ref<XMLBASE>(this)); }

Value XMLBASE::CLOSE(rt::Args) {
    close_all();
    return Value(rt::Ref<XMLBASE>(this));
}

// Both members are emptied once closed, so a second call, such as the destructor's after CLOSE,
// finds nothing to do.
void XMLBASE::close_all() {
    if (OSERVER.is_object()) {
        rt::send(OSERVER, dbf::msg::CLOSE(), {});
        OSERVER = Value();
    }
    if (OXMLFILE.is_object()) {
        // valid() leaves out an object whose open failed or never happened.
        if (auto* f = dynamic_cast<FILEOBJECT*>(OXMLFILE.object_value()); f && f->valid()) f->close();
        OXMLFILE = Value();
    }
}

// Builds the attributes as plain text: a row of type N with length 8 and 2 decimals gives type
// real, len 8, dec 2, and with 0 decimals type int. Memo, logical and date fields carry no length,
// as their width is fixed.
std::string XMLBASE::XMLFIELDTYPE(const rt::Array& row) {
    auto attr = [](const char* name, const std::string& value) { return std::string(name) + "=\"" + value + "\" "; };
    const std::string len = std::to_string(row_number(row, 3)), dec = std::to_string(row_number(row, 4));
    switch (row_type(row)) {
        case 'C':
            return attr("type", "string") + " " + attr("len", len);
        case 'M':
            return attr("type", "memo");
        case 'N':
        case 'F':
            if (row_number(row, 4) > 0) return attr("type", "real") + " " + attr("len", len) + attr("dec", dec);
            return attr("type", "int") + " " + attr("len", len) + attr("dec", "0");
        case 'L':
            return attr("type", "bool");
        case 'D':
            return attr("type", "datetime");
        default:
            return attr("type", rt::alltrim(rt::string_or_text(row.get(2))));
    }
}

// ---- Writing

struct XMLBASE::Writer {
    XMLBASE& x;
    FILEOBJECT& file;
    dbf::WorkArea& area;
    // Made by start. Freeing it also closes the output buffer, which passes what is left through
    // put, so the file must still be open when the Writer goes.
    xmlTextWriterPtr w = nullptr;
    std::string record, field;  // where the writer is, for a problem's text

    Writer(XMLBASE& owner, FILEOBJECT& f, dbf::WorkArea& a) : x(owner), file(f), area(a) {}
    ~Writer() {
        if (w) xmlFreeTextWriter(w);
    }

    // libxml2 calls this as a plain C function, so ctx brings the Writer back.
    static int put(void* ctx, const char* buf, int len) {
        auto* self = static_cast<Writer*>(ctx);
        const int64_t n = self->file.write(std::string_view(buf, static_cast<size_t>(len)));
        // Fewer bytes than asked count as a failure: the -1 makes libxml2's writer fail, and ok()
        // then reports it.
        return n == len && !self->file.ERROR_() ? len : -1;
    }

    bool start() {
        // Without an encoder the text goes out as it is handed in, so it has to be UTF-8 already.
        // There is no close callback either: CREATEPAGE closes the file itself.
        xmlOutputBufferPtr out = xmlOutputBufferCreateIO(&Writer::put, nullptr, this, nullptr);
        if (!out) return false;
        w = xmlNewTextWriter(out);
        return w != nullptr;
    }

    // A step of libxml2's writer: a failure is the file's.
    bool ok(int r) {
        if (r >= 0) return true;
        // The file's own error text goes first because it names the cause, such as a full disk;
        // libxml2's return value says just that the step failed.
        x.fail("The XML file " + x.FULLPATH() +
               " could not be written: " + (file.ERROR_() ? file.ERRSTRING() : std::string("the XML writer failed")));
        return false;
    }

    // The blanks before a tag, then the tag's level moves (1 in, -1 out,
    // 0 stays).
    bool indent(int nesting) {
        // Four blanks a level. A closing tag stands one level further out, which lines it up with
        // its start tag: opened at level 1 after 4 blanks, the level becomes 2, and closing gives
        // (2 - 1) * 4 = 4 again.
        uint32_t blanks = x.NLEVEL * 4;
        if (nesting == -1) blanks = x.NLEVEL > 0 ? (x.NLEVEL - 1) * 4 : 0;
        if (blanks && !ok(xmlTextWriterWriteString(w, X(std::string(blanks, ' '))))) return false;
        return true;
    }
    // Called after the tag has been written, so a failed step leaves the level alone.
    void moved(int nesting) {
        if (nesting == 1)
            ++x.NLEVEL;
        else if (nesting == -1 && x.NLEVEL > 0)
            --x.NLEVEL;
    }
    bool open(const std::string& name) {
        if (!indent(1) || !ok(xmlTextWriterStartElement(w, X(name)))) return false;
        moved(1);
        return true;
    }
    bool close() {
        // The full form writes a separate end tag even for an element without content.
        if (!indent(-1) || !ok(xmlTextWriterFullEndElement(w))) return false;
        moved(-1);
        return true;
    }
    bool element(const std::string& name, const std::string& utf8) {
        // An empty value skips the text step and still gets both its start and its end tag.
        return indent(0) && ok(xmlTextWriterStartElement(w, X(name))) &&
               (utf8.empty() || ok(xmlTextWriterWriteString(w, X(utf8)))) && ok(xmlTextWriterFullEndElement(w));
    }

    // The value text of field i of the current record, as UTF-8; false
    // (with the problem) when XML cannot carry it.
    bool value(size_t i, const rt::Array& row, std::string& out) {
        const char type = row_type(row);
        switch (type) {
            case 'D': {
                // Day 0 stands for an empty date and goes out as an empty text, which the import
                // turns back into an empty date.
                const int32_t day = area.field_day(i);
                out = day ? rt::dtos(day) : std::string();
                return true;
            }
            case 'N':
            case 'F': {
                const std::string digits = rt::alltrim(std::string(area.field_bytes(i)));
                // Digits that are plain are passed on as the table holds them, so "12.50" does not
                // go through a double. A blank field, or one with other characters, is formatted
                // from its numeric value with the row's length and decimals.
                const bool plain = !digits.empty() && digits.find_first_not_of("0123456789.-") == std::string::npos;
                out = plain ? digits
                            : rt::alltrim(rt::str(Value(area.field_number(i)), static_cast<int>(row_number(row, 3)),
                                                  static_cast<int>(row_number(row, 4))));
                return true;
            }
            case 'L': {
                const std::string_view b = area.field_bytes(i);
                const char c = b.empty() ? ' ' : b[0];
                // A logical field that is neither true nor false, such as a blank one, goes out as
                // F.
                out = c == 'T' || c == 't' || c == 'Y' || c == 'y' ? "T" : "F";
                return true;
            }
            default: {
                // A memo's bytes in the record just refer to the memo file, so its text has to
                // come through get.
                std::string text = type == 'M' ? rt::string_or_empty(area.get(i)) : std::string(area.field_bytes(i));
                text = rtrim(std::move(text));
                // Checked before the conversion, so the message can name the byte as the table
                // holds it.
                if (const int b = unwritable_byte(text); b >= 0) {
                    x.fail("Record " + std::to_string(area.recno()) + ", field " + row_name(row) + ": the byte " +
                           hex(b) + " cannot be written in XML");
                    return false;
                }
                out = os::cp437_to_utf8(text);
                return true;
            }
        }
    }

    bool body() {
        area.go_top();
        const rt::Array& rows = x.AFIELDLIST;
        std::vector<rt::Array> list;
        // A row that is no array would become an empty one to keep the positions; CREATEPAGE has
        // already refused such a list.
        for (const Value& r : rows) list.push_back(r.is_array() ? r.array_value() : rt::Array());
        std::string text;
        while (!area.eof()) {
            YIELD();
            if (!open(x.CDATASETNAME)) return false;
            // i is both the row in the field list and the field's number in the table, so
            // AFIELDLIST must follow the table's own field order.
            for (size_t i = 1; i <= list.size(); ++i) {
                // Memo fields are left out unless LMEMO is set, which INIT clears; i still moves
                // on, so the later fields keep their numbers.
                if (row_type(list[i - 1]) == 'M' && !x.LMEMO) continue;
                if (!value(i, list[i - 1], text)) return false;
                if (!element(row_name(list[i - 1]), text)) return false;
            }
            if (!close()) return false;
            // Counted after the end tag, so records holds the complete ones.
            ++x.outcome_.records;
            area.skip(1);
        }
        return true;
    }

    // Writes the description in the form read_with takes in: a Table element with the data set's
    // Name, and inside it a Field element for each row with its name, type, length and decimals.
    bool schema() {
        if (!open("Table") || !ok(xmlTextWriterWriteAttribute(w, X("Name"), X(x.CDATASETNAME)))) return false;
        for (const Value& r : x.AFIELDLIST) {
            const rt::Array row = r.is_array() ? r.array_value() : rt::Array();
            if (!indent(0) || !ok(xmlTextWriterStartElement(w, X("Field"))) ||
                !ok(xmlTextWriterWriteAttribute(w, X("Name"), X(row_name(row)))))
                return false;
            const std::string len = std::to_string(row_number(row, 3)), dec = std::to_string(row_number(row, 4));
            auto attr = [&](const char* n, const std::string& v) {
                return ok(xmlTextWriterWriteAttribute(w, X(n), X(v)));
            };
            bool good = true;
            switch (row_type(row)) {
                case 'C':
                    good = attr("type", "string") && attr("len", len);
                    break;
                case 'M':
                    good = attr("type", "memo");
                    break;
                case 'N':
                case 'F':
                    good =
                        attr("type", row_number(row, 4) > 0 ? "real" : "int") && attr("len", len) && attr("dec", dec);
                    break;
                case 'L':
                    good = attr("type", "bool");
                    break;
                case 'D':
                    good = attr("type", "datetime");
                    break;
                default:
                    good = attr("type", rt::alltrim(rt::string_or_text(row.get(2))));
            }
            // A Field has no content, so the plain end step closes it in the short, empty form.
            if (!good || !attr("minOccurs", "0") || !ok(xmlTextWriterEndElement(w))) return false;
        }
        return close();
    }
};

Value XMLBASE::OPENDBF(rt::Args a) {
    try {
        // Shared and read-only, so that the export does not keep others from the table.
        OSERVER = Value(dbf::open_server(SOURCEFILE(), {.shared = true, .readonly = true, .driver = "DBFCDX"}));
    } catch (rt::Error& e) {
        OSERVER = Value();
        fail("The table " + SOURCEFILE() + " cannot be opened: " + e.text());
    }
    auto* s = OSERVER.is_object() ? dynamic_cast<DBSERVER*>(OSERVER.object_value()) : nullptr;
    if (s && s->used()) {
        // The caller hands in the field rows; an argument that is no array leaves the list empty.
        AFIELDLIST = a[0].is_array() ? a[0].array_value() : rt::Array();
        std::string name = rt::upper(CDBFFILE);
        // The data set is named after the table's file: "orders.dbf" gives ORDERS. CREATEPAGE uses
        // that name for each record's element.
        for (size_t at; (at = name.find(".DBF")) != std::string::npos;) name.erase(at, 4);
        CDATASETNAME = name;
    } else {
        // After an error caught above this call changes nothing, as the first problem stands; it
        // speaks for a server that came back without a table in use.
        fail("The table " + SOURCEFILE() + " cannot be opened");
    }
    return Value(rt::Ref<XMLBASE>(this));
}

Value XMLBASE::WRITESCHEMA(rt::Args) {
    // writer_ exists just while CREATEPAGE is running; at other times the call does nothing.
    if (writer_ && writer_->w) writer_->schema();
    return Value(rt::Ref<XMLBASE>(this));
}

Value XMLBASE::CREATEPAGE(rt::Args) {
    const std::string target = FULLPATH();
    // This also clears a problem OPENDBF left, but a table that did not open has left OSERVER
    // empty, so the run still stops at the check further down.
    outcome_ = Outcome();
    LERROR = false;
    // Three characters or fewer, such as a drive with its colon and backslash, leave no room for a
    // file name.
    if (target.size() <= 3) {
        fail("No XML file is named");
        return Value(rt::Ref<XMLBASE>(this));
    }
    auto* s = OSERVER.is_object() ? dynamic_cast<DBSERVER*>(OSERVER.object_value()) : nullptr;
    dbf::WorkArea* area = s ? s->area() : nullptr;
    if (!area) {
        fail("The table " + SOURCEFILE() + " is not open");
        return Value(rt::Ref<XMLBASE>(this));
    }
    // Names that are no XML names would make a file no parser reads.
    if (!valid_name(CDATASETNAME)) {
        fail("The data set name \"" + CDATASETNAME + "\" cannot be an XML element name");
        return Value(rt::Ref<XMLBASE>(this));
    }
    // The names are checked before the part file is made, so a refusal here leaves nothing on the
    // disk.
    for (const Value& r : AFIELDLIST) {
        const std::string n = r.is_array() ? row_name(r.array_value()) : std::string();
        if (!valid_name(n)) {
            fail("The field name \"" + n + "\" cannot be an XML element name");
            return Value(rt::Ref<XMLBASE>(this));
        }
        if (area->field_pos(n) == 0) {
            fail("The table " + SOURCEFILE() + " has no field " + n);
            return Value(rt::Ref<XMLBASE>(this));
        }
    }

    // The output grows under another name, so an earlier file of the target's name stays whole
    // until the finished one replaces it.
    const std::string part = target + ".part";
    rt::Ref<FILEOBJECT> file(new FILEOBJECT(part));
    // Held in the member so that close_all can reach the open file; the local reference keeps the
    // object alive for its error text after the member is emptied.
    OXMLFILE = Value(file);
    if (file->open(FILEOBJECT::kCreate) < 0) {
        fail("The XML file " + target + " cannot be created: " + file->ERRSTRING());
        OXMLFILE = Value();
        return Value(rt::Ref<XMLBASE>(this));
    }
    // From here a write that fell short may show up no earlier than the flush or close, which is
    // why the result of the close is looked at below.
    file->gather_writes();
    NLEVEL = 0;
    writer_ = std::make_unique<Writer>(*this, *file, *area);
    Writer& wr = *writer_;
    bool good = wr.start();
    if (!good) fail("The XML writer could not be started");
    // The header: the declaration and the root's start tag, on one line.
    good = good && wr.ok(xmlTextWriterWriteRaw(wr.w, X("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")));
    good = good && wr.open("NewDataSet");
    try {
        // Reading the table may raise an error; caught here, it still lets the writer and the file
        // be closed and the part file be removed.
        good = good && wr.body();
    } catch (rt::Error& e) {
        fail("The table " + SOURCEFILE() + " could not be read: " + e.text());
        good = false;
    }
    good = good && wr.close() && wr.ok(xmlTextWriterFlush(wr.w));
    // The writer goes before the file is closed, because freeing it can still send bytes through
    // put.
    writer_.reset();
    const bool closed = file->close();
    OXMLFILE = Value();
    if (good && !closed) fail("The XML file " + target + " could not be written: " + file->ERRSTRING());
    std::string why;
    // The rename comes after the close and happens just when no step has reported a problem.
    if (!LERROR && !put_in_place(part, target, why)) fail("The XML file " + target + " could not be written: " + why);
    if (LERROR) {
        // Each failure after the part file was opened ends here, so no half-written file stays
        // behind.
        erase(part);
        return Value(rt::Ref<XMLBASE>(this));
    }
    outcome_.done = true;
    outcome_.file = target;
    return Value(rt::Ref<XMLBASE>(this));
}

// ---- Reading

struct XMLBASE::Reader {
    XMLBASE& x;
    FILEOBJECT& file;
    xmlTextReaderPtr r = nullptr;
    bool have_error = false;
    int error_code = 0;
    std::string error_text;
    long error_line = 0, error_column = 0;

    Reader(XMLBASE& owner, FILEOBJECT& f) : x(owner), file(f) {}
    ~Reader() {
        if (r) xmlFreeTextReader(r);
    }

    // Where the input's last character other than a blank stands (line,
    // column), and whether the input has been read to its end.
    long line_now = 1, column_now = 0, last_line = 1, last_column = 0;
    bool at_end = false;

    static int get(void* ctx, char* buf, int len) {
        auto* self = static_cast<Reader*>(ctx);
        const int64_t n = self->file.read_into(buf, static_cast<size_t>(len));
        if (self->file.ERROR_()) return -1;
        for (int64_t i = 0; i < n; ++i) {
            const char c = buf[i];
            if (c == '\n') {
                ++self->line_now;
                self->column_now = 0;
                continue;
            }
            ++self->column_now;
            if (c != ' ' && c != '\t' && c != '\r') {
                self->last_line = self->line_now;
                self->last_column = self->column_now;
            }
        }
        // Set when a read brings nothing, so an error met while input is still coming is not taken
        // for a cut file.
        if (n == 0) self->at_end = true;
        return static_cast<int>(n);
    }
    // The parser stopped where the input ends: the file was cut short.
    bool cut_short() const {
        return at_end && (error_line > last_line || (error_line == last_line && error_column >= last_column));
    }

    static void on_error(void* ctx, xmlErrorPtr e) {
        auto* self = static_cast<Reader*>(ctx);
        // Warnings pass, and of several errors the first is kept, as the later ones often just
        // follow from it.
        if (!e || e->level < XML_ERR_ERROR || self->have_error) return;
        self->have_error = true;
        self->error_code = e->code;
        self->error_text = rt::alltrim(S(X(e->message ? e->message : "")));
        // libxml2 ends its messages with a line feed, which has no place inside a problem's text.
        while (!self->error_text.empty() && (self->error_text.back() == '\n' || self->error_text.back() == ' '))
            self->error_text.pop_back();
        self->error_line = e->line;
        // For a parser error libxml2 puts the column into int2.
        self->error_column = e->int2;
    }

    // A null encoding leaves it to libxml2 to find out; a name given here overrides that. No close
    // callback is passed, because READPAGE may need the same open file for a second pass.
    bool start(const char* encoding) {
        // No network, no external document type, no entity substitution:
        // a data set needs none of them.
        r = xmlReaderForIO(&Reader::get, nullptr, this, x.FULLPATH().c_str(), encoding, XML_PARSE_NONET);
        if (!r) return false;
        // Set before the first node is read, so that parse errors arrive in on_error.
        xmlTextReaderSetStructuredErrorHandler(r, &Reader::on_error, this);
        return true;
    }

    long line() const { return r ? xmlTextReaderGetParserLineNumber(r) : 0; }
    long column() const { return r ? xmlTextReaderGetParserColumnNumber(r) : 0; }
};

namespace {

// A field description as a field row {name, type letter, length, decimals}.
rt::Array field_row(const std::string& name, const std::string& type, const std::string& len, const std::string& dec) {
    auto number = [](const std::string& t) {
        const Value v = rt::val(t);
        return v.is_number() ? v.as_int() : int64_t{0};
    };
    if (type == "string") return rt::Array{Value(name), Value("C"), Value(number(len)), Value(int64_t{0})};
    if (type == "memo") return rt::Array{Value(name), Value("M"), Value(int64_t{10}), Value(int64_t{0})};
    if (type == "bool") return rt::Array{Value(name), Value("L"), Value(int64_t{1}), Value(int64_t{0})};
    if (type == "datetime") return rt::Array{Value(name), Value("D"), Value(int64_t{8}), Value(int64_t{0})};
    if (type == "int") return rt::Array{Value(name), Value("N"), Value(number(len)), Value(int64_t{0})};
    if (type == "real") return rt::Array{Value(name), Value("N"), Value(number(len)), Value(number(dec))};
    return rt::Array{Value(name), Value(type), Value(int64_t{0}), Value(int64_t{0})};
}

bool name_chars(const std::string& s) {
    // unsigned char matters here: isalnum is undefined for negative values other than EOF.
    for (unsigned char c : s)
        if (!(std::isalnum(c) || c == '_')) return false;
    return !s.empty();
}

}  // namespace

Value XMLBASE::READPAGE(rt::Args) {
    outcome_ = Outcome();
    LERROR = false;
    const std::string source = FULLPATH();
    if (source.size() <= 3 || !dbf::file_exists(source)) {
        fail("The XML file " + source + " does not exist");
        return Value(rt::Ref<XMLBASE>(this));
    }
    rt::Ref<FILEOBJECT> file(new FILEOBJECT(source));
    OXMLFILE = Value(file);
    if (file->open(FILEOBJECT::kRead) < 0) {
        fail("The XML file " + source + " cannot be opened: " + file->ERRSTRING());
        OXMLFILE = Value();
        return Value(rt::Ref<XMLBASE>(this));
    }

    // A file that declares no encoding and is not UTF-8 was written in the
    // program's code page: read again as such.
    for (const char* encoding : {static_cast<const char*>(nullptr), "IBM437"}) {
        // Each pass starts afresh. Otherwise the second would add its table behind the first one's
        // in ATABLES, and fail would hold on to the first pass's problem.
        ATABLES = rt::Array();
        LERROR = false;
        outcome_ = Outcome();
        file->seek(0, 0);
        // A parser of its own for each pass, freed at the end of the loop's body, as the encoding
        // is fixed when it starts.
        Reader rd(*this, *file);
        bool declared = false;
        read_with(rd, encoding, declared);
        const bool not_utf8 =
            rd.have_error && (rd.error_code == XML_ERR_INVALID_CHAR || rd.error_code == XML_ERR_INVALID_ENCODING);
        // A second pass needs a failure over invalid characters in a file without a known
        // encoding. It runs with an encoding given, so it ends the loop whatever its result.
        if (!(LERROR && not_utf8 && !encoding && !declared)) break;
    }
    file->close();
    OXMLFILE = Value();
    return Value(rt::Ref<XMLBASE>(this));
}

}  // namespace xmlset

namespace xmlset {

// Moves through the states of At as the parser's nodes arrive: the root, the Table description,
// then the records with their fields. The description has to come first, because its end creates
// the table that the records are appended to. Records go into a temporary table, which takes the
// final name after the whole file was read without a problem. declared tells READPAGE whether an
// encoding was known.
void XMLBASE::read_with(Reader& rd, const char* encoding, bool& declared) {
    const std::string source = FULLPATH();
    if (!rd.start(encoding)) {
        fail("The XML file " + source + " cannot be read");
        return;
    }
    // Adds the parser's present position to a problem; errors the parser reports itself bring
    // their own line and column.
    auto here = [&](const std::string& problem) { fail(problem, rd.line(), rd.column()); };

    // The states go with the depth of the nodes: the root at 0, Table and records at 1, Field and
    // a record's fields at 2, a field's text at 3.
    enum class At { Prolog, Root, Table, Body, Record, Field, End };
    At at = At::Prolog;
    std::string table_name, temp_path, final_path;
    rt::Array rows;
    bool memo = false;
    rt::Ref<DBSERVER> server;
    dbf::WorkArea* area = nullptr;
    bool record_matches = false;
    // The field's number counted from 1; 0 means that the element has no field in the table.
    size_t field_pos = 0;
    std::string value;
    // The description's names and type letters, looked up for every field
    // element: the next field of the description is tried first.
    std::vector<std::string> names;
    std::vector<char> types;

    // Runs at the end of the description and makes the temporary table from the collected rows. On
    // failure it leaves area null and LERROR set, which ends the loop before a record could use
    // area.
    auto make_table = [&]() {
        if (rows.size() == 0) {
            here("The table description of " + table_name + " has no fields");
            return;
        }
        std::vector<dbf::FieldDef> defs;
        for (const Value& v : rows) {
            const rt::Array& row = v.array_value();
            const std::string type = rt::string_or_empty(row.get(2));
            // A type longer than one letter is a word field_row did not know; it is passed on as
            // '?'.
            defs.push_back({row_name(row), type.size() == 1 ? type[0] : '?', static_cast<int>(row_number(row, 3)),
                            static_cast<int>(row_number(row, 4))});
            // Remembered for the clean-up, which then has a memo file to remove as well.
            memo = memo || type == "M";
        }
        final_path = DBFFILENAME();
        // In the same folder as the final table: "ORDERS" is filled as ORDExx-part.DBF and later
        // becomes ORDExx.DBF.
        temp_path = CDBFPATH + table_name.substr(0, 4) + "xx-part.DBF";
        // An earlier read cut short between its renames is finished first.
        core::finish_swap_of(on_disk(final_path));
        try {
            dbf::Table::create(on_disk(temp_path), defs);
            server = rt::Ref<DBSERVER>(new DBSERVER());
            server->INIT({Value(temp_path), Value(false), Value(false), Value("DBFCDX")});
        } catch (rt::Error& e) {
            here("The table " + final_path + " cannot be made: " + e.text());
            return;
        }
        for (const Value& v : rows) {
            const rt::Array& row = v.array_value();
            const std::string type = rt::string_or_empty(row.get(2));
            // names and types run parallel to the table's fields, so field_pos - 1 is the index
            // into all three.
            names.push_back(row_name(row));
            types.push_back(type.size() == 1 ? type[0] : '?');
        }
        area = server->area();
        if (!area) {
            here("The table " + final_path + " cannot be opened");
            return;
        }
        OSERVER = Value(server);
    };

    // A value its field cannot hold whole (a text longer than the field, a
    // text that is no number or no date, a number too wide) ends the run
    // with its record and field: the table would keep it cut, blank or as
    // asterisks.
    auto store = [&]() {
        // An element that matches no field is passed over without a problem.
        if (!area || field_pos == 0) return;
        const char type = types[field_pos - 1];
        // libxml2 hands out UTF-8 and the table holds code page 437. The conversion comes before
        // the length check, because a letter of two UTF-8 bytes, such as an accented e, takes one
        // place in the field.
        const std::string text = os::utf8_to_cp437(value);
        const dbf::Field& f = area->table().fields()[field_pos - 1];
        auto refuse = [&](const std::string& why) {
            here("Record " + std::to_string(outcome_.records) + ", field " + names[field_pos - 1] + ": " + why);
        };
        if (type == 'C' || type == 'M') {
            // Blanks at the end do not count: "ABC" with two blanks after it fits a field of 3.
            if (type == 'C' && rtrim(text).size() > f.len)
                return refuse("the text \"" + rtrim(text) + "\" is longer than the field's " + std::to_string(f.len) +
                              " characters");
            area->put(field_pos, Value(text));
        } else if (type == 'N') {
            const std::string t = rt::alltrim(text);
            double x = 0.0;
            // An empty text skips this check and is stored as 0.
            if (!t.empty() && !util::plain_number(t, x)) return refuse("\"" + t + "\" is not a number");
            // The places include the decimal point: 5 places with 2 decimals hold 99.99 but not
            // 100.00.
            if (!util::number_fits(x, static_cast<int>(f.len), f.dec))
                return refuse(t + " does not fit the field's " + std::to_string(f.len) + " places with " +
                              std::to_string(f.dec) + " decimals (at most " +
                              util::widest_number(static_cast<int>(f.len), f.dec) + ")");
            area->put(field_pos, Value(x));
        } else if (type == 'D') {
            const std::string t = rt::alltrim(text);
            int32_t day = 0;
            if (!t.empty() && !util::date_text_day(t, day))
                return refuse("\"" + t + "\" is not a date written yyyymmdd");
            area->put(field_pos, t.empty() ? Value::empty_date() : Value::date(day));
        } else if (type == 'L') {
            // The export writes T or F; a text other than those listed here is stored as false and
            // not refused.
            area->put(field_pos, Value(text == "T" || text == "t" || text == "tT"));
        }
    };

    int step = 0;
    try {
        // LERROR is looked at first, so a problem in one node keeps the next from being read. The
        // reader answers 1 for a node, 0 at the end and a negative number on an error.
        while (!LERROR && (step = xmlTextReaderRead(rd.r)) == 1) {
            const int type = xmlTextReaderNodeType(rd.r);
            const int depth = xmlTextReaderDepth(rd.r);
            if (type == XML_READER_TYPE_DOCUMENT_TYPE) {
                here("A document type declaration is not accepted in a data set");
                break;
            }
            // Predefined entities and character references arrive as ordinary text; a node of this
            // kind is a reference to some other entity, whose content the data set does not hold.
            if (type == XML_READER_TYPE_ENTITY_REFERENCE || type == XML_READER_TYPE_ENTITY) {
                here("An entity reference is not accepted in a data set");
                break;
            }
            if (type == XML_READER_TYPE_ELEMENT) {
                const char* element = reinterpret_cast<const char*>(xmlTextReaderConstName(rd.r));
                // An empty element brings no end node, so each branch below must itself do what
                // the end tag would have done.
                const bool empty = xmlTextReaderIsEmptyElement(rd.r) == 1;
                if (at == At::Prolog) {
                    // An empty root goes straight to End; as no table was made, the check after
                    // the loop reports the missing description.
                    at = empty ? At::End : At::Root;
                } else if (at == At::Root && depth == 1) {
                    if (std::strcmp(element, "Table") != 0) {
                        here("The file holds no table description (a Table element before the records)");
                        break;
                    }
                    // A missing Name reads as an empty text, which name_chars refuses.
                    table_name = os::utf8_to_cp437(Owned(xmlTextReaderGetAttribute(rd.r, X("Name"))).str());
                    // The name makes the table's file name: letters, digits and "_" only.
                    if (!name_chars(table_name.substr(0, 4))) {
                        here("The table name \"" + table_name + "\" cannot name a table file");
                        break;
                    }
                    // Entered before make_table runs, since DBFFILENAME takes the name from here.
                    ATABLES.add(Value(rt::Array{Value(table_name), Value(rt::Array())}));
                    at = At::Table;
                    if (empty) {
                        // Without Field elements there are no rows, so this call ends in the
                        // problem that the description has no fields.
                        make_table();
                        at = At::Body;
                    }
                } else if (at == At::Table && depth == 2) {
                    if (std::strcmp(element, "Field") != 0) {
                        here("The table description holds an element " + std::string(element) + " that is no Field");
                        break;
                    }
                    auto attr = [&](const char* n) { return Owned(xmlTextReaderGetAttribute(rd.r, X(n))).str(); };
                    rows.add(Value(field_row(os::utf8_to_cp437(attr("Name")), attr("type"), attr("len"), attr("dec"))));
                    // The same row also goes into the table's entry in ATABLES, next to its name.
                    ATABLES.get(1).array_value().get(2).array_value().add(rows.get(rows.size()));
                } else if (at == At::Body && depth == 1) {
                    YIELD();
                    // area is set by now: if make_table had failed, the loop would have ended
                    // before this node.
                    if (!area->append()) {
                        here("A record could not be added to " + final_path);
                        break;
                    }
                    ++outcome_.records;
                    // A record element of another name still adds a row, but its fields are not
                    // looked up and the row stays blank.
                    record_matches = table_name == element;
                    at = empty ? At::Body : At::Record;
                } else if (at == At::Record && depth == 2) {
                    // Counted from 1, the last field's number is the next one's index from 0. With
                    // names A, B, C, after B field_pos is 2 and names[2] is C, found at the first
                    // try.
                    const size_t next = field_pos;  // the one after the last field, 0-based
                    field_pos = 0;
                    if (record_matches) {
                        if (next < names.size() && names[next] == element) field_pos = next + 1;
                        // Searches the whole list when fields are left out or come in another
                        // order, and at the start of a record. An unknown name leaves field_pos at
                        // 0.
                        for (size_t i = 0; !field_pos && i < names.size(); ++i)
                            if (names[i] == element) field_pos = i + 1;
                    }
                    // Emptied for each field, or an empty element would store the text of the one
                    // before.
                    value.clear();
                    if (empty)
                        store();
                    else
                        at = At::Field;
                }
                // Elements deeper in a field carry nothing of the record.
            } else if (type == XML_READER_TYPE_TEXT || type == XML_READER_TYPE_CDATA ||
                       type == XML_READER_TYPE_WHITESPACE || type == XML_READER_TYPE_SIGNIFICANT_WHITESPACE) {
                // A field's text may come in several nodes, so it is added up. The depth keeps out
                // text inside elements nested in the field, and the state keeps out the blanks
                // between fields.
                if (at == At::Field && depth == 3) value += S(xmlTextReaderConstValue(rd.r));
            } else if (type == XML_READER_TYPE_END_ELEMENT) {
                if (at == At::Field && depth == 2) {
                    // Stored at the field's own end tag, when its text is complete.
                    store();
                    at = At::Record;
                } else if (at == At::Record && depth == 1) {
                    at = At::Body;
                } else if (at == At::Table && depth == 1) {
                    make_table();
                    at = At::Body;
                } else if (depth == 0) {
                    // Still at Root when the root closes means that no element stood inside it.
                    if (at == At::Root) here("The file holds no table description");
                    at = At::End;
                }
            }
        }
    } catch (rt::Error& e) {
        // Appending or storing a record can raise an error; caught here, it still lets the table
        // be closed and the temporary files be removed.
        here("The table " + final_path + " could not be written: " + e.text());
    }
    const char* enc = reinterpret_cast<const char*>(xmlTextReaderConstEncoding(rd.r));
    // An encoding handed in counts as declared, so READPAGE does not try again after it.
    declared = enc != nullptr || encoding != nullptr;
    if (!LERROR && step < 0) {
        // Tested before the parser's own error, because a cut file also shows up as one.
        if (rd.have_error && rd.cut_short())
            // The parser's own words speak of what it expected next.
            fail("The file ends before its data set does", rd.error_line, rd.error_column);
        else if (rd.have_error)
            fail(rd.error_text, rd.error_line, rd.error_column);
        else
            here("The file could not be read to its end");
    } else if (!LERROR && at != At::End) {
        // Reached when the parser ended without an error of its own but the root's end was not
        // seen.
        here(at == At::Prolog ? "The file holds no data set" : "The file ends before its data set does");
    } else if (!LERROR && !area) {
        here("The file holds no table description");
    }

    if (server) {
        // Closed before the swap and the clean-up, which work on the table's files by name.
        server->CLOSE();
    }
    // Emptied so that close_all does not send CLOSE to the same server again.
    OSERVER = Value();
    if (!LERROR && dbf::file_exists(final_path)) {
        // An earlier table of that name is replaced only when nobody uses it.
        try {
            // Opened just to see whether that succeeds, and closed at once so that the swap can
            // take the file's place.
            auto t = dbf::Table::open(on_disk(final_path), false, false);
            t->close();
        } catch (rt::Error& e) {
            fail("The table " + final_path + " is in use and was not replaced: " + e.text());
        }
    }
    std::string why;
    // The table and its memo take their places together (the earlier
    // table's index, which describes other records, goes): a stop between
    // the renames is finished by the next read or the company's opening.
    if (!LERROR && !core::swap_in_rebuilt_table(on_disk(final_path), on_disk(temp_path), why))
        fail("The table " + final_path + " could not be put in place: " + why);
    if (LERROR) {
        // temp_path is empty when the problem came before make_table, and then there is nothing to
        // remove.
        if (!temp_path.empty()) {
            erase(temp_path);
            // The memo text lies in an .FPT file beside the temporary table, which erasing the
            // table alone would leave behind.
            if (memo) erase(dbf::companion_path(on_disk(temp_path), ".FPT"));
        }
        return;
    }
    // Set after the swap has succeeded, so done means that the table stands under its final name.
    outcome_.done = true;
    outcome_.file = final_path;
}

const rt::Class& XMLBASE::static_class() {
    static const rt::Class& c = rt::ClassDef<XMLBASE>("XMLBASE").creatable().declared().build();
    return c;
}

}  // namespace xmlset
