// Times one press of the compute button in the shown window, handler and the layout and
// painting it causes, on an empty memo against a memo of 10,000 lines and one holding a
// pasted single line of a megabyte of words. Counts the instructions of a press that writes
// the first line and one that writes the 100,000th, against a bare Qt window whose button
// runs the same search and appends its find with QPlainTextEdit::appendPlainText.
#include "BenchmarkRatio.h"
#include "ControlWidgets.h"
#include "InstructionCount.h"
#include "MemoPeer.h"
#include "app/Unit1.h"
#include "application/Application.h"
#include "search/Polydivisible.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <QTextCursor>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{

enum class TMemoHolds
{
    Nothing,
    TenThousandLines,
    OneMegabyteLine,
};

void BM_Press(benchmark::State& state)
{
    TApplication application;
    application.CreateForm(Form1);
    Form1->Show();
    auto& editor = EditorOf(*Form1->Memo1);
    switch (static_cast<TMemoHolds>(state.range(0)))
    {
    case TMemoHolds::Nothing:
        break;
    case TMemoHolds::TenThousandLines:
        for (int i = 0; i < 10000; ++i)
        {
            Form1->Memo1->Lines().Add("381654729");
        }
        break;
    case TMemoHolds::OneMegabyteLine:
        // Words, as a pasted text has them: Qt wraps a line without any break opportunity
        // much more slowly still.
        editor.insertPlainText(QStringLiteral("Ziffernreigen und Worte ").repeated((1 << 20) / 24));
        break;
    }
    QApplication::processEvents();
    auto& button = PushButtonOf(*Form1->Button1);
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        button.click();
        editor.viewport()->repaint();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

BENCHMARK(BM_Press)
    ->Arg(static_cast<int>(TMemoHolds::Nothing))
    ->Arg(static_cast<int>(TMemoHolds::TenThousandLines))
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(50)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
// The line before the new one is wrapped anew at each press, which takes long for a line of
// a megabyte: a few presses.
BENCHMARK(BM_Press)
    ->Arg(static_cast<int>(TMemoHolds::OneMegabyteLine))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The line counts that the instructions are counted at: the press writes this line.
constexpr int CountedLines[] = {1, 100000};
constexpr int Repetitions = 10;

std::string PieceName(const char* who, int line)
{
    return std::string(who) + "/" + std::to_string(line);
}

// Takes the line a press wrote off again, so that every press meets the same text.
void RemoveLastLine(QPlainTextEdit& editor)
{
    QTextCursor cursor(editor.document());
    cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
    cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

// A press and everything it leaves for the event loop, up to the painted text box.
void PressAndPaint(QPushButton& button, QPlainTextEdit& editor)
{
    button.click();
    editor.viewport()->repaint();
    QApplication::processEvents();
}

// Inside the run under callgrind: both windows, and each press counted at each line count.
void CountPresses()
{
    TApplication application;
    application.CreateForm(Form1);
    Form1->Show();
    auto& memo = EditorOf(*Form1->Memo1);
    auto& button = PushButtonOf(*Form1->Button1);

    TMemoPeer peer = MakeMemoPeer();
    QPushButton peerButton(QStringLiteral("Ziffernreigen berechen!"), peer.Window.get());
    peerButton.setGeometry(16, 8, 385, 25);
    QObject::connect(&peerButton, &QPushButton::clicked, peer.Editor,
                     [&peer]
                     {
                         FindPolydivisibleNumbers(
                             [&peer](const ResultLine& line)
                             {
                                 peer.Editor->appendPlainText(QString::fromUtf8(
                                     line.data(), static_cast<qsizetype>(line.size())));
                             });
                     });
    peer.Window->show();
    QApplication::processEvents();

    for (const int line : CountedLines)
    {
        // The same lines before the pressed one in both, put in at once.
        const QString before = QStringLiteral("381654729\n").repeated(line - 1).chopped(1);
        for (QPlainTextEdit* editor : {&memo, peer.Editor})
        {
            editor->setPlainText(line > 1 ? before : QString());
            editor->moveCursor(QTextCursor::End);
        }
        QApplication::processEvents();
        MeasureUnderCallgrind(
            {
                {PieceName("memo", line), [&] { PressAndPaint(button, memo); },
                 [&] { RemoveLastLine(memo); }},
                {PieceName("peer", line), [&] { PressAndPaint(peerButton, *peer.Editor); },
                 [&] { RemoveLastLine(*peer.Editor); }},
            },
            Repetitions);
    }
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    if (RunningUnderCallgrind())
    {
        CountPresses();
        return 0;
    }
    RunWithRatio(argc, argv, "BM_Press/1/iterations:50/repeats:5/manual_time_median",
                 "BM_Press/0/iterations:50/repeats:5/manual_time_median",
                 "a press with 10,000 lines in the memo costs %.2f times one on an empty memo");
    const auto instructions = CountInstructions(argv[0], Repetitions);
    if (instructions.size() != 2 * std::size(CountedLines))
    {
        std::printf("instructions: not counted (valgrind is not installed)\n");
        return 0;
    }
    for (const int line : CountedLines)
    {
        const double memo = instructions.at(PieceName("memo", line));
        const double peer = instructions.at(PieceName("peer", line));
        std::printf("instructions of a press that writes line %d: %.0f, Qt's append %.0f; "
                    "ratio %.3f\n",
                    line, memo, peer, memo / peer);
    }
    return 0;
}
