#pragma once

#include "reader/syntax/FormError.h"

#include <string>
#include <string_view>
#include <vector>

enum class TTokenKind
{
    Identifier,
    Integer,
    String,
    Colon,
    Equals,
    Dot,
    Comma,
    OpenBrace,
    CloseBrace,
    OpenBracket,
    CloseBracket,
    OpenParen,
    CloseParen,
    EndOfText,
};

struct TToken
{
    TTokenKind Kind{};
    // The identifier, the digits with their sign, or the string's value without its quotes.
    std::string Text;
    TSourcePosition Where;
    // The place just after the token's last character.
    TSourcePosition End;
};

// How a token kind is named in messages, such as "'{'" or "a string".
std::string DescribeTokenKind(TTokenKind kind);

// Splits a form description into tokens, ending with one EndOfText token. A '#' starts a
// comment that runs to the end of the line; LF, CRLF and a lone CR each end a line, and a
// byte order mark at the very start is passed over. Fails on any character that starts no
// token, an unterminated string, or text that is not UTF-8.
std::vector<TToken> LexFormText(std::string_view text);
