/*
 * Cuts expression text into tokens on demand, one at a time, and raises the syntax errors of that
 * text. The caller peeks with the reading it expects, operand or operator, and scan() works out
 * the token while the position stays put; take() then steps past it. Token texts are views into
 * the text given to the Lexer, so that text must outlive them. syntax_error() leaves by exception,
 * which is why scan() can call it in branches that return nothing.
 */
#include "platform/runtime/expr_lexer.h"

#include "platform/runtime/error.h"

namespace rt::expr {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_name_start(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool is_name_char(char c) { return is_name_start(c) || is_digit(c); }

// Folds ASCII letters alone, whatever the locale, so bytes above 127 pass unchanged.
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The dotted word at s[i] (".T.", ".AND." ...) when there is one: its length,
// else 0.
size_t dotted(std::string_view s, size_t i, const char* word) {
    size_t n = 0;
    while (word[n]) {
        // The text is folded but word is not, so words must be given in capitals: .and. matches
        // .AND., and a text that ends too early gives 0.
        if (i + n >= s.size() || upper(s[i + n]) != word[n]) return 0;
        ++n;
    }
    return n;
}

// A tab is shown as byte 0x09. The unsigned copy keeps bytes above 127 from becoming negative
// indexes into hex.
std::string shown(std::string_view s, size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 32 && c < 127) return std::string("'") + static_cast<char>(c) + "'";
    static const char hex[] = "0123456789ABCDEF";
    return std::string("byte 0x") + hex[c >> 4] + hex[c & 15];
}

}  // namespace

const char* token_name(Tok t) {
    switch (t) {
        case Tok::End: return "end of text";
        case Tok::Number: return "number";
        case Tok::String: return "string";
        case Tok::Ident: return "name";
        case Tok::SymbolLit: return "symbol";
        case Tok::True: return "'.T.'";
        case Tok::False: return "'.F.'";
        case Tok::Plus: return "'+'";
        case Tok::Minus: return "'-'";
        case Tok::Star: return "'*'";
        case Tok::Slash: return "'/'";
        case Tok::Percent: return "'%'";
        case Tok::Power: return "'^'";
        case Tok::Eq: return "'='";
        case Tok::EqEq: return "'=='";
        case Tok::Ne: return "'!='";
        case Tok::Lt: return "'<'";
        case Tok::Le: return "'<='";
        case Tok::Gt: return "'>'";
        case Tok::Ge: return "'>='";
        case Tok::Dollar: return "'$'";
        case Tok::Not: return "'.NOT.'";
        case Tok::And: return "'.AND.'";
        case Tok::Or: return "'.OR.'";
        case Tok::Assign: return "':='";
        case Tok::LParen: return "'('";
        case Tok::RParen: return "')'";
        case Tok::LBracket: return "'['";
        case Tok::RBracket: return "']'";
        case Tok::LBrace: return "'{'";
        case Tok::RBrace: return "'}'";
        case Tok::Bar: return "'|'";
        case Tok::Comma: return "','";
        case Tok::Colon: return "':'";
        case Tok::Arrow: return "'->'";
        case Tok::Amp: return "'&'";
        case Tok::At: return "'@'";
    }
    return "token";
}

void syntax_error(std::string_view text, uint32_t offset, const std::string& what) {
    Error e = Error::make(EG_SYNTAX, "", "Syntax error: " + what);
    // The operation names the text, shortened for one-line messages.
    constexpr size_t kShown = 80;
    e.operation = text.size() > kShown ? std::string(text.substr(0, kShown)) + "..." : std::string(text);
    e.source = std::string(text);
    // Offsets count from 0 and positions from 1, which leaves 0 free to mean that no position is
    // set: a fault at the first byte gets 1.
    e.position = static_cast<int>(offset) + 1;
    throw e;
}

void Lexer::skip_blanks() {
    while (at_ < s_.size() && is_blank(s_[at_])) ++at_;
}

uint32_t Lexer::offset() {
    // Moving past blanks does not spoil a cached token, as scan() skips the same blanks itself.
    skip_blanks();
    return at_;
}

const Token& Lexer::peek(bool operand) {
    // A cached token counts only for the reading it was made with: [ peeked as an operator and
    // then as an operand is scanned again. The result refers to cached_, so a later scan changes
    // what the caller sees through it.
    if (!has_cached_ || cached_operand_ != operand) {
        uint32_t save = at_;
        cached_ = scan(operand);
        at_ = save;
        has_cached_ = true;
        cached_operand_ = operand;
    }
    return cached_;
}

Token Lexer::take(bool operand) {
    // Copied, because the next scan overwrites the cache. At the end of the text the token is
    // empty, so taking End again gives End again.
    Token t = peek(operand);
    at_ = t.end;
    has_cached_ = false;
    return t;
}

Token Lexer::scan(bool operand) {
    skip_blanks();
    Token t;
    t.pos = at_;
    const size_t n = s_.size();
    size_t i = at_;
    auto done = [&](Tok k, size_t len) {
        t.kind = k;
        t.end = static_cast<uint32_t>(i + len);
        return t;
    };
    if (i >= n) return done(Tok::End, 0);
    char c = s_[i];
    // NUL stands in at the end of the text, so the two-character tests below need no bounds check.
    char c1 = i + 1 < n ? s_[i + 1] : '\0';

    if (is_name_start(c)) {
        size_t j = i + 1;
        while (j < n && is_name_char(s_[j])) ++j;
        t.text = s_.substr(i, j - i);
        return done(Tok::Ident, j - i);
    }
    // A dot starts a number when a digit follows: .5 is read here, while .T. goes on to the
    // switch.
    if (is_digit(c) || (c == '.' && is_digit(c1))) {
        size_t j = i;
        while (j < n && is_digit(s_[j])) ++j;
        // The dot belongs to the number only with a digit behind it: 1.5 is one token, but 1.AND.
        // gives 1 and then .AND.
        if (j + 1 < n && s_[j] == '.' && is_digit(s_[j + 1])) {
            ++j;
            while (j < n && is_digit(s_[j])) ++j;
        }
        // 12AB is refused here instead of being read as 12 followed by a name.
        if (j < n && is_name_char(s_[j])) syntax_error(s_, static_cast<uint32_t>(i), "invalid number");
        t.text = s_.substr(i, j - i);
        return done(Tok::Number, j - i);
    }
    switch (c) {
        case '"':
        case '\'': {
            // There is no escape: the string runs to the next quote of the same kind, and the
            // other kind may stand inside. For 'ab' at offset 0, close is 3, the text has 2 bytes
            // and the token 4.
            size_t close = s_.find(c, i + 1);
            if (close == std::string_view::npos) syntax_error(s_, static_cast<uint32_t>(i), "unterminated string");
            t.text = s_.substr(i + 1, close - i - 1);
            return done(Tok::String, close - i + 1);
        }
        case '[':
            if (operand) {
                size_t close = s_.find(']', i + 1);
                if (close == std::string_view::npos)
                    syntax_error(s_, static_cast<uint32_t>(i), "unterminated string");
                t.text = s_.substr(i + 1, close - i - 1);
                return done(Tok::String, close - i + 1);
            }
            return done(Tok::LBracket, 1);
        case '#':
            if (operand) {
                if (!is_name_start(c1)) syntax_error(s_, static_cast<uint32_t>(i), "name expected after '#'");
                // c1 is known to start a name, so the search goes on behind it. The text leaves
                // out the # but the length counts it: #AB has text AB and length 3.
                size_t j = i + 2;
                while (j < n && is_name_char(s_[j])) ++j;
                t.text = s_.substr(i + 1, j - i - 1);
                return done(Tok::SymbolLit, j - i);
            }
            return done(Tok::Ne, 1);
        case '.': {
            static const struct {
                const char* word;
                Tok tok;
            } words[] = {{".T.", Tok::True}, {".F.", Tok::False}, {".AND.", Tok::And}, {".OR.", Tok::Or}, {".NOT.", Tok::Not}};
            for (const auto& w : words)
                if (size_t len = dotted(s_, i, w.word)) return done(w.tok, len);
            syntax_error(s_, static_cast<uint32_t>(i), "unexpected '.'");
        }
        case '+': return done(Tok::Plus, 1);
        // The longer token wins here and in the cases below, so a->b holds an arrow and not a
        // minus and a greater-than.
        case '-': return c1 == '>' ? done(Tok::Arrow, 2) : done(Tok::Minus, 1);
        case '*': return c1 == '*' ? done(Tok::Power, 2) : done(Tok::Star, 1);
        case '/': return done(Tok::Slash, 1);
        case '%': return done(Tok::Percent, 1);
        case '^': return done(Tok::Power, 1);
        case '=': return c1 == '=' ? done(Tok::EqEq, 2) : done(Tok::Eq, 1);
        case '!': return c1 == '=' ? done(Tok::Ne, 2) : done(Tok::Not, 1);
        case '<':
            if (c1 == '=') return done(Tok::Le, 2);
            if (c1 == '>') return done(Tok::Ne, 2);
            return done(Tok::Lt, 1);
        case '>': return c1 == '=' ? done(Tok::Ge, 2) : done(Tok::Gt, 1);
        case '$': return done(Tok::Dollar, 1);
        case ':': return c1 == '=' ? done(Tok::Assign, 2) : done(Tok::Colon, 1);
        case '(': return done(Tok::LParen, 1);
        case ')': return done(Tok::RParen, 1);
        case ']': return done(Tok::RBracket, 1);
        case '{': return done(Tok::LBrace, 1);
        case '}': return done(Tok::RBrace, 1);
        case '|': return done(Tok::Bar, 1);
        case ',': return done(Tok::Comma, 1);
        case '&': return done(Tok::Amp, 1);
        case '@': return done(Tok::At, 1);
        default: break;
    }
    syntax_error(s_, static_cast<uint32_t>(i), "unexpected " + shown(s_, i));
}

}  // namespace rt::expr
