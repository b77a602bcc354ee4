#include "reader/syntax/FormLexer.h"

#include "base/Lookup.h"
#include "reader/syntax/Utf8.h"

namespace
{

struct TPunctuation
{
    char Character;
    TTokenKind Kind;
};

constexpr TPunctuation Punctuations[] = {
    {':', TTokenKind::Colon},       {'=', TTokenKind::Equals},       {'.', TTokenKind::Dot},
    {',', TTokenKind::Comma},       {'{', TTokenKind::OpenBrace},    {'}', TTokenKind::CloseBrace},
    {'[', TTokenKind::OpenBracket}, {']', TTokenKind::CloseBracket}, {'(', TTokenKind::OpenParen},
    {')', TTokenKind::CloseParen},
};

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool IsIdentifierStart(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsIdentifierPart(char c)
{
    return IsIdentifierStart(c) || IsDigit(c);
}

class TLexer
{
  public:
    explicit TLexer(std::string_view text) : text_(text)
    {
        if (text_.starts_with(ByteOrderMark))
        {
            at_ = ByteOrderMark.size();
        }
    }

    std::vector<TToken> Run()
    {
        std::vector<TToken> tokens;
        for (;;)
        {
            SkipSpaceAndComments();
            const TSourcePosition where = where_;
            if (AtEnd())
            {
                tokens.push_back({TTokenKind::EndOfText, "", where, where});
                return tokens;
            }
            TToken token = NextToken(where);
            token.End = where_;
            tokens.push_back(std::move(token));
        }
    }

  private:
    bool AtEnd() const { return at_ >= text_.size(); }
    char Peek(std::size_t ahead = 0) const
    {
        return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0';
    }
    // LF, a lone CR, and the CR of CRLF end a line; the LF of CRLF does not count again.
    bool AtLineEnd() const { return Peek() == '\n' || Peek() == '\r'; }

    // Moves past one character, which may take several bytes, and returns its length.
    std::size_t Advance()
    {
        const std::size_t length = DecodeUtf8(text_, at_).Length;
        if (length == 0)
        {
            FailAt(where_, "the text is not valid UTF-8");
        }
        const bool endsLine = Peek() == '\n' || (Peek() == '\r' && Peek(1) != '\n');
        if (endsLine)
        {
            ++where_.Line;
            where_.Column = 1;
        }
        else if (Peek() != '\r')
        {
            ++where_.Column;
        }
        at_ += length;
        return length;
    }

    void SkipSpaceAndComments()
    {
        while (!AtEnd())
        {
            const char c = Peek();
            if (c == ' ' || c == '\t' || AtLineEnd())
            {
                Advance();
            }
            else if (c == '#')
            {
                while (!AtEnd() && !AtLineEnd())
                {
                    Advance();
                }
            }
            else
            {
                return;
            }
        }
    }

    TToken NextToken(TSourcePosition where)
    {
        const char c = Peek();
        if (IsIdentifierStart(c))
        {
            return {TTokenKind::Identifier, TakeWhile(IsIdentifierPart), where, {}};
        }
        if (IsDigit(c) || (c == '-' && IsDigit(Peek(1))))
        {
            std::string digits(1, c);
            Advance();
            return {TTokenKind::Integer, digits + TakeWhile(IsDigit), where, {}};
        }
        if (c == '"')
        {
            return {TTokenKind::String, TakeString(where), where, {}};
        }
        if (const TPunctuation* punctuation = FindEntry(Punctuations, c, &TPunctuation::Character))
        {
            Advance();
            return {punctuation->Kind, std::string(1, c), where, {}};
        }
        const std::size_t start = at_;
        const std::size_t length = Advance();
        FailAt(where, "unexpected character '" + std::string(text_.substr(start, length)) + "'");
    }

    std::string TakeWhile(bool (*belongs)(char))
    {
        const std::size_t start = at_;
        while (!AtEnd() && belongs(Peek()))
        {
            Advance();
        }
        return std::string(text_.substr(start, at_ - start));
    }

    // A string stands on one line; inside it, \" is a quote and \\ a backslash.
    std::string TakeString(TSourcePosition where)
    {
        Advance();
        std::string value;
        for (;;)
        {
            if (AtEnd() || AtLineEnd())
            {
                FailAt(where, "unterminated string");
            }
            if (Peek() == '"')
            {
                Advance();
                return value;
            }
            if (Peek() == '\\')
            {
                const TSourcePosition escape = where_;
                Advance();
                if (Peek() != '"' && Peek() != '\\')
                {
                    FailAt(escape, "unknown escape in string");
                }
            }
            const std::size_t start = at_;
            const std::size_t length = Advance();
            value.append(text_.substr(start, length));
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
    TSourcePosition where_;
};

} // namespace

std::string DescribeTokenKind(TTokenKind kind)
{
    switch (kind)
    {
    case TTokenKind::Identifier:
        return "a name";
    case TTokenKind::Integer:
        return "a number";
    case TTokenKind::String:
        return "a string";
    case TTokenKind::EndOfText:
        return "the end of the text";
    default:
        break;
    }
    if (const TPunctuation* punctuation = FindEntry(Punctuations, kind, &TPunctuation::Kind))
    {
        return std::string("'") + punctuation->Character + "'";
    }
    return "a token";
}

std::vector<TToken> LexFormText(std::string_view text)
{
    return TLexer(text).Run();
}
