// Edits typed as a user types them: templates from the field spec and
// picture (fixed literals, digits only where the picture says, the century
// of the date switches), numbers that must fit, overwrite at the caret with
// the Insert key, refusals with the platform's beep; and combo boxes with an
// edit part.
#include <gtest/gtest.h>

#include "platform/gui/control.h"
#include "platform/gui/dialog.h"
#include "platform/gui/edit.h"
#include "platform/gui/headless.h"
#include "platform/gui/listbox.h"
#include "platform/gui/model.h"
#include "platform/gui/resource.h"
#include "platform/gui/robot.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/text.h"

using namespace gui;
using gui::test::Dialog;
using gui::test::Robot;

namespace edittemplate_test {

// Plays the part of a field spec. The format code looks its properties up by name, so they must be
// registered as instance variables and not just declared as members.
class TPLSPEC : public rt::Object {
    RT_CLASS(TPLSPEC)
public:
    std::string VALTYPE = "C";
    int32_t LENGTH = 10;
    int32_t DECIMALS = 0;
    std::string PICTURE;
};

const rt::Class& TPLSPEC::static_class() {
    using F = TPLSPEC;
    // A function static, so the class is built on the first call and the same object is returned
    // afterwards.
    static const rt::Class& c = rt::ClassDef<F>("TPLSPEC")
                                    .creatable()
                                    .ivar("VALTYPE", &F::VALTYPE)
                                    .ivar("LENGTH", &F::LENGTH)
                                    .ivar("DECIMALS", &F::DECIMALS)
                                    .ivar("PICTURE", &F::PICTURE)
                                    .build();
    return c;
}

// The type is passed as text because the format code reads VALTYPE as a string and takes its first
// letter.
rt::Value template_spec(const char* type, int len, int dec, const char* picture = "") {
    rt::Ref<TPLSPEC> s(new TPLSPEC);
    s->VALTYPE = type;
    s->LENGTH = len;
    s->DECIMALS = dec;
    s->PICTURE = picture;
    return rt::Value(s);
}

// One shown window with two edits and a combo box. The tests declare it after the Robot, so it is
// destroyed first and its DESTROY runs while the Robot still exists.
struct TemplateForm {
    rt::Ref<WINDOW> w;
    TemplateForm() {
        register_classes();
        // Called for its effect: the first call builds the class definition.
        TPLSPEC::static_class();
        resources().add(DialogTemplate("TplForm", 0, 0, 160, 60)
                            .control(100, ControlKind::Edit, "", 5, 5, 100, 12)
                            .named("E1")
                            .control(101, ControlKind::Edit, "", 5, 20, 100, 12)
                            .named("E2")
                            .control(102, ControlKind::ComboBox, "", 5, 35, 100, 40, CBS_DROPDOWN)
                            .named("CB"));
        // The window is created by the name of the template, so the template has to be in the
        // resources before this line.
        w = rt::ref_cast<WINDOW>(rt::create("DIALOGWINDOW"_sym, {rt::Value(), rt::Value("TplForm"), rt::Value(false)}));
        // The tests fetch E1, E2 and CB by name from the window, which needs the layout's controls
        // in place.
        w->build_layout_controls();
        rt::send(*w, "SHOW"_sym);
    }
    ~TemplateForm() { rt::send(*w, "DESTROY"_sym); }
};

}  // namespace edittemplate_test

using namespace edittemplate_test;

TEST(EditTemplates, TypedAsTheFieldSpecAndPictureDescribe) {
    struct Case {
        const char* type;
        int len, dec;
        const char* picture;
        bool century;
        const char* keys;
        const char* text;   // what the edit shows after typing
        const char* value;  // the value's text after leaving it
        int beeps;
    };
    // The beep count equals the number of refused keys. "12345678" in "999.99" fills three
    // integers and has five digits refused; length 8 with 2 decimals leaves five integers, so nine
    // digits give four beeps. The minus in "-12.5" takes one of those five places.
    const Case cases[] = {
        // Dates: fixed separators, digits only, the century of the switches.
        {"D", 8, 0, "", true, "01042024", "01/04/2024", "01/04/2024", 0},
        {"D", 8, 0, "", true, "01/04/2024", "01/04/2024", "01/04/2024", 0},
        {"D", 8, 0, "", false, "010424", "01/04/24", "01/04/24", 0},
        {"D", 8, 0, "@D", true, "1x2", "12/  /    ", "  /  /  ", 1},
        {"D", 8, 0, "", true, "010420245", "01/04/2024", "01/04/2024", 1},
        // A picture with a literal: typed over or stepped over.
        {"C", 4, 0, "@R 99:99", true, "09:45", "09:45", "0945", 0},
        {"C", 4, 0, "@R 99:99", true, "0945", "09:45", "0945", 0},
        {"C", 4, 0, "@R 99:99", true, "9a5", "95:  ", "95  ", 1},
        {"C", 4, 0, "!!!!", true, "ab1d", "AB1D", "AB1D", 0},
        // Numbers must fit the picture or the field.
        {"N", 6, 2, "999.99", true, "1234.5", "123.5", "123.50", 1},
        {"N", 6, 2, "999.99", true, "12345678", "123", "123.00", 5},
        {"N", 6, 2, "999.99", true, "1.234", "1.23", "1.23", 1},
        {"N", 8, 2, "", true, "123456789", "12345", "12345.00", 4},
        {"N", 8, 2, "", true, "-12.5", "-12.5", "-12.50", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.picture + " typed " + c.keys);
        // Declared before the Robot and the form, so it outlives both, and the century set next
        // stays in force until the window is gone.
        rt::SettingsScope keep;
        rt::settings().set_century(c.century);
        Robot r;
        TemplateForm f;
        auto& e = dynamic_cast<EDIT&>(*f.w->control("E1"_sym));
        e.fieldspec = template_spec(c.type, c.len, c.dec, c.picture);
        // The starting value matches the type of the case: an empty date, zero or an empty string.
        e.set_value(*c.type == 'D' ? rt::Value::date(0) : *c.type == 'N' ? rt::Value(0) : rt::Value(""));
        Dialog d = r.driver(*f.w);
        d.focus("E1");
        // Home followed by Shift+End selects the whole text, so the first typed key replaces what
        // was there.
        d.key(VK_HOME);
        d.key(VK_END, test::kShift);
        d.type(c.keys);
        EXPECT_EQ(e.text_value(), c.text);
        EXPECT_EQ(r.backend().beeps, c.beeps);
        // The text is checked before this key and the value after it, because leaving the edit is
        // what settles the value.
        d.key(VK_TAB);
        rt::Value v = e.value();
        // Numbers are written with the decimals of the case, so a typed "123.5" compares as
        // "123.50".
        std::string shown = v.is_date()     ? rt::dtoc(v.date_value())
                            : v.is_number() ? rt::Value::number(v.number_value(), c.dec, c.len).to_text()
                                            : v.to_text();
        // Both sides are trimmed, so padding does not matter; a blank date matches whether its
        // year has two or four positions.
        EXPECT_EQ(std::string(rt::trim_view(shown)), std::string(rt::trim_view(c.value)));
    }
}

TEST(EditTemplates, AnImpossibleDateIsRefusedWithAWord) {
    rt::SettingsScope keep;
    Robot r;
    TemplateForm f;
    auto& e = dynamic_cast<EDIT&>(*f.w->control("E1"_sym));
    e.fieldspec = template_spec("D", 8, 0);
    e.set_value(rt::Value::date(rt::ymd_to_day(2024, 4, 1)));
    Dialog d = r.driver(*f.w);
    d.focus("E1");
    d.key(VK_HOME);
    d.key(VK_END, test::kShift);
    // Each digit suits its slot, so the typing itself passes. The date as a whole is refused only
    // on leaving, when value and text both go back to 1 April 2024.
    d.type("31022024");
    EXPECT_EQ(e.text_value(), "31/02/2024");
    d.key(VK_TAB);
    EXPECT_EQ(e.value().date_value(), rt::ymd_to_day(2024, 4, 1));
    EXPECT_EQ(e.text_value(), "01/04/2024");
    ASSERT_TRUE(e.status.is_object());
    EXPECT_EQ(rt::access(e.status, "CAPTION"_sym).to_text(), "Invalid date");
    EXPECT_EQ(r.backend().beeps, 1);
    // Blanked out, the date is the empty date, without a word.
    d.focus("E1");
    d.key(VK_HOME);
    d.key(VK_END, test::kShift);
    d.key(VK_DELETE);
    d.key(VK_TAB);
    EXPECT_EQ(e.value().date_value(), 0);
    // The count runs on from the refusal above; still one means that blanking the date made no
    // sound.
    EXPECT_EQ(r.backend().beeps, 1);
}

// The insert switch belongs to the model and not to one edit, so it carries over from E1 to E2.
// The four Insert presses have to stay paired.
TEST(EditTemplates, InsertSwitchesToOverwriteAtTheCaret) {
    Robot r;
    TemplateForm f;
    auto& e = dynamic_cast<EDIT&>(*f.w->control("E1"_sym));
    e.fieldspec = template_spec("C", 10, 0);
    e.set_value(rt::Value("hello"));
    Dialog d = r.driver(*f.w);
    d.focus("E1");
    d.key(VK_HOME);
    EXPECT_TRUE(model().insert_mode());
    d.key(VK_INSERT);
    EXPECT_FALSE(model().insert_mode());
    d.type("J");
    EXPECT_EQ(e.text_value(), "Jello");
    d.key(VK_INSERT);
    // The caret stands after the "J" just typed, so with inserting back on the "x" goes before
    // "ello".
    d.type("x");
    EXPECT_EQ(e.text_value(), "Jxello");
    // Overwrite in a number keeps it fitting: the digit typed over counts.
    auto& n = dynamic_cast<EDIT&>(*f.w->control("E2"_sym));
    n.fieldspec = template_spec("N", 3, 0);
    d.focus("E2");
    d.key(VK_HOME);
    d.key(VK_END, test::kShift);
    d.type("123");
    d.key(VK_HOME);
    d.key(VK_INSERT);
    // Length 3 leaves room for three integers. Overwriting the "1" gives "923", which fits;
    // inserting would make "9123", four digits, and be refused with a beep.
    d.type("9");
    EXPECT_EQ(n.text_value(), "923");
    EXPECT_EQ(r.backend().beeps, 0);
    // Puts the shared switch back to inserting, the state this test itself expects at its start.
    d.key(VK_INSERT);
}

TEST(ComboBoxes, AnEditPartKeepsTextsNotInTheListAndEscRestores) {
    Robot r;
    TemplateForm f;
    auto* cb = dynamic_cast<COMBOBOX*>(f.w->control("CB"_sym));
    ASSERT_TRUE(cb);
    EXPECT_FALSE(cb->list_only());  // the layout's drop-down kind stands
    rt::send(*cb, "FILLUSING"_sym, {rt::Value(rt::Array{"Cash", "Credit"})});
    // This text is not among the two filled in, so it can be kept only by the edit part.
    cb->assign_value(rt::Value("Cheque"));
    EXPECT_EQ(cb->text_value(), "Cheque");
    EXPECT_EQ(cb->value().to_text(), "Cheque");
    Dialog d = r.driver(*f.w);
    d.focus("CB");
    d.type("xy");
    EXPECT_EQ(cb->text_value(), "Chequexy");
    // Esc drops the typed "xy" and brings back the last assigned text.
    d.key(VK_ESCAPE);
    EXPECT_EQ(cb->text_value(), "Cheque");
    cb->assign_value(rt::Value("Credit"));
    // Positions count from one: "Credit" is the second of two entries.
    EXPECT_EQ(cb->current(), 2);

    // Made in code, the program's free-text kind gives an edit part; the
    // drop-down list stays the default.
    rt::Ref<rt::Object> typed =
        rt::create("COMBOBOX"_sym, {rt::Value(f.w), rt::Value(200), make_point({5, 5}), make_dimension({80, 60}),
                                    rt::Value(static_cast<int>(CBS_DROPDOWN))});
    EXPECT_FALSE(dynamic_cast<COMBOBOX&>(*typed).list_only());
    rt::Ref<rt::Object> plain =
        rt::create("COMBOBOX"_sym, {rt::Value(f.w), rt::Value(201), make_point({5, 5}), make_dimension({80, 60})});
    EXPECT_TRUE(dynamic_cast<COMBOBOX&>(*plain).list_only());
}
