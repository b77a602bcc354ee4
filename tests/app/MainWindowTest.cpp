/*
 * Checks the main window from its stored description to its end: design values, layout, memo text,
 * shortcuts, scrolling and reported bounds. Tests drive Form1 with synthesized clicks and keys,
 * then compare both the library's properties and the Qt widgets beneath them. Form1 is shared
 * outside the fixture and set anew by SetUp, so it may be used only after that, and no longer once
 * Run has returned.
 */
#include "TestWindowSystem.h"
#include "app/Unit1.h"
#include "application/Application.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <string>

namespace
{

// The number checks out by prefix: 38 is even, 381 has digit sum 12, 3816 ends in 16, 38165 in 5,
// 381654 is even with digit sum 27, 3816547 is 7 * 545221, 38165472 ends in 472 = 8 * 59, and all
// nine digits add up to 45.
const std::string Result = "381654729";

// The main window as the program starts it: created from its stored description, shown and
// active.
class MainWindow : public testing::Test
{
  protected:
    void SetUp() override { CreateShownForm(application, Form1); }

    // QTest tries shortcuts before it delivers the key, which is how an Alt key sent to the memo
    // reaches a button.
    static void Key(TControl& control, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(&WidgetOf(control), key, modifiers);
    }

    static std::string MemoText() { return Form1->Memo1->Lines().Text(); }

    // The memo's text after count presses on an empty memo. The break goes before each line but
    // the first, so there is none at the end, and a count of 0 gives an empty text.
    static std::string Lines(int count)
    {
        std::string text;
        for (int i = 0; i < count; ++i)
        {
            text += (i == 0 ? "" : "\n") + Result;
        }
        return text;
    }

    // Constructed with the fixture, before SetUp, and destroyed with it, so no test sees another's
    // window.
    TApplication application;
};

} // namespace

TEST_F(MainWindow, FormMatchesItsDesign)
{
    EXPECT_EQ(application.MainForm(), Form1);
    EXPECT_EQ(Form1->Name(), "Form1");
    EXPECT_EQ(Form1->Caption(), "Ziffernreigen");
    EXPECT_EQ(WidgetOf(*Form1).windowTitle(), "Ziffernreigen");
    EXPECT_EQ(Form1->Left(), 469);
    EXPECT_EQ(Form1->Top(), 262);
    EXPECT_EQ(Form1->Width(), 429);
    EXPECT_EQ(Form1->Height(), 254);
    EXPECT_EQ(Form1->Color(), TColor::clBtnFace);
    EXPECT_EQ(Form1->Font().Charset, TFontCharset::DEFAULT_CHARSET);
    EXPECT_EQ(Form1->Font().Color, TColor::clWindowText);
    EXPECT_EQ(Form1->Font().Height, -11);
    EXPECT_EQ(Form1->Font().Name, "MS Sans Serif");
    EXPECT_TRUE(Form1->Font().Style.empty());
    EXPECT_EQ(Form1->Icon().Rows.size(), 32u);
    EXPECT_FALSE(WidgetOf(*Form1).windowIcon().isNull());
    EXPECT_EQ(QGuiApplication::desktopFileName(), ZIFFERNREIGEN_APP_ID);
    EXPECT_EQ(QCoreApplication::applicationVersion(), ZIFFERNREIGEN_VERSION);
    // The program's own icon, for windows that set none, is the drawing the desktop shows.
    const QImage drawn(QString::fromUtf8(ZIFFERNREIGEN_ICON_32));
    // A file that does not load gives a null image with an empty size, which would make the
    // comparison below meaningless.
    ASSERT_FALSE(drawn.isNull());
    const QImage icon = QApplication::windowIcon().pixmap(drawn.size()).toImage();
    // QImage's comparison also looks at the pixel format, so both sides are brought to the same
    // one first.
    EXPECT_EQ(icon.convertToFormat(QImage::Format_ARGB32),
              drawn.convertToFormat(QImage::Format_ARGB32));
    EXPECT_FALSE(Form1->OldCreateOrder());
    EXPECT_EQ(Form1->PixelsPerInch(), 96);
    EXPECT_EQ(Form1->TextHeight(), 13);
}

TEST_F(MainWindow, ControlsMatchTheirDesign)
{
    struct Designed
    {
        TControl* Control;
        const char* Name;
        std::string_view ClassName;
        TControl* Parent;
        int Left, Top, Width, Height, TabOrder;
        // Null skips the caption check, whose reference cast throws std::bad_cast for a widget
        // that is no QPushButton.
        const char* Caption;
    };
    // Positions and tab orders count within the parent, which is why Panel1 and Memo1 both have
    // tab order 0.
    const Designed table[] = {
        {Form1->Panel1, "Panel1", "TPanel", Form1, 0, 0, 417, 217, 0, nullptr},
        {Form1->Memo1, "Memo1", "TMemo", Form1->Panel1, 16, 104, 385, 105, 0, nullptr},
        {Form1->Button1, "Button1", "TButton", Form1->Panel1, 16, 8, 385, 25, 1,
         "Ziffernreigen berechen!"},
        {Form1->BitBtn1, "BitBtn1", "TBitBtn", Form1->Panel1, 16, 40, 385, 25, 2, "&Wiederholen"},
        {Form1->BitBtn2, "BitBtn2", "TBitBtn", Form1->Panel1, 16, 72, 385, 25, 3, "S&chließen"},
    };
    // Only the panel sits directly on the form, but the form owns all five components, including
    // those on the panel.
    EXPECT_EQ(Form1->ControlCount(), 1);
    EXPECT_EQ(Form1->ComponentCount(), 5);
    for (const Designed& d : table)
    {
        ASSERT_NE(d.Control, nullptr) << d.Name;
        EXPECT_EQ(d.Control->Name(), d.Name);
        EXPECT_EQ(d.Control->ClassName(), d.ClassName);
        EXPECT_EQ(d.Control->Owner(), Form1) << d.Name;
        EXPECT_EQ(d.Control->Parent(), d.Parent) << d.Name;
        EXPECT_EQ(WidgetOf(*d.Control).geometry(), QRect(d.Left, d.Top, d.Width, d.Height))
            << d.Name;
        EXPECT_EQ(d.Control->TabOrder(), d.TabOrder) << d.Name;
        if (d.Caption != nullptr)
        {
            EXPECT_EQ(dynamic_cast<QPushButton&>(WidgetOf(*d.Control)).text(),
                      QString::fromUtf8(d.Caption));
        }
    }
    EXPECT_EQ(Form1->BitBtn1->Kind(), TBitBtnKind::bkRetry);
    EXPECT_EQ(Form1->BitBtn2->Kind(), TBitBtnKind::bkClose);
    EXPECT_FALSE(Form1->Panel1->CanFocus());
    // The panel takes no focus and so is left out; the controls on it follow in their tab order, 0
    // to 3.
    EXPECT_EQ(TabOrderOf(*Form1), (std::vector<TControl*>{Form1->Memo1, Form1->Button1,
                                                          Form1->BitBtn1, Form1->BitBtn2}));
}

TEST_F(MainWindow, StartsWithAnEmptyFocusedMemo)
{
    EXPECT_EQ(MemoText(), "");
    // An empty memo has no lines, although the document of a QPlainTextEdit holds one empty block
    // even then.
    EXPECT_EQ(Form1->Memo1->Lines().Count(), 0);
    EXPECT_TRUE(Form1->Memo1->Focused());
}

TEST_F(MainWindow, EachPressAddsTheResultLine)
{
    for (int presses = 1; presses <= 5; ++presses)
    {
        Press(*Form1->Button1);
        EXPECT_EQ(Form1->Memo1->Lines().Count(), presses);
        EXPECT_EQ(MemoText(), Lines(presses));
    }
}

TEST_F(MainWindow, TypedTextStaysAndTheResultGoesOnANewLine)
{
    QTest::keyClicks(&WidgetOf(*Form1->Memo1), "Meine Notiz");
    Press(*Form1->Button1);
    EXPECT_EQ(MemoText(), "Meine Notiz\n" + Result);

    // The caret stands behind the result, so Return opens a new line. The second Return leaves an
    // empty last line, and the next press must fill that line instead of adding another break
    // before the result.
    Key(*Form1->Memo1, Qt::Key_Return);
    QTest::keyClicks(&WidgetOf(*Form1->Memo1), "weiter");
    Key(*Form1->Memo1, Qt::Key_Return);
    Press(*Form1->Button1);
    EXPECT_EQ(MemoText(), "Meine Notiz\n" + Result + "\nweiter\n" + Result);
}

TEST_F(MainWindow, RetryChangesNothingVisible)
{
    Press(*Form1->Button1);
    // W is the letter marked in "&Wiederholen". The shortcut must press the button without taking
    // the focus from the memo.
    Key(*Form1->Memo1, Qt::Key_W, Qt::AltModifier);
    EXPECT_EQ(Form1->ModalResult(), TModalResult::mrRetry);
    EXPECT_TRUE(Form1->Memo1->Focused());
    EXPECT_EQ(MemoText(), Result);
    EXPECT_TRUE(Form1->Visible());
    EXPECT_FALSE(application.Terminated());
}

TEST_F(MainWindow, AltCEndsRun)
{
    // Run blocks in the event loop, so the key has to be queued beforehand; the timer fires once
    // the loop turns. The form's widget is the timer's context, so the call is dropped if that
    // widget goes first.
    QTimer::singleShot(0, &WidgetOf(*Form1),
                       []
                       { QTest::keyClick(&WidgetOf(*Form1->Memo1), Qt::Key_C, Qt::AltModifier); });
    application.Run();
    EXPECT_TRUE(application.Terminated());
    // Run has freed the window on its way out.
    EXPECT_EQ(application.MainForm(), nullptr);
    EXPECT_EQ(application.ComponentCount(), 0);
}

TEST_F(MainWindow, NewestLineIsTheLastOneInViewWithTheCaretAtItsEnd)
{
    auto& editor = EditorOf(*Form1->Memo1);
    int pressed = 0;
    // The count carries over, so the second round adds 88 lines to the first 12. Both rounds need
    // more lines than the memo can show, or the last one would not stand at the bottom.
    for (const int presses : {12, 100})
    {
        for (; pressed < presses; ++pressed)
        {
            Press(*Form1->Button1);
        }
        QApplication::processEvents();
        const QTextCursor caret = editor.textCursor();
        // The character count includes a separator after the last block, so the end is one less:
        // 12 presses give 12 * 10 = 120 characters and a caret at 119.
        EXPECT_EQ(caret.position(), editor.document()->characterCount() - 1) << presses;
        EXPECT_TRUE(caret.atBlockEnd());
        // The caret's line lies wholly inside the visible area, at its bottom.
        const QRect line = editor.cursorRect(caret);
        const QRect visible = editor.viewport()->rect();
        EXPECT_TRUE(visible.contains(line)) << presses;
        // One more line of the same height would not fit below the caret's line.
        EXPECT_GT(line.bottom() + line.height(), visible.bottom()) << presses;
    }
}

TEST_F(MainWindow, APressLetsGoOfTheUsersSelectionAndKeepsTheirText)
{
    QTest::keyClicks(&WidgetOf(*Form1->Memo1), "Notiz");
    Key(*Form1->Memo1, Qt::Key_A, Qt::ControlModifier);
    // If the press replaced the selection, "Notiz" would be lost; if it left the text selected,
    // the "!" typed next would overwrite it.
    Press(*Form1->Button1);
    QTest::keyClicks(&WidgetOf(*Form1->Memo1), "!");
    EXPECT_EQ(MemoText(), "Notiz\n" + Result + "!");
}

TEST_F(MainWindow, BoundsReportWhereTheWindowManagerPutTheWindow)
{
    // As when the user moves and resizes the window: the window system changes its client
    // area directly, and the form reports the outer frame around it.
    QWindow& window = *WidgetOf(*Form1).windowHandle();
    window.setGeometry(QRect(100, 50, 600, 400));
    // The window system answers later, so this polls every 10 ms for up to about 2 seconds. The
    // margins are read again each time, since they may change while waiting; after a timeout the
    // checks below decide.
    for (int waited = 0; Form1->Top() != 50 - window.frameMargins().top() && waited < 2000;
         waited += 10)
    {
        QTest::qWait(10);
    }
    const QMargins frame = window.frameMargins();
    // The geometry set above leaves out the frame. With margins of 4 at the sides and bottom and
    // 20 on top, the form would report 96, 30, 608 and 424.
    EXPECT_EQ(Form1->Left(), 100 - frame.left());
    EXPECT_EQ(Form1->Top(), 50 - frame.top());
    EXPECT_EQ(Form1->Width(), 600 + frame.left() + frame.right());
    EXPECT_EQ(Form1->Height(), 400 + frame.top() + frame.bottom());
    // A larger window leaves the memo at its designed place and size.
    EXPECT_EQ(WidgetOf(*Form1->Memo1).geometry(), QRect(16, 104, 385, 105));
}
