#pragma once

#include "reader/syntax/FormError.h"

#include <list>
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
    // The identifier, the digits with their sign, or the string's value without its quotes:
    // a view of the lexed text, or of the token list's own copy for a string with escapes.
    std::string_view Text;
    TSourcePosition Where;
    // The place just after the token's last character.
    TSourcePosition End;
};

// How a token kind is named in messages, such as "'{'" or "a string".
std::string DescribeTokenKind(TTokenKind kind);

// The tokens of a text, ending with one EndOfText token, and the values of its strings that
// hold escapes, which those tokens' texts view. The other tokens view the text itself: the
// list is good while the text is.
struct TTokenList
{
    std::vector<TToken> Tokens;
    // A list, whose strings stay where they are as it grows.
    std::list<std::string> UnescapedStrings;
};

// Splits a form description into tokens, ending with one EndOfText token. A '#' starts a
// comment that runs to the end of the line; LF, CRLF and a lone CR each end a line, and a
// byte order mark at the very start is passed over. Fails on any character that starts no
// token, an unterminated string, or text that is not UTF-8.
TTokenList LexFormText(std::string_view text);
