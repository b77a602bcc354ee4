#pragma once

#include "reader/builder/Published.h"
#include "reader/syntax/FormError.h"

#include <string>
#include <string_view>

// How messages name the description of a form class: "TFORM1" for TForm1. (The build
// stores the description under the class's own name.)
std::string FormDescriptionLabel(std::string_view className);

// Builds form from the description stored for its class: creates the components, sets their
// properties, fills the published fields and binds the events by method name. Throws
// EFormError on any misfit; the form is then to be thrown away, never shown.
void ReadForm(TForm& form, const TPublishedTable& published);

// The same from a description's text; resource names it in messages.
void ReadFormText(TForm& form, const TPublishedTable& published, const std::string& resource,
                  std::string_view text);
