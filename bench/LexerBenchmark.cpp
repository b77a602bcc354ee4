// Counts the instructions the form lexer takes for each byte of the program's own window
// description, as the program stores it, against the goal of 15 a byte, and times it.
#include "InstructionCount.h"
#include "reader/syntax/FormLexer.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace
{

constexpr double GoalPerByte = 15;
constexpr int Repetitions = 20;

const std::string& Description()
{
    static const std::string text = []
    {
        std::ifstream file(ZIFFERNREIGEN_MAIN_FORM, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }();
    return text;
}

// The tokens are handed over as a pointer that the optimizer must assume is read, so that
// the lexing cannot be left out.
void Lex()
{
    const TTokenList tokens = LexFormText(Description());
    const TToken* first = tokens.Tokens.data();
    benchmark::DoNotOptimize(first);
}

void BM_LexMainForm(benchmark::State& state)
{
    for (auto _ : state)
    {
        Lex();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(Description().size()));
}

BENCHMARK(BM_LexMainForm);

} // namespace

int main(int argc, char** argv)
{
    if (Description().empty())
    {
        std::fprintf(stderr, "lexer_benchmark: cannot read %s\n", ZIFFERNREIGEN_MAIN_FORM);
        return 1;
    }
    if (RunningUnderCallgrind())
    {
        MeasureUnderCallgrind({{"lex", Lex}}, Repetitions);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const auto instructions = CountInstructions(argv[0], Repetitions);
    if (instructions.empty())
    {
        std::printf("instructions: not counted (valgrind is not installed)\n");
        return 0;
    }
    const double perByte = instructions.at("lex") / static_cast<double>(Description().size());
    std::printf("instructions: %.0f for the %zu bytes of the main window's description, %.1f a "
                "byte; %.2f times the goal of %.0f a byte\n",
                instructions.at("lex"), Description().size(), perByte, perByte / GoalPerByte,
                GoalPerByte);
    return 0;
}
