#include "platform/gui/printer.h"

#include <algorithm>
#include <cmath>

#include "platform/gui/canvas.h"
#include "platform/gui/drawing.h"
#include "platform/gui/event.h"
#include "platform/gui/model.h"
#include "platform/gui/names.msg.h"
#include "platform/gui/printer.names.h"
#include "platform/gui/registry.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"

namespace gui {

namespace {

// The paper numbers the set-up knows, with their sizes in tenths of a
// millimetre: letter, legal, A3, A4, A5.
struct Paper {
    int number, width, height;
};
constexpr Paper kPapers[] = {{1, 2159, 2794}, {5, 2159, 3556}, {8, 2970, 4200}, {9, 2100, 2970}, {11, 1480, 2100}};

}  // namespace

// ---- PRINTINGDEVICE ---------------------------------------------------------------------

std::string pdf_file_of(const PrinterSettings& p) {
    const std::string& port = p.port;
    if (port.size() < 5) return {};
    std::string tail = port.substr(port.size() - 4);
    for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".pdf" ? port : std::string();
}

rt::Value PRINTINGDEVICE::INIT(rt::Args a) {
    std::vector<PrinterSettings> all = model().backend().printers();
    std::string want = rt::string_or_text(a[0]);
    // No printer asked for by name: the one the user set up last, while it
    // is still there (a PDF file is always).
    if (const PrinterSettings* last = model().print_setup(); want.empty() && last) {
        const bool there = !pdf_file_of(*last).empty() ||
                           std::any_of(all.begin(), all.end(), [&](const PrinterSettings& p) { return p.device == last->device; });
        if (there) {
            settings = *last;
            valid = true;
            return rt::Value();
        }
    }
    for (const PrinterSettings& p : all)
        if (want.empty() || p.device == want) {
            settings = p;
            valid = true;
            break;
        }
    if (!valid) settings.device = want;
    return rt::Value();
}

rt::Value PRINTINGDEVICE::SETUP(rt::Args) {
    CommonDialogRequest r;
    r.kind = DialogKind::PrintSetup;
    r.class_name = "PRINTINGDEVICE";
    r.caption = "Print Setup";
    r.printer = settings;
    CommonDialogAnswer ans = model().backend().run_common_dialog(r);
    if (!ans.ok()) return rt::Value(false);
    settings = ans.printer;
    // A PDF file chosen in place of a printer is a device a job can write.
    valid = !settings.device.empty() || !pdf_file_of(settings).empty();
    if (valid) model().set_print_setup(settings);
    return rt::Value(true);
}

rt::Value PRINTINGDEVICE::DEVICECAPABILITIES(rt::Args a) {
    int what = a[0].is_number() ? static_cast<int>(a[0].as_long("DEVICECAPABILITIES")) : 0;
    rt::Array out;
    if (what == 3)  // paper numbers
        for (const Paper& p : kPapers) out.add(rt::Value(p.number));
    return rt::Value(out);
}

const rt::Class& PRINTINGDEVICE::static_class() {
    using P = PRINTINGDEVICE;
    auto number = [](int PrinterSettings::*m) {
        return std::pair{reg::Getter<P>([m](P& p) { return rt::Value(p.settings.*m); }),
                         reg::Setter<P>([m](P& p, const rt::Value& v) {
                             p.settings.*m = static_cast<int>(v.as_long("PRINTINGDEVICE"));
                             return v;
                         })};
    };
    static const rt::Class& c = [&]() -> const rt::Class& {
        auto orient = number(&PrinterSettings::orientation);
        auto copies = number(&PrinterSettings::copies);
        // A paper width or height of its own makes the paper the user's own
        // size (the platform's number 256), as the printer drivers take it.
        auto paper = [](int PrinterSettings::*m) {
            return std::pair{reg::Getter<P>([m](P& p) { return rt::Value(p.settings.*m); }),
                             reg::Setter<P>([m](P& p, const rt::Value& v) {
                                 const int n = static_cast<int>(v.as_long("PRINTINGDEVICE"));
                                 if (n != p.settings.*m) p.settings.paper_size = 256;
                                 p.settings.*m = n;
                                 return v;
                             })};
        };
        auto width = paper(&PrinterSettings::paper_width);
        auto height = paper(&PrinterSettings::paper_height);
        return rt::ClassDef<P>("PRINTINGDEVICE")
            .creatable()
            .declared()
            .access("DEVICE", reg::Getter<P>([](P& p) { return rt::Value(p.settings.device); }))
            // The device's handle: the device object itself while it names
            // a printer of the system, a null pointer when it names none.
            .access("PRINTERHANDLE",
                    reg::Getter<P>([](P& p) { return rt::Value::pointer(p.valid ? static_cast<void*>(&p) : nullptr); }))
            .access("PORT", reg::Getter<P>([](P& p) { return rt::Value(p.settings.port); }))
            .access("ISVALID", reg::Getter<P>([](P& p) { return rt::Value(p.valid); }))
            .access("PAPERSIZE", reg::Getter<P>([](P& p) { return rt::Value(p.settings.paper_size); }))
            .assign("PAPERSIZE", reg::Setter<P>([](P& p, const rt::Value& v) {
                        int n = static_cast<int>(v.as_long("PAPERSIZE"));
                        for (const Paper& k : kPapers)
                            if (k.number == n) {
                                p.settings.paper_size = n;
                                p.settings.paper_width = k.width;
                                p.settings.paper_height = k.height;
                            }
                        return v;
                    }))
            .access("ORIENTATION", orient.first)
            .assign("ORIENTATION", orient.second)
            .access("COPIES", copies.first)
            .assign("COPIES", copies.second)
            .access("PAPERWIDTH", width.first)
            .assign("PAPERWIDTH", width.second)
            .access("PAPERHEIGHT", height.first)
            .assign("PAPERHEIGHT", height.second)
            .build();
    }();
    return c;
}

// ---- PRINTER ---------------------------------------------------------------------------------

PRINTER::PRINTER() = default;

PRINTER::~PRINTER() {
    // A job the program did not end is ended, not lost.
    if (target_) {
        target_->end_page();
        target_->end_document();
    }
}

rt::Value PRINTER::INIT(rt::Args a) {
    job_name = rt::string_or_text(a[0]);
    device = a[1];
    return rt::Value();
}

PrinterSettings PRINTER::settings() const {
    PrinterSettings s;
    if (PRINTINGDEVICE* d = device.is_object() ? dynamic_cast<PRINTINGDEVICE*>(device.object_value()) : nullptr) {
        s = d->settings;
    } else {
        std::vector<PrinterSettings> all = model().backend().printers();
        if (!all.empty()) s = all.front();
    }
    if (border_outside_paper && border > 0) {
        // Tenths of a millimetre: a point is 254 / 72 of them.
        const int grow = static_cast<int>(std::lround(2 * border * 254.0 / 72.0));
        s.paper_width += grow;
        s.paper_height += grow;
        s.paper_size = 256;
    }
    s.border = std::max(s.border, border);
    return s;
}

rt::Value PRINTER::BEGINDOC(rt::Args) {
    if (target_) return rt::Value(true);
    refusal.clear();
    target_ = model().backend().open_printer(settings());
    if (!target_ || !target_->begin_document(job_name)) {
        if (target_) refusal = target_->refusal();
        target_.reset();
        return rt::Value(false);
    }
    page_ = &target_->begin_page();
    page_number_ = 1;
    return rt::Value(true);
}

rt::Value PRINTER::NEWPAGE(rt::Args) {
    if (!target_) return rt::Value(false);
    target_->end_page();
    page_ = &target_->begin_page();
    ++page_number_;
    return rt::Value(true);
}

rt::Value PRINTER::ENDDOC(rt::Args) {
    if (!target_) return rt::Value(false);
    target_->end_page();
    const bool whole = target_->end_document();
    target_.reset();
    page_ = nullptr;
    return rt::Value(whole);
}

rt::Value PRINTER::ABORT(rt::Args) {
    if (!target_) return rt::Value(false);
    target_->abort_document();
    target_.reset();
    page_ = nullptr;
    return rt::Value(true);
}

rt::Value PRINTER::PRINTEREXPOSE(rt::Args) { return rt::Value(false); }

rt::Value PRINTER::PRINT(rt::Args) {
    if (!reg::truthy(BEGINDOC({}))) return rt::Value(false);
    for (int guard = 0; guard < 100000; ++guard) {
        rt::Ref<EVENT> ev(new EVENT);
        ev->wparam = static_cast<uintptr_t>(page_number_);
        ev->window = rt::Value(this);
        bool more = reg::truthy(PRINTEREXPOSE({rt::Value(ev)}));
        if (!more) break;
        NEWPAGE({});
    }
    return ENDDOC({});
}

rt::Value PRINTER::DRAW(rt::Args a) {
    if (!page_) return rt::Value(false);
    auto one = [&](const rt::Value& v) {
        if (DRAWINGOBJECT* d = v.is_object() ? dynamic_cast<DRAWINGOBJECT*>(v.object_value()) : nullptr) d->draw(*page_);
    };
    if (a[0].is_array())
        for (const rt::Value& v : a[0].array_value()) one(v);
    else one(a[0]);
    return rt::Value(true);
}

rt::Value PRINTER::TEXTPRINT(rt::Args a) {
    if (!page_) return rt::Value(false);
    if (font.is_object()) page_->set_font(to_fontspec(font));
    page_->text(to_point(a[1], "TEXTPRINT"), rt::string_or_text(a[0]));
    return rt::Value(true);
}

// Screen metrics at 96 dots per inch are scaled to the device: the open
// job's, or before the job the printer's own, as GETDEVICECAPS gives them,
// so that a text measured before printing starts fits the page measured
// then.
DeviceCaps PRINTER::measure_caps() {
    DeviceCaps caps{};
    if (target_) {
        caps = target_->caps();
    } else if (std::unique_ptr<PrintTarget> probe = model().backend().open_printer(settings())) {
        caps = probe->caps();
        probe->abort_document();
    }
    return caps;
}

rt::Value PRINTER::SIZETEXT(rt::Args a) { return make_dimension(text_size(rt::string_or_text(a[0]))); }

Size PRINTER::text_size(std::string_view text) {
    const FontSpec& f = to_fontspec(font);
    const Size s = model().backend().text_extent(f, text);
    const DeviceCaps caps = measure_caps();
    return {s.width * caps.dpi_x / 96, s.height * caps.dpi_y / 96};
}

int PRINTER::text_height(std::string_view text, bool* by_font) {
    const FontSpec& f = to_fontspec(font);
    const Backend& b = model().backend();
    const int h = b.text_height(f, text);
    if (by_font) *by_font = b.height_by_font(f);
    return h * measure_caps().dpi_y / 96;
}

int PRINTER::Widths::width(std::string_view text) {
    const rt::Value& f = printer_.font;
    if (!f.is_object()) return printer_.text_size(text).width;
    if (!font_.is_object() || font_.object_value() != f.object_value()) {
        font_ = f;
        advances_ = nullptr;
        // Before a job texts are measured for a printer asked each time.
        if (printer_.target_) {
            const FontSpec& spec = to_fontspec(f);
            advances_ = model().backend().face_advances(spec);
            stretch_ = spec.stretch;
            dpi_x_ = printer_.target_->caps().dpi_x;
        }
    }
    if (advances_) {
        const int w = advances_->width_if_alone(text);
        if (w >= 0) return stretched_width(stretch_, w) * dpi_x_ / 96;
    }
    return printer_.text_size(text).width;
}

bool PRINTER::height_by_font() { return model().backend().height_by_font(to_fontspec(font)); }

rt::Value PRINTER::GETDEVICECAPS(rt::Args a) {
    std::unique_ptr<PrintTarget> probe;
    const PrintTarget* t = target_.get();
    if (!t) {
        probe = model().backend().open_printer(settings());
        t = probe.get();
    }
    DeviceCaps c = t ? t->caps() : DeviceCaps{};
    if (probe) probe->abort_document();
    switch (a[0].is_number() ? static_cast<int>(a[0].as_long("GETDEVICECAPS")) : 0) {
        case HORZRES: return rt::Value(c.horz_res);
        case VERTRES: return rt::Value(c.vert_res);
        case RASTERCAPS: return rt::Value(0);
        case LOGPIXELSX: return rt::Value(c.dpi_x);
        case LOGPIXELSY: return rt::Value(c.dpi_y);
        case PHYSICALWIDTH: return rt::Value(c.physical_width);
        case PHYSICALHEIGHT: return rt::Value(c.physical_height);
        case PHYSICALOFFSETX: return rt::Value(c.offset_x);
        case PHYSICALOFFSETY: return rt::Value(c.offset_y);
        default: return rt::Value(0);
    }
}

const rt::Class& PRINTER::static_class() {
    using P = PRINTER;
    static const rt::Class& c =
        rt::ClassDef<P>("PRINTER")
            .creatable()
            .declared()
            .method("DESTROY", &P::ENDDOC)
            .access("ISVALID", reg::Getter<P>([](P& p) {
                PRINTINGDEVICE* d = p.device.is_object() ? dynamic_cast<PRINTINGDEVICE*>(p.device.object_value()) : nullptr;
                return rt::Value(d ? d->valid : !model().backend().printers().empty());
            }))
            .access("PAGENUMBER", reg::Getter<P>([](P& p) { return rt::Value(p.page_number()); }))
            .access("FONT", reg::Getter<P>([](P& p) { return p.font; }))
            .assign("FONT", reg::Setter<P>([](P& p, const rt::Value& v) {
                p.font = v;
                return v;
            }))
            .access("CANVASAREA", reg::Getter<P>([](P& p) {
                return make_box({0, 0}, p.page() ? p.page()->size() : Size{});
            }))
            .build();
    return c;
}

}  // namespace gui
