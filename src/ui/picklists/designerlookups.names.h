// Written by cmake/declared_classes.py from src/ui/picklists/designerlookups.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace ui {
class ARRAYSLE;
class FILESLE;
class FIELDSPECSLE;
class ACTCLASSSLE;
class TBCOLSLE;
class FIELDSLE;
class ARRAYSLEBROWSER;
}  // namespace ui

namespace names::ui {

// ARRAYSLE: its members, its fields.
struct ARRAYSLE {
    struct Msg {
        static const ::rt::Symbol& CORDFIELD() { return "CORDFIELD"_sym; }
        static const ::rt::Symbol& ASTRU() { return "ASTRU"_sym; }
        static const ::rt::Symbol& ADATA() { return "ADATA"_sym; }
        static const ::rt::Symbol& ACOLS() { return "ACOLS"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& SETORDER() { return "SETORDER"_sym; }
        static const ::rt::Symbol& TBSEEK() { return "TBSEEK"_sym; }
        static const ::rt::Symbol& ORDERKEYVAL() { return "ORDERKEYVAL"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& CLASSNAME() { return "CLASSNAME"_sym; }
    };

    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// FILESLE: its members, its fields.
struct FILESLE {
    struct Msg {
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& FILENAME() { return "FILENAME"_sym; }
        static const ::rt::Symbol& REMARK() { return "REMARK"_sym; }
    };

    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// FIELDSPECSLE: its members.
struct FIELDSPECSLE {
    struct Msg {
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// ACTCLASSSLE: its members.
struct ACTCLASSSLE {
    struct Msg {
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBCOLSLE: its members.
struct TBCOLSLE {
    struct Msg {
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// FIELDSLE: its members, its fields.
struct FIELDSLE {
    struct Msg {
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& FILENAME() { return "FILENAME"_sym; }
        static const ::rt::Symbol& FIELDNAME() { return "FIELDNAME"_sym; }
        static const ::rt::Symbol& TYPE() { return "TYPE"_sym; }
        static const ::rt::Symbol& WIDTH() { return "WIDTH"_sym; }
        static const ::rt::Symbol& DECIMALS() { return "DECIMALS"_sym; }
        static const ::rt::Symbol& REMARK() { return "REMARK"_sym; }
    };

    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// ARRAYSLEBROWSER: its members.
struct ARRAYSLEBROWSER {
    struct Msg {
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::ui

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::ui::ARRAYSLE> : ::names::ui::ARRAYSLE {};
template <>
struct rt::ClassNames<::ui::FILESLE> : ::names::ui::FILESLE {};
template <>
struct rt::ClassNames<::ui::FIELDSPECSLE> : ::names::ui::FIELDSPECSLE {};
template <>
struct rt::ClassNames<::ui::ACTCLASSSLE> : ::names::ui::ACTCLASSSLE {};
template <>
struct rt::ClassNames<::ui::TBCOLSLE> : ::names::ui::TBCOLSLE {};
template <>
struct rt::ClassNames<::ui::FIELDSLE> : ::names::ui::FIELDSLE {};
template <>
struct rt::ClassNames<::ui::ARRAYSLEBROWSER> : ::names::ui::ARRAYSLEBROWSER {};
