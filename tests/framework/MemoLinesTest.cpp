/*
 * Checks a memo's Lines() against the text of its editor widget. A table sets the editor's text
 * directly, as if typed, then adds lines one by one and compares the returned index, Count,
 * Strings and Text after them. Two further tests cover refused line breaks and a long run of adds
 * ended by Clear.
 */
#include "ControlWidgets.h"
#include "controls/Memo.h"

#include <QPlainTextEdit>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

struct LinesCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and use only
    // characters GoogleTest allows there.
    const char* Case;
    const char* Before;
    std::vector<std::string> Added;
    std::string After;
    int Count;
};

void PrintTo(const LinesCase& c, std::ostream* out)
{
    *out << c.Case;
}

class MemoLinesAdd : public testing::TestWithParam<LinesCase>
{
};

} // namespace

TEST_P(MemoLinesAdd, MakesTheTextItsLastLine)
{
    const LinesCase& c = GetParam();
    TMemo memo;
    EditorOf(memo).setPlainText(QString::fromUtf8(c.Before));
    for (const std::string& line : c.Added)
    {
        // The count before an add is the new line's index. A closing break opens no line of its
        // own: "Hallo\n" counts 1, so the add returns 1 and no blank line comes between.
        const int before = memo.Lines().Count();
        EXPECT_EQ(memo.Lines().Add(line), before);
        EXPECT_EQ(memo.Lines().Count(), before + 1);
        EXPECT_EQ(memo.Lines().Strings(before), line);
    }
    EXPECT_EQ(memo.Lines().Text(), c.After);
    EXPECT_EQ(memo.Lines().Count(), c.Count);
    // Text, Count and Strings tell the same lines; Text may end in one more break.
    std::string joined;
    for (int i = 0; i < memo.Lines().Count(); ++i)
    {
        if (i > 0)
        {
            joined += '\n';
        }
        joined += memo.Lines().Strings(i);
    }
    const std::string text = memo.Lines().Text();
    // The extra break marks an empty last line: "a" with "" added joins to "a\n", while Text is
    // "a\n\n".
    EXPECT_TRUE(text == joined || text == joined + "\n") << text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, MemoLinesAdd,
    testing::Values(
        LinesCase{"EmptyMemo", "", {"381654729"}, "381654729", 1},
        LinesCase{"NothingAdded", "", {}, "", 0},
        LinesCase{"UserTextWithoutBreak", "Hallo", {"381654729"}, "Hallo\n381654729", 2},
        LinesCase{"UserTextWithBreak", "Hallo\n", {"381654729"}, "Hallo\n381654729", 2},
        LinesCase{"UserTextWithBlankLine", "Hallo\n\n", {"1"}, "Hallo\n\n1", 3},
        LinesCase{"SeveralAdds", "", {"a", "b", "c"}, "a\nb\nc", 3},
        LinesCase{"Umlauts", "Grüße", {"schließen"}, "Grüße\nschließen", 2},
        LinesCase{"EmptyLineInAnEmptyMemo", "", {""}, "\n", 1},
        LinesCase{"EmptyLineBetween", "", {"a", "", "b"}, "a\n\nb", 3},
        LinesCase{"EmptyLineLast", "a", {""}, "a\n\n", 2},
        LinesCase{"LineSeparatorStaysInItsLine", "", {"a\u2028b", "c"}, "a\u2028b\nc", 2},
        LinesCase{"NoBreakSpaceStays", "x\u00A0y", {"1\u00A02"}, "x\u00A0y\n1\u00A02", 2}),
    [](const testing::TestParamInfo<LinesCase>& info) { return info.param.Case; });

TEST(MemoLines, RefusesALineWithABreakInIt)
{
    TMemo memo;
    memo.Lines().Add("vorher");
    // U+2029 is refused like the ASCII breaks, whereas the table above lets U+2028 stay inside a
    // line.
    for (const char* text : {"x\ny", "x\r\ny", "x\ry", "x\u2029y"})
    {
        EXPECT_THROW(memo.Lines().Add(text), std::invalid_argument) << text;
    }
    EXPECT_EQ(memo.Lines().Text(), "vorher");
}

TEST(MemoLines, ManyAddsKeepEveryLineInOrder)
{
    TMemo memo;
    for (int i = 0; i < 5000; ++i)
    {
        memo.Lines().Add(std::to_string(i));
    }
    ASSERT_EQ(memo.Lines().Count(), 5000);
    EXPECT_EQ(memo.Lines().Strings(0), "0");
    EXPECT_EQ(memo.Lines().Strings(4999), "4999");
    // Valid indexes run from 0 to Count() - 1, so 5000 is the first one refused.
    EXPECT_THROW(memo.Lines().Strings(5000), std::out_of_range);
    memo.Lines().Clear();
    EXPECT_EQ(memo.Lines().Count(), 0);
}
