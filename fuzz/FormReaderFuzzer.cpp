// Feeds arbitrary bytes to the form description reader's lexer and parser, which need no
// window system. Every input must end in a tree or the reader's error; anything else, a
// crash, a hang, a leak or undefined behaviour, is a finding, and so is a refusal whose
// message does not read "line:column: problem" with its place inside the text.
#include "RefusalCheck.h"
#include "reader/syntax/FormLexer.h"
#include "reader/syntax/FormParser.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try
    {
        const TComponentNode root = ParseFormTokens(LexFormText(text));
        (void)root;
    }
    catch (const EFormError& error)
    {
        // The reader's clear refusal is the other expected outcome.
        CheckRefusal(error, "", text);
    }
    return 0;
}
