// Feeds arbitrary bytes to the form description reader as the description of the program's
// main window. Every input must end in a built form or the reader's error; anything else, a
// crash, a hang, a leak or undefined behaviour, is a finding.
#include "FormReader.h"
#include "Unit1.h"

#include <QApplication>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Kept for the whole run; libFuzzer ends the process without unwinding to here.
    static QApplication* application = new QApplication(*argc, *argv);
    (void)application;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TForm1 form;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try
    {
        ReadFormText(form, TForm1::Published(), FormResourceName("TForm1"), text);
    }
    catch (const EFormError&)
    {
        // The reader's clear refusal is one of the two expected outcomes.
    }
    return 0;
}
