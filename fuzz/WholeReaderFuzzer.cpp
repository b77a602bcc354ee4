// Feeds arbitrary bytes to the whole form reader, from text to controls, on Qt's offscreen
// platform: into the program's window class and into the tests' form class, and then frees
// what was built. Every input must end in a form or in the reader's refusal. A refusal must
// read "RESOURCE:line:column: problem" with its place inside the text; an accepted
// description must make Qt print nothing. Anything else, a crash, a hang, a leak or
// undefined behaviour, is a finding.
#include "RefusalCheck.h"
#include "TestForm.h"
#include "app/Unit1.h"
#include "reader/builder/FormReader.h"

#include <QApplication>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace
{

bool qtPrinted = false;

void NoteQtMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    std::fprintf(stderr, "Qt printed: %s\n", message.toLocal8Bit().constData());
    qtPrinted = true;
}

template <class Form> void ReadInto(const std::string& resource, std::string_view text)
{
    auto form = std::make_unique<Form>();
    qtPrinted = false;
    try
    {
        ReadFormText(*form, Form::Published(), resource, text);
    }
    catch (const EFormError& error)
    {
        CheckRefusal(error, resource, text);
        return;
    }
    if (qtPrinted)
    {
        std::fprintf(stderr, "finding: Qt printed while an accepted description was read\n");
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // libFuzzer ends the process with exit(), so the application cannot live in a frame of
    // ours, which is where Qt expects it. exit() ends the main thread's thread_local objects
    // before it destroys those of static storage: as a thread_local, the application goes
    // before Qt's own globals, as it does in the program, and takes Qt's fonts with it. A
    // static one would go after them, and Qt 6.11 then leaves its FreeType font data behind,
    // unreachable.
    thread_local QApplication application(*argc, *argv);
    qInstallMessageHandler(NoteQtMessage);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadInto<TForm1>("TFORM1", text);
    ReadInto<TTestForm>("TTESTFORM", text);
    return 0;
}
