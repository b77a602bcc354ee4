#pragma once

// What a button reports to its window when it is pressed; a dialog would end with it.
enum class TModalResult
{
    mrNone,
    mrRetry,
};
