#pragma once

// Opens each of the standard descriptors 0, 1 and 2 that is closed onto /dev/null. A program
// started with one of them closed, as some launchers and service managers start programs,
// would hand that number to the next file it opens, such as the display connection, and a
// message that Qt writes to standard error would then go into the window system's protocol
// stream and stop it.
void KeepStandardStreamsOpen();
