// Times one append to a memo that already holds 10 lines and one that holds 50,000: an
// append must not copy the whole text, so both cost the same.
#include "BenchmarkRatio.h"
#include "ControlWidgets.h"
#include "controls/Memo.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>

namespace
{

// Takes the last line off again, so that every append meets the same memo.
void RemoveLastLine(QPlainTextEdit& editor)
{
    QTextCursor cursor(editor.document());
    cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
    cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

void BM_MemoAppend(benchmark::State& state)
{
    TMemo memo;
    memo.SetBounds(0, 0, 385, 105);
    auto& editor = EditorOf(memo);
    editor.show();
    for (int i = 0; i < state.range(0); ++i)
    {
        memo.Lines().Add("381654729");
    }
    QApplication::processEvents();
    for (auto _ : state)
    {
        // The document lays the new line out as it is added; painting it later is the same
        // work however long the text is, and would only add the noise of the window system.
        const auto start = std::chrono::steady_clock::now();
        memo.Lines().Add("381654729");
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        RemoveLastLine(editor);
        QApplication::processEvents();
    }
    if (memo.Lines().Count() != state.range(0))
    {
        state.SkipWithError("the memo did not return to its size");
    }
}

// The machine's noise is larger than the difference sought, so the medians of several runs
// are compared.
BENCHMARK(BM_MemoAppend)
    ->Arg(10)
    ->Arg(50000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    return RunWithRatio(argc, argv, "BM_MemoAppend/50000/repeats:9/manual_time_median",
                        "BM_MemoAppend/10/repeats:9/manual_time_median",
                        "an append to 50,000 lines costs %.2f times one to 10 lines");
}
