#pragma once

// Makes the fonts that the program brings with it known to the toolkit, once the toolkit's
// application exists: on Windows the files in the folder "fonts" beside the program; on Linux
// none, as the package depends on the system's font packages instead.
void LoadProgramFonts();
