#include "application/Application.h"

#include "application/CommandLine.h"
#include "application/Messages.h"
#include "application/TakeDownDeadline.h"
#include "application/WindowSystem.h"
#include "qt/EventLoop.h"
#include "reader/builder/FormReader.h"
#include "system/ProgramInvocation.h"
#include "system/StandardStreams.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace
{

// Storage whose destructor leaves the application alone: when the window system ends the
// process under the program, the exit handlers must not tear down a form after Qt is half
// gone. On the normal way out, Run has freed everything the application held.
union TLastingApplication
{
    TLastingApplication() : application() {}
    // Not "= default": that would destroy the application, which is the point to avoid.
    ~TLastingApplication() {} // NOLINT(modernize-use-equals-default)

    TApplication application;
};

} // namespace

TApplication* TApplicationAccess::operator->() const
{
    static TLastingApplication lasting;
    return &lasting.application;
}

TApplication::TApplication() = default;

TApplication::~TApplication()
{
    Shutdown(EXIT_SUCCESS);
}

void TApplication::RefuseAfterEnd(const char* call) const
{
    if (stage_ == TStage::Ended)
    {
        throw std::logic_error(std::string(call) + " after the application has ended");
    }
}

void TApplication::Initialize()
{
    RefuseAfterEnd("Initialize");
    if (initialized_)
    {
        return;
    }
    initialized_ = true;
    KeepStandardStreamsOpen();
    AnswerCommandLine();
    // Only once the command line is answered: --help into a closed pipe ends as any other
    // program's output does.
    KeepBrokenPipesFromEndingTheProgram();
    windowSystem_ = StartWindowSystem();
}

void TApplication::PrepareForForms()
{
    RefuseAfterEnd("CreateForm");
    Initialize();
}

void TApplication::ReadAndAdoptForm(std::unique_ptr<TForm> form, const TPublishedTable& published)
{
    try
    {
        ReadForm(*form, published);
    }
    catch (const EFormError& error)
    {
        // The half-built form goes before the program ends; no part of it is ever shown.
        form.reset();
        // The reader's own words, for the developer whose build stored the description, follow.
        const std::string reason = InUserLanguage(TMessage::UnreadableForm, {error.what()});
        WriteErrorLine(ProgramName(), reason);
        Shutdown(EXIT_FAILURE);
        std::exit(EXIT_FAILURE);
    }
    form->SetFormOwner(*this, TBadge<TApplication>());
    TForm& adopted = InsertComponent(std::move(form));
    if (mainForm_ == nullptr)
    {
        mainForm_ = &adopted;
    }
}

void TApplication::Run()
{
    if (stage_ != TStage::NotRunning)
    {
        return;
    }
    stage_ = TStage::Running;
    if (mainForm_ != nullptr && !terminated_)
    {
        mainForm_->Show();
        if (!terminated_)
        {
            RunEventLoop();
        }
    }
    // The program ends when Run returns. Qt must go while its own globals still exist, so a
    // window system started here is taken down here, after the forms that use it.
    Shutdown(EXIT_SUCCESS);
}

void TApplication::Terminate()
{
    terminated_ = true;
    QuitEventLoop();
}

void TApplication::FormClosed(TForm& form, TBadge<TForm>)
{
    if (&form == mainForm_)
    {
        Terminate();
    }
}

void TApplication::Shutdown(int exitStatus)
{
    // The forms need the window system, so they go before it.
    mainForm_ = nullptr;
    DestroyComponents();
    if (windowSystem_ != nullptr)
    {
        const TEndDeadline deadline = TakeDownDeadline(exitStatus);
        windowSystem_.reset();
    }
    if (initialized_ || stage_ == TStage::Running)
    {
        stage_ = TStage::Ended;
    }
}
