#pragma once

#include "reader/syntax/FormLexer.h"
#include "reader/syntax/FormTree.h"

#include <string>
#include <vector>

// Builds the tree of a form description from its tokens. The grammar:
//   description := component EndOfText
//   component   := Identifier ':' Identifier '{' (property | component)* '}'
//   property    := Identifier ('.' Identifier)* '=' value
//   value       := Integer | String | Identifier | '[' identifiers ']' | '(' String* ')'
// A value starts on the line of its '='. Fails at the first token that does not fit.
TComponentNode ParseFormTokens(const TTokenList& tokens);
