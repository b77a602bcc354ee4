// The lexer and the parser of form descriptions, on their own: the tree they build and the
// place and reason of every refusal.
#include "reader/syntax/FormLexer.h"
#include "reader/syntax/FormParser.h"

#include <gtest/gtest.h>
#include <string>

namespace
{

// Chains the two stages in one expression, so a refusal by either one reaches the test as an
// EFormError and no tree comes back.
TComponentNode Parse(const std::string& text)
{
    return ParseFormTokens(LexFormText(text));
}

// Two components written on one line each, so that the bad cases can point at columns.
const std::string Fields = "  Memo1: TMemo { Left = 1 }\n"
                           "  Button1: TButton { OnClick = Clicked }\n";

std::string Form(const std::string& body)
{
    return "F: TReaderForm {\n" + body + "}\n";
}

std::string Nested(int depth)
{
    std::string text = "F: TReaderForm {\n";
    for (int i = 0; i < depth; ++i)
    {
        text.append("P").append(std::to_string(i)).append(": TPanel {\n");
    }
    // One brace more than there are panels, the last one for the form, so that depth is the only
    // thing wrong with the text.
    return text + std::string(static_cast<std::size_t>(depth) + 1, '}');
}

} // namespace

TEST(FormSyntax, BuildsTheTreeWithEveryPlace)
{
    const TComponentNode root = Parse("\xEF\xBB\xBF# a window\r\n"
                                      "F: TForm1 {\r\n"
                                      "  Font.Style = [fsBold, fsItalic]\r"
                                      "  Icon = (\"ab\" \"ä.\")\n"
                                      "  P: TPanel { Left = -3 }\n"
                                      "}\n");
    EXPECT_EQ(root.Name, "F");
    EXPECT_EQ(root.ClassName, "TForm1");
    EXPECT_EQ(root.Where, (TSourcePosition{2, 1}));
    EXPECT_EQ(root.ClassWhere, (TSourcePosition{2, 4}));
    // ASSERT rather than EXPECT before indexing: it leaves the test at once, where reading a
    // missing element would be undefined.
    ASSERT_EQ(root.Properties.size(), 2u);

    const TPropertyNode& style = root.Properties[0];
    EXPECT_EQ(style.Name, "Font.Style");
    // get_if gives null when the value is of another kind, hence the ASSERT before each pointer is
    // used.
    const auto* set = std::get_if<TSetValue>(&style.Value.Value);
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(set->Names.size(), 2u);
    EXPECT_EQ(set->Names[1].Text, "fsItalic");
    // Each name in a set has its own place: the bracket is at column 16, fsBold at 17 and, after
    // the comma and a blank, fsItalic at 25.
    EXPECT_EQ(set->Names[1].Where, (TSourcePosition{3, 25}));

    // A lone CR ended line 3; columns count characters, not bytes.
    const TValueNode& icon = root.Properties[1].Value;
    const auto* lines = std::get_if<TLinesValue>(&icon.Value);
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->Lines.size(), 2u);
    EXPECT_EQ(lines->Lines[1].Text, "ä.");
    // A string's place is its opening quote, not its first character: "ab" fills columns 11 to 14,
    // so the second string opens at 16.
    EXPECT_EQ(lines->Lines[1].Where, (TSourcePosition{4, 16}));

    ASSERT_EQ(root.Children.size(), 1u);
    const auto* number = std::get_if<TIntegerValue>(&root.Children[0].Properties[0].Value.Value);
    ASSERT_NE(number, nullptr);
    // The minus sign belongs to the number; the parser hands over one signed value.
    EXPECT_EQ(number->Number, -3);
    EXPECT_EQ(root.Children[0].Where, (TSourcePosition{5, 3}));
}

// One row of the table below: a text that has to be refused, with the exact place and wording of
// the refusal.
struct BadSyntax
{
    // Becomes part of the test's name, so it has to be unique in the table and made of letters and
    // digits only.
    const char* Case;
    // A std::string, not a C string, because the NulByte row carries a zero byte and gives its
    // length, 8, explicitly.
    std::string Text;
    // Line and column, both from 1, the column in characters: in ColumnsCountCharacters the
    // semicolon is at 19, though the three umlauts, two bytes each, would make it 22 in bytes.
    TSourcePosition Where;
    std::string Problem;
};

// GoogleTest finds this overload by argument lookup, so it has to stay in the namespace of
// BadSyntax. Without it a failure would print the raw bytes of the struct.
void PrintTo(const BadSyntax& bad, std::ostream* out)
{
    *out << bad.Case;
}

class FormSyntaxRefuses : public testing::TestWithParam<BadSyntax>
{
};

TEST_P(FormSyntaxRefuses, WithItsPlaceAndReason)
{
    const BadSyntax& bad = GetParam();
    try
    {
        Parse(bad.Text);
        // Reached only when the text was accepted. FAIL returns from the test instead of throwing,
        // so the handler below doesn't see it.
        FAIL() << "accepted: " << bad.Text;
    }
    catch (const EFormError& error)
    {
        EXPECT_EQ(error.Where(), bad.Where);
        EXPECT_EQ(error.Problem(), bad.Problem);
        // The stages leave the resource to the reader as a whole.
        EXPECT_EQ(error.Resource(), "");
    }
}

// Each line reads: what is wrong, the description, and the expected place and reason.
INSTANTIATE_TEST_SUITE_P(
    Table, FormSyntaxRefuses,
    testing::Values(
        BadSyntax{"MissingColon",
                  "F TReaderForm {}",
                  {1, 3},
                  "expected ':' after the component's name, found 'TReaderForm'"},
        BadSyntax{"MissingBrace",
                  "F: TReaderForm {\n" + Fields,
                  {4, 1},
                  "expected a property or a component, found the end of the text"},
        BadSyntax{"TextAfterTheForm",
                  Form(Fields) + "x",
                  {5, 1},
                  "expected the end of the text after the form's closing '}', found 'x'"},
        BadSyntax{
            "MissingValue", Form("  Left =\n" + Fields), {2, 9}, "expected a value after '='"},
        BadSyntax{"MissingValueAtTheEnd",
                  "F: T {\n  Left =",
                  {2, 9},
                  "expected a value, found the end of the text"},
        BadSyntax{
            "UnterminatedString", Form("  Caption = \"open\n"), {2, 13}, "unterminated string"},
        BadSyntax{"StringCutByACarriageReturn",
                  Form("  Caption = \"open\r  Left = 1\n"),
                  {2, 13},
                  "unterminated string"},
        BadSyntax{
            "UnknownEscape", Form("  Caption = \"a\\tb\"\n"), {2, 15}, "unknown escape in string"},
        BadSyntax{"StrayCharacter", Form("  Left = 1;\n"), {2, 11}, "unexpected character ';'"},
        BadSyntax{"ColumnsCountCharacters",
                  Form("  Caption = \"äöü\" ;\n"),
                  {2, 19},
                  "unexpected character ';'"},
        BadSyntax{"LoneCarriageReturnsEndLines",
                  "F: T {\r\r  Left = ;\r}",
                  {3, 10},
                  "unexpected character ';'"},
        BadSyntax{"CarriageReturnLineFeedEndsOneLine",
                  "F: T {\r\n\r\n  Left = ;\r\n}",
                  {3, 10},
                  "unexpected character ';'"},
        BadSyntax{
            "ByteOrderMarkInside", "F: T {\xEF\xBB\xBF}", {1, 7}, "unexpected character '\\uFEFF'"},
        BadSyntax{"NulByte", std::string("F: T {\0}", 8), {1, 7}, "unexpected character '\\x00'"},
        BadSyntax{"ControlCharacter", "F: T {\x1B}", {1, 7}, "unexpected character '\\x1B'"},
        BadSyntax{
            "NotUtf8", Form("  Caption = \"\xC3\x28\"\n"), {2, 14}, "the text is not valid UTF-8"},
        BadSyntax{"CutMultiByteCharacter",
                  "F: T { Caption = \"\xE2\x82",
                  {1, 19},
                  "the text is not valid UTF-8"},
        BadSyntax{"NumberTooLong",
                  Form("  Left = 99999999999999999999\n"),
                  {2, 10},
                  "the number 99999999999999999999 is out of range"},
        BadSyntax{"NestedTooDeeply", Nested(70), {65, 1}, "components are nested too deeply"}),
    [](const testing::TestParamInfo<BadSyntax>& info) { return info.param.Case; });

// Escaped strings, short and long, among plain ones: each keeps its own value, however many
// there are.
TEST(FormSyntax, StringsWithEscapesKeepTheirValues)
{
    const TComponentNode root =
        Parse(Form("  Icon = (\"a\\\"b\" \"plain\" \"\\\\\" \"\\\"\"\n"
                   "    \"a longer row with \\\"quotes\\\" in it, past any short string\")\n"));
    const auto* lines = std::get_if<TLinesValue>(&root.Properties[0].Value.Value);
    ASSERT_NE(lines, nullptr);
    std::vector<std::string> texts;
    for (const TValueItem& line : lines->Lines)
    {
        // The texts are collected only once the whole form is parsed, so a later escaped string
        // that overwrote an earlier one would show up here.
        texts.push_back(line.Text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"a\"b", "plain", "\\", "\"",
                                                "a longer row with \"quotes\" in it, past any "
                                                "short string"}));
    EXPECT_EQ(lines->Lines[4].Where, (TSourcePosition{3, 5}));
}

TEST(FormSyntax, MessagesShowOnlyPrintableText)
{
    EXPECT_EQ(Printable("Grüße"), "Grüße");
    // The length is given because the zero byte would otherwise end the string after "a".
    EXPECT_EQ(Printable(std::string("a\0b", 3)), "a\\x00b");
    // A lead byte with nothing after it is no character, so it is shown as a byte, with \x.
    EXPECT_EQ(Printable("\xC3"), "\\xC3");
    EXPECT_EQ(Printable("a\xE2\x80\xA8"
                        "b"),
              "a\\u2028b");
    // what() returns a C string, so a raw zero byte in the problem would cut the message off after
    // the first quote; it has to arrive there already escaped.
    const EFormError error("TFORM1", TSourcePosition{2, 3}, std::string("'\0'", 3));
    EXPECT_EQ(std::string(error.what()), "TFORM1:2:3: '\\x00'");
}
