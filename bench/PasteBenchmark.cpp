// Times pasting a long text with no line break, ten megabytes of words by default, into the
// memo of the shown window, and one press of the compute button after it; against the same
// paste into Qt's plain text box of the memo's size, font and scroll-bar policy, and the same
// line appended there. Each is timed until the text box has painted.
// Usage: paste_benchmark [MEGABYTES]
#include "ControlWidgets.h"
#include "MemoPeer.h"
#include "app/Unit1.h"
#include "application/Application.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace
{

double SecondsFor(const std::function<void()>& action, QPlainTextEdit& editor)
{
    const auto start = std::chrono::steady_clock::now();
    action();
    editor.viewport()->repaint();
    QApplication::processEvents();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Ctrl+V, as the keyboard sends it to the focused text box.
void PasteByKeyboard(QPlainTextEdit& editor)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QApplication::sendEvent(&editor, &press);
    QApplication::sendEvent(&editor, &release);
}

struct TFigures
{
    double Paste;
    double Press;
};

TFigures TimeTheMemo()
{
    TApplication application;
    application.CreateForm(Form1);
    Form1->Show();
    QApplication::processEvents();
    auto& editor = EditorOf(*Form1->Memo1);
    editor.setFocus();
    const double paste = SecondsFor([&editor] { PasteByKeyboard(editor); }, editor);
    auto& button = PushButtonOf(*Form1->Button1);
    const double press = SecondsFor([&button] { button.click(); }, editor);
    return {paste, press};
}

TFigures TimeQtsTextBox()
{
    const TMemoPeer peer = MakeMemoPeer();
    QPlainTextEdit& editor = *peer.Editor;
    peer.Window->show();
    QApplication::processEvents();
    editor.setFocus();
    const double paste = SecondsFor([&editor] { PasteByKeyboard(editor); }, editor);
    const double press =
        SecondsFor([&editor] { editor.appendPlainText(QStringLiteral("381654729")); }, editor);
    return {paste, press};
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    const double megabytes = argc > 1 ? std::atof(argv[1]) : 10;
    const QString words = QStringLiteral("Ziffernreigen und Worte ");
    QApplication::clipboard()->setText(
        words.repeated(static_cast<int>(megabytes * 1024 * 1024 / words.size())));

    const TFigures qt = TimeQtsTextBox();
    const TFigures memo = TimeTheMemo();
    std::printf("%.1f MB of words without a line break\n", megabytes);
    std::printf("Qt's text box:         paste %.2f s, then a line appended %.3f s\n", qt.Paste,
                qt.Press);
    std::printf("the memo:              paste %.2f s, then a press %.3f s\n", memo.Paste,
                memo.Press);
    std::printf("ratio: the memo's paste takes %.2f times Qt's, its press after it %.2f times "
                "the append\n",
                memo.Paste / qt.Paste, memo.Press / qt.Press);
    return 0;
}
