#pragma once

// Loads Qt's own texts, such as a text box's context menu, in German, the language of the
// windows, once for the process and whatever the user's locale; the windows read left to
// right.
void LoadQtTranslations();
