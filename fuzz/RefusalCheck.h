#pragma once

#include "reader/syntax/FormError.h"

#include <string>
#include <string_view>

// Aborts, as a fuzzing finding, unless error, thrown while text was read as resource (empty
// for the syntax alone), reads "RESOURCE:line:column: problem" (or "line:column: problem")
// with the place and problem it keeps, and its place lies inside text: lines ended by LF, CR
// or CRLF, columns counted in characters.
void CheckRefusal(const EFormError& error, const std::string& resource, std::string_view text);
