#include "system/Sanitizer.h"

// MinGW-w64's compilers build no sanitizers into a Windows program, so there is nothing to
// check and nowhere to send a report.

void CheckForLeaksNow()
{
}

void SendSanitizerReportsTo(int)
{
}
