// Times building and showing the main window from its stored description against building
// the same window directly with Qt, and counts the instructions of each with callgrind where
// valgrind is installed. The window system's own start is shared by both and left out, so
// the ratio covers exactly the work in which they differ.
#include "BareWindow.h"
#include "BenchmarkRatio.h"
#include "InstructionCount.h"
#include "app/Unit1.h"
#include "application/Application.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{

void FrameworkWindow()
{
    TApplication application;
    application.CreateForm(Form1);
    Form1->Show();
    QApplication::processEvents();
}

void BareWindow()
{
    const auto window = MakeBareWindow();
    window->show();
    QApplication::processEvents();
}

void BM_FrameworkWindow(benchmark::State& state)
{
    for (auto _ : state)
    {
        FrameworkWindow();
    }
}

void BM_BareWindow(benchmark::State& state)
{
    for (auto _ : state)
    {
        BareWindow();
    }
}

BENCHMARK(BM_FrameworkWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareWindow)->Unit(benchmark::kMicrosecond);

const std::vector<TMeasuredPiece> Pieces = {
    {"framework", FrameworkWindow},
    {"bare", BareWindow},
};
constexpr int Repetitions = 5;

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    if (RunningUnderCallgrind())
    {
        MeasureUnderCallgrind(Pieces, Repetitions);
        return 0;
    }
    RunWithRatio(argc, argv, "BM_FrameworkWindow", "BM_BareWindow",
                 "building the window from its description takes %.2f times as long as "
                 "building it directly");
    const auto instructions = CountInstructions(argv[0], Repetitions);
    if (instructions.size() != Pieces.size())
    {
        std::printf("instructions: not counted (valgrind is not installed)\n");
        return 0;
    }
    std::printf("instructions per window: from its description %.0f, directly %.0f; ratio %.3f\n",
                instructions.at("framework"), instructions.at("bare"),
                instructions.at("framework") / instructions.at("bare"));
    return 0;
}
