#include "reader/syntax/FormLexer.h"

#include "base/Lookup.h"
#include "reader/syntax/Utf8.h"

#include <array>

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

// What a byte can begin or continue, looked up once per byte: the lexer reads every byte
// of a description at start, most of them inside the icon's strings. The classes that end
// a run of plain characters in a string come last, so that one comparison finds them.
enum TByteClass : unsigned char
{
    Other,
    Minus,      // starts a negative number
    Punctuation,
    Comment,    // '#'
    Space,      // blank or tab
    Letter,     // starts and continues a name
    Digit,      // continues a name, starts a number
    LineEnd,    // LF or CR
    Quote,      // starts and ends a string
    Backslash,  // starts an escape in a string
    Multibyte,  // the lead or a continuation byte of a character beyond ASCII
};

constexpr std::array<TByteClass, 256> ByteClasses = []
{
    std::array<TByteClass, 256> classes{};
    classes[' '] = classes['\t'] = Space;
    classes['\n'] = classes['\r'] = LineEnd;
    classes['#'] = Comment;
    for (int c = 'A'; c <= 'Z'; ++c)
    {
        classes[c] = classes[c - 'A' + 'a'] = Letter;
    }
    classes['_'] = Letter;
    for (int c = '0'; c <= '9'; ++c)
    {
        classes[c] = Digit;
    }
    classes['-'] = Minus;
    classes['"'] = Quote;
    classes['\\'] = Backslash;
    for (const TPunctuation& punctuation : Punctuations)
    {
        classes[static_cast<unsigned char>(punctuation.Character)] = Punctuation;
    }
    for (int c = 0x80; c < 0x100; ++c)
    {
        classes[c] = Multibyte;
    }
    return classes;
}();

constexpr std::array<TTokenKind, 256> PunctuationKinds = []
{
    std::array<TTokenKind, 256> kinds{};
    for (const TPunctuation& punctuation : Punctuations)
    {
        kinds[static_cast<unsigned char>(punctuation.Character)] = punctuation.Kind;
    }
    return kinds;
}();

// A description holds a token for every few bytes; reserving that many spares the moves of
// a growing list. It is a guess: a denser text grows the list as usual.
constexpr std::size_t BytesPerTokenGuess = 8;

class TLexer
{
  public:
    explicit TLexer(std::string_view text) : text_(text)
    {
        if (text_.starts_with(ByteOrderMark))
        {
            at_ = lineStart_ = ByteOrderMark.size();
        }
    }

    TTokenList Run()
    {
        TTokenList list;
        std::vector<TToken>& tokens = list.Tokens;
        tokens.reserve(text_.size() / BytesPerTokenGuess + 1);
        for (;;)
        {
            SkipSpaceAndComments();
            const TSourcePosition where = Position();
            if (AtEnd())
            {
                tokens.push_back({TTokenKind::EndOfText, {}, where, where});
                return list;
            }
            TToken& token = tokens.emplace_back(NextToken(where, list.UnescapedStrings));
            token.End = Position();
        }
    }

  private:
    bool AtEnd() const { return at_ >= text_.size(); }
    TByteClass ClassAt(std::size_t at) const
    {
        return ByteClasses[static_cast<unsigned char>(text_[at])];
    }
    char Peek(std::size_t ahead = 0) const
    {
        return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0';
    }

    // Columns count characters: the bytes after the first of each character beyond ASCII
    // on the line do not count.
    TSourcePosition Position() const
    {
        return {line_, static_cast<int>(at_ - lineStart_ - continuations_) + 1};
    }

    // Moves past the bytes from the current one on whose class lies in [first, last].
    void PassClasses(TByteClass first, TByteClass last)
    {
        const char* const data = text_.data();
        const std::size_t size = text_.size();
        std::size_t at = at_;
        while (at < size &&
               static_cast<unsigned>(ByteClasses[static_cast<unsigned char>(data[at])] - first) <=
                   static_cast<unsigned>(last - first))
        {
            ++at;
        }
        at_ = at;
    }

    // Moves past the bytes from the current one on that a string or a comment holds as they
    // are, four at a time while four are left: the icon's rows are long runs of them.
    void PassPlain()
    {
        const auto plain = [this](std::size_t at)
        { return ByteClasses[static_cast<unsigned char>(text_[at])] < LineEnd; };
        const std::size_t size = text_.size();
        std::size_t at = at_;
        while (size - at >= 4 && plain(at) && plain(at + 1) && plain(at + 2) && plain(at + 3))
        {
            at += 4;
        }
        while (at < size && plain(at))
        {
            ++at;
        }
        at_ = at;
    }

    // Moves past the line end at the current byte. LF, a lone CR, and the CR of CRLF end a
    // line; the LF of CRLF does not count again.
    void PassLineEnd()
    {
        const bool crOfCrLf = text_[at_] == '\r' && Peek(1) == '\n';
        ++at_;
        if (!crOfCrLf)
        {
            ++line_;
            lineStart_ = at_;
            continuations_ = 0;
        }
    }

    // Moves past a character beyond ASCII, or fails where no valid one starts.
    void PassMultibyte()
    {
        const std::size_t length = DecodeUtf8(text_, at_).Length;
        if (length == 0)
        {
            FailAt(Position(), "the text is not valid UTF-8");
        }
        at_ += length;
        continuations_ += length - 1;
    }

    void SkipSpaceAndComments()
    {
        while (!AtEnd())
        {
            switch (ClassAt(at_))
            {
            case Space:
                PassClasses(Space, Space);
                break;
            case LineEnd:
                PassLineEnd();
                break;
            case Comment:
                SkipComment();
                break;
            default:
                return;
            }
        }
    }

    // A comment runs to the end of its line, which it leaves for the caller.
    void SkipComment()
    {
        for (;;)
        {
            PassPlain();
            if (AtEnd() || ClassAt(at_) == LineEnd)
            {
                return;
            }
            if (ClassAt(at_) == Multibyte)
            {
                PassMultibyte();
            }
            else
            {
                ++at_;
            }
        }
    }

    TToken NextToken(TSourcePosition where, std::list<std::string>& unescaped)
    {
        const std::size_t start = at_;
        switch (ClassAt(at_))
        {
        case Letter:
            PassClasses(Letter, Digit);
            return {TTokenKind::Identifier, text_.substr(start, at_ - start), where, {}};
        case Minus:
            if (at_ + 1 >= text_.size() || ClassAt(at_ + 1) != Digit)
            {
                break;
            }
            ++at_;
            [[fallthrough]];
        case Digit:
            PassClasses(Digit, Digit);
            return {TTokenKind::Integer, text_.substr(start, at_ - start), where, {}};
        case Quote:
            return {TTokenKind::String, TakeString(where, unescaped), where, {}};
        case Punctuation:
            ++at_;
            return {PunctuationKinds[static_cast<unsigned char>(text_[start])],
                    text_.substr(start, 1), where, {}};
        default:
            break;
        }
        if (ClassAt(at_) == Multibyte)
        {
            PassMultibyte();
        }
        else
        {
            ++at_;
        }
        FailAt(where, "unexpected character '" + std::string(text_.substr(start, at_ - start)) + "'");
    }

    // A string stands on one line; inside it, \" is a quote and \\ a backslash. A string
    // without escapes is its own value; one with escapes gets a copy in unescaped, put
    // together from the runs of plain characters between them.
    std::string_view TakeString(TSourcePosition where, std::list<std::string>& unescaped)
    {
        ++at_;
        std::string* value = nullptr;
        std::size_t run = at_;
        for (;;)
        {
            PassPlain();
            if (AtEnd())
            {
                FailAt(where, "unterminated string");
            }
            switch (ClassAt(at_))
            {
            case Quote:
            {
                const std::string_view last = text_.substr(run, at_ - run);
                ++at_;
                if (value == nullptr)
                {
                    return last;
                }
                return value->append(last);
            }
            case Backslash:
                if (Peek(1) != '"' && Peek(1) != '\\')
                {
                    FailAt(Position(), "unknown escape in string");
                }
                if (value == nullptr)
                {
                    value = &unescaped.emplace_back();
                }
                value->append(text_.substr(run, at_ - run));
                run = at_ + 1;
                at_ += 2;
                break;
            case Multibyte:
                PassMultibyte();
                break;
            default: // a line end
                FailAt(where, "unterminated string");
            }
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
    int line_ = 1;
    std::size_t lineStart_ = 0;
    std::size_t continuations_ = 0;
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

TTokenList LexFormText(std::string_view text)
{
    return TLexer(text).Run();
}
