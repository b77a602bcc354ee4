/*
 * Passes both calls on to the sanitizer runtime when the compiler announces AddressSanitizer, by
 * __SANITIZE_ADDRESS__ or by __has_feature; otherwise both have empty bodies, so that callers need
 * no condition of their own.
 */
#include "system/Sanitizer.h"

#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#define ZIFFERNREIGEN_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZIFFERNREIGEN_SANITIZED 1
#endif
#endif

#ifdef ZIFFERNREIGEN_SANITIZED
#include <sanitizer/common_interface_defs.h>
#include <sanitizer/lsan_interface.h>

void CheckForLeaksNow()
{
    __lsan_do_leak_check();
}

void SendSanitizerReportsTo(int descriptor)
{
    // The sanitizers take the descriptor's number in place of a pointer.
    __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::intptr_t>(descriptor)));
}
#else
void CheckForLeaksNow() {}

void SendSanitizerReportsTo(int) {}
#endif
