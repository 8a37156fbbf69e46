#include "reports/windows/preview.h"

#include <mutex>

#include "core/context.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/rawport.h"
#include "platform/gui/values.h"
#include "platform/gui/winapi.h"
#include "platform/gui/winconst.h"
#include "platform/os/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/files.h"
#include "util/ui.h"

using rt::Value;

namespace PREVIEWWINDOW_decl {

using gui::ControlKind;
constexpr uint32_t kTextStyle = gui::ES_MULTILINE | gui::WS_VSCROLL | gui::WS_HSCROLL | gui::WS_BORDER;

constexpr ui::ControlDecl kControls[] = {
    {100, "ODCMTEXT", "RICHEDIT", ControlKind::RichEdit, "", {3, 3, 394, 230}, kTextStyle, "Text"},
};
constexpr ui::WindowDecl kWindow{"PreviewWindow", {0, 0, 400, 260}, "Preview Window", {"MS Sans Serif", 8}, kControls};

}  // namespace PREVIEWWINDOW_decl

using namespace PREVIEWWINDOW_decl;

namespace {

Value text_control(PREVIEWWINDOW& w) { return ui::control(w, "ODCMTEXT"_sym); }

}  // namespace

Value PREVIEWWINDOW::INIT(rt::Args a) {
    begin(kWindow, a);
    gui::FontSpec f;
    f.face = "Courier New";
    f.point_size = 9;
    rt::assign(text_control(*this), gui::msg::FONT(), gui::make_font(f));
    finish(kWindow, a);
    return Value();
}

Value PREVIEWWINDOW::CREATE(rt::Args a) {
    Value self(this);
    rt::assign(self, gui::msg::CAPTION(), Value(rt::string_or_empty(a[0])));
    CFILENAME = rt::string_or_empty(a[1]);
    OREPORT = a[2];
    LEDITABLE = rt::is_true(a[3]);
    const bool graph = rt::is_true(a[4]);
    Value text = text_control(*this);
    // A file that is not there shows an empty text.
    auto data = os::read_file(CFILENAME);
    rt::assign(text, gui::msg::TEXTVALUE(), Value(data.ok() ? data.value : std::string()));
    const int width = std::min(800, util::ui().screen_width() - 8);
    const int height = std::min(510, util::ui().screen_height() - 96);
    rt::assign(self, gui::msg::SIZE(), gui::make_dimension({width, height}));
    rt::assign(text, gui::msg::ORIGIN(), gui::make_point({5, 35}));
    rt::assign(text, gui::msg::SIZE(), gui::make_dimension({width - 20, height - 70}));
    if (!LEDITABLE) {
        if (graph) TBTOOLBARADD({Value("&Graph"), Value("PBGRAPH"_sym)});
        TBTOOLBARADD({Value("&Print"), Value("PBPRINT"_sym)});
        TBTOOLBARADD({Value("&Email"), Value("PBEMAIL"_sym)});
        TBTOOLBARADD({Value("E&xit"), Value("PBEXIT"_sym)});
        rt::assign(text, gui::msg::READONLY(), Value(true));
    } else {
        TBTOOLBARADD({Value("&Ok"), Value("PBOK"_sym), Value("Save && Exit")});
        TBTOOLBARADD({Value("E&xit"), Value("PBEXIT"_sym), Value("Exit Without Save")});
    }
    return Value(true);
}

Value PREVIEWWINDOW::SHOW(rt::Args a) {
    Value self(this);
    SHOWINCENTER({});
    TBTOOLBARSHOW({});
    Value text = text_control(*this);
    rt::send(text, gui::msg::SETFOCUS());
    // An Up and a Down put the caret on the first line, scrolled into view.
    if (auto* c = dynamic_cast<gui::Element*>(text.object_value()))
        for (int key : {gui::VK_UP, gui::VK_DOWN}) {
            gui::win::post_message(c->handle(), gui::WM_KEYDOWN, static_cast<uintptr_t>(key), 0);
            gui::win::post_message(c->handle(), gui::WM_KEYUP, static_cast<uintptr_t>(key), 0);
        }
    return ui::TBDATAWINDOW::SHOW(a);
}

Value PREVIEWWINDOW::KEYUP(gui::KEYEVENT* e) {
    const gui::Model& m = gui::model();
    if (e && e->KEYCODE() == gui::VK_ESCAPE && !m.key_down(gui::VK_MENU) && !m.key_down(gui::VK_CONTROL)) {
        rt::send(*this, gui::msg::ENDWINDOW());
        return Value();
    }
    return ui::TBDATAWINDOW::KEYUP(e);
}

Value PREVIEWWINDOW::QUERYCLOSE(gui::EVENT* e) {
    if (OREPORT.is_object()) rt::try_send(OREPORT, "QUERYCLOSE"_sym);
    return ui::TBDATAWINDOW::QUERYCLOSE(e);
}

Value PREVIEWWINDOW::PBGRAPH(rt::Args) {
    if (OREPORT.is_object()) rt::try_send(OREPORT, "GRAPH"_sym);
    return Value(true);
}

Value PREVIEWWINDOW::PBPRINT(rt::Args) {
    if (OREPORT.is_object()) return rt::try_send(OREPORT, "PRINT"_sym).value_or(Value(true));
    std::string port = rt::alltrim(rt::string_or_empty(core::setting(GOGLOBALCONST, "PRINTERPORT"_sym)));
    if (port.empty()) port = "PRN";
    const std::string error =
        gui::send_raw_file(port, CFILENAME, rt::string_or_empty(rt::access(*this, gui::msg::CAPTION())));
    if (!error.empty()) util::ui().error_box(Value(this), error);
    return Value(error.empty());
}

Value PREVIEWWINDOW::PBEMAIL(rt::Args) {
    Value caption = rt::access(*this, gui::msg::CAPTION());
    return Value(reports::EMAILFILE(caption, caption, Value(CFILENAME)));
}

Value PREVIEWWINDOW::PBOK(rt::Args) {
    const std::string text = rt::string_or_empty(rt::access(text_control(*this), gui::msg::TEXTVALUE()));
    const os::Status s = os::write_file(CFILENAME, text);
    if (!s.ok()) {
        // The window stays open with what was typed.
        util::ui().error_box(Value(this), "The file " + CFILENAME + " could not be written.");
        return Value(false);
    }
    rt::send(*this, gui::msg::ENDWINDOW());
    return Value(true);
}

Value PREVIEWWINDOW::PBEXIT(rt::Args) {
    rt::send(*this, gui::msg::ENDWINDOW());
    return Value(true);
}

const rt::Class& PREVIEWWINDOW::static_class() {
    using P = PREVIEWWINDOW;
    static const rt::Class& c = ui::window_class<P>("PREVIEWWINDOW", ui::TBDATAWINDOW::static_class(), kWindow)
                                    .method("INIT", &P::INIT)
                                    .method("CREATE", &P::CREATE)
                                    .method("SHOW", &P::SHOW)
                                    .method("PBGRAPH", &P::PBGRAPH)
                                    .method("PBPRINT", &P::PBPRINT)
                                    .method("PBEMAIL", &P::PBEMAIL)
                                    .method("PBOK", &P::PBOK)
                                    .method("PBEXIT", &P::PBEXIT)
                                    .build();
    return c;
}

namespace reports {

bool EMAILFILE(const Value& title, const Value& subject, const Value& file) {
    const std::string name = DEFAULTDIR(file);
    if (!os::is_file(name)) {
        util::ui().error_box(GOMAINWINDOW, name + " file not found.");
        return true;
    }
    if (!rt::is_class("EMAILWINDOW"_sym)) return true;
    rt::Ref<rt::Object> w = rt::create("EMAILWINDOW"_sym, {GOMAINWINDOW});
    // The mail window captions itself "E-Mail - [" + title + "]".
    rt::send(*w, gui::msg::SHOW(), {title, subject, Value(name), Value(), Value()});
    return true;
}

void register_preview() {
    rt::register_function("EMAILFILE", [](rt::Args a) { return Value(EMAILFILE(a[0], a[1], a[2])); });
}

}  // namespace reports
