/*
 * Turns a shortage of free files into a reason the user can read.
 */
#include "application/FileLimit.h"

#include "application/Messages.h"
#include "system/ProcessLimits.h"

std::optional<std::string> TooFewFreeFiles()
{
    const std::optional<TFreeFiles> files = CountFreeFiles(FewestFreeFiles);
    // Without a count the start is not refused; 32 free files are enough, 31 are not.
    if (!files.has_value() || files->Free >= FewestFreeFiles)
    {
        return std::nullopt;
    }
    return InUserLanguage(TMessage::TooFewFreeFiles,
                          {std::to_string(files->Limit), std::to_string(files->Free),
                           std::to_string(FewestFreeFiles)});
}
