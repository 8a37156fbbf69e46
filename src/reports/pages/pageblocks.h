// The page model of a report drawn as Windows pages: the elements of one
// page (text lines made of text blocks, rules with column bars, gaps,
// bitmaps, images, grid lines) and the one-page object that holds them.
// Each element measures and draws itself on an output device (a TBPRINTER
// or a TBSCREEN, reached by message names: FONT, SIZETEXT, DRAW and the
// plotter measures RPAGEHEIGHT, RLINEHEIGHT, RCHRWIDTH, RFOOTERMARGIN,
// LASTLINEHEIGHT), renders itself as plain text through a report's
// __DOSQOUT/__DOSQQOUT, and writes itself as one line of the report page
// file and is rebuilt from one (pageset.h).
//
// Device positions: y grows upward from the bottom edge; a page starts at
// RPAGEHEIGHT - 1; x = (character + the report's LEFTMARGIN) x RCHRWIDTH.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/object.h"
#include "reports/pages/pageblocks.names.h"

namespace reports {
class PageFileWriter;
class PageFileFields;
}  // namespace reports

// One stretch of text of a row: text, width in characters, alignment (1
// left, 2 right, 3 centre; 4 to 6 the same, padded when underlined), font
// name and face, the value the text was made from, the bar that closes it.
class TBREPORTTEXTBLOCK : public rt::Object {
    RT_CLASS(TBREPORTTEXTBLOCK)
    RT_IVAR(OREPORT, TEXTVALUE, CHRS, ALIGNMENT, FONTNAME, FONTFACE, VALUE, BARCHR)
    RT_METHOD(INIT)
    RT_ACCESS(BALIGN)
    RT_METHOD(_FWRITELINE, _FCREATENEW)
public:
    rt::Value OREPORT{};
    std::string TEXTVALUE{};
    double CHRS{};
    int32_t ALIGNMENT{};
    rt::Value FONTNAME{};
    std::string FONTFACE{};
    rt::Value VALUE{};
    std::string BARCHR{};

    // INIT(report, text, width, alignment, font name, face, value, bar).
    rt::Value INIT(rt::Args a);
    // The alignment reduced to 1, 2 or 3 (4, 5, 6 give 1, 2, 3).
    int32_t BALIGN() const;
    rt::Value _FWRITELINE(rt::Args a);
    // _FCREATENEW(page set, 7, @line rest): a block read from the front of
    // the rest, which loses what was read.
    rt::Value _FCREATENEW(rt::Args a);

    bool continues_font() const;
    void write(reports::PageFileWriter& w) const;
    static rt::Ref<TBREPORTTEXTBLOCK> read(const rt::Value& report, reports::PageFileFields& f);
    // The same with the report's face and font list taken already.
    static rt::Ref<TBREPORTTEXTBLOCK> read(const rt::Value& report, const rt::Value& report_face,
                                           const rt::Value& fonts, reports::PageFileFields& f);
};

// One printed row of text blocks side by side. The line keeps its cells as
// plain data (what a text block holds, without an object of its own) while
// nothing asks for them as objects: the rows a report makes and the lines
// read back from the page file are measured, drawn and written from that
// data. ABLOCKS asked by name, a block object added (ADDBLOCK) or a cell
// that does not come with every part of its kind turns the line's cells into
// TBREPORTTEXTBLOCK objects once, and the line then holds those alone.
class TBREPORTTEXTLINE : public rt::Object {
    RT_CLASS(TBREPORTTEXTLINE)
    RT_IVAR(TOTALBLOCKS, OFONT)
    RT_METHOD(INIT, REINIT, CUTTEXTTOFITINLEN, DRAWDOSDATA, ADDBLOCK, ADDTEXTTOFITINLEN, _FCREATENEW, DRAW, MAXHEIGHT)
    RT_METHOD(_FWRITELINE)
public:
    // A cell as plain data: the members a text block has, by the same names.
    struct Cell {
        std::string TEXTVALUE;
        double CHRS = 0;
        int32_t ALIGNMENT = 1;
        rt::Value FONTNAME;
        std::string FONTFACE;
        // The value the text was made from; a cell read back from the page
        // file has only its type letter until the value is asked for.
        rt::Value VALUE;
        char kind = 'C';
        bool value_made = true;
        std::string BARCHR;

        bool continues_font() const;
        int32_t BALIGN() const;
        // The value is made from the text as read, before the text changes.
        void make_value();
    };

    rt::Value OREPORT{};
    int32_t TOTALBLOCKS{};
    rt::Value OFONT{};

    rt::Value INIT(rt::Args a);
    rt::Value REINIT(rt::Args a);
    // CUTTEXTTOFITINLEN(text, width in device units, device, alignment).
    rt::Value CUTTEXTTOFITINLEN(rt::Args a);
    // DRAWDOSDATA(report): the row as one line of plain text.
    rt::Value DRAWDOSDATA(rt::Args a);
    rt::Value ADDBLOCK(rt::Args a);
    // ADDTEXTTOFITINLEN(text, width in device units, device, alignment).
    rt::Value ADDTEXTTOFITINLEN(rt::Args a);
    // _FCREATENEW(page set, block count, line rest, block prototype).
    rt::Value _FCREATENEW(rt::Args a);
    // DRAW(device, report, @y): draws and lowers y by the row's height.
    rt::Value DRAW(rt::Args a);
    // MAXHEIGHT(device, restore font, y).
    rt::Value MAXHEIGHT(rt::Args a);
    rt::Value _FWRITELINE(rt::Args a);

    // ABLOCKS: the line's blocks as objects (its cells made objects first).
    rt::Array& blocks();
    rt::Value get_ABLOCKS();
    rt::Value set_ABLOCKS(const rt::Value& v);

    // What ADDBLOCK does: the block goes after the line's others.
    void add(rt::Value block) {
        blocks().add(std::move(block));
        ++TOTALBLOCKS;
    }
    // A cell of the report's from a same-line item (text, width, alignment,
    // font name, value, bar, face; the missing ones nil) when its parts are
    // all of their kinds and the line keeps plain cells: what a text block's
    // INIT would take of them. False (and nothing added) otherwise, for the
    // caller to add the block INIT makes.
    bool add_cell(const rt::Value& report, rt::Args item);
    // A cell made whole by the caller (every part of its kind) while the
    // line keeps plain cells; false (and nothing added) otherwise.
    bool add_cell(Cell&& cell);
    // A new empty cell at the end of the line, for the caller to fill in
    // place with every part of its kind, while the line keeps plain cells;
    // nullptr (and nothing added) otherwise.
    Cell* new_cell();
    // Whether the line keeps plain cells (no block objects yet).
    bool keeps_cells() const { return !objects_; }
    // The cells kept as plain data (empty once the line holds objects).
    const std::vector<Cell>& cells() const { return cells_; }
    double height(const rt::Value& device, bool restore_font);
    // The line's height on the device (0 when no block measures), each
    // block's font selected through the report as it names one; with fonts
    // given, each text block's font so selected (NIL for a block that
    // continues the one before it) in the blocks' order.
    double measure(const rt::Value& device, std::vector<rt::Value>* fonts);
    double draw(const rt::Value& device, const rt::Value& report, double y);
    void write(reports::PageFileWriter& w) const;
    static rt::Ref<TBREPORTTEXTLINE> read(const rt::Value& report, int count, reports::PageFileFields& f);

private:
    // Calls f with each text block or cell of the line, in order.
    template <class F>
    void each_text(F&& f);
    template <class F>
    void each_text(F&& f) const;

    rt::Array blocks_{};
    std::vector<Cell> cells_{};
    bool objects_ = false;  // the line holds block objects (blocks_), no plain cells
    int walking_ = 0;       // walks of the cells under way (each_text)
};

// A horizontal rule and/or the vertical bars of a row.
class TBREPORTHZLINE : public rt::Object {
    RT_CLASS(TBREPORTHZLINE)
    RT_IVAR(TOTCHRS, CHRFROM, PEN, DOTTED, TOTALBLOCKS, HEIGHT, BARPOINTARR, SYMBAR, LINEFEEDFLAG, DRAWLINE)
    RT_METHOD(REINIT, DRAW, DRAWDOSDATA, INIT, MAXHEIGHT, _FCREATENEW, _FWRITELINE)
public:
    double TOTCHRS{};
    double CHRFROM{};
    int32_t PEN{1};
    bool DOTTED{};
    int32_t TOTALBLOCKS{1};
    double HEIGHT{};
    rt::Array BARPOINTARR{};
    rt::Value SYMBAR{};
    bool LINEFEEDFLAG{true};
    bool DRAWLINE{true};

    rt::Value REINIT(rt::Args a);
    rt::Value DRAW(rt::Args a);
    rt::Value DRAWDOSDATA(rt::Args a);
    // INIT(length, dotted, pen, start, bar points, bar kind, own line, draw rule).
    rt::Value INIT(rt::Args a);
    rt::Value MAXHEIGHT(rt::Args a);
    rt::Value _FCREATENEW(rt::Args a);
    rt::Value _FWRITELINE(rt::Args a);

    double draw(const rt::Value& device, const rt::Value& report, double y);
    void write(reports::PageFileWriter& w) const;
    static rt::Ref<TBREPORTHZLINE> read(reports::PageFileFields& f);
};

// A gap that moves the next line to BALANCELINES standard lines above the
// foot margin; NLINES empty lines in plain text.
class TBREPORTVSPACE : public rt::Object {
    RT_CLASS(TBREPORTVSPACE)
    RT_IVAR(TOTALBLOCKS, NLINES, BALANCELINES)
    RT_METHOD(DRAW, DRAWDOSDATA, MAXHEIGHT, REINIT, INIT, _FCREATENEW, _FWRITELINE)
public:
    int32_t TOTALBLOCKS{1};
    int32_t NLINES{};
    double BALANCELINES{};

    rt::Value DRAW(rt::Args a);
    rt::Value DRAWDOSDATA(rt::Args a);
    rt::Value MAXHEIGHT(rt::Args a);
    rt::Value REINIT(rt::Args a);
    rt::Value INIT(rt::Args a);
    rt::Value _FCREATENEW(rt::Args a);
    rt::Value _FWRITELINE(rt::Args a);

    double height(const rt::Value& device, double y) const;
    void write(reports::PageFileWriter& w) const;
    static rt::Ref<TBREPORTVSPACE> read(reports::PageFileFields& f);
};

// A bitmap of the program's resources in a rectangle of rows and columns.
class TBREPORTBITMAP : public rt::Object {
    RT_CLASS(TBREPORTBITMAP)
    RT_IVAR(R1, C1, R2, C2, OBITMAP, CRESID)
    RT_METHOD(INIT, DRAW, _FCREATENEW, _FWRITELINE)
public:
    double R1{};
    double C1{};
    double R2{};
    double C2{};
    rt::Value OBITMAP{};
    std::string CRESID{};

    // INIT(top row, left column, bottom row, right column, bitmap, resource name).
    rt::Value INIT(rt::Args a);
    rt::Value DRAW(rt::Args a);
    rt::Value _FCREATENEW(rt::Args a);
    rt::Value _FWRITELINE(rt::Args a);

    void write(reports::PageFileWriter& w) const;
    static rt::Ref<TBREPORTBITMAP> read(reports::PageFileFields& f);
};

// A picture file in a rectangle of rows and columns.
class TBREPORTIMAGE : public rt::Object {
    RT_CLASS(TBREPORTIMAGE)
    RT_IVAR(R1, C1, R2, C2, IFILE)
    RT_METHOD(DRAW, INIT, _FCREATENEW, _FWRITELINE)
public:
    double R1{};
    double C1{};
    double R2{};
    double C2{};
    std::string IFILE{};

    rt::Value DRAW(rt::Args a);
    rt::Value INIT(rt::Args a);
    rt::Value _FCREATENEW(rt::Args a);
    rt::Value _FWRITELINE(rt::Args a);

    void write(reports::PageFileWriter& w) const;
    static rt::Ref<TBREPORTIMAGE> read(reports::PageFileFields& f);
};

// Straight lines between (column, row) points, rows placed on the lines
// drawn on the page.
class TBREPORTGRIDLINE : public rt::Object {
    RT_CLASS(TBREPORTGRIDLINE)
    RT_IVAR(PEN, DOTTED, BARPOINTARR)
    RT_METHOD(DRAW, INIT, GETYPOINT, _FCREATENEW, _FWRITELINE)
public:
    int32_t PEN{1};
    bool DOTTED{};
    rt::Array BARPOINTARR{};

    // DRAW(device, report, y, line positions {{before, after}, ...}).
    rt::Value DRAW(rt::Args a);
    // INIT(dotted, pen, segments {{from col, to col, from row, to row}, ...}).
    rt::Value INIT(rt::Args a);
    // GETYPOINT(device, row, line positions): the y of that row.
    rt::Value GETYPOINT(rt::Args a);
    rt::Value _FCREATENEW(rt::Args a);
    rt::Value _FWRITELINE(rt::Args a);

    double y_of(const rt::Value& device, double row, const rt::Array& positions) const;
    void write(reports::PageFileWriter& w) const;
    static rt::Ref<TBREPORTGRIDLINE> read(reports::PageFileFields& f);
};

// One page: its lines (text lines, rules, gaps) in output order, its
// bitmaps, images and grid lines.
class TBREPORTONEPAGE : public rt::Object {
    RT_CLASS(TBREPORTONEPAGE)
    RT_IVAR(PAGENO, ALINES, ABITMAPS, AIMAGES, AGRIDLINES)
    RT_METHOD(INIT, ADDBITMAP, ADDLINE, ADDGRIDLINE, ADDIMAGE)
public:
    int32_t PAGENO{};
    rt::Array ALINES{};
    rt::Array ABITMAPS{};
    rt::Array AIMAGES{};
    rt::Array AGRIDLINES{};

    rt::Value INIT(rt::Args a);
    rt::Value ADDBITMAP(rt::Args a);
    rt::Value ADDLINE(rt::Args a);
    rt::Value ADDGRIDLINE(rt::Args a);
    rt::Value ADDIMAGE(rt::Args a);
};

namespace reports {

// SHOWERROR(message = "", break = TRUE): the message with the call stack in
// an error box; with break set the running operation is abandoned (a BREAK
// to the nearest recovery point).
rt::Value SHOWERROR(rt::Args a);
// Enters SHOWERROR in the table of functions called by name.
void register_page_functions();

}  // namespace reports
