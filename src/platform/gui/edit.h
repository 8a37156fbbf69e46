// Edits. A single-line edit keeps its text, caret and selection, and a
// typed VALUE: the text is shown from the value through the edit's format
// (field spec and picture, editformat.h) and read back through it.
// Typing marks the edit MODIFIED; VALUE or __UPDATE take the text into the
// value. PERFORMVALIDATIONS asks the field spec; a failure stays in STATUS.
#pragma once

#include <string>
#include <utility>

#include "platform/gui/control.h"
#include "platform/gui/edit.names.h"
#include "platform/gui/editformat.h"

namespace gui {

class EDIT : public TEXTCONTROL {
    RT_CLASS(EDIT)
public:
    rt::Value value() override;
    void set_value(const rt::Value& v) override;
    std::string text_value() const override { return text_; }
    void set_text_value(std::string t) override;
    void update() override;
    bool perform_validations() override;
    uint32_t focus_code(bool got) const override;
    int dialog_code() const override;
    void default_key(KEYEVENT* e) override;
    void default_char(uint32_t ch) override;
    rt::Value FOCUSCHANGE(EVENT* e) override;
    rt::Value DISPATCH(EVENT* e) override;

    // The format from the field spec and picture.
    EditFormat format() const;
    const rt::Value& stored_value() const { return value_; }
    // Replaces the selection with text as typing does (marks MODIFIED and
    // tells the owner EN_CHANGE); false when the edit refused it (read-only,
    // or longer than its limit).
    bool replace_selection(std::string_view text);
    // The clipboard commands: the selection copied to the clipboard (copy),
    // copied and removed (cut), or the clipboard's text put in its place
    // as typing does (paste). FALSE when there was nothing to copy or the
    // edit refused the change.
    bool copy();
    bool cut();
    bool paste();
    void set_selection(int start, int end);
    int sel_start() const { return sel_start_; }
    int sel_end() const { return sel_end_; }
    // The caret stands at one end of the selection and the anchor at the
    // other: a selection made leftward has its caret at the start.
    int caret() const { return caret_at_start_ ? sel_start_ : sel_end_; }
    int anchor() const { return caret_at_start_ ? sel_end_ : sel_start_; }
    // The caret position a click at x (client pixels) puts: the nearest
    // character boundary in the edit's font, no further than just after
    // the last character that is not a blank.
    int position_at(int x) const;
    bool read_only() const;
    // Shows the stored value again (Esc), keeping MODIFIED, VALUECHANGED
    // and STATUS as they were.
    void reshow_value();
    // Text pasted past the length of the edit's field spec is refused whole
    // (nothing is cut): while refused_too_wide() hears of it (nothing here;
    // the program's edits say why), STATUS holds the field spec's verdict
    // on the too-long text; afterwards it is what it was, since the edit
    // keeps the text it had. A key typed into a full edit is refused with a
    // beep alone, as the platform's edit refuses it: typed over the
    // selection, or in overwrite mode over the character at the caret, it
    // takes that place instead.
    virtual void refused_too_wide();

    // A button drawn at the right end of the edit (0 none, 1 a push face
    // with a caption, 2 a down arrow), as wide as a scroll bar. A click on
    // it sends the edit WM_NCLBUTTONDOWN with the hit code HT_EDITBUTTON;
    // what it opens is the program's.
    int trailing_button = 0;
    std::string trailing_caption;
    // Whether a point of the edit (y up) lies on the trailing button.
    bool on_trailing_button(Point p) const;

    std::string picture;  // overrides the field spec's picture
    int focus_select = 1; // 0 nothing, 1 all, 2 caret home, 3 caret end, 4 after the last non-blank
    int scroll_mode = 0;
    int text_limit = 0;   // 0: none

protected:
    void show_text(std::string t);
    // The text a value is shown as (in the template's shape when there is one).
    std::string text_for(const rt::Value& v);
    // Typing into a template: slots take their kind of character, literals
    // are typed over, the text keeps its shape; refused keys beep.
    void template_char(const EditTemplate& t, uint32_t ch);
    void template_clear(const EditTemplate& t, int from, int to);
    // Asks the field spec about a text too long for the edit; when it
    // refuses, STATUS takes its verdict and refused_too_wide() runs.
    void refuse_too_wide(const std::string& t);
    // replace_selection, for a key typed (refused without a word) or not.
    bool replace_selection(std::string_view text, bool typed_key);
    // The typed text after a change (marks MODIFIED, tells EN_CHANGE).
    void typed(std::string t, int caret);
    std::string text_;
    rt::Value value_;
    int sel_start_ = 0;
    int sel_end_ = 0;
    bool caret_at_start_ = false;
};

class SINGLELINEEDIT : public EDIT {
    RT_CLASS(SINGLELINEEDIT)
public:
    uint32_t kind_style() const override;
};

class MULTILINEEDIT : public EDIT {
    RT_CLASS(MULTILINEEDIT)
public:
    uint32_t kind_style() const override;
    int dialog_code() const override;
    void default_key(KEYEVENT* e) override;
    void default_char(uint32_t ch) override;
};

class RICHEDIT : public MULTILINEEDIT {
    RT_CLASS(RICHEDIT)
public:
    rt::Value DISPATCH(EVENT* e) override;
    // The links automatic detection finds in the text, as character
    // ranges [first, last): words that start with a scheme (http://,
    // https://, ftp://, mailto:, file:, news:) or with "www.", up to the
    // next blank or angle bracket, without trailing punctuation.
    std::vector<std::pair<int, int>> links() const;
    bool auto_url = false;
    rt::Value background_color;
};

}  // namespace gui
