// The report's pages (TBREPORTPAGESET). For the screen and file targets
// every element is written at once as one line of the report page file
// (the report's OUTPUTFILE, written through its PTRHANDLE) and a page is
// read back from the file by its number when it is wanted, so memory does
// not grow with the report; for the printer the pages are kept in memory.
//
// The page file is text, lines begun with CR LF: a tag line per page
// ("ZZPageNoZZ00001"), the font list line ("FONTLIST " and the report's
// font names, each followed by a comma) inside page 1, and element lines
// (TL text line, HL rule, VS gap, BM bitmap, IM image, GL grid line).
//
// A write that fails (a full disk) is told once, the page file is removed
// so that nothing takes it for a whole report, and no page is read back
// from it; a page whose lines do not read back whole (a damaged or cut
// file) is refused with a message and comes back empty.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/object.h"
#include "reports/pages/pageset.names.h"

class TBWINREPORT;

class TBREPORTPAGESET : public rt::Object {
    RT_CLASS(TBREPORTPAGESET)
    RT_IVAR(OREPORT, OCURRENTPAGE, TOTALPAGE, AFONTNAMELIST, OTMPTEXTLINE, OTMPTEXTBLOCK, OTMPHZLINE, OTMPVSPACE)
    RT_IVAR(OTMPBITMAP, OTMPIMAGE, OTMPGRIDLINE)
    RT_ACCESS(CURRENTPAGENO)
    RT_METHOD(INIT, REINIT)
    RT_ACCESS(PTRHANDLE)
    RT_METHOD(ASSIGNFONTS, _FCREATEINSTANCE, _FFILLFONTNAMES, _FFILLPAGENOPOS)
    RT_ACCESS(_FPAGENOTAG)
    RT_METHOD(_FSEEKPAGENO, _FWRITECLASSNAME, _FWRITEFONTNAMES, _FWRITELINE, _FWRITEPAGENO, _FWRITEVARS)
    RT_METHOD(CREATETEMPOBJECT, _FREADONEPAGE, ADDPAGE, _FEVALLINE, ADDIMAGE, ADDGRIDLINE, ADDLINE, ADDBITMAP)
    RT_ACCESS(PAGEFILEFAILED)
public:
    rt::Value OREPORT{};
    rt::Value OCURRENTPAGE{};
    int32_t TOTALPAGE{};
    rt::Array AFONTNAMELIST{};
    rt::Value OTMPTEXTLINE{};
    rt::Value OTMPTEXTBLOCK{};
    rt::Value OTMPHZLINE{};
    rt::Value OTMPVSPACE{};
    rt::Value OTMPBITMAP{};
    rt::Value OTMPIMAGE{};
    rt::Value OTMPGRIDLINE{};

    int32_t CURRENTPAGENO() const { return NCURRENTPAGENO; }
    // Selects page n (page 1 when n is outside 1 .. TOTALPAGE).
    rt::Value set_CURRENTPAGENO(const rt::Value& n);
    rt::Value INIT(rt::Args a);
    rt::Value REINIT(rt::Args a);
    rt::Value PTRHANDLE();
    rt::Value ASSIGNFONTS(rt::Args a);
    rt::Value _FCREATEINSTANCE(rt::Args a);
    rt::Value _FFILLFONTNAMES(rt::Args a);
    rt::Value _FFILLPAGENOPOS(rt::Args a);
    std::string _FPAGENOTAG() const;
    rt::Value _FSEEKPAGENO(rt::Args a);
    rt::Value _FWRITECLASSNAME(rt::Args a);
    rt::Value _FWRITEFONTNAMES(rt::Args a);
    rt::Value _FWRITELINE(rt::Args a);
    rt::Value _FWRITEPAGENO(rt::Args a);
    rt::Value _FWRITEVARS(rt::Args a);
    rt::Value CREATETEMPOBJECT(rt::Args a);
    rt::Value _FREADONEPAGE(rt::Args a);
    rt::Value ADDPAGE(rt::Args a);
    rt::Value _FEVALLINE(rt::Args a);
    rt::Value ADDIMAGE(rt::Args a);
    rt::Value ADDGRIDLINE(rt::Args a);
    rt::Value ADDLINE(rt::Args a);
    rt::Value ADDBITMAP(rt::Args a);

    // TRUE once a write of the page file failed (the file is gone then).
    bool PAGEFILEFAILED() const { return failed_; }

    // Elements go to the file (screen and file targets), not to memory.
    bool spool_mode() const;

private:
    // The report when its class answers the target and the page file's
    // handle with TBWINREPORT's own members (nullptr otherwise).
    TBWINREPORT* own_report() const;
    int handle() const;
    // True when the data went to the file.
    bool write(std::string_view data);
    // What the file's handle has gathered of the lines is written; false,
    // the page file failed as by a write of its own, when it fell short.
    bool written_out();
    void fail(int code);
    void refuse(int64_t page, const std::string& why);
    std::string file_name() const;
    // The element line of one element (its class's own writer), made in
    // the room line holds; false for an element of another class, which
    // writes itself by message.
    bool line_of(const rt::Value& element, std::string& line) const;
    // Adds the element of one line to the page; false when the line is damaged.
    bool eval_line(std::string_view line, const rt::Value& page);
    rt::Value add(const rt::Value& element, rt::Symbol page_add);

    int32_t NCURRENTPAGENO{};
    rt::Array APAGES{};
    std::vector<int64_t> APAGEPOS{};
    bool failed_ = false;
    std::string line_room_;  // the last element line written, its room taken by the next
    bool scanned_ = false;  // APAGEPOS was rebuilt from the file since the last page was added
    bool names_read_ = false;  // the file's font list was looked for
    mutable const rt::Object* cast_from_ = nullptr;  // the report own_report() cast last, and its class
    mutable const rt::Class* cast_class_ = nullptr;
    mutable TBWINREPORT* cast_ = nullptr;
};
