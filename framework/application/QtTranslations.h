#pragma once

// Loads Qt's own texts, such as a text box's context menu, in the language of the user's
// locale, once for the process; the windows keep reading left to right.
void LoadQtTranslations();
