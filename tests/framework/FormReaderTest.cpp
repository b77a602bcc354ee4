/*
 * Feeds form descriptions written as text to the form reader and checks the components it builds,
 * or the exact error it gives. Read makes a form, hands it to ReadFormText with the form class's
 * published table and returns it, letting an EFormError pass through to the test. The table ties
 * names in the text to fields, methods and additional component classes, and two tests change a
 * copy of it to see what the reader then refuses. Expected places are a line and a column, both
 * counted from 1, so the layout of the helper strings is part of the tests: moving a blank in one
 * of them moves the columns in the messages.
 */
#include "reader/builder/FormReader.h"

#include "ControlWidgets.h"
#include "TestGauge.h"
#include "application/Application.h"
#include "controls/Button.h"
#include "controls/ComponentClass.h"
#include "controls/Memo.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QFrame>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace
{

// The smallest form class that has a field of each kind the reader fills and one method, and
// that makes the tests' own control class known to its description.
class TReaderForm : public TForm
{
  public:
    // The reader sets the two pointers from the components of the same names. Both start as null,
    // so a test can tell whether that happened.
    TMemo* Memo1 = nullptr;
    TButton* Button1 = nullptr;
    void Clicked(TObject*) { ++clicks; }
    int clicks = 0;

    // The table is built on the first call and then shared by all callers. Tests that need another
    // one change a copy, so the order in which tests run does not matter.
    static const TPublishedTable& Published()
    {
        static const TPublishedTable table{
            "TReaderForm",
            {PUBLISHED_FIELD(&TReaderForm::Memo1), PUBLISHED_FIELD(&TReaderForm::Button1)},
            {PUBLISHED_METHOD(&TReaderForm::Clicked)},
            {PublishedClass<TTestGauge>()},
        };
        return table;
    }
};

// The name that opens each message. It is the class name in capitals, the same form that
// FormDescriptionLabel gives for a class.
const std::string Resource = "TREADERFORM";

// The fields' components, written on one line each so that the bad cases can point at
// columns easily.
const std::string Fields = "  Memo1: TMemo { Left = 1 }\n"
                           "  Button1: TButton { OnClick = Clicked }\n";

// An error leaves through this function as an exception, and the unique_ptr then frees the form
// that was only partly built.
std::unique_ptr<TReaderForm> Read(const std::string& text)
{
    auto form = std::make_unique<TReaderForm>();
    ReadFormText(*form, TReaderForm::Published(), Resource, text);
    return form;
}

std::string Form(const std::string& body)
{
    return "F: TReaderForm {\n" + body + "}\n";
}

} // namespace

// A class of the program's own, described in its own files and named by the form class, is
// read like the framework's own: its properties, the shared Caption and those of the classes
// it derives from, and the controls it holds; a value out of its range is refused at its
// place.
TEST(FormReader, BuildsAControlOfAClassThatTheFormMakesKnown)
{
    const auto form = Read(Form("  G: TTestGauge {\n"
                                "    Left = 4 Caption = \"Füllstand\" Level = 7\n"
                                "    Memo1: TMemo { Left = 2 }\n"
                                "  }\n"
                                "  Button1: TButton { OnClick = Clicked }\n"));
    // Only the gauge and Button1 lie directly on the form; Memo1 was written inside the gauge's
    // braces and counts there.
    ASSERT_EQ(form->ControlCount(), 2);
    const auto* gauge = dynamic_cast<const TTestGauge*>(&form->Controls(0));
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->Name(), "G");
    EXPECT_EQ(gauge->Left(), 4);
    EXPECT_EQ(gauge->Caption(), "Füllstand");
    EXPECT_EQ(gauge->Level(), 7);
    // It is drawn as the panel it derives from, inside the form's window.
    const QFrame& frame = WidgetAs<QFrame>(*gauge);
    EXPECT_EQ(frame.frameStyle(), QFrame::Panel | QFrame::Raised);
    EXPECT_EQ(frame.parentWidget(), &WidgetOf(*form));
    ASSERT_NE(form->Memo1, nullptr);
    // The nesting has to show in both trees: the framework's Parent and the parent widget in Qt.
    EXPECT_EQ(form->Memo1->Parent(), gauge);
    EXPECT_EQ(WidgetOf(*form->Memo1).parentWidget(), &frame);

    try
    {
        Read(Form("  G: TTestGauge { Level = 11 }\n" + Fields));
        FAIL() << "a level out of range was taken";
    }
    catch (const EFormError& error)
    {
        EXPECT_STREQ(error.what(), "TREADERFORM:2:27: the number 11 is not between 0 and 10");
    }
}

// The classes that a description may use beyond the framework's are those its form class
// makes known: another form's description does not reach them, and a class of the program's
// that takes the name of another known class is refused, not silently passed over.
TEST(FormReader, KnowsTheProgramsClassesOnlyThroughItsFormClass)
{
    TReaderForm plain;
    // A copy, since the table that Published() returns is shared and must stay as it is.
    TPublishedTable withoutGauge = TReaderForm::Published();
    // Takes away only what the form class adds. TMemo and TButton stay known, so the gauge is what
    // the reader stops at.
    withoutGauge.Classes.clear();
    try
    {
        ReadFormText(plain, withoutGauge, Resource, Form("  G: TTestGauge {}\n" + Fields));
        FAIL() << "a class that the form does not name was made";
    }
    catch (const EFormError& error)
    {
        EXPECT_STREQ(error.what(), "TREADERFORM:2:6: unknown component class 'TTestGauge'");
    }

    // Static because the table stores only its address. It makes real buttons and differs from a
    // usable class in nothing but its name, which the framework already has, so the clash of names
    // is what gets refused.
    static constexpr TComponentClass AnotherButton{
        "TButton", &TControl::Class, MakeControl<TButton>, false, {}};
    TPublishedTable impostor = TReaderForm::Published();
    impostor.Classes.push_back(&AnotherButton);
    TReaderForm form;
    try
    {
        ReadFormText(form, impostor, Resource, Form(Fields));
        FAIL() << "one of two classes of one name was taken";
    }
    catch (const EFormError& error)
    {
        EXPECT_STREQ(error.what(), "TREADERFORM:3:12: two component classes known to "
                                   "TReaderForm are named 'TButton'");
    }
}

TEST(FormReader, BuildsComponentsWithTheirPropertiesFieldsAndEvents)
{
    // P has no matching field in the form class, which is allowed: a component without a field is
    // built and can be found by its name. The reverse, a field without a component, is an error,
    // as the table of bad descriptions shows.
    const auto form = Read(Form("  Left = 10 Top = 20 Width = 300 Height = 200\n"
                                "  Caption = \"S&chließen – ünd\"\n"
                                "  Font.Height = -11 Font.Name = \"MS Sans Serif\"\n"
                                "  Font.Style = [fsBold, fsItalic]\n"
                                "  P: TPanel {\n"
                                "    Left = 5 Top = 6 Width = 280 Height = 150\n"
                                "    Memo1: TMemo { Left = 1 Top = 2 Width = 3 Height = 4 }\n"
                                "    Button1: TButton { Caption = \"&Los\" OnClick = Clicked "
                                "TabOrder = 7 }\n"
                                "  }\n"));

    EXPECT_EQ(form->Name(), "F");
    EXPECT_EQ(form->Caption(), "S&chließen – ünd");
    EXPECT_EQ(form->Left(), 10);
    EXPECT_EQ(form->Height(), 200);
    EXPECT_EQ(form->Font().Height, -11);
    EXPECT_EQ(form->Font().Style, (TFontStyles{TFontStyle::fsBold, TFontStyle::fsItalic}));

    ASSERT_NE(form->Memo1, nullptr);
    ASSERT_NE(form->Button1, nullptr);
    TComponent* panel = form->FindComponent("P");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(form->Memo1->Parent(), panel);
    // Parent and owner differ here: the panel holds the memo on the screen, while the form owns
    // it.
    EXPECT_EQ(form->Memo1->Owner(), form.get());
    // The panel, the memo and the button: the form owns the nested ones directly too, so they
    // count beside the panel.
    EXPECT_EQ(form->ComponentCount(), 3);
    EXPECT_EQ(form->Memo1->Width(), 3);
    EXPECT_EQ(form->Button1->Caption(), "&Los");
    // Kept as written, although the panel holds just two controls; the reader does not renumber.
    EXPECT_EQ(form->Button1->TabOrder(), 7);

    // The event was given only as the name Clicked in the text. The count shows that it was bound
    // to this form's own method.
    Press(*form->Button1);
    EXPECT_EQ(form->clicks, 1);
}

TEST(FormReader, ReadsTheIconRowByRow)
{
    std::string rows;
    for (int row = 0; row < 32; ++row)
    {
        // Each row has 31 equal pixels and a different last one, 32 in all. Only row 0 is made of
        // F, so rows read in the wrong order or from right to left would show.
        rows += "    \"" + std::string(31, row == 0 ? 'F' : '.') + "0\"\n";
    }
    const auto form = Read(Form("  Icon = (\n" + rows + "  )\n" + Fields));

    ASSERT_EQ(form->Icon().Rows.size(), 32u);
    EXPECT_EQ(form->Icon().Rows[0], std::string(31, 'F') + "0");
}

TEST(FormReader, TakesCommentsAndAnEmptySet)
{
    // A comment runs to the end of its line and may stand alone or after a brace. The body is
    // written out here, not through Form, so that one can follow the opening brace.
    const auto form =
        Read("# a window\nF: TReaderForm { # its class\n  Font.Style = []\n" + Fields + "}\n");
    EXPECT_TRUE(form->Font().Style.empty());
}

struct BadDescription
{
    // Also becomes the last part of the test's name, so it has to be unique in the table and made
    // of letters and digits.
    const char* Case;
    std::string Text;
    // Points at the offending word or value, not at the start of its line: in "  Width = -5" that
    // is column 11. Something that is absent has no place of its own, so a missing component is
    // reported at 1:1, where the form's description begins.
    TSourcePosition Where;
    std::string Problem;
    // The whole message as the user reads it.
    std::string Message;
};

// GoogleTest finds this by its name and argument type, so it has to stay in the namespace of the
// struct. Without it, a failure would print the struct as raw bytes.
void PrintTo(const BadDescription& bad, std::ostream* out)
{
    *out << bad.Case;
}

class FormReaderRefuses : public testing::TestWithParam<BadDescription>
{
};

TEST_P(FormReaderRefuses, WithItsPlaceAndReason)
{
    const BadDescription& bad = GetParam();
    try
    {
        // The first error ends the reading. Several cases leave out Memo1 and Button1 and still
        // get their own message, because missing fields are reported after the properties have
        // been read.
        Read(bad.Text);
        FAIL() << "accepted: " << bad.Text;
    }
    catch (const EFormError& error)
    {
        // The parts are checked one by one besides the whole message, so that a failure shows
        // whether the place or the reason is off.
        EXPECT_EQ(error.Resource(), Resource);
        EXPECT_EQ(error.Where(), bad.Where);
        EXPECT_EQ(error.Problem(), bad.Problem);
        EXPECT_EQ(std::string(error.what()), bad.Message);
    }
}

// An icon whose first row, on line 3 of the form, is row and whose other rows are blank.
std::string IconWithRow(const std::string& row)
{
    std::string rows = "    \"" + row + "\"\n";
    // Starts at 1 because the given row is the first, which makes the 32 rows an icon needs. The
    // count must be right, or the reader would have a second thing to refuse.
    for (int i = 1; i < 32; ++i)
    {
        rows += "    \"" + std::string(32, '.') + "\"\n";
    }
    return "  Icon = (\n" + rows + "  )\n" + Fields;
}

// Each entry reads: what is wrong, the description, the expected place and reason, and the
// message that says both.
INSTANTIATE_TEST_SUITE_P(
    Table, FormReaderRefuses,
    testing::Values(
        BadDescription{"NumberOutOfRange",
                       Form("  Width = -5\n"),
                       {2, 11},
                       "the number -5 is not between 0 and 32767",
                       "TREADERFORM:2:11: the number -5 is not between 0 and 32767"},
        BadDescription{
            "WrongRootClass",
            "F: TForm2 {}",
            {1, 4},
            "the description is of class 'TForm2', but the form is a TReaderForm",
            "TREADERFORM:1:4: the description is of class 'TForm2', but the form is a TReaderForm"},
        BadDescription{"UnknownClass",
                       Form("  L: TNoControlOfThisName {}\n" + Fields),
                       {2, 6},
                       "unknown component class 'TNoControlOfThisName'",
                       "TREADERFORM:2:6: unknown component class 'TNoControlOfThisName'"},
        BadDescription{"FormInsideAForm",
                       Form("  G: TForm {}\n" + Fields),
                       {2, 6},
                       "a TForm cannot be placed in a form",
                       "TREADERFORM:2:6: a TForm cannot be placed in a form"},
        BadDescription{"UnknownProperty",
                       Form(Fields + "  B: TButton { Widht = 75 }\n"),
                       {4, 16},
                       "TButton has no property 'Widht'",
                       "TREADERFORM:4:16: TButton has no property 'Widht'"},
        BadDescription{"UnknownFormProperty",
                       Form("  Kind = bkClose\n" + Fields),
                       {2, 3},
                       "TReaderForm has no property 'Kind'",
                       "TREADERFORM:2:3: TReaderForm has no property 'Kind'"},
        BadDescription{"PropertySetTwice",
                       Form("  Left = 1\n  Left = 2\n" + Fields),
                       {3, 3},
                       "the property 'Left' is set twice",
                       "TREADERFORM:3:3: the property 'Left' is set twice"},
        BadDescription{"UnknownColour",
                       Form("  Color = clBtnFce\n"),
                       {2, 11},
                       "'clBtnFce' is not a colour",
                       "TREADERFORM:2:11: 'clBtnFce' is not a colour"},
        BadDescription{"UnknownKind",
                       Form(Fields + "  B: TBitBtn { Kind = bkRetyr }\n"),
                       {4, 23},
                       "'bkRetyr' is not a button kind",
                       "TREADERFORM:4:23: 'bkRetyr' is not a button kind"},
        BadDescription{"UnknownFontStyle",
                       Form("  Font.Style = [fsBold, fsFat]\n"),
                       {2, 25},
                       "'fsFat' is not a font style",
                       "TREADERFORM:2:25: 'fsFat' is not a font style"},
        BadDescription{"NumberForString",
                       Form("  Caption = 12\n"),
                       {2, 13},
                       "expected a string, found a number",
                       "TREADERFORM:2:13: expected a string, found a number"},
        BadDescription{"StringForNumber",
                       Form("  Left = \"10\"\n"),
                       {2, 10},
                       "expected a number, found a string",
                       "TREADERFORM:2:10: expected a number, found a string"},
        BadDescription{"StringForBoolean",
                       Form("  OldCreateOrder = \"no\"\n"),
                       {2, 20},
                       "expected a name, found a string",
                       "TREADERFORM:2:20: expected a name, found a string"},
        BadDescription{"NotABoolean",
                       Form("  OldCreateOrder = Maybe\n"),
                       {2, 20},
                       "'Maybe' is not True or False",
                       "TREADERFORM:2:20: 'Maybe' is not True or False"},
        BadDescription{"IconTooShort",
                       Form("  Icon = (\"0\")\n"),
                       {2, 10},
                       "an icon has 32 rows, found 1",
                       "TREADERFORM:2:10: an icon has 32 rows, found 1"},
        BadDescription{"FieldMissing",
                       Form("  Memo1: TMemo {}\n"),
                       {1, 1},
                       "TReaderForm has a field 'Button1', but the description has no "
                       "component of that name",
                       "TREADERFORM:1:1: TReaderForm has a field 'Button1', but the description "
                       "has no component of that name"},
        BadDescription{
            "FieldOfAnotherClass",
            Form("  Memo1: TButton {}\n  Button1: TButton {}\n"),
            {2, 10},
            "the field 'Memo1' of TReaderForm is a TMemo, not a TButton",
            "TREADERFORM:2:10: the field 'Memo1' of TReaderForm is a TMemo, not a TButton"},
        BadDescription{"EventNotPublished",
                       Form("  Memo1: TMemo {}\n  Button1: TButton { OnClick = Clikced }\n"),
                       {3, 32},
                       "TReaderForm has no published method 'Clikced'",
                       "TREADERFORM:3:32: TReaderForm has no published method 'Clikced'"},
        BadDescription{"DuplicateName",
                       Form(Fields + "  Memo1: TMemo {}\n"),
                       {4, 3},
                       "a component named 'Memo1' already exists",
                       "TREADERFORM:4:3: a component named 'Memo1' already exists"},
        BadDescription{"ControlInsideAButton",
                       Form("  Memo1: TMemo {}\n  Button1: TButton { X: TMemo {} }\n"),
                       {3, 22},
                       "a TButton cannot hold other controls",
                       "TREADERFORM:3:22: a TButton cannot hold other controls"},
        BadDescription{"IconPixelNotAscii",
                       Form(IconWithRow(std::string(31, '.') + "ä")),
                       {3, 37},
                       "an icon pixel is 0-9, A-F or '.', found 'ä'",
                       "TREADERFORM:3:37: an icon pixel is 0-9, A-F or '.', found 'ä'"},
        BadDescription{"IconPixelBadLetter",
                       Form(IconWithRow("...G" + std::string(28, '.'))),
                       {3, 9},
                       "an icon pixel is 0-9, A-F or '.', found 'G'",
                       "TREADERFORM:3:9: an icon pixel is 0-9, A-F or '.', found 'G'"},
        BadDescription{"IconRowTooLong",
                       Form(IconWithRow(std::string(33, '.'))),
                       {3, 5},
                       "an icon row has 32 pixels, found 33",
                       "TREADERFORM:3:5: an icon row has 32 pixels, found 33"}),
    [](const testing::TestParamInfo<BadDescription>& info) { return info.param.Case; });

TEST(FormReader, FindsTheDescriptionStoredForTheClass)
{
    EXPECT_EQ(FormDescriptionLabel("TForm1"), "TFORM1");
    TReaderForm form;
    try
    {
        // Unlike ReadFormText, this gets no text and looks for the description stored under the
        // class's label. None is stored for the test's class.
        ReadForm(form, TReaderForm::Published());
        FAIL() << "found a description that was never stored";
    }
    catch (const EFormError& error)
    {
        // The message has no line and column, since there is no text in which a place could be
        // named.
        EXPECT_EQ(std::string(error.what()),
                  "TREADERFORM: no form description is stored for TReaderForm");
    }
}

TEST(FormReaderDeathTest, CreateFormEndsTheProgramOnABadDescription)
{
    // In this style the child process starts the test program afresh and runs just this test,
    // instead of forking a process in which Qt may already have threads.
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    TApplication application;
    // Names the form class through its type; no form exists yet when CreateForm is called.
    TReaderForm* form = nullptr;
    // Here the error does not reach the caller as an exception: the process ends by a normal exit
    // with status 1, and the message is matched against what it wrote to standard error.
    EXPECT_EXIT(application.CreateForm(form), testing::ExitedWithCode(1),
                "TREADERFORM: no form description is stored for TReaderForm\n");
}

TEST(FormReader, FontHeightZeroIsTheDefaultAndAPositiveOneCountsTheWholeCell)
{
    const auto byDefault = Read(Form("  Font.Height = 0\n" + Fields));
    // A negative height gives the size of the characters themselves, so the default font's height
    // with its sign turned is the expected pixel size. The reader must not take 0 as a size.
    EXPECT_EQ(QFontInfo(WidgetOf(*byDefault).font()).pixelSize(), -TFont().Height);

    // A cell of 13 pixels holds characters a little smaller, the leading being part of it.
    const auto byCell = Read(Form("  Font.Height = 13 Font.Name = \"MS Sans Serif\"\n" + Fields));
    const QFont cell = WidgetOf(*byCell).font();
    // With the sign ignored, the pixel size would be exactly 13 and the cell taller than was asked
    // for.
    EXPECT_LT(cell.pixelSize(), 13);
    // Pixel sizes are whole numbers, so the cell may miss 13 by up to one pixel.
    EXPECT_NEAR(QFontMetricsF(cell).height(), 13, 1);
}
