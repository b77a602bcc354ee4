#pragma once

#include "FormLexer.h"
#include "FormTree.h"

#include <string>
#include <vector>

// Builds the tree of a form description from its tokens. The grammar:
//   description := component EndOfText
//   component   := Identifier ':' Identifier '{' (property | component)* '}'
//   property    := Identifier ('.' Identifier)* '=' value
//   value       := Integer | String | Identifier | '[' identifiers ']' | '(' String* ')'
// Throws EFormError naming resource at the first token that does not fit.
TComponentNode ParseFormTokens(const std::vector<TToken>& tokens, const std::string& resource);
