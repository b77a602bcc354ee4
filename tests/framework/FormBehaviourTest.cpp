/*
 * Drives a live form through key presses, button presses and window requests, and compares what
 * the framework's objects report with what the Qt widgets behind them show. The fixture builds a
 * new application and form for each test, so what one test leaves in the form does not reach the
 * next. Many tests put a handler into onButton1Click, press Button1 and look at what remains. A
 * handler that returns keeps what it wrote, while one that throws has its writes taken back and
 * its message shown in a dialog. The list of heard announcements and the clipboard are shared by
 * the whole process, so a test that uses them sets them up itself.
 */
#include "TestForm.h"
#include "TestGauge.h"
#include "TestWindowSystem.h"
#include "application/Application.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

// A shown and active test form, as the user meets it.
class FormBehaviour : public testing::Test
{
  protected:
    void SetUp() override { CreateShownForm(application, form); }

    // The key goes straight to the widget of the given control, whether or not that control has
    // the focus. A test that wants to follow the focus therefore passes ActiveControl() anew for
    // each key.
    void Type(TControl& control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&WidgetOf(control), key, modifiers);
    }

    TApplication application;
    // Not owned here: the form's Owner is the application above, so no test deletes it.
    TTestForm* form = nullptr;
};

} // namespace

TEST_F(FormBehaviour, FirstFormCreatedIsTheMainForm)
{
    EXPECT_EQ(application.MainForm(), form);
    EXPECT_EQ(form->Owner(), &application);
    EXPECT_EQ(form->Caption(), "Prüfung");
    // Captions are UTF-8 in std::string, so the umlaut has to pass through fromUtf8 before it can
    // be compared with Qt's UTF-16 text.
    EXPECT_EQ(WidgetOf(*form).windowTitle(), QString::fromUtf8("Prüfung"));
}

TEST_F(FormBehaviour, BitmapButtonKindsSupplyCaptionGlyphAndModalResult)
{
    struct KindCase
    {
        TBitBtn* Button;
        TBitBtnKind Kind;
        const char* Caption;
        TModalResult ModalResult;
    };
    // The two kinds differ in how they act: bkRetry carries a modal result, while bkClose has
    // mrNone and closes the form by itself, as CloseButtonClosesTheMainFormAndEndsTheApplication
    // shows.
    const KindCase cases[] = {
        {form->RetryButton, TBitBtnKind::bkRetry, "&Wiederholen", TModalResult::mrRetry},
        {form->CloseButton, TBitBtnKind::bkClose, "S&chließen", TModalResult::mrNone},
    };
    for (const KindCase& c : cases)
    {
        EXPECT_EQ(c.Button->Kind(), c.Kind);
        EXPECT_EQ(c.Button->Caption(), c.Caption);
        EXPECT_EQ(PushButtonOf(*c.Button).text(), QString::fromUtf8(c.Caption));
        EXPECT_FALSE(PushButtonOf(*c.Button).icon().isNull()) << c.Caption;
        EXPECT_EQ(c.Button->ModalResult(), c.ModalResult);
    }
}

TEST_F(FormBehaviour, RetryButtonOnlySetsTheModalResult)
{
    // Some text must be in the memo before the press, or the check that the button leaves it alone
    // would pass on an empty memo.
    EditorOf(*form->Memo1).setPlainText("Notiz");
    Press(*form->RetryButton);

    EXPECT_EQ(form->ModalResult(), TModalResult::mrRetry);
    EXPECT_TRUE(form->Visible());
    EXPECT_FALSE(application.Terminated());
    EXPECT_EQ(form->Memo1->Lines().Text(), "Notiz");
    // The counter belongs to Button1's handler, so a press of another button must leave it at 0.
    EXPECT_EQ(form->clicks, 0);
}

TEST_F(FormBehaviour, CloseButtonClosesTheMainFormAndEndsTheApplication)
{
    Press(*form->CloseButton);
    EXPECT_FALSE(form->Visible());
    EXPECT_TRUE(application.Terminated());
}

TEST_F(FormBehaviour, RunReturnsWhenTheMainFormIsClosed)
{
    // As when the window manager's close button is used: the window gets a close request.
    QTimer::singleShot(0, &WidgetOf(*form), [this] { WidgetOf(*form).close(); });
    // Run blocks until the application ends, so the close request has to be queued before it; the
    // timer fires once the event loop turns. If closing the form did not end the loop, this test
    // would hang instead of failing.
    application.Run();
    EXPECT_TRUE(application.Terminated());
}

TEST_F(FormBehaviour, FocusStartsOnTheFirstControlInTabOrder)
{
    EXPECT_TRUE(form->Memo1->Focused());
    EXPECT_EQ(form->ActiveControl(), form->Memo1);
    // A panel only holds other controls, so it is passed over when the first focus is given and
    // when Tab moves on.
    EXPECT_FALSE(form->Panel1->CanFocus());
}

TEST_F(FormBehaviour, TabAndShiftTabFollowTabOrder)
{
    // Memo1 stands at both ends: the first entry is where the focus starts, and the last checks
    // that the fourth Tab wraps from CloseButton to the beginning.
    const std::vector<TControl*> order = {form->Memo1, form->Button1, form->RetryButton,
                                          form->CloseButton, form->Memo1};
    for (std::size_t i = 1; i < order.size(); ++i)
    {
        Type(*form->ActiveControl(), Qt::Key_Tab);
        EXPECT_EQ(form->ActiveControl(), order[i]) << "after Tab number " << i;
    }
    // The focus is on Memo1 again by now, so one step back has to wrap the other way, to
    // CloseButton. Qt reports Shift+Tab as the key Backtab with the Shift modifier, not as Tab.
    Type(*form->ActiveControl(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(form->ActiveControl(), form->CloseButton);
}

TEST_F(FormBehaviour, AltLetterPressesItsButtonWhileTheMemoHasFocus)
{
    ASSERT_TRUE(form->Memo1->Focused());
    // The letters come from the ampersands in the captions: L from "&Los", W from "&Wiederholen"
    // and C from "S&chließen". The key is sent to the memo each time, so the shortcut has to win
    // over the editor and must not type its letter.
    Type(*form->Memo1, Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(form->clicks, 1);
    EXPECT_EQ(form->lastSender, form->Button1);
    EXPECT_TRUE(form->Memo1->Focused());

    Type(*form->Memo1, Qt::Key_W, Qt::AltModifier);
    EXPECT_EQ(form->ModalResult(), TModalResult::mrRetry);
    EXPECT_TRUE(form->Visible());
    EXPECT_TRUE(form->Memo1->Focused());
    EXPECT_EQ(form->Memo1->Lines().Text(), "");
    EXPECT_EQ(form->clicks, 1);

    // This has to be the last of the three, since it hides the form and ends the application.
    Type(*form->Memo1, Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(application.Terminated());
    EXPECT_FALSE(form->Visible());
}

TEST_F(FormBehaviour, EnterInTheMemoBreaksTheLineAndPressesNoButton)
{
    QTest::keyClicks(&WidgetOf(*form->Memo1), "ab");
    Type(*form->Memo1, Qt::Key_Return);
    QTest::keyClicks(&WidgetOf(*form->Memo1), "c");
    Type(*form->Memo1, Qt::Key_Enter, Qt::KeypadModifier);
    Type(*form->Memo1, Qt::Key_Escape);

    // Return breaks the line after "ab" and the keypad's Enter after "c", which gives "ab\nc\n".
    // Escape adds nothing and leaves the form open.
    EXPECT_EQ(form->Memo1->Lines().Text(), "ab\nc\n");
    EXPECT_EQ(form->clicks, 0);
    EXPECT_TRUE(form->Memo1->Focused());
    EXPECT_TRUE(form->Visible());
}

TEST_F(FormBehaviour, FocusedButtonIsPressedBySpaceAndEnter)
{
    form->Button1->SetFocus();
    Type(*form->Button1, Qt::Key_Space);
    Type(*form->Button1, Qt::Key_Return);
    Type(*form->Button1, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(form->clicks, 3);
}

TEST_F(FormBehaviour, FailingHandlerIsReportedAndTheProgramGoesOn)
{
    QTest::keyClicks(&WidgetOf(*form->Memo1), "bleibt");
    // The failure comes after the handler has already written, as when memory runs out
    // while a later line is being built.
    form->onButton1Click = [this]
    {
        form->Memo1->Lines().Add("381654729");
        form->Memo1->Lines().Add("381654729");
        throw std::runtime_error("Speicher erschöpft");
    };

    // The exception must stop inside the framework: it becomes the text of a dialog, which
    // DialogTextsDuring collects, and does not come out of Press.
    const QStringList shown = DialogTextsDuring([this] { EXPECT_NO_THROW(Press(*form->Button1)); });

    EXPECT_EQ(shown, QStringList{QString::fromUtf8("Speicher erschöpft")});
    // Both lines had been added before the throw, so the memo would hold three lines if the
    // event's writes were not taken back.
    EXPECT_EQ(form->Memo1->Lines().Text(), "bleibt");
    EXPECT_FALSE(application.Terminated());

    form->onButton1Click = nullptr;
    Press(*form->Button1);
    // The counter is a plain member of the test form and is not rolled back: the failed press
    // counted 1, and the press without a handler makes it 2.
    EXPECT_EQ(form->clicks, 2);
    // What the user typed before is still theirs to undo.
    Type(*form->Memo1, Qt::Key_Z, Qt::ControlModifier);
    // Qt joins letters typed in one run into a single undo step, so one Ctrl+Z removes all of
    // "bleibt". A step left behind by the failed event would have been undone first, and the word
    // would still stand.
    EXPECT_EQ(form->Memo1->Lines().Text(), "");
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
namespace
{

// What a screen reader would hear: the texts of the announcements that reach Qt's
// accessibility layer.
QStringList heardAnnouncements;

void HearAnnouncement(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::Announcement)
    {
        // The cast is valid only after the check of the type, because Qt passes all its
        // accessibility events through this one handler.
        heardAnnouncements.append(static_cast<QAccessibleAnnouncementEvent*>(event)->message());
    }
}

} // namespace

TEST_F(FormBehaviour, AddedLinesAreAnnouncedOnceTheirEventKeepsThem)
{
    heardAnnouncements.clear();
    // The handler is global to the process. Installing one returns the one before it, which has to
    // be put back or later tests would go on filling this list.
    const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(HearAnnouncement);
    QAccessible::setActive(true);
    // A destructor does the restoring so that it also happens when the test is left early.
    struct TRestore
    {
        QAccessible::UpdateHandler handler;
        ~TRestore()
        {
            QAccessible::installUpdateHandler(handler);
            QAccessible::setActive(false);
        }
    } restore{before};

    form->onButton1Click = [this]
    {
        form->Memo1->Lines().Add("381654729");
        form->Memo1->Lines().Add("");
        form->Memo1->Lines().Add("2");
    };
    // The handler makes three writes but two are heard. The announcements wait until the event has
    // ended, because only then is it known whether its lines stay.
    Press(*form->Button1);
    // In their order, and an empty line has nothing to say.
    EXPECT_EQ(heardAnnouncements, (QStringList{"381654729", "2"}));

    heardAnnouncements.clear();
    form->onButton1Click = [this]
    {
        form->Memo1->Lines().Add("381654729");
        throw std::runtime_error("Speicher erschöpft");
    };
    // The same first line as above, but now the event fails, so its waiting announcement is
    // dropped together with the line.
    DialogTextsDuring([this] { Press(*form->Button1); });
    EXPECT_EQ(heardAnnouncements, QStringList{}) << "a line that was taken back";

    // Outside an event, a line is said at once.
    form->Memo1->Lines().Add("7");
    EXPECT_EQ(heardAnnouncements, QStringList{"7"});
}
#endif

TEST_F(FormBehaviour, ControlsKeepTheirPlaceWhenTheWindowIsResized)
{
    const std::vector<TControl*> controls = {form->Panel1, form->Memo1, form->Button1,
                                             form->RetryButton, form->CloseButton};
    std::vector<QRect> designed;
    for (const TControl* control : controls)
    {
        // geometry() is relative to the parent widget, as Left and Top are, so the two can be
        // compared directly even for controls inside the panel.
        designed.push_back(WidgetOf(*control).geometry());
        EXPECT_EQ(designed.back(),
                  QRect(control->Left(), control->Top(), control->Width(), control->Height()));
    }
    for (const QSize size : {QSize(800, 600), QSize(120, 90), QSize(429, 254)})
    {
        WidgetOf(*form).resize(size);
        // Qt posts its layout requests instead of handling them at once. Without delivering them
        // here, a layout that moves the controls would go unnoticed.
        QApplication::processEvents();
        for (std::size_t i = 0; i < controls.size(); ++i)
        {
            EXPECT_EQ(WidgetOf(*controls[i]).geometry(), designed[i]) << controls[i]->Name();
        }
    }
}

TEST_F(FormBehaviour, DesignFontResolvesToLiberationSansAndCaptionsFit)
{
    // QFont repeats what was asked for, while QFontInfo tells which font was really found. The
    // test therefore needs Liberation Sans to be available where it runs.
    const QFontInfo face(WidgetOf(*form->Memo1).font());
    EXPECT_EQ(face.family(), "Liberation Sans");
    EXPECT_EQ(face.pixelSize(), 11);

    // A braced list needs elements of one type, so the two bitmap buttons are cast to the class
    // that Button1 has.
    for (const TButton* button : {form->Button1, static_cast<TButton*>(form->RetryButton),
                                  static_cast<TButton*>(form->CloseButton)})
    {
        const QPushButton& widget = PushButtonOf(*button);
        const QSize needed = widget.sizeHint();
        EXPECT_LE(needed.width(), widget.width()) << button->Caption();
        // Only the height of the text is compared, since the height in sizeHint() also counts the
        // margins that the style would like to have.
        EXPECT_LE(QFontMetrics(widget.font()).height(), widget.height()) << button->Caption();
    }
}

TEST_F(FormBehaviour, FailedEventTakesBackWhatItWroteIntoEveryControl)
{
    // A control of the tests' own joins as the framework's do, also when made by code.
    TTestGauge gauge(form->Panel1);
    gauge.SetCaption("Füllstand");
    gauge.SetLevel(3);
    TBitBtn& retry = *form->RetryButton;
    // The key identifies the icon's data, so equal keys later mean that the former glyph itself
    // came back, not a newly drawn one that looks alike.
    const qint64 retryGlyph = PushButtonOf(retry).icon().cacheKey();
    const std::string retryCaption = retry.Caption();
    // Shared by a failing and a succeeding event, so that the same writes are seen taken back once
    // and kept once.
    const auto writeEverything = [&]
    {
        form->Memo1->Lines().Add("381654729");
        form->SetCaption("Fehler");
        form->SetModalResult(TModalResult::mrRetry);
        form->Button1->SetCaption("&Nochmal");
        form->Button1->SetModalResult(TModalResult::mrRetry);
        // One call that changes several properties: the kind also brings its caption, glyph and
        // modal result. Taking it back has to return all four to those of bkRetry.
        retry.SetKind(TBitBtnKind::bkClose);
        gauge.SetCaption("voll");
        gauge.SetLevel(9);
    };
    form->onButton1Click = [&]
    {
        writeEverything();
        throw std::runtime_error("Speicher erschöpft");
    };
    DialogTextsDuring([this] { Press(*form->Button1); });

    EXPECT_EQ(form->Memo1->Lines().Text(), "");
    EXPECT_EQ(form->Caption(), "Prüfung");
    EXPECT_EQ(WidgetOf(*form).windowTitle(), QString::fromUtf8("Prüfung"));
    EXPECT_EQ(form->ModalResult(), TModalResult::mrNone);
    EXPECT_EQ(form->Button1->Caption(), "&Los");
    // The widget is checked beside the property, because restoring only the framework's value
    // would leave the new caption on the screen.
    EXPECT_EQ(PushButtonOf(*form->Button1).text(), "&Los");
    EXPECT_EQ(form->Button1->ModalResult(), TModalResult::mrNone);
    EXPECT_EQ(retry.Kind(), TBitBtnKind::bkRetry);
    EXPECT_EQ(retry.Caption(), retryCaption);
    EXPECT_EQ(retry.ModalResult(), TModalResult::mrRetry);
    EXPECT_EQ(PushButtonOf(retry).icon().cacheKey(), retryGlyph);
    EXPECT_EQ(gauge.Caption(), "Füllstand");
    EXPECT_EQ(gauge.Level(), 3);

    // An event that succeeds keeps what it wrote.
    form->onButton1Click = writeEverything;
    Press(*form->Button1);
    EXPECT_EQ(form->Caption(), "Fehler");
    EXPECT_EQ(retry.Kind(), TBitBtnKind::bkClose);
    EXPECT_EQ(gauge.Level(), 9);
}

TEST_F(FormBehaviour, FailedEventThatFreedAControlTakesBackTheOthers)
{
    // Held by a pointer so that the handler can free it in the middle of its event. Restoring must
    // then leave out the gauge, whose state was already changed, and still reach the memo;
    // touching the gauge would be a use of freed memory.
    auto gauge = std::make_unique<TTestGauge>(form->Panel1);
    form->onButton1Click = [&]
    {
        gauge->SetLevel(9);
        form->Memo1->Lines().Add("381654729");
        gauge.reset();
        throw std::runtime_error("Speicher erschöpft");
    };
    DialogTextsDuring([this] { Press(*form->Button1); });
    EXPECT_EQ(form->Memo1->Lines().Text(), "");
}

TEST_F(FormBehaviour, FailedEventRestoresTextCaretAndHistoryWhateverItWrote)
{
    QPlainTextEdit& editor = EditorOf(*form->Memo1);
    QTest::keyClicks(&editor, "bleibt");
    // The user has undone a letter typed elsewhere and may still redo it.
    Type(*form->Memo1, Qt::Key_Home);
    QTest::keyClicks(&editor, "X");
    // Moving the caret with Home keeps "X" out of the undo step of "bleibt", so this undo takes
    // away just the "X" and leaves it ready for redo.
    editor.undo();
    ASSERT_EQ(form->Memo1->Lines().Text(), "bleibt");
    QTextCursor caret = editor.textCursor();
    // A place in the middle of the word, which neither adding nor clearing would leave the caret
    // at by chance. Moving the caret does not touch the undo history.
    caret.setPosition(2);
    editor.setTextCursor(caret);

    form->onButton1Click = [this]
    {
        form->Memo1->Lines().Add("381654729");
        // An edit normally discards what could be redone, and this handler mixes adding and
        // clearing, so putting the old text back alone would not be enough. The history has to
        // return as well.
        form->Memo1->Lines().Clear();
        for (int i = 0; i < 50; ++i)
        {
            form->Memo1->Lines().Add("381654729");
        }
        throw std::runtime_error("Speicher erschöpft");
    };
    const QStringList shown = DialogTextsDuring([this] { Press(*form->Button1); });

    // One failed event gives one message, however many writes it made.
    EXPECT_EQ(shown.size(), 1);
    EXPECT_EQ(form->Memo1->Lines().Text(), "bleibt");
    EXPECT_EQ(editor.textCursor().position(), 2);
    // Redo brings back what the user had undone, and never the failed lines.
    editor.redo();
    EXPECT_EQ(form->Memo1->Lines().Text(), "Xbleibt");
    editor.redo();
    EXPECT_EQ(form->Memo1->Lines().Text(), "Xbleibt");
    // The user's own typing is still theirs to undo.
    while (editor.document()->isUndoAvailable())
    {
        editor.undo();
    }
    EXPECT_EQ(form->Memo1->Lines().Text(), "");
}

// The caret ends where the event's last write left it: at the end of the newest line, with
// the user's selection let go, or at the start of a text the event cleared after adding.
TEST_F(FormBehaviour, KeptEventLeavesTheCaretWhereItsLastWriteDid)
{
    struct TCase
    {
        std::vector<std::string> Writes; // a line to add, or "" to clear
        std::string Text;
        int Caret;
    };
    // The first caret is 6 + 1 + 4 + 1 + 4 = 16, the end of "vorher\neins\nzwei" with its line
    // breaks counted. In the second case the clear comes last and leaves 0, and in the third
    // "zwei" is the whole text and ends at 4.
    const TCase cases[] = {
        {{"eins", "zwei"}, "vorher\neins\nzwei", 16},
        {{"eins", ""}, "", 0},
        {{"eins", "", "zwei"}, "zwei", 4},
    };
    QPlainTextEdit& editor = EditorOf(*form->Memo1);
    for (const TCase& c : cases)
    {
        form->Memo1->Lines().Clear();
        form->Memo1->Lines().Add("vorher");
        QTextCursor selection = editor.textCursor();
        // Selects "orh" in "vorher", from position 1 to 4, so that there is a selection for the
        // event to let go.
        selection.setPosition(1);
        selection.setPosition(4, QTextCursor::KeepAnchor);
        editor.setTextCursor(selection);
        // The case is taken by reference, which holds because the button is pressed in the same
        // round and the next round sets a new handler.
        form->onButton1Click = [this, &c]
        {
            for (const std::string& write : c.Writes)
            {
                if (write.empty())
                {
                    form->Memo1->Lines().Clear();
                }
                else
                {
                    form->Memo1->Lines().Add(write);
                }
            }
        };
        Press(*form->Button1);
        EXPECT_EQ(form->Memo1->Lines().Text(), c.Text);
        EXPECT_EQ(editor.textCursor().position(), c.Caret) << c.Text;
        EXPECT_FALSE(editor.textCursor().hasSelection()) << c.Text;
    }
}

TEST_F(FormBehaviour, MemoCopiesAndPastesPlainTextOnly)
{
    QPlainTextEdit& editor = EditorOf(*form->Memo1);
    form->Memo1->Lines().Add("eins");
    form->Memo1->Lines().Add("zwei");
    editor.selectAll();
    editor.copy();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    // A rich text editor would offer HTML beside the plain text; the exact list makes sure nothing
    // else is on the clipboard.
    EXPECT_EQ(copied->formats(), QStringList{"text/plain"});
    EXPECT_EQ(copied->text(), "eins\nzwei");

    // The clipboard owns what it is given.
    auto* rich = new QMimeData;
    rich->setHtml("<b>fett</b> und <i>schräg</i>");
    rich->setText("fett und schräg");
    QApplication::clipboard()->setMimeData(rich);
    editor.moveCursor(QTextCursor::End);
    editor.paste();
    EXPECT_EQ(form->Memo1->Lines().Strings(1), "zweifett und schräg");
    EXPECT_FALSE(editor.document()->toHtml().contains("<b>"));
}

TEST_F(FormBehaviour, ShiftEnterBreaksTheLineAsEnterDoes)
{
    QTest::keyClicks(&WidgetOf(*form->Memo1), "a");
    Type(*form->Memo1, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(&WidgetOf(*form->Memo1), "b");
    // Qt's editor normally answers Shift+Enter with a soft break inside the same paragraph, which
    // would not count as a new line of the memo.
    EXPECT_EQ(form->Memo1->Lines().Count(), 2);
    EXPECT_EQ(form->Memo1->Lines().Strings(1), "b");
}

// Run once under each locale of the table in CMakeLists.txt: Qt's own texts inside the window
// are German like the form's, whatever the user's language, and everything reads left to
// right, also where the language is written right to left.
TEST_F(FormBehaviour, QtTextsAreGermanInEveryLocaleAndTheFormsStayLeftToRight)
{
    // Qt hands the new menu over to the caller, so it has to be freed here.
    const std::unique_ptr<QMenu> menu(EditorOf(*form->Memo1).createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions())
    {
        if (!action->isSeparator())
        {
            // Qt puts the shortcut behind a tab in the action's text, and its wording depends on
            // the platform and language. Only the part before the tab is compared.
            texts.append(action->text().section(QLatin1Char('\t'), 0, 0));
        }
    }
    EXPECT_EQ(texts, (QStringList{"&Rückgängig", "Wieder&herstellen", "&Ausschneiden", "&Kopieren",
                                  "Einf&ügen", "Löschen", "Alles auswählen"}))
        << texts.join(", ").toStdString();
    // Painted right to left, the window would turn around, captions and all.
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    // The framework's texts stay German, left to right.
    EXPECT_EQ(PushButtonOf(*form->CloseButton).text(), QString::fromUtf8("S&chließen"));
    EXPECT_TRUE(WidgetOf(*form).isLeftToRight());
    for (const TControl* control : TabOrderOf(*form))
    {
        EXPECT_TRUE(WidgetOf(*control).isLeftToRight()) << control->Name();
    }
}

// Shift+F10 opens the memo's context menu, as the Menu key does.
TEST_F(FormBehaviour, ShiftF10OpensTheMemoContextMenu)
{
    QStringList opened;
    // Queued before the key is sent, so that it runs while the menu is open, whether the menu has
    // an event loop of its own or is served by processEvents below.
    QTimer::singleShot(0,
                       [&opened]
                       {
                           if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                           {
                               for (const QAction* action : menu->actions())
                               {
                                   opened.append(action->text());
                               }
                               // The texts are read first because the menu may be deleted once it
                               // is closed. Left open, it would go on taking the keyboard and
                               // mouse.
                               menu->close();
                           }
                       });
    Type(*form->Memo1, Qt::Key_F10, Qt::ShiftModifier);
    QApplication::processEvents();
    // Without this, two empty lists would count as equal and a menu that never opened could pass.
    EXPECT_FALSE(opened.isEmpty());
    EXPECT_EQ(opened,
              [this]
              {
                  const std::unique_ptr<QMenu> menu(
                      EditorOf(*form->Memo1).createStandardContextMenu());
                  QStringList texts;
                  for (const QAction* action : menu->actions())
                  {
                      texts.append(action->text());
                  }
                  return texts;
              }());
    EXPECT_EQ(form->Memo1->Lines().Text(), "");
}

TEST_F(FormBehaviour, PressWhileARedoIsPendingWritesOnTheTextAsItStands)
{
    QPlainTextEdit& editor = EditorOf(*form->Memo1);
    QTest::keyClicks(&editor, "weg");
    editor.undo();
    ASSERT_TRUE(editor.document()->isRedoAvailable());
    form->onButton1Click = [this] { form->Memo1->Lines().Add("381654729"); };
    Press(*form->Button1);
    // The undo left an empty text, so the added line is the only one. The pending redo of "weg"
    // must neither be applied first nor hinder the write.
    EXPECT_EQ(form->Memo1->Lines().Text(), "381654729");
}
