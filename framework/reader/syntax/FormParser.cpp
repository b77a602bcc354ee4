/*
 * Turns the token list into a tree of components by recursive descent, with one method for each
 * rule of the grammar. The methods share a single position in the list, which only moves forward;
 * one token of lookahead tells a child component from a property. The first misfit throws through
 * FailAt, so no partial tree is returned. Names and values are copied into the nodes, which
 * therefore do not depend on the tokens afterwards.
 */
#include "reader/syntax/FormParser.h"

#include <charconv>
#include <stdexcept>

namespace
{

// Deeper nesting than any window needs; it keeps a hostile description from exhausting
// the stack.
constexpr int MaximumDepth = 64;

// Keeps at_ on a valid token: the list ends with EndOfText, and no method steps past that one. The
// tokens are held by reference and must outlive the parser.
class TParser
{
  public:
    explicit TParser(const std::vector<TToken>& tokens) : tokens_(tokens) {}

    TComponentNode Run()
    {
        // The root counts as depth 1, so 64 levels are accepted and the 65th fails.
        TComponentNode root = Component(1);
        Expect(TTokenKind::EndOfText, "after the form's closing '}'");
        return root;
    }

  private:
    const TToken& Current() const { return tokens_[at_]; }
    bool At(TTokenKind kind) const { return Current().Kind == kind; }

    // Returns the token it passed, or fails at the current one. The reference points into the
    // list, so it stays good while the parser moves on.
    const TToken& Expect(TTokenKind kind, const std::string& context)
    {
        if (!At(kind))
        {
            Fail("expected " + DescribeTokenKind(kind) + " " + context + ", found " + Found());
        }
        const TToken& token = Current();
        // EndOfText is matched but not passed, so that Current() still has a token to return.
        if (token.Kind != TTokenKind::EndOfText)
        {
            ++at_;
        }
        return token;
    }

    // Names and numbers are quoted as written; a string is named by its kind alone, without its
    // contents.
    std::string Found() const
    {
        const TToken& token = Current();
        switch (token.Kind)
        {
        case TTokenKind::Identifier:
        case TTokenKind::Integer:
            return Quoted(token.Text);
        case TTokenKind::String:
            return "a string";
        default:
            return DescribeTokenKind(token.Kind);
        }
    }

    static std::string Quoted(std::string_view text)
    {
        std::string quoted(1, '\'');
        quoted += text;
        quoted += '\'';
        return quoted;
    }

    [[noreturn]] void Fail(const std::string& problem) const { FailAt(Current().Where, problem); }

    TComponentNode Component(int depth)
    {
        // Checked before anything of this component is read, so the error points at the name of
        // the one that is too deep.
        if (depth > MaximumDepth)
        {
            Fail("components are nested too deeply");
        }
        TComponentNode node;
        node.Where = Current().Where;
        node.Name = Expect(TTokenKind::Identifier, "naming a component").Text;
        Expect(TTokenKind::Colon, "after the component's name");
        node.ClassWhere = Current().Where;
        node.ClassName = Expect(TTokenKind::Identifier, "naming the component's class").Text;
        Expect(TTokenKind::OpenBrace, "after the component's class");
        while (!At(TTokenKind::CloseBrace))
        {
            if (!At(TTokenKind::Identifier))
            {
                Fail("expected a property or a component, found " + Found());
            }
            // The current token is an identifier and so not the final EndOfText, which means that
            // a next one exists.
            const TTokenKind following = tokens_[at_ + 1].Kind;
            if (following == TTokenKind::Colon)
            {
                node.Children.push_back(Component(depth + 1));
            }
            else
            {
                // Whatever follows the name other than ':' comes here, and Property reports the
                // misfit: "Left 5" fails with "expected '=' after the property's name, found '5'".
                node.Properties.push_back(Property());
            }
        }
        Expect(TTokenKind::CloseBrace, "closing the component");
        return node;
    }

    TPropertyNode Property()
    {
        TPropertyNode node;
        node.Where = Current().Where;
        node.Name = Expect(TTokenKind::Identifier, "naming a property").Text;
        // Joins a dotted name into one string: the tokens Font, '.' and Height give "Font.Height".
        while (At(TTokenKind::Dot))
        {
            ++at_;
            node.Name += '.';
            node.Name += Expect(TTokenKind::Identifier, "after '.'").Text;
        }
        const TToken& equals = Expect(TTokenKind::Equals, "after the property's name");
        // A value starts on the line of its '='; what stands on a later line is the next
        // property or component, so the value is missing where the line ends.
        if (Current().Where.Line != equals.Where.Line)
        {
            // The error is placed just after the '=', not at the next token, which may be several
            // lines further down.
            FailAt(equals.End, "expected a value after '='");
        }
        node.Value = Value();
        return node;
    }

    TValueNode Value()
    {
        TValueNode value;
        value.Where = Current().Where;
        // Single-token values are passed here; SetItems and LineItems pass their own brackets.
        switch (Current().Kind)
        {
        case TTokenKind::Integer:
            value.Value = TIntegerValue{Integer(Current())};
            ++at_;
            break;
        case TTokenKind::String:
            value.Value = TStringValue{std::string(Current().Text)};
            ++at_;
            break;
        case TTokenKind::Identifier:
            value.Value = TIdentifierValue{std::string(Current().Text)};
            ++at_;
            break;
        case TTokenKind::OpenBracket:
            value.Value = SetItems();
            break;
        case TTokenKind::OpenParen:
            value.Value = LineItems();
            break;
        default:
            Fail("expected a value, found " + Found());
        }
        return value;
    }

    // from_chars takes a leading '-' and the whole range of long long; 9223372036854775808 is one
    // too many and fails at the number's place.
    long long Integer(const TToken& token) const
    {
        long long value = 0;
        const char* first = token.Text.data();
        const char* last = first + token.Text.size();
        const auto [end, error] = std::from_chars(first, last, value);
        if (error != std::errc() || end != last)
        {
            FailAt(token.Where, "the number " + std::string(token.Text) + " is out of range");
        }
        return value;
    }

    static TValueItem Item(const TToken& token) { return {std::string(token.Text), token.Where}; }

    TSetValue SetItems()
    {
        TSetValue set;
        Expect(TTokenKind::OpenBracket, "opening a set");
        // "[]" gives an empty set. After a comma a name must follow, so "[fsBold,]" fails at the
        // ']'.
        if (!At(TTokenKind::CloseBracket))
        {
            set.Names.push_back(Item(Expect(TTokenKind::Identifier, "in a set")));
            while (At(TTokenKind::Comma))
            {
                ++at_;
                set.Names.push_back(Item(Expect(TTokenKind::Identifier, "after ','")));
            }
        }
        Expect(TTokenKind::CloseBracket, "closing the set");
        return set;
    }

    TLinesValue LineItems()
    {
        TLinesValue lines;
        Expect(TTokenKind::OpenParen, "opening a list");
        // Strings follow one another without commas and may stand on separate lines; "()" gives an
        // empty list.
        while (At(TTokenKind::String))
        {
            lines.Lines.push_back(Item(Expect(TTokenKind::String, "in a list")));
        }
        Expect(TTokenKind::CloseParen, "closing the list");
        return lines;
    }

    const std::vector<TToken>& tokens_;
    std::size_t at_ = 0;
};

} // namespace

TComponentNode ParseFormTokens(const TTokenList& tokens)
{
    // Checked before parsing because Current() and the lookahead index the list without bounds
    // checks and rely on its final EndOfText.
    if (tokens.Tokens.empty() || tokens.Tokens.back().Kind != TTokenKind::EndOfText)
    {
        throw std::invalid_argument("tokens must end with EndOfText");
    }
    return TParser(tokens.Tokens).Run();
}
