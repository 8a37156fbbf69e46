// Tokens of expression text. Two characters read differently by position:
// where an operand is expected "[" opens a string and "#NAME" is a symbol;
// after an operand "[" is a subscript and "#" means not-equal. The parser
// says which it expects.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rt::expr {

enum class Tok : uint8_t {
    End,
    Number,
    String,
    Ident,
    SymbolLit,  // #NAME
    True,
    False,
    Plus,
    Minus,
    Star,
    Slash,
    Percent,
    Power,   // ^ or **
    Eq,      // =
    EqEq,    // ==
    Ne,      // != <> #
    Lt,
    Le,
    Gt,
    Ge,
    Dollar,
    Not,     // ! .NOT.
    And,     // .AND.
    Or,      // .OR.
    Assign,  // :=
    LParen,
    RParen,
    LBracket,
    RBracket,
    LBrace,
    RBrace,
    Bar,
    Comma,
    Colon,
    Arrow,   // ->
    Amp,     // &
    At,      // @ (an argument passed by reference)
};

struct Token {
    Tok kind = Tok::End;
    uint32_t pos = 0;          // offset of the first byte (0-based)
    uint32_t end = 0;          // offset after the last byte
    std::string_view text;     // identifier or symbol name, string contents, number digits
};

// A readable name of a token kind for error texts ("')'", "name", ...).
const char* token_name(Tok t);

class Lexer {
public:
    explicit Lexer(std::string_view text) : s_(text) {}

    // The token at the current position, read as an operand (true) or an
    // operator (false). Raises an EG_SYNTAX error for bytes that make no token.
    const Token& peek(bool operand);
    // Consumes the token last peeked.
    Token take(bool operand);
    // Offset of the next byte that is not blank.
    uint32_t offset();
    std::string_view text() const { return s_; }

private:
    Token scan(bool operand);
    void skip_blanks();

    std::string_view s_;
    uint32_t at_ = 0;
    Token cached_;
    bool has_cached_ = false;
    bool cached_operand_ = false;
};

// The EG_SYNTAX error at a 0-based offset of text.
[[noreturn]] void syntax_error(std::string_view text, uint32_t offset, const std::string& what);

}  // namespace rt::expr
