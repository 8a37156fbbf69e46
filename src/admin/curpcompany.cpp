#include "admin/curpcompany.h"

#include <string>

#include "admin/names.msg.h"
#include "admin/pcompany.names.h"
#include "core/appinfo.h"
#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/globalconst.names.h"
#include "core/serverhelp.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.names.h"
#include "util/context.h"

using rt::Value;

rt::Value GOCURPCOMPANY;

rt::Value CURPCOMPANYCLASS::INIT(rt::Args) {
    auto blank = [](size_t n) { return rt::Value(std::string(n, ' ')); };
    NAME = blank(30);
    PCCODE = blank(1);
    ADDR1 = ADDR2 = blank(30);
    DIR = blank(10);
    REMARKS = blank(80);
    ALIAS = blank(5);
    DCFLAG = blank(1);
    OLDPCCODE = blank(1);
    OLDCOISNO = blank(5);
    return rt::Value(this);
}

bool CURPCOMPANYCLASS::UPDATE(const Value& code, const Value& server) {
    Value order = rt::send(server, dbf::msg::INDEXORD());
    rt::send(server, dbf::msg::SETORDER(), {names::PCOMPANY::Tag::PC_CD()});
    if (rt::is_true(rt::send(server, dbf::msg::SEEK(), {Value(rt::upper(rt::string_or_empty(code)))}))) {
        auto field = [&server](rt::Symbol f) { return rt::send(server, dbf::msg::FIELDGET(), {Value(f)}); };
        NAME = field(names::PCOMPANY::Fld::PCNAME());
        PCCODE = field(names::PCOMPANY::Fld::PCCODE());
        ADDR1 = field(names::PCOMPANY::Fld::PCADDR1());
        ADDR2 = field(names::PCOMPANY::Fld::PCADDR2());
        DIR = field(names::PCOMPANY::Fld::PCDIR());
        REMARKS = field(names::PCOMPANY::Fld::PCREMARKS());
        ALIAS = field(names::PCOMPANY::Fld::PCALIAS());
        DCFLAG = field(names::PCOMPANY::Fld::PCDCFLAG());
        OLDPCCODE = PCCODE;
        OLDCOISNO = core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::ISNO());
    } else {
        INIT({});
    }
    rt::send(server, dbf::msg::SETORDER(), {order});
    return true;
}

bool CURPCOMPANYCLASS::SETASCURRENT(const Value& owner) {
    const std::string before =
        rt::alltrim(rt::string_or_empty(core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP())));
    const std::string code = rt::string_or_empty(PCCODE);
    changed_prefix = before != rt::alltrim(code) && before != "1";
    if (GOKNCONST.is_object()) {
        rt::assign(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP(), PCCODE);
        rt::try_send(GOKNCONST, names::KNCONSTCLASS::Msg::INITFILENAME(), {PCCODE});
    }
    rt::send(GOMAINWINDOW, names::admin::msg::GETUSERID());
    rt::try_send(owner, names::admin::msg::RESKNCONST());
    Value menu = GETMAINMENU();
    if (menu.is_object() && GOMAINWINDOW.is_object()) rt::assign(GOMAINWINDOW, gui::msg::MENU(), menu);
    rt::try_send(owner, names::admin::msg::CHECKKNDATASECURITY(), {Value(changed_prefix)});
    // The caption block the company selection installed gives the caption.
    Value app = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID());
    Value heading = app.is_object() ? core::caption_block(app) : Value();
    if (heading.is_block() && owner.is_object()) rt::assign(owner, gui::msg::CAPTION(), rt::eval(heading, {}));
    return true;
}

const rt::Class& CURPCOMPANYCLASS::static_class() {
    using C = CURPCOMPANYCLASS;
    static const rt::Class& c = rt::ClassDef<C>("CURPCOMPANYCLASS")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
