// Printing: the printing device (which printer, paper, orientation, set-up
// dialog) and the print job that draws pages on the backend's printer
// canvas in device units (origin bottom-left of the printable area, y up).
// The headless backend keeps the pages as display lists.
#pragma once

#include <memory>
#include <string>

#include "platform/gui/backend.h"
#include "platform/gui/printer.names.h"
#include "platform/runtime/object.h"

namespace gui {

// Device capability indexes of GETDEVICECAPS.
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int RASTERCAPS = 38;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
constexpr int PHYSICALWIDTH = 110;
constexpr int PHYSICALHEIGHT = 111;
constexpr int PHYSICALOFFSETX = 112;
constexpr int PHYSICALOFFSETY = 113;

// The printing device the printer set-up gives for its "Print to File
// (PDF)" choice: its port is the PDF file chosen (a local path ending in
// ".pdf"), which a print job on the device writes.
inline constexpr const char* kPdfFileDevice = "Print to File (PDF)";
// The PDF file a device's job writes (its port when that names a ".pdf"
// file), else "".
std::string pdf_file_of(const PrinterSettings& p);

// PRINTINGDEVICE([device name]): the named printer, else the first one.
// DEVICE, PORT, PAPERSIZE, PAPERWIDTH and PAPERHEIGHT (tenths of a
// millimetre), ORIENTATION (1 portrait, 2 landscape; assignable), COPIES;
// DEVICECAPABILITIES(3): the paper numbers; SETUP(): the set-up dialog;
// PRINTERHANDLE: the device's handle (a null pointer without a printer).
class PRINTINGDEVICE : public rt::Object {
    RT_CLASS(PRINTINGDEVICE)
    RT_METHOD(INIT, SETUP, DEVICECAPABILITIES)
public:
    rt::Value INIT(rt::Args a);
    rt::Value SETUP(rt::Args a);
    rt::Value DEVICECAPABILITIES(rt::Args a);
    PrinterSettings settings;
    bool valid = false;
};

// PRINTER(job name [, device]): BEGINDOC starts the job and its first page,
// NEWPAGE ends a page and starts the next, ENDDOC (or DESTROY) ends the job;
// ABORT drops it. PRINT() calls PRINTEREXPOSE(event with PAGENUMBER) for
// page after page while it answers TRUE. Drawing: DRAW(drawing objects),
// TEXTPRINT(text, point), FONT, SIZETEXT(text), GETDEVICECAPS(index).
class PRINTER : public rt::Object {
    RT_CLASS(PRINTER)
    RT_METHOD(INIT, BEGINDOC, NEWPAGE, ENDDOC, ABORT, PRINT, PRINTEREXPOSE, DRAW, TEXTPRINT, SIZETEXT, GETDEVICECAPS)
public:
    PRINTER();
    ~PRINTER() override;
    rt::Value INIT(rt::Args a);
    rt::Value BEGINDOC(rt::Args a);
    rt::Value NEWPAGE(rt::Args a);
    rt::Value ENDDOC(rt::Args a);
    rt::Value ABORT(rt::Args a);
    rt::Value PRINT(rt::Args a);
    virtual rt::Value PRINTEREXPOSE(rt::Args a);
    rt::Value DRAW(rt::Args a);
    rt::Value TEXTPRINT(rt::Args a);
    rt::Value SIZETEXT(rt::Args a);
    rt::Value GETDEVICECAPS(rt::Args a);
    // What SIZETEXT gives for the text, as a size.
    Size text_size(std::string_view text);
    // The height SIZETEXT gives for the text, without measuring its width;
    // by_font, where given, is set to height_by_font().
    int text_height(std::string_view text, bool* by_font = nullptr);
    // Whether text_height gives the same for every text in the current font.
    bool height_by_font();
    // Measures texts in the printer's font of the moment as text_size()
    // does, for a page that measures many: in a job, the texts of the
    // characters the font's face draws alone are added up from the face's
    // advances (asked of the backend once a font), any other goes through
    // text_size(). The advances are kept for the font object in use: after
    // anything that may have changed that font in place, forget() them.
    class Widths {
    public:
        explicit Widths(PRINTER& printer) : printer_(printer) {}
        int width(std::string_view text);
        void forget() { font_ = rt::Value(); }

    private:
        PRINTER& printer_;
        rt::Value font_;  // the font the advances are of (held, so that it is that font)
        std::shared_ptr<const FaceAdvances> advances_;
        int stretch_ = 100;
        int dpi_x_ = 96;
    };

    // The page being drawn (null outside a page).
    Canvas* page() const { return page_; }
    int page_number() const { return page_number_; }
    std::string job_name;
    rt::Value device;
    rt::Value font;
    // The least border the job keeps free on each side, in points (the
    // device's own when that is wider); 0 draws from the paper's edge where
    // the printer can.
    double border = 0;
    // The border laid around the paper instead of inside it: the sheet is
    // that much larger on each side and the paper's whole area is drawn on
    // (a stationery's page on a PDF, which has no border of its own).
    bool border_outside_paper = false;
    // Why the last BEGINDOC did not begin the job, in the user's words
    // ("Printer LASER is stopped."); empty when it began or no reason is known.
    std::string refusal;

private:
    PrinterSettings settings() const;
    // The resolution texts are measured for.
    DeviceCaps measure_caps();
    std::unique_ptr<PrintTarget> target_;
    Canvas* page_ = nullptr;
    int page_number_ = 0;
};

}  // namespace gui
