/*
 * Keeps the pages of a report, either as page objects in memory or as text in the report's page
 * file, and makes a page current when its number is assigned. spool_mode() picks between the two
 * at each call. In the file a page is a tag line followed by one line per element, and APAGEPOS
 * holds the offset just past each page's tag, with page 1 at index 0 and 0 for an unknown place.
 * Elements go out through add, _FWRITELINE and write; they come back through set_CURRENTPAGENO,
 * _FREADONEPAGE and eval_line. The file handle belongs to the report and is asked for afresh, and
 * a failed write sets failed_, which blocks further writing until REINIT.
 */
#include "reports/pages/pageset.h"

#include "platform/runtime/convert.h"
#include "platform/runtime/files.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/names.fn.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.value.h"
#include "reports/pages/names.cls.h"
#include "reports/pages/pageblocks.h"
#include "reports/pages/pagefile.h"
#include "reports/pages/pageset.names.h"
#include "reports/tbreport.names.h"
#include "reports/tbwinreport.h"
#include "reports/tbwinreport.names.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace pageset_cpp {

// The runtime's codes for a handle that is not open and for one open only
// for reading (the page set reading a finished file): nothing is written
// then, and the file is as it was.
constexpr int kInvalidHandle = 6;
constexpr int kAccessDenied = 5;

// Gives null both when v holds no object and when the object is of another class, so one test
// covers the two cases.
template <class T>
T* as(const Value& v) {
    return v.is_object() ? dynamic_cast<T*>(v.object_value()) : nullptr;
}

// The bytes from offset on, at most n.
std::string read_at(int h, int64_t offset, int64_t n) {
    // The last argument of file_seek is the origin: 0 for the file's start, 1 for the current
    // place, 2 for its end. A seek that lands elsewhere gives an empty string, and a read near the
    // end may give fewer than n bytes, so callers that need them all compare the size or the
    // content.
    if (n <= 0 || rt::file_seek(h, offset, 0) != offset) return {};
    return rt::file_read_str(h, static_cast<size_t>(n));
}

// substr cuts the prefix length down to what s has, so an s shorter than the prefix compares
// unequal.
bool starts_with(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace pageset_cpp

using namespace pageset_cpp;

// ---- Mode, file and failures --------------------------------------------------

TBWINREPORT* TBREPORTPAGESET::own_report() const {
    // Gives the report as a TBWINREPORT when its fields may be read directly, or null when callers
    // have to go through the runtime's messages instead. own_page_entries() is asked again at each
    // call, since only the cast is remembered.
    if (!OREPORT.is_object()) return nullptr;
    rt::Object& r = *OREPORT.object_value();
    // The cast is remembered for the object and class at hand.
    if (&r != cast_from_ || &r.rt_class() != cast_class_) {
        // The class is kept beside the address because another object may later live at the same
        // address. With both equal, the earlier cast result still holds, a null one included.
        cast_from_ = &r;
        cast_class_ = &r.rt_class();
        // The exact class is tested first, which spares the dynamic_cast for a plain TBWINREPORT;
        // derived classes still take it.
        cast_ = typeid(r) == typeid(TBWINREPORT) ? static_cast<TBWINREPORT*>(&r) : dynamic_cast<TBWINREPORT*>(&r);
    }
    // The target and the handle are then read from the report's fields, as
    // they stand at each call.
    return cast_ && cast_->own_page_entries() ? cast_ : nullptr;
}

// True when pages go to the page file, false when they stay in APAGES. Without a report it is
// false. Writing, adding and page changes each ask anew, so the answer has to stay the same from
// REINIT to the last page read, or pages would be looked for where they were not put.
bool TBREPORTPAGESET::spool_mode() const {
    if (!OREPORT.is_object()) return false;
    if (const TBWINREPORT* own = own_report()) return own->ONSCREEN() || own->ONFILE() || own->ONPDF();
    rt::Object& r = *OREPORT.object_value();
    // A PDF run keeps its pages in the screen's page file too, and prints
    // them all when it ends.
    if (rt::is_access(r, names::TBREPORT::Msg::ONSCREEN()) && rt::is_access(r, names::TBREPORT::Msg::ONFILE()))
        return rt::is_true(rt::access(r, names::TBREPORT::Msg::ONSCREEN())) ||
               rt::is_true(rt::access(r, names::TBREPORT::Msg::ONFILE())) ||
               (rt::is_access(r, names::TBWINREPORT::Msg::ONPDF()) &&
                rt::is_true(rt::access(r, names::TBWINREPORT::Msg::ONPDF())));
    // Reached only by a report that lacks the ONSCREEN or ONFILE access; its print option decides
    // instead.
    const Value opt = rt::access(r, names::TBWINREPORT::Msg::PRINTOPT());
    return opt.is_number() && (opt.number_value() == 1 || opt.number_value() == 3 || opt.number_value() == 6);
}

// Turns the report's handle into an int, with -1 for no report or a handle that is not a number.
// Callers take a negative value as no open file.
int TBREPORTPAGESET::handle() const {
    if (const TBWINREPORT* own = own_report())
        return own->PTRHANDLE.is_number() ? static_cast<int>(own->PTRHANDLE.number_value()) : -1;
    const Value h = OREPORT.is_object() ? rt::access(OREPORT, ::names::TBREPORTPAGESET::Msg::PTRHANDLE()) : Value();
    return h.is_number() ? static_cast<int>(h.number_value()) : -1;
}

std::string TBREPORTPAGESET::file_name() const {
    return OREPORT.is_object() ? rt::string_or_empty(rt::access(OREPORT, names::TBWINREPORT::Msg::OUTPUTFILE()))
                               : std::string();
}

// Returns true only if all the bytes were taken. A closed or read-only handle that took nothing
// gives false without marking the run as failed; a partial write, or another error, goes to
// fail().
bool TBREPORTPAGESET::write(std::string_view data) {
    if (failed_) return false;
    const int h = handle();
    if (h < 0) return false;  // no file open yet: the text goes nowhere
    const int64_t n = rt::file_write(h, data);
    if (n == static_cast<int64_t>(data.size())) return true;
    const int code = rt::file_error();
    if (n == 0 && (code == kInvalidHandle || code == kAccessDenied)) return false;
    fail(code);
    return false;
}

// Has the runtime put out the text it still holds for the handle. With no file open there is
// nothing to put out, which counts as success; false means the run has failed, now or earlier.
bool TBREPORTPAGESET::written_out() {
    if (failed_) return false;
    const int h = handle();
    if (h < 0 || rt::file_write_gathered(h)) return true;
    const int code = rt::file_error();
    if (code == kInvalidHandle) return true;  // closed meanwhile: nothing was held
    fail(code);
    return false;
}

void TBREPORTPAGESET::fail(int code) {
    // Set before anything else, so that later calls of write and written_out return at once and
    // the user gets one message for the run, not one for each line.
    failed_ = true;
    // A page file cut short must not pass for a whole report: it goes.
    const std::string name = file_name();
    // The name is empty when there is no report or it has no output file; then there is nothing to
    // erase.
    if (!name.empty()) rt::call_function(names::platform_runtime::fn::FERASE(), {Value(name)});
    util::ui().error_box(GOMAINWINDOW, "The report pages could not be written to " + name + " (" +
                                           rt::file_error_text(code) +
                                           "): the report is not complete and its page file has been removed");
}

// Unlike fail(), this leaves failed_ and the file alone: one page that cannot be shown does not
// keep the others from being tried.
void TBREPORTPAGESET::refuse(int64_t page, const std::string& why) {
    util::ui().error_box(GOMAINWINDOW, "Page " + std::to_string(page) + " of the report page file " + file_name() +
                                           " cannot be shown: " + why);
}

// ---- Pages ----------------------------------------------------------------------

Value TBREPORTPAGESET::INIT(rt::Args a) {
    // The report must be in place before REINIT, because REINIT adds the first page and ADDPAGE
    // asks the report for its mode.
    OREPORT = a[0];
    REINIT({});
    return Value(this);
}

Value TBREPORTPAGESET::REINIT(rt::Args) {
    APAGES = rt::Array();
    APAGEPOS.clear();
    NCURRENTPAGENO = 0;
    TOTALPAGE = 0;
    // Cleared before ADDPAGE below, since a failure left from the last run would keep the first
    // page's tag from being written.
    failed_ = false;
    scanned_ = false;
    names_read_ = false;
    // A page set thus starts with page 1 in place, and elements can be added without a call of
    // ADDPAGE first.
    ADDPAGE({});
    return Value(true);
}

Value TBREPORTPAGESET::PTRHANDLE() {
    return OREPORT.is_object() ? rt::access(OREPORT, ::names::TBREPORTPAGESET::Msg::PTRHANDLE()) : Value();
}

// In spool mode the new page object only stands for the current page: its elements go to the file,
// and the object is not added to APAGES.
Value TBREPORTPAGESET::ADDPAGE(rt::Args) {
    rt::Ref<TBREPORTONEPAGE> page(new TBREPORTONEPAGE);
    page->INIT({Value(NCURRENTPAGENO + 1)});
    OCURRENTPAGE = Value(page);
    // Counted before the tag is written, because _FWRITEPAGENO takes the number from
    // NCURRENTPAGENO.
    ++NCURRENTPAGENO;
    ++TOTALPAGE;
    if (spool_mode()) _FWRITEPAGENO({});
    else APAGES.add(OCURRENTPAGE);
    return Value(true);
}

std::string TBREPORTPAGESET::_FPAGENOTAG() const { return std::string(reports::kPageTagPrefix); }

Value TBREPORTPAGESET::_FWRITEPAGENO(rt::Args) {
    // A page's lines are written out by its end at the latest.
    const bool written = write("\r\n" + reports::page_tag(NCURRENTPAGENO)) && written_out();
    // The current place, asked for after the held text is out, is the offset just past the tag,
    // where the page's elements begin. -1 stands for a tag that was not written and is stored as 0
    // below.
    const int64_t pos = written ? rt::file_seek(handle(), 0, 1) : -1;
    // A tag that went nowhere (no file open) has no place in the file.
    APAGEPOS.push_back(pos > 0 ? pos : 0);
    // A new tag makes the earlier scan out of date, so _FREADONEPAGE may scan the file once more
    // for a page without a place.
    scanned_ = false;
    return Value(true);
}

Value TBREPORTPAGESET::set_CURRENTPAGENO(const Value& v) {
    int64_t n = v.is_number() ? static_cast<int64_t>(v.number_value()) : 0;
    // A number out of range, or a value that is no number, leads to page 1. With 5 pages, 0, 6 and
    // nil each give 1.
    if (n < 1 || n > TOTALPAGE) n = 1;
    // In spool mode the page is read from the file at each assignment, even for the number already
    // current. A page that cannot be read comes back empty, and its number still becomes the
    // current one.
    if (spool_mode()) OCURRENTPAGE = _FREADONEPAGE({Value(static_cast<int32_t>(n))});
    else OCURRENTPAGE = APAGES.get(static_cast<size_t>(n));
    NCURRENTPAGENO = static_cast<int32_t>(n);
    return Value(static_cast<int32_t>(n));
}

// ---- Writing elements -------------------------------------------------------------

bool TBREPORTPAGESET::line_of(const Value& e, std::string& line) const {
    // Builds the file line for an element of the six classes known here. The classes are compared
    // exactly, so an element of a derived class gives false and is left to write itself.
    if (!e.is_object()) return false;
    const rt::Class& c = e.object_value()->rt_class();
    // The string is moved into the writer and back out at the end, so its memory serves for line
    // after line.
    reports::PageFileWriter w(OREPORT, std::move(line));
    w.raw("\r\n");  // the line begins the file's next line
    bool known = true;
    if (&c == &TBREPORTTEXTLINE::static_class()) as<TBREPORTTEXTLINE>(e)->write(w);
    else if (&c == &TBREPORTHZLINE::static_class()) as<TBREPORTHZLINE>(e)->write(w);
    else if (&c == &TBREPORTVSPACE::static_class()) as<TBREPORTVSPACE>(e)->write(w);
    else if (&c == &TBREPORTBITMAP::static_class()) as<TBREPORTBITMAP>(e)->write(w);
    else if (&c == &TBREPORTIMAGE::static_class()) as<TBREPORTIMAGE>(e)->write(w);
    else if (&c == &TBREPORTGRIDLINE::static_class()) as<TBREPORTGRIDLINE>(e)->write(w);
    else
        known = false;
    line = std::move(w.line());  // the room goes back either way
    return known;
}

Value TBREPORTPAGESET::_FWRITELINE(rt::Args a) {
    // Each line is made in the room of the one before.
    std::string& line = line_room_;
    // When line_of returns false, the room holds just a started line, which is not written. The
    // element is sent _FWRITELINE with this page set instead, so that it can write through it.
    if (line_of(a[0], line)) write(line);
    else if (a[0].is_object())
        rt::send(a[0], ::names::TBREPORTPAGESET::Msg::_FWRITELINE(), {Value(this)});
    return Value(true);
}

Value TBREPORTPAGESET::_FWRITECLASSNAME(rt::Args a) {
    // Writes the head of an element line in the form eval_line takes apart. For "TL" and 3 it
    // gives CR LF and then "TL3,"; a count that is no number becomes 0.
    write("\r\n" + rt::string_or_empty(a[0]) + std::to_string(a[1].is_number() ? static_cast<int64_t>(a[1].number_value()) : 0) + ",");
    return Value(true);
}

Value TBREPORTPAGESET::_FWRITEVARS(rt::Args a) {
    write(rt::string_or_text(a[0]));
    return Value(this);
}

Value TBREPORTPAGESET::add(const Value& element, rt::Symbol page_add) {
    // Spool mode needs no separate message per kind of element, as the line's first letters tell
    // them apart on reading. In memory, page_add is the message the current page gets.
    if (spool_mode()) _FWRITELINE({element});
    else if (OCURRENTPAGE.is_object()) rt::send(OCURRENTPAGE, page_add, {element});
    return Value(true);
}

Value TBREPORTPAGESET::ADDLINE(rt::Args a) { return add(a[0], ::names::TBREPORTPAGESET::Msg::ADDLINE()); }
Value TBREPORTPAGESET::ADDBITMAP(rt::Args a) { return add(a[0], ::names::TBREPORTPAGESET::Msg::ADDBITMAP()); }
Value TBREPORTPAGESET::ADDIMAGE(rt::Args a) { return add(a[0], ::names::TBREPORTPAGESET::Msg::ADDIMAGE()); }
Value TBREPORTPAGESET::ADDGRIDLINE(rt::Args a) { return add(a[0], ::names::TBREPORTPAGESET::Msg::ADDGRIDLINE()); }

// ---- Fonts -------------------------------------------------------------------------

Value TBREPORTPAGESET::ASSIGNFONTS(rt::Args) {
    if (spool_mode()) _FWRITEFONTNAMES({});
    return Value(true);
}

Value TBREPORTPAGESET::_FWRITEFONTNAMES(rt::Args) {
    AFONTNAMELIST = rt::Array();
    std::string line = "\r\nFONTLIST ";
    const Value fonts = OREPORT.is_object() ? rt::access(OREPORT, names::TBWINREPORT::Msg::AFONTARR()) : Value();
    if (fonts.is_array())
        for (const Value& e : fonts.array_value()) {
            // The name is the second item of a font's entry. An entry that is no array still adds
            // an item, so the list keeps the order and length of the report's font array.
            const Value name = e.is_array() ? e.array_value().get(2) : Value();
            const std::string text = name.is_symbol() ? name.symbol_value().name() : rt::string_or_text(name);
            // Each name is followed by a comma, the last one too, and the reader depends on it:
            // names A and B give "FONTLIST A,B,".
            line += text + ",";
            AFONTNAMELIST.add(Value(rt::Symbol(text)));
        }
    write(line);
    return Value(true);
}

Value TBREPORTPAGESET::_FFILLFONTNAMES(rt::Args) {
    AFONTNAMELIST = rt::Array();
    const int h = handle();
    if (h < 0) return Value(true);
    // The place is noted here and restored at the end, so the search does not move the point where
    // the next read or write happens.
    const int64_t back = rt::file_seek(h, 0, 1);
    rt::file_seek(h, 0, 0);
    for (int guard = 0; guard < 1000000 && !rt::file_eof(h); ++guard) {
        const std::string line = rt::file_read_line(h, 1 << 20);
        if (!starts_with(line, "FONTLIST")) continue;
        // 9 is the length of "FONTLIST" with its blank. The min matters for a line of just the 8
        // letters, where substr(9) would throw.
        std::string_view rest = std::string_view(line).substr(std::min<size_t>(9, line.size()));
        // Takes the text before each comma and drops what follows the last one, so a name cut off
        // in mid-write is not taken in.
        for (size_t comma; (comma = rest.find(',')) != std::string_view::npos; rest.remove_prefix(comma + 1))
            AFONTNAMELIST.add(Value(rt::Symbol(rest.substr(0, comma))));
        break;
    }
    rt::file_seek(h, back, 0);
    return Value(true);
}

// ---- Reading pages --------------------------------------------------------------------

Value TBREPORTPAGESET::_FFILLPAGENOPOS(rt::Args) {
    // Rebuilds the page index from the tags in the file. With no file open the index is left
    // empty.
    APAGEPOS.clear();
    const int h = handle();
    if (h < 0) return Value(true);
    const int64_t size = rt::file_seek(h, 0, 2);
    // Reads the file in blocks, line by line (lines are separated by CR LF).
    constexpr int64_t kBlock = 1 << 20;
    std::string buf;
    int64_t base = 0;  // file offset of buf[0]
    for (int64_t at = 0; at < size; at += kBlock) {
        // buf still holds the unfinished line of the block before, so a tag or a CR LF split
        // between two blocks is found whole once the next block is added.
        buf += read_at(h, at, std::min(kBlock, size - at));
        const bool last = at + kBlock >= size;
        size_t start = 0;
        for (;;) {
            size_t end = buf.find("\r\n", start);
            if (end == std::string::npos) {
                // Without a line end the text waits for the next block; in the last block it is
                // the file's final line and is taken as it stands.
                if (!last) break;
                end = buf.size();
            }
            const std::string_view line(buf.data() + start, end - start);
            if (starts_with(line, reports::kPageTagPrefix)) {
                const std::string number(line.substr(reports::kPageTagPrefix.size()));
                char* stop = nullptr;
                const long long n = std::strtoll(number.c_str(), &stop, 10);
                // A repeated or lower number (a damaged file) keeps the first.
                if (!number.empty() && *stop == '\0' && n > static_cast<long long>(APAGEPOS.size())) {
                    // Pages skipped in the numbering get place 0. If page 1 is listed and the next
                    // tag says 3, the list grows to two entries, the second 0, and page 3 goes in
                    // as the third.
                    APAGEPOS.resize(static_cast<size_t>(n - 1), 0);
                    // base + end is the offset just past the tag, the same place _FWRITEPAGENO
                    // records while writing.
                    APAGEPOS.push_back(base + static_cast<int64_t>(end));
                }
            }
            if (end >= buf.size()) {
                start = buf.size();
                break;
            }
            start = end + 2;
        }
        buf.erase(0, start);
        // base moves on by just the bytes erased, which keeps it the file offset of buf[0]; all
        // recorded places depend on that.
        base += static_cast<int64_t>(start);
    }
    // Leaves the file at its end, so that text written after a scan is appended.
    rt::file_seek(h, 0, 2);
    return Value(true);
}

Value TBREPORTPAGESET::_FSEEKPAGENO(rt::Args a) {
    const int64_t n = a[0].is_number() ? static_cast<int64_t>(a[0].number_value()) : 0;
    // A page that is not in the index leads to the start of the file.
    const int64_t pos = n >= 1 && static_cast<size_t>(n) <= APAGEPOS.size() ? APAGEPOS[static_cast<size_t>(n - 1)] : 0;
    return Value(rt::file_seek(handle(), pos, 0));
}

// Makes one element of each kind with plain starting values. _FREADONEPAGE calls it once, while
// OTMPTEXTLINE is still nil.
Value TBREPORTPAGESET::CREATETEMPOBJECT(rt::Args) {
    const Value r = OREPORT;
    OTMPTEXTLINE = Value(rt::create(names::reports_pages::cls::TBREPORTTEXTLINE(), {r}));
    OTMPTEXTBLOCK = Value(rt::create(names::reports_pages::cls::TBREPORTTEXTBLOCK(),
                                     {r, Value(" "), Value(1), Value(3), Value(names::reports::value::FONTCONTINUE()),
                                      Value(), Value(""), Value()}));
    OTMPHZLINE = Value(rt::create(names::reports_pages::cls::TBREPORTHZLINE(),
                                  {Value(10), Value(false), Value(1), Value(0), Value(),
                                   Value(names::TBWINREPORT::Msg::TBAR()), Value(false), Value(true)}));
    OTMPVSPACE = Value(rt::create(names::reports_pages::cls::TBREPORTVSPACE(), {Value(1), Value(1)}));
    OTMPBITMAP = Value(rt::create(names::reports_pages::cls::TBREPORTBITMAP(),
                                  {Value(0), Value(0), Value(0), Value(0), Value(), Value("BmpTbADD")}));
    OTMPIMAGE = Value(
        rt::create(names::reports_pages::cls::TBREPORTIMAGE(), {Value(0), Value(0), Value(0), Value(0), Value("")}));
    OTMPGRIDLINE = Value(rt::create(names::reports_pages::cls::TBREPORTGRIDLINE(), {Value(false), Value(1), Value()}));
    return Value(true);
}

Value TBREPORTPAGESET::_FCREATEINSTANCE(rt::Args a) {
    // The class may be given as a symbol or as text; the remaining arguments go to the new object.
    const rt::Symbol cls = a[0].is_symbol() ? a[0].symbol_value() : rt::Symbol(rt::string_or_text(a[0]));
    return Value(rt::create(cls, a.tail(1)));
}

// Adds the element described by one line to page, and returns false only for a damaged line.
// "TL3,..." splits into the code TL, the count 3 and the fields after the first comma. Lines with
// other codes, such as the font list, are passed over with true. For a known code, page must hold
// a TBREPORTONEPAGE.
bool TBREPORTPAGESET::eval_line(std::string_view line, const Value& page) {
    const std::string_view code = line.substr(0, 2);
    const bool known = code == "TL" || code == "HL" || code == "VS" || code == "BM" || code == "IM" || code == "GL";
    const size_t comma = line.find(',');
    if (comma == std::string_view::npos) return !known;  // a cut element line is damage; other text is not ours
    if (!known) return true;
    reports::PageFileFields f(line.substr(comma + 1));
    const std::string count_text(line.substr(2, comma - 2));
    char* stop = nullptr;
    const long long count = std::strtoll(count_text.c_str(), &stop, 10);
    if (count_text.empty() || *stop != '\0' || count < 0) return false;
    auto* p = as<TBREPORTONEPAGE>(page);
    if (code == "TL") {
        // A count above the number of bytes left in the line cannot be right, and is refused
        // before it reaches the reader: with 2 bytes left, a count of 9 stops here.
        if (static_cast<size_t>(count) > f.rest().size()) return false;
        rt::Ref<TBREPORTTEXTLINE> e = TBREPORTTEXTLINE::read(OREPORT, static_cast<int>(count), f);
        if (!e || f.damaged()) return false;
        p->ADDLINE({Value(e)});
    } else if (code == "HL") {
        rt::Ref<TBREPORTHZLINE> e = TBREPORTHZLINE::read(f);
        if (!e) return false;
        p->ADDLINE({Value(e)});
    } else if (code == "VS") {
        rt::Ref<TBREPORTVSPACE> e = TBREPORTVSPACE::read(f);
        if (!e) return false;
        p->ADDLINE({Value(e)});
    } else if (code == "BM") {
        rt::Ref<TBREPORTBITMAP> e = TBREPORTBITMAP::read(f);
        if (!e) return false;
        p->ADDBITMAP({Value(e)});
    } else if (code == "IM") {
        rt::Ref<TBREPORTIMAGE> e = TBREPORTIMAGE::read(f);
        if (!e) return false;
        p->ADDIMAGE({Value(e)});
    } else {
        rt::Ref<TBREPORTGRIDLINE> e = TBREPORTGRIDLINE::read(f);
        if (!e) return false;
        p->ADDGRIDLINE({Value(e)});
    }
    return true;
}

Value TBREPORTPAGESET::_FEVALLINE(rt::Args a) {
    // The verdict on the line is dropped here; _FREADONEPAGE calls eval_line directly because it
    // needs it.
    eval_line(rt::string_or_empty(a[0]), a[1]);
    return Value(true);
}

// Reads page n from the file and returns it whole, or tells the user why not and returns an empty
// page with that number. It first makes sure of the file, then of the index and font names, then
// checks the page's bounds, and only then builds elements.
Value TBREPORTPAGESET::_FREADONEPAGE(rt::Args a) {
    const int64_t n = a[0].is_number() ? static_cast<int64_t>(a[0].number_value()) : 0;
    rt::Ref<TBREPORTONEPAGE> page(new TBREPORTONEPAGE);
    page->INIT({Value(static_cast<int32_t>(n))});
    const Value empty(page);
    written_out();  // the last page's lines, were they held
    if (failed_) {
        refuse(n, "the page file could not be written whole");
        return empty;
    }
    int h = handle();
    // The trial seek finds out whether the handle still works, as a number alone does not show
    // that the file is open.
    if (h < 0 || rt::file_seek(h, 1, 0) < 0) {
        // The report has closed its file: read it again.
        h = rt::file_open(file_name(), rt::FO_READ | rt::FO_SHARED);
        if (h < 0) {
            refuse(n, "the file cannot be opened (" + rt::file_error_text(rt::file_error()) + ")");
            return empty;
        }
        // The new handle is stored in the report because the index and font scans below get theirs
        // through handle().
        rt::assign(OREPORT, ::names::TBREPORTPAGESET::Msg::PTRHANDLE(), Value(h));
    }
    // The index is rebuilt from the file when empty, and once when it has no
    // place for the page (its tags were written while no file was open).
    const bool listed = n >= 1 && static_cast<size_t>(n) <= APAGEPOS.size() && APAGEPOS[static_cast<size_t>(n - 1)] > 0;
    if (APAGEPOS.empty() || (!listed && !scanned_)) {
        _FFILLPAGENOPOS({});
        scanned_ = true;
    }
    if (AFONTNAMELIST.empty() && !names_read_) {
        _FFILLFONTNAMES({});
        names_read_ = true;  // a file without a font list is not searched again
    }
    if (OTMPTEXTLINE.is_nil()) CREATETEMPOBJECT({});

    // Taken after the scans, which move the file position; the reads below seek for themselves.
    const int64_t size = rt::file_seek(h, 0, 2);
    const int64_t pos = n >= 1 && static_cast<size_t>(n) <= APAGEPOS.size() ? APAGEPOS[static_cast<size_t>(n - 1)] : 0;
    const std::string tag = reports::page_tag(n);
    // The bytes just before pos must be this page's own tag. That catches an index that no longer
    // fits the file, and the first test catches place 0, which means unknown.
    if (pos <= static_cast<int64_t>(tag.size()) || pos > size || read_at(h, pos - static_cast<int64_t>(tag.size()), static_cast<int64_t>(tag.size())) != tag) {
        refuse(n, "the file is damaged or cut short");
        return empty;
    }
    int64_t end = size;
    // APAGEPOS[n] belongs to page n + 1. Taking off its tag and the CR LF before it gives this
    // page's end: a place of 510 and a tag of 10 bytes give 498. If the next page has no known
    // place, the end is the file's end.
    if (static_cast<size_t>(n) < APAGEPOS.size() && APAGEPOS[static_cast<size_t>(n)] > 0)
        end = APAGEPOS[static_cast<size_t>(n)] - static_cast<int64_t>(reports::page_tag(n + 1).size()) - 2;
    if (end < pos || end > size) {
        refuse(n, "the file is damaged or cut short");
        return empty;
    }
    const std::string body = read_at(h, pos, end - pos);
    if (static_cast<int64_t>(body.size()) != end - pos) {
        refuse(n, "the file is damaged or cut short");
        return empty;
    }
    // The page: one element line after each CR LF.
    rt::Ref<TBREPORTONEPAGE> built(new TBREPORTONEPAGE);
    // Elements go into a second page object, so that damage found halfway returns the untouched
    // empty page and not half a page.
    built->INIT({Value(static_cast<int32_t>(n))});
    const Value result(built);
    std::string_view rest(body);
    if (!rest.empty() && !starts_with(rest, "\r\n")) {
        refuse(n, "the file is damaged or cut short");
        return empty;
    }
    while (!rest.empty()) {
        // rest begins with CR LF at each turn: the check above sees to the first, and the cut at
        // next keeps the separator for the following ones.
        rest.remove_prefix(2);
        const size_t next = rest.find("\r\n");
        const std::string_view line = rest.substr(0, next);
        rest = next == std::string_view::npos ? std::string_view() : rest.substr(next);
        if (line.empty()) continue;
        // Another tag inside the body means the index missed a page, for instance when the next
        // place was 0 and the body ran to the file's end. It is refused, so that two pages are not
        // shown as one.
        if (starts_with(line, reports::kPageTagPrefix) || !eval_line(line, result)) {
            refuse(n, "the file is damaged or cut short");
            return empty;
        }
    }
    return result;
}

const rt::Class& TBREPORTPAGESET::static_class() {
    using T = TBREPORTPAGESET;
    // Built once, at the first call. The assign entry routes a runtime assignment to CURRENTPAGENO
    // into set_CURRENTPAGENO, so setting the number also loads the page.
    static const rt::Class& c = rt::ClassDef<T>("TBREPORTPAGESET")
                                    .creatable()
                                    .declared()
                                    .assign("CURRENTPAGENO", &T::set_CURRENTPAGENO)
                                    .build();
    return c;
}
