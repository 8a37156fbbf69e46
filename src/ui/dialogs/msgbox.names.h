// Written by cmake/declared_classes.py from src/ui/dialogs/msgbox.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace ui {
class DLGTEXTBOX;
class TBYESNOBOX;
class TBOKCANCELBOX;
class TBRETRYCANCELBOX;
class TBWARNINGBOX;
class TBINFOBOX;
class TBERRORBOX;
class TBLOGERRORBOX;
class TBMESSAGEBOX;
class QUESTIONBOX;
}  // namespace ui

namespace names::ui {

// DLGTEXTBOX: its members, its controls.
struct DLGTEXTBOX {
    struct Msg {
        static const ::rt::Symbol& NSTYLE() { return "NSTYLE"_sym; }
        static const ::rt::Symbol& RTNVAL() { return "RTNVAL"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& CHANGESIZE() { return "CHANGESIZE"_sym; }
        static const ::rt::Symbol& SHOWINCENTER() { return "SHOWINCENTER"_sym; }
        static const ::rt::Symbol& PBYES() { return "PBYES"_sym; }
        static const ::rt::Symbol& PBNO() { return "PBNO"_sym; }
        static const ::rt::Symbol& KEYUP() { return "KEYUP"_sym; }
        static const ::rt::Symbol& MESSAGE() { return "MESSAGE"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCCTEXT() { return "ODCCTEXT"_sym; }
        static const ::rt::Symbol& OCCPBYES() { return "OCCPBYES"_sym; }
        static const ::rt::Symbol& OCCPBNO() { return "OCCPBNO"_sym; }
        static const ::rt::Symbol& ODCICON() { return "ODCICON"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBYESNOBOX: its members.
struct TBYESNOBOX {
    struct Msg {
        static const ::rt::Symbol& YESCAPTION() { return "YESCAPTION"_sym; }
        static const ::rt::Symbol& NOCAPTION() { return "NOCAPTION"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& CHANGESIZE() { return "CHANGESIZE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBOKCANCELBOX: its members.
struct TBOKCANCELBOX {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBRETRYCANCELBOX: its members.
struct TBRETRYCANCELBOX {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBWARNINGBOX: its members.
struct TBWARNINGBOX {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBINFOBOX: its members.
struct TBINFOBOX {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBERRORBOX: its members.
struct TBERRORBOX {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBLOGERRORBOX: its members.
struct TBLOGERRORBOX {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBMESSAGEBOX: its members.
struct TBMESSAGEBOX {
    struct Msg {
        static const ::rt::Symbol& TIMER() { return "TIMER"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// QUESTIONBOX: its members.
struct QUESTIONBOX {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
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
struct rt::ClassNames<::ui::DLGTEXTBOX> : ::names::ui::DLGTEXTBOX {};
template <>
struct rt::ClassNames<::ui::TBYESNOBOX> : ::names::ui::TBYESNOBOX {};
template <>
struct rt::ClassNames<::ui::TBOKCANCELBOX> : ::names::ui::TBOKCANCELBOX {};
template <>
struct rt::ClassNames<::ui::TBRETRYCANCELBOX> : ::names::ui::TBRETRYCANCELBOX {};
template <>
struct rt::ClassNames<::ui::TBWARNINGBOX> : ::names::ui::TBWARNINGBOX {};
template <>
struct rt::ClassNames<::ui::TBINFOBOX> : ::names::ui::TBINFOBOX {};
template <>
struct rt::ClassNames<::ui::TBERRORBOX> : ::names::ui::TBERRORBOX {};
template <>
struct rt::ClassNames<::ui::TBLOGERRORBOX> : ::names::ui::TBLOGERRORBOX {};
template <>
struct rt::ClassNames<::ui::TBMESSAGEBOX> : ::names::ui::TBMESSAGEBOX {};
template <>
struct rt::ClassNames<::ui::QUESTIONBOX> : ::names::ui::QUESTIONBOX {};
