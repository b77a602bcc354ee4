/*
 * Turns the text of a form description into a list of tokens in one forward pass, closed by an
 * EndOfText token. LexFormText runs a TLexer, which skips blanks and comments, notes the position
 * and reads one token, over and over. The byte offset and the line and column change together in
 * Advance alone, so they stay in step and all text passed over has been checked as UTF-8. The
 * first error throws EFormError, and no partial list is returned.
 */
#include "FormLexer.h"

namespace
{

struct TPunctuation
{
    char Character;
    TTokenKind Kind;
};

// The table is used in both directions: NextToken looks up the kind by character, and
// DescribeTokenKind the character by kind.
constexpr TPunctuation Punctuations[] = {
    {':', TTokenKind::Colon},       {'=', TTokenKind::Equals},       {'.', TTokenKind::Dot},
    {',', TTokenKind::Comma},       {'{', TTokenKind::OpenBrace},    {'}', TTokenKind::CloseBrace},
    {'[', TTokenKind::OpenBracket}, {']', TTokenKind::CloseBracket}, {'(', TTokenKind::OpenParen},
    {')', TTokenKind::CloseParen},
};

bool IsIdentifierStart(char c)
{
    // The ranges are plain ASCII and do not depend on the locale, so a letter such as é cannot be
    // part of a name.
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

// The length of the UTF-8 sequence that starts at text[at], or 0 if none starts there.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at)
{
    // Where char is signed, bytes from 0x80 up are negative and would pass the ASCII test below
    // without this cast.
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    // The smallest value that needs a sequence of this length. It rejects overlong forms: the
    // bytes C0 80 decode to 0, which is below 0x80.
    unsigned minimum = 0;
    unsigned value = 0;
    if (lead < 0x80)
    {
        return 1;
    }
    if ((lead & 0xE0) == 0xC0)
    {
        length = 2;
        minimum = 0x80;
        value = lead & 0x1F;
    }
    else if ((lead & 0xF0) == 0xE0)
    {
        length = 3;
        minimum = 0x800;
        value = lead & 0x0F;
    }
    else if ((lead & 0xF8) == 0xF0)
    {
        length = 4;
        minimum = 0x10000;
        value = lead & 0x07;
    }
    else
    {
        return 0;
    }
    // The sequence is cut off by the end of the text; this test keeps the loop below within
    // bounds.
    if (at + length > text.size())
    {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i)
    {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80)
        {
            return 0;
        }
        // Each following byte adds six bits. For C3 A9 the lead gives 3, and 3 * 64 + 0x29 makes
        // 0xE9.
        value = (value << 6) | (next & 0x3F);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    return value < minimum || value > 0x10FFFF || surrogate ? 0 : length;
}

class TLexer
{
  public:
    // The lexer keeps a view and a reference, so both the text and the resource name must outlive
    // it.
    TLexer(std::string_view text, const std::string& resource) : text_(text), resource_(resource) {}

    std::vector<TToken> Run()
    {
        std::vector<TToken> tokens;
        for (;;)
        {
            SkipSpaceAndComments();
            // Taken after the blanks are skipped, so a token's position is that of its first
            // character.
            const TSourcePosition where = where_;
            if (AtEnd())
            {
                tokens.push_back({TTokenKind::EndOfText, "", where});
                return tokens;
            }
            tokens.push_back(NextToken(where));
        }
    }

  private:
    bool AtEnd() const { return at_ >= text_.size(); }
    char Peek(std::size_t ahead = 0) const
    {
        // Past the end this yields a NUL, which starts no token, so callers can look ahead without
        // testing the length first.
        return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0';
    }

    // Moves past one character, which may take several bytes, and returns its length.
    std::size_t Advance()
    {
        // There must be a character left, since the length function reads text_[at_] unchecked. A
        // bad sequence throws before the position moves, so the error names its place.
        const std::size_t length = Utf8SequenceLength(text_, at_);
        if (length == 0)
        {
            throw EFormError(resource_, where_, "the text is not valid UTF-8");
        }
        if (text_[at_] == '\n')
        {
            ++where_.Line;
            where_.Column = 1;
        }
        else
        {
            // Columns count characters, not bytes: a two-byte é moves the column by one and at_ by
            // two.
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
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            {
                Advance();
            }
            else if (c == '#')
            {
                // The line break is left for the outer loop. Comments go through Advance too, so
                // invalid UTF-8 in them is an error as well.
                while (!AtEnd() && Peek() != '\n')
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
            return {TTokenKind::Identifier, TakeWhile(IsIdentifierPart), where};
        }
        // A minus belongs to a number only if a digit follows directly: -5 is one token, while "-
        // 5" fails at the minus. The digits stay text, and no range is checked here.
        if (IsDigit(c) || (c == '-' && IsDigit(Peek(1))))
        {
            std::string digits(1, c);
            Advance();
            return {TTokenKind::Integer, digits + TakeWhile(IsDigit), where};
        }
        if (c == '"')
        {
            return {TTokenKind::String, TakeString(where), where};
        }
        for (const TPunctuation& punctuation : Punctuations)
        {
            if (punctuation.Character == c)
            {
                Advance();
                return {punctuation.Kind, std::string(1, c), where};
            }
        }
        // The start is kept so that the message can quote the whole character, even one of several
        // bytes.
        const std::size_t start = at_;
        const std::size_t length = Advance();
        throw EFormError(resource_, where,
                         "unexpected character '" + std::string(text_.substr(start, length)) + "'");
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
            // The error carries the position of the opening quote, not the place where the line or
            // text ran out.
            if (AtEnd() || Peek() == '\n')
            {
                throw EFormError(resource_, where, "unterminated string");
            }
            if (Peek() == '"')
            {
                Advance();
                return value;
            }
            // The backslash is dropped and the character after it is copied by the common code
            // below, so a\"b yields a"b. Since that character skips the quote test above, it does
            // not end the string. A backslash at the end of the text is reported as an unknown
            // escape.
            if (Peek() == '\\')
            {
                const TSourcePosition escape = where_;
                Advance();
                if (Peek() != '"' && Peek() != '\\')
                {
                    throw EFormError(resource_, escape, "unknown escape in string");
                }
            }
            const std::size_t start = at_;
            const std::size_t length = Advance();
            value.append(text_.substr(start, length));
        }
    }

    std::string_view text_;
    const std::string& resource_;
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
    for (const TPunctuation& punctuation : Punctuations)
    {
        if (punctuation.Kind == kind)
        {
            return std::string("'") + punctuation.Character + "'";
        }
    }
    return "a token";
}

std::vector<TToken> LexFormText(std::string_view text, const std::string& resource)
{
    return TLexer(text, resource).Run();
}
