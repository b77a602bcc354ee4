#pragma once

#include <string_view>

struct TComponentClass;

// The framework's own control class of that name, or nullptr. Every description may use
// these; a program's own classes are made known by the form classes that use them.
const TComponentClass* FindFrameworkClass(std::string_view name);
