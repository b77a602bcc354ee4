/*
 * Counts instructions by running a benchmark program again under callgrind. CountInstructions
 * starts that child process, in which RunningUnderCallgrind is true and MeasureUnderCallgrind
 * writes one named dump per piece; the parent then reads the dumps back from a temporary
 * directory. Both sides must use the same repetition count, since a dump holds a total that the
 * parent divides.
 */
#include "InstructionCount.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define HAVE_CALLGRIND 1
#else
#define HAVE_CALLGRIND 0
#endif

bool RunningUnderCallgrind()
{
#if HAVE_CALLGRIND
    return RUNNING_ON_VALGRIND != 0;
#else
    return false;
#endif
}

namespace
{

void ResetUncounted(const TMeasuredPiece& piece)
{
    if (!piece.Reset)
    {
        return;
    }
#if HAVE_CALLGRIND
    // The request flips collection rather than setting it, so the second one below must stay
    // paired with it, or the following runs go uncounted.
    CALLGRIND_TOGGLE_COLLECT;
#endif
    piece.Reset();
#if HAVE_CALLGRIND
    CALLGRIND_TOGGLE_COLLECT;
#endif
}

} // namespace

void MeasureUnderCallgrind(const std::vector<TMeasuredPiece>& pieces, int repetitions)
{
    for (const TMeasuredPiece& piece : pieces)
    {
        piece.Run(); // warmed up once, so that first-call costs stay out
        ResetUncounted(piece);
#if HAVE_CALLGRIND
        // Discards start-up and warm-up costs, so the dump holds the counted runs alone.
        CALLGRIND_ZERO_STATS;
#endif
        for (int i = 0; i < repetitions; ++i)
        {
            piece.Run();
            ResetUncounted(piece);
        }
#if HAVE_CALLGRIND
        CALLGRIND_DUMP_STATS_AT(piece.Name.c_str());
#endif
    }
}

std::map<std::string, double> CountInstructions(const char* program, int repetitions)
{
    std::map<std::string, double> counts;
    if (!HAVE_CALLGRIND || std::system("valgrind --version >/dev/null 2>&1") != 0)
    {
        return counts;
    }
    const std::filesystem::path work =
        std::filesystem::temp_directory_path() / ("instructions." + std::to_string(getpid()));
    std::filesystem::create_directories(work);
    const std::string command =
        "valgrind --tool=callgrind --callgrind-out-file=" + (work / "out").string() + " '" +
        program + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) == 0)
    {
        for (const auto& entry : std::filesystem::directory_iterator(work))
        {
            std::ifstream dump(entry.path());
            std::string line, name;
            double total = 0;
            while (std::getline(dump, line))
            {
                if (line.starts_with("desc: Trigger: Client Request: "))
                {
                    // The prefix is 31 characters long, so the rest is the piece's name. A dump
                    // written at program exit has another trigger and leaves name empty.
                    name = line.substr(31);
                }
                // The summary is what the run collected. The totals line can hold more than
                // that where the collection was paused inside a call, as during a reset.
                else if (line.starts_with("summary: "))
                {
                    std::istringstream(line.substr(line.find(' ') + 1)) >> total;
                }
            }
            if (!name.empty())
            {
                // A total of 2,000,000 over 20 repetitions gives 100,000 a run.
                counts[name] = total / repetitions;
            }
        }
    }
    std::filesystem::remove_all(work);
    return counts;
}
