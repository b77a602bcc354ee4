#include "system/ProgramFonts.h"

void LoadProgramFonts()
{
    // The Debian package depends on fonts-liberation2, whose Liberation Sans fontconfig finds.
}
